#pragma once

// The dots of a long curve drawn as the screen shows them: each dot copied
// from a picture of it made once for its place within the pixel (an eighth
// of a pixel apart, across and down), instead of drawing its shape. A copy
// costs a fraction of a shape (of a phone document's disc, a fifth), and the
// dots, blended as often as drawn one by one, lie within a pixel of them.

#include <QVector>

class QCPPainter;
class QCPScatterStyle;
class QPen;
class QPointF;
class QRect;

// Draws `style`'s dot (with `defaultPen` where the style has no pen) at each
// of `centres` (the painter's coordinates), seen within `area`. False, with
// nothing drawn, where the painter does not paint pixels on a raster (a PDF
// or SVG export, a printer), is rotated or scaled, or the shape's picture
// would not lie within a pixel of it (displaydots.cpp): draw them one by one
// there.
bool drawDotsAtDisplayResolution(QCPPainter *painter, const QVector<QPointF> &centres, const QCPScatterStyle &style,
                                 const QPen &defaultPen, const QRect &area);
