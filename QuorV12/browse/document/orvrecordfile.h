#pragma once

// The offline record file (".orv"): the raw frames of an experiment stored
// on a logger, one frame per line as hexadecimal digit pairs, after an
// optional type line naming the logger model.

#include "DataRecordTypes.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The text of the type line that marks frames of model 60.
inline constexpr const char *kOrvModel60Marker = "Type:VortaplexPro";

// The records of a file's content, in file order: each line a frame of a
// logger with the address text "-1" and the model of the type line (60) or
// 0. Line ends (LF or CRLF) are no part of a frame; a line with a pair that
// is not hexadecimal or an odd digit count is left out (it would reach the
// codecs as a corrupted frame), and so is an empty line.
std::vector<receiveDataFlow> parseOrvRecords(const QByteArray &content);

// The records of the file at `path`; nothing when it cannot be read.
std::optional<std::vector<receiveDataFlow>> readOrvRecordFile(const QString &path);
