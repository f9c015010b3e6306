#pragma once

#include <QFont>
#include <QString>

#include <functional>

class QFontMetrics;

// How a text keeps what must be read in a room too small for it.

// Whether the text is of a script that spaces no words (Chinese): a line
// may break between any two of its characters.
bool isIdeographic(const QString &text);

// What a name keeps however narrow its room: its first word, up to its first
// space or bracket (of Chinese, which spaces no words, its first two
// characters), and the width of that word in `metrics`, with an ellipsis
// where more of the name follows.
QString firstWordOf(const QString &name);
int keptNameWidth(const QString &name, const QFontMetrics &metrics);

// The widest part of `text` that a line never breaks (a word, or a Chinese
// character), in `metrics`.
int widestUnbrokenWidth(const QString &text, const QFontMetrics &metrics);

// The height of the line `text` is laid out on in `font`, with the fonts its
// characters fall back on (a sign missing from the font can bring a taller
// line).
int lineHeight(const QString &text, const QFont &font);

// `font` as large as `fits` allows: the font itself when it fits, else made
// smaller in half points until it does, but never below the smallest body
// size (where it stays, fitting or not).
QFont shrunkToFit(QFont font, const std::function<bool(const QFont &)> &fits);
