#include "dialogstyle.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QWidget>

namespace dialogStyle {

QFont uiFont(double designSize)
{
    return QFont(uiFontFamily, int(uiPointSize(designSize)));
}

void fill(QWidget *widget, const QColor &background, const QColor &text)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

QString outlinedButtonSheet()
{
    return QStringLiteral("QPushButton{border:2px solid %1;border-radius:10px;color:%2;background:transparent;}")
        .arg(themeColorHex(12), themeColorHex(2));
}

QString filledButtonSheet()
{
    return QStringLiteral("QPushButton{border:2px solid %1;border-radius:10px;color:%2;background:%3;}")
        .arg(themeColorHex(12), themeColorHex(11), themeColorHex(12));
}

QString flatOkSheet()
{
    return QStringLiteral("background:%1;border:none;border-radius:5px;color:%2;")
        .arg(themeColorHex(12), themeColorHex(11));
}

QString flatCancelSheet()
{
    return QStringLiteral("background:%1;border:1px solid %2;border-radius:5px;color:%3;")
        .arg(themeColorHex(11), themeColorHex(12), themeColorHex(2));
}

QString rgbHex(const QColor &color)
{
    return QString::number(color.rgb(), 16);
}

QBoxLayout *stretchBox(QBoxLayout::Direction direction, std::initializer_list<StretchCell> cells)
{
    auto *box = new QBoxLayout(direction);
    for (const StretchCell &cell : cells) {
        if (cell.widget)
            box->addWidget(cell.widget, cell.factor, cell.alignment);
        else if (cell.layout)
            box->addLayout(cell.layout, cell.factor);
        else
            box->addStretch(cell.factor);
    }
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    return box;
}

} // namespace dialogStyle
