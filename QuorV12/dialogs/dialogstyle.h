#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Pieces of look that the kit's dialogs share.
namespace dialogStyle {

// The interface font family at int(zoom factor x designSize) points.
QFont uiFont(double designSize);
// Auto-fills the widget's background and sets its window and text colours.
void fill(QWidget *widget, const QColor &background, const QColor &text = QColor());
// The outlined cancel button and the filled OK button of the dialogs
// (rounded 10 px, 2 px border in theme colour 12).
QString outlinedButtonSheet();
QString filledButtonSheet();
// The flat OK and cancel buttons of the form dialogs (rounded 5 px).
QString flatOkSheet();
QString flatCancelSheet();
// The hex digits of QColor::rgb() (alpha first, so "ff" and six digits),
// lower-case and unpadded, for style sheets that put "#" before them.
QString rgbHex(const QColor &color);

} // namespace dialogStyle
