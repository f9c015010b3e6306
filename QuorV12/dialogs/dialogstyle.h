#pragma once

#include <QBoxLayout>
#include <QColor>
#include <QFont>
#include <QString>

#include <initializer_list>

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

// One cell of a box laid out by stretch factors: a widget, a nested layout
// or an empty stretch, with its factor.
struct StretchCell
{
    StretchCell(int factor) : factor(factor) {}
    StretchCell(QWidget *widget, int factor, Qt::Alignment alignment = {})
        : widget(widget), factor(factor), alignment(alignment)
    {
    }
    StretchCell(QLayout *layout, int factor) : layout(layout), factor(factor) {}

    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    int factor = 0;
    Qt::Alignment alignment;
};

// A box of the cells in order, with spacing 0 and margins 0, so the factors
// alone share out the space.
QBoxLayout *stretchBox(QBoxLayout::Direction direction, std::initializer_list<StretchCell> cells);
inline QBoxLayout *stretchRow(std::initializer_list<StretchCell> cells)
{
    return stretchBox(QBoxLayout::LeftToRight, cells);
}
inline QBoxLayout *stretchColumn(std::initializer_list<StretchCell> cells)
{
    return stretchBox(QBoxLayout::TopToBottom, cells);
}

} // namespace dialogStyle
