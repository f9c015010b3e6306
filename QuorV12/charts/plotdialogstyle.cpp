#include "plotdialogstyle.h"

#include "shell/themecolors.h"

namespace plotDialogStyle {

QString comboBoxSheet(bool itemViewPadding)
{
    return QStringLiteral("QComboBox{border:1px solid %1;color:%2;background:%3;}"
                          "QComboBox QAbstractItemView{outline: 0px solid gray;border:1px solid %1;color:%2;"
                          "background:%3;%4}"
                          "QComboBox::drop-down{border:none;}"
                          "QComboBox::down-arrow{border:none;background:transparent;}"
                          "QComboBox QScrollBar:vertical{width:5px;background:rgb(255,255,255);border-radius:2px;}"
                          "QComboBox QScrollBar::handle:vertical{background:rgb(173,173,173);border-radius:2px;}"
                          "QComboBox QScrollBar::handle:vertical:hover{background:rgb(232,232,232);}"
                          "QComboBox QScrollBar::add-line:vertical,QComboBox QScrollBar::sub-line:vertical"
                          "{border:none;}")
        .arg(themeColorHex(12), themeColorHex(12), themeColorHex(11),
             itemViewPadding ? QStringLiteral("padding:0px,0px,0px,0px;") : QString());
}

QString checkBoxSheet(int indicatorSize)
{
    return QStringLiteral("QCheckBox{color:%1;background:transparent;vertical-align:middle;}"
                          "QCheckBox::indicator:unchecked{width: %2px;height: %2px;"
                          "image: url(:/new/prefix1/uncheck2);}"
                          "QCheckBox::indicator:checked{width: %2px;height: %2px;image: url(:/new/prefix1/checked3);}")
        .arg(themeColorHex(2))
        .arg(indicatorSize);
}

} // namespace plotDialogStyle
