/*
 * Picks curve colours that keep a contrast of at least 3:1 with the ground they are drawn on.
 * standsOutFrom() is the one test behind the palette filter, the editor's next key and both random
 * draws. The caller passes in the generator, so a seeded one gives repeatable colours.
 */
#include "curvecolours.h"

#include "sharedtables.h"
#include "themecolors.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr double kCurveContrast = 3.0;

} // namespace

bool standsOutFrom(const QColor &colour, const QColor &ground)
{
    return colourContrast(colour, ground) >= kCurveContrast;
}

QList<QColor> drawnCurvePalette()
{
    QList<QColor> palette;
    // The strict bound leaves out the last key: a map of 17 entries yields keys 1 to 16.
    for (int key = 1; key < int(curveColorMap.size()); ++key)
        palette << curveColorMap.value(key);
    return palette;
}

QList<QColor> readableOn(const QList<QColor> &palette, const QColor &ground)
{
    QList<QColor> readable;
    for (const QColor &colour : palette)
        if (standsOutFrom(colour, ground))
            readable << colour;
    return readable;
}

int nextReadableCurveKey(int key, const QColor &ground)
{
    // One lap at most, so the search ends even when no colour is readable.
    for (qsizetype step = 0; step < curveColorMap.size(); ++step) {
        key = curveColorMap.contains(key + 1) ? key + 1 : 1;
        if (standsOutFrom(curveColorMap.value(key), ground))
            return key;
    }
    return key;
}

QColor drawCurveColour(const QList<QColor> &palette, const QList<QColor> &taken, const QColor &last,
                       const QColor &ground, QRandomGenerator &random)
{
    const QList<QColor> readable = readableOn(palette, ground);
    const QList<QColor> &drawable = readable.isEmpty() ? palette : readable;
    if (drawable.isEmpty())
        return {};
    QList<qsizetype> uses;
    // With A, A, B taken and A, B, C drawable, the uses are 2, 1, 0 and only C remains a choice.
    for (const QColor &colour : drawable)
        uses << taken.count(colour);
    const qsizetype fewest = *std::min_element(uses.cbegin(), uses.cend());
    QList<QColor> choices;
    for (qsizetype n = 0; n < drawable.size(); ++n)
        if (uses[n] == fewest && !choices.contains(drawable[n]))
            choices << drawable[n];
    // Choices hold no duplicates, so removing `last` from two or more leaves at least one.
    if (choices.size() > 1)
        choices.removeAll(last);
    return choices.at(qsizetype(random.bounded(quint32(choices.size()))));
}

QColor drawReadableRgb(const QList<QColor> &taken, const QColor &ground, QRandomGenerator &random)
{
    QColor colour;
    do {
        const int blue = int(random.bounded(255u));
        const int green = int(random.bounded(255u));
        const int red = int(random.bounded(255u));
        colour = QColor(red, green, blue);
    } while (!standsOutFrom(colour, ground) || taken.contains(colour));
    return colour;
}
