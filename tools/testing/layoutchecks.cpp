/*
 * Joins the fault lines of the separate layout checks into one list, with the frame's faults first
 * when the part is a window.
 */
#include "layoutchecks.h"

#include <QScreen>
#include <QWidget>

QStringList layoutFaults(QWidget *part, double minimum)
{
    const QRect area = part->screen()->availableGeometry();
    QStringList faults;
    if (part->isWindow())
        faults += frameOutside(part, area);
    // The braces run the checks from left to right, one at a time; some change a widget for a
    // picture and restore it before returning.
    for (const QStringList &found :
         {widgetsOutside(part, area), overlappingWidgets(part), cutTexts(part), cutPaintedTexts(part),
          textsRunningIntoNeighbours(part), textsUnderWidgets(part), buttonsLookingEnabledWhenDisabled(part),
          unnamedIconButtons(part), picturesInPlaceOfTexts(part), missingPictures(part), faintTexts(part, minimum),
          faintCurves(part, minimum), faintIcons(part), crowdedPlots(part), smallTexts(part, smallestBodyPixels(part)),
          unreadableTexts(part), namelessToReaders(part)})
        faults += found;
    return faults;
}
