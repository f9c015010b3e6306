/*
 * Builds style sheet text from theme colours, scales a dialog size to a screen, and pairs check
 * boxes in button groups. The functions keep no state of their own; the caller applies what they
 * return. Both group builders give out the ids 1 and 2, and keepOneStyleChecked relies on exactly
 * these ids to find the partner of a clicked box.
 */
#include "plotdialogstyle.h"

#include "dialogs/screenfit.h"
#include "shell/base/themecolors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QScreen>

namespace plotDialogStyle {

QString comboBoxSheet(bool itemViewPadding)
{
    // A single arg call with four strings fills the markers in one pass, so inserted text is not
    // searched for further markers. Without the padding %4 becomes empty and the item view's rule
    // ends after its background.
    return QStringLiteral("QComboBox{border:1px solid %1;color:%2;background:%3;padding:1px 22px 1px 4px;}"
                          "QComboBox QAbstractItemView{outline: 0px solid gray;border:1px solid %1;color:%2;"
                          "background:%3;%4}"
                          "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:20px;"
                          "border:none;}"
                          "QComboBox::down-arrow{width:14px;height:14px;border:none;background:transparent;"
                          "image:url(:/new/prefix1/down);}"
                          "QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}"
                          "QComboBox QScrollBar:vertical{width:5px;background:rgb(255,255,255);border-radius:2px;}"
                          "QComboBox QScrollBar::handle:vertical{background:rgb(173,173,173);border-radius:2px;}"
                          "QComboBox QScrollBar::handle:vertical:hover{background:rgb(232,232,232);}"
                          "QComboBox QScrollBar::add-line:vertical,QComboBox QScrollBar::sub-line:vertical"
                          "{border:none;}")
        .arg(themeColorHex(12), themeColorHex(12), themeColorHex(11),
             itemViewPadding ? QStringLiteral("padding:0px,0px,0px,0px;") : QString());
}

// Chained arg calls each fill the lowest marker still left, so their order has to follow the
// numbers: text colour for %1, the size for every %2, grey for %3.
QString checkBoxSheet(int indicatorSize)
{
    // A disabled box greys its caption: a choice not offered looks so.
    return QStringLiteral("QCheckBox{color:%1;background:transparent;vertical-align:middle;}"
                          "QCheckBox:disabled{color:%3;}"
                          "QCheckBox::indicator:unchecked{width: %2px;height: %2px;"
                          "image: url(:/new/prefix1/uncheck2);}"
                          "QCheckBox::indicator:checked{width: %2px;height: %2px;image: url(:/new/prefix1/checked3);}")
        .arg(themeColorHex(2))
        .arg(indicatorSize)
        .arg(QColor(0x80, 0x80, 0x80).name());
}

QSize rangeDialogSize(const QWidget *owner)
{
    const QScreen *on = ownerScreen(owner);
    // Without a screen the default QSize is -1 x -1, and the casts below cut the small negative
    // fractions to 0 x 0. A 1024 x 768 screen gives 315 x 244.
    const QSize screen = on ? on->size() : QSize();
    return QSize(static_cast<int>(screen.width() / 2048.0 * 630), static_cast<int>(screen.height() / 1536.0 * 488));
}

namespace {

QButtonGroup *group(QWidget *owner, QCheckBox *first, QCheckBox *second, bool exclusive)
{
    // As a child of `owner`, the group is deleted together with it.
    auto *group = new QButtonGroup(owner);
    group->setExclusive(exclusive);
    group->addButton(first, 1);
    group->addButton(second, 2);
    return group;
}

} // namespace

QButtonGroup *styleGroup(QWidget *owner, QCheckBox *points, QCheckBox *lines)
{
    return group(owner, points, lines, false);
}

QButtonGroup *axisGroup(QWidget *owner, QCheckBox *y1, QCheckBox *partner)
{
    return group(owner, y1, partner, true);
}

void keepOneStyleChecked(QButtonGroup *styles, int id)
{
    // An id the group does not hold gives a null button, and then nothing changes. Unchecking box
    // 1 disables box 2, so a checked box 2 cannot be cleared until box 1 is checked again.
    QAbstractButton *clicked = styles->button(id);
    QAbstractButton *other = styles->button(id == 1 ? 2 : 1);
    if (clicked && other)
        other->setEnabled(clicked->isChecked());
}

} // namespace plotDialogStyle
