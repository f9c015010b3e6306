/*
 * Builds a time display from stretch boxes and picture widgets: a hanger strip above a plate that
 * carries a clock caption and a large value. The value starts as the no-sensor text; later texts
 * are set from outside through the label that valueLabel() hands out.
 */
#include "exp10203labelex.h"

#include "exp10203widgetex.h"

#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/delaycall.h"
#include "shell/base/sharedtables.h"

#include <QLabel>
#include <QToolButton>

namespace Exp10203 {

labelEx::labelEx(QWidget *parent)
    : QWidget(parent), hanger(new widgetEx), plate(new widgetEx), clockButton(new QToolButton),
      value(new QLabel(tr("无传感器")))
{
    hanger->setBackgroundPixMap(QPixmap(QStringLiteral(":/new/ProprietaryExp/bi_valueHang")));
    plate->setBackgroundPixMap(QPixmap(QStringLiteral(":/new/ProprietaryExp/bi_valueLabelBg")));
    clockButton->setIcon(QIcon(QStringLiteral(":/new/ProprietaryExp/time")));
    clockButton->setText(headerText(tr("时间"), tr("s")));
    clockButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    clockButton->setFont(experimentFont(20));
    // Grey that reads on the white plate and its light blue (4.5:1 and
    // 4.1:1; #929497 was 3.0:1 and 2.8:1).
    clockButton->setStyleSheet(QStringLiteral("QToolButton{color:#767676;background:transparent;border:none;}"));
    clockButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont valueFont = experimentFont(40);
    valueFont.setBold(true);
    value->setFont(valueFont);
    value->setAlignment(Qt::AlignCenter);
    value->setStyleSheet(QStringLiteral("color:#767676;background:transparent;"));
    // Ignored keeps the large text's size hint out of the layout, so a longer value does not push
    // the caption or widen the plate.
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // The caption inside the plate's frame, clear of its rounded border.
    QBoxLayout *clockRow = stretchBox(QBoxLayout::LeftToRight, {boxItem(8), {clockButton, 72}, boxItem(93)});
    // The shares 10, 24, 10 and 74 add up to 118, the plate's own share below, so both boxes count
    // in the same units.
    stretchBox(QBoxLayout::TopToBottom, {boxItem(10), {clockRow, 24}, boxItem(10), {value, 74}}, plate);
    QBoxLayout *hangerRow = stretchBox(QBoxLayout::LeftToRight, {{hanger, 72}, boxItem(101)});
    stretchBox(QBoxLayout::TopToBottom, {{hangerRow, 46}, {plate, 118}}, this);
    setAttribute(Qt::WA_TranslucentBackground);
}

labelEx::~labelEx() = default;

void labelEx::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layout settles the button's new height after this event, so it is measured later: a
    // button 50 pixels high gets an icon of 40.
    delayCall(this, 5, [this] {
        const int side = int(clockButton->height() / 10.0 * 8);
        clockButton->setIconSize(QSize(side, side));
    });
}

} // namespace Exp10203
