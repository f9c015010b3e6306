/*
 * Measures what a text needs to stay readable in a narrow room, and shrinks a font until a
 * caller's test accepts it. The kept name width rests on the first word, which is cut further when
 * it holds a Han character; the other functions stand alone.
 */
#include "textroom.h"

#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

bool isIdeographic(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

QString firstWordOf(const QString &name)
{
    static const QString brackets = QStringLiteral("([\uFF08\u3010");
    const QString trimmed = name.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed.at(end).isSpace() && !brackets.contains(trimmed.at(end)))
        ++end;
    // A name that opens with a bracket stops the scan at 0 and would keep nothing, so it is cut at
    // its first space instead: "(A) B" keeps "(A)".
    const QString word = end > 0 ? trimmed.left(end) : trimmed.section(QLatin1Char(' '), 0, 0);
    return isIdeographic(word) ? word.left(2) : word;
}

int keptNameWidth(const QString &name, const QFontMetrics &metrics)
{
    const QString word = firstWordOf(name);
    const QString kept = word.size() < name.trimmed().size() ? word + QChar(0x2026) : word;
    // A pixel beyond the advance for the last glyph's antialiased edge.
    return metrics.horizontalAdvance(kept) + 1;
}

int widestUnbrokenWidth(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(from, at - from).trimmed()));
        from = at;
    }
    return widest;
}

int lineHeight(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    return line.isValid() ? int(std::ceil(line.height())) : QFontMetrics(font).height();
}

QFont shrunkToFit(QFont font, const std::function<bool(const QFont &)> &fits)
{
    // The font needs a point size: one set in pixels reports -1 points and comes back unchanged.
    // The clamp keeps the last half step from passing the floor.
    while (!fits(font) && font.pointSizeF() > kSmallestBodyPoints)
        font.setPointSizeF(std::max<qreal>(kSmallestBodyPoints, font.pointSizeF() - 0.5));
    return font;
}
