/*
 * GoogleTest picks these PrintTo overloads by argument type; strings are written directly in
 * quotes, the other types through their QDebug output.
 */
#pragma once

// Readable GoogleTest output for the Qt values the widget tests compare.

#include <QColor>
#include <QDebug>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// Without this overload GoogleTest would treat a string as a container and list its characters one
// by one. The quotes make empty text and outer spaces visible.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

template <typename T>
void printWithQDebug(const T &value, std::ostream *os)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which flushes its output
    // into text before the next line reads it.
    QDebug(&text).nospace() << value;
    *os << text.toStdString();
}

inline void PrintTo(const QStringList &list, std::ostream *os) { printWithQDebug(list, os); }
inline void PrintTo(const QColor &color, std::ostream *os) { printWithQDebug(color, os); }
inline void PrintTo(const QPoint &point, std::ostream *os) { printWithQDebug(point, os); }
inline void PrintTo(const QSize &size, std::ostream *os) { printWithQDebug(size, os); }
inline void PrintTo(const QRect &rect, std::ostream *os) { printWithQDebug(rect, os); }
inline void PrintTo(const QVariant &value, std::ostream *os) { printWithQDebug(value, os); }
