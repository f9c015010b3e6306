#pragma once

#include <QByteArray>
#include <QString>

// The messages between the copies of a program: a 32-bit big-endian length
// (QDataStream's order), then that many bytes of UTF-8 text.
namespace SingleInstanceMessage {

// Messages longer than this are refused by the receiving copy.
constexpr int maxBytes = 64 * 1024;
constexpr int headerBytes = 4;

QByteArray frame(const QString &message);

struct Received {
    enum State { Incomplete, Complete, Refused };
    State state = Incomplete;
    QString text; // Complete: the message
};

// What the bytes received from one sender so far hold.
Received read(const QByteArray &bytes);

} // namespace SingleInstanceMessage
