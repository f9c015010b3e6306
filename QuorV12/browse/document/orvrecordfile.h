#pragma once

// The offline record file (".orv"): the raw frames of an experiment stored
// on a logger, one frame per line as hexadecimal digit pairs, after an
// optional type line naming the logger model.

#include "DataRecordTypes.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QIODevice;

// The text of the type line that marks frames of model 60.
inline constexpr const char *kOrvModel60Marker = "Type:VortaplexPro";

// What a file's content holds: each line a frame of one logger, the sender
// with the address text "-1" and the model of the type line (60) or 0, in
// file order. Line ends (LF or CRLF) are no part of a frame, and an empty
// line carries nothing.
//
// A line is whole when its digits make exactly one frame of the model whose
// check bytes match, as the logger link takes frames off the line. A damaged
// line (a pair that is not hexadecimal, a digit left over, check bytes that
// do not match, bytes beside the frame) is named; its record keeps its place
// in time where the model's records each stand for one time (model 0): the
// line reaches the codecs as a frame cut short, its bytes up to the damage
// and at least two bytes short of the line: shorter than its length field
// asks for (model 0 loses its sum and last data byte, model 60 its end
// marker), so that a codec reads none of it, unless a whole frame stands
// before the damage. Model 60 stores its experiment as one record in
// pieces, which a damaged line spoils.
//
// The file is read as a stream. What cannot be a record file is refused as
// soon as that shows, and a refused file leaves no records.
struct OrvRecordFile
{
    enum class Reading {
        Read,           // records to replay (some lines may be damaged)
        Unreadable,     // the file cannot be opened or read
        Empty,          // no frame line at all
        NoWholeFrame,   // no line is a whole frame
        LineTooLong,    // a line longer than any frame: no record file
        TooLarge,       // more than the read-out of any stored experiment
        CutShort,       // the last frame does not end the read-out
        RecordSpoiled,  // a damaged line in a read-out of one record
    };
    Reading reading = Reading::Read;
    DataLoggerInfo sender;
    std::vector<std::vector<uint8_t>> frames; // the records, each a frame of the sender
    // The first kNamedDamagedLines damaged lines (numbers from 1) and how
    // many there are in all.
    static constexpr size_t kNamedDamagedLines = 10;
    std::vector<qsizetype> damagedLines;
    qsizetype damagedLineCount = 0;
    qsizetype frameLines = 0; // lines that are whole frames
    qsizetype lastLine = 0;   // the last frame line read (LineTooLong: that line)
};

// The record file read from `device` (open for reading) to its end.
OrvRecordFile readOrvRecords(QIODevice &device);
OrvRecordFile parseOrvRecords(const QByteArray &content);
OrvRecordFile readOrvRecordFile(const QString &path);
