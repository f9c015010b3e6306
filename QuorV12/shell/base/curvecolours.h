#pragma once

#include <QColor>
#include <QList>

class QRandomGenerator;

// The colours the program draws for new curves, each to be seen on its plot:
// a line or a point wants 3:1 against its ground.

// The ground the charts draw their curves on.
inline const QColor kPlotGround{Qt::white};

// The colours of curveColorMap the charts draw new curves from: keys 1 to
// 16 (17, the yellow, is never drawn).
QList<QColor> drawnCurvePalette();

// Whether `colour` stands out from `ground` by 3:1 or more.
bool standsOutFrom(const QColor &colour, const QColor &ground);
// The colours of `palette` that stand out from `ground`, in their order.
QList<QColor> readableOn(const QList<QColor> &palette, const QColor &ground);
// The key of curveColorMap after `key` whose colour stands out from `ground`,
// wrapping to 1 after the last key: the curve editor's next proposal.
int nextReadableCurveKey(int key, const QColor &ground);

// A colour of `palette` drawn at random for a new curve of a chart whose
// curves have the colours `taken`, on a plot of the colour `ground`, the
// colour drawn before being `last`. Only the palette's colours readableOn
// the ground are drawn (every colour when none is); of those, one no curve
// of the chart has, while there is one, else one of those the fewest curves
// have; and not `last` while another is left. (With eight curves on a white
// plot two or three shared a colour on most starts, and the yellow
// (255,255,0) was drawn at 1.07:1.)
QColor drawCurveColour(const QList<QColor> &palette, const QList<QColor> &taken, const QColor &last,
                       const QColor &ground, QRandomGenerator &random);

// A colour of three random channels, 0 to 254 each (blue drawn first, then
// green, then red), for a curve no palette colours: drawn again while it
// stands out from `ground` by less than 3:1 or is one of `taken`.
QColor drawReadableRgb(const QList<QColor> &taken, const QColor &ground, QRandomGenerator &random);
