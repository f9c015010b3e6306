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

// What a file's content holds: each line a frame of a logger with the
// address text "-1" and the model of the type line (60) or 0, in file order.
// Line ends (LF or CRLF) are no part of a frame, and an empty line carries
// nothing. A damaged line (a pair that is not hexadecimal, an odd digit
// count) gives its bytes up to the damage, so that the codecs meet it as a
// frame cut short, as on a noisy line, and a record keeps its place in time;
// such a line is named in `damagedLines`.
struct OrvRecordFile
{
    std::vector<receiveDataFlow> records;
    std::vector<qsizetype> damagedLines; // line numbers, from 1
    qsizetype frameLines = 0;            // lines that are whole frames
};

OrvRecordFile parseOrvRecords(const QByteArray &content);

// The content of the file at `path`; nothing when it cannot be read.
std::optional<OrvRecordFile> readOrvRecordFile(const QString &path);
