/*
 * Shows a modal dialog with four text fields and hands the typed bounds back to the caller. The
 * static exec builds the dialog, blocks until it closes and then reads the fields itself; the
 * slots only decide m_result and when to close. OK closes the dialog only after the numbers pass
 * both an order test and a test against the limits of the plot library, otherwise a tool tip
 * explains the refusal and the dialog stays open.
 */
#include "plotrangsetbox.h"

#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"
#include "plotdialogstyle.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/typednumbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include <qcustomplot.h>

#include <cmath>
#include <memory>

namespace {

// The largest bound the axes take: a range within it is one they can show
// (QCPRange::validRange: narrower than maxRange and wider than minRange).
// The axes ignore any other range without a word.
double largestBound()
{
    // Half of maxRange, because two bounds of opposite sign add up: the distance from -maxRange/2
    // to maxRange/2 is already maxRange.
    return QCPRange::maxRange / 2;
}

// Infinite bounds fail the comparisons with largestBound, and so does NaN, since comparing it
// yields false. The order of the bounds is not tested here, as validRange looks at the absolute
// width; the caller has to compare them first.
bool axisShows(double lower, double upper)
{
    return std::abs(lower) <= largestBound() && std::abs(upper) <= largestBound() &&
           QCPRange::validRange(lower, upper);
}

} // namespace

plotRangSetBox::plotRangSetBox(QWidget *parent) : BaseWindow(parent)
{
    m_xLabel = new QLabel(tr("x轴"));
    m_yLabel = new QLabel(tr("y轴"));
    m_minLabel = new QLabel(tr("最小值"));
    m_maxLabel = new QLabel(tr("最大值"));
    m_xMinEdit = new QLineEdit;
    m_xMaxEdit = new QLineEdit;
    m_yMinEdit = new QLineEdit;
    m_yMaxEdit = new QLineEdit;
    m_cancelButton = new QPushButton(tr("取消"));
    m_okButton = new QPushButton(tr("确定"));
    titleLabel()->setText(tr("设置显示范围"));

    const QFont font = dialogStyle::uiFont(12);
    const QString labelSheet = QStringLiteral("QLabel{border:none;background:transparent;color:%1}").arg(themeColorHex(2));
    for (QLabel *label : {m_xLabel, m_yLabel, m_minLabel, m_maxLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        label->setStyleSheet(labelSheet);
    }
    m_cancelButton->setFont(font);
    m_okButton->setFont(font);
    titleLabel()->setFont(dialogStyle::uiFont(18));
    // Ignored takes the size hints out of the layout, so a long translation or a wide font does
    // not push the columns away from the weights given below.
    m_xLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_yLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_minLabel, m_maxLabel, m_cancelButton, m_okButton})
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QString fieldSheet =
        QStringLiteral("border:1px solid %1;background:transparent;color:%1;font:30px;").arg(themeColorHex(12));
    for (QLineEdit *field : {m_xMinEdit, m_xMaxEdit, m_yMinEdit, m_yMaxEdit}) {
        field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        field->setStyleSheet(fieldSheet);
    }
    // Each field is read by its row's axis and its column's heading.
    const std::pair<QLineEdit *, std::pair<QLabel *, QLabel *>> headings[] = {
        {m_xMinEdit, {m_xLabel, m_minLabel}},
        {m_xMaxEdit, {m_xLabel, m_maxLabel}},
        {m_yMinEdit, {m_yLabel, m_minLabel}},
        {m_yMaxEdit, {m_yLabel, m_maxLabel}}};
    for (const auto &[field, heading] : headings)
        field->setAccessibleName(heading.first->text() + QLatin1Char(' ') + heading.second->text());
    m_cancelButton->setStyleSheet(dialogStyle::outlinedButtonSheet());
    m_okButton->setStyleSheet(dialogStyle::filledButtonSheet());

    using dialogStyle::stretchRow;
    // Every row's weights add up to 730, which keeps the fields under their headings: both start
    // after 223, and the second column after 223 + 160 + 80. The column's weights add up to 408;
    // with a title of 488 / 6.1 = 80 that makes the 488 of the reference height.
    bodyWidget()->setLayout(dialogStyle::stretchColumn({
        48,
        {stretchRow({223, {m_minLabel, 160}, 80, {m_maxLabel, 160}, 107}), 31},
        17,
        {stretchRow({{m_xLabel, 223}, {m_xMinEdit, 160}, 80, {m_xMaxEdit, 160}, 107}), 50},
        30,
        {stretchRow({{m_yLabel, 223}, {m_yMinEdit, 160}, 80, {m_yMaxEdit, 160}, 107}), 50},
        62,
        {stretchRow({82, {m_cancelButton, 160}, 248, {m_okButton, 160}, 80}), 70},
        50,
    }));
    setAcceptButton(m_okButton);
    // The queued connection runs the slot from the event loop, after the button has finished
    // handling its click, so close() is not called from inside the click.
    connect(m_okButton, &QPushButton::clicked, this, &plotRangSetBox::onOkClicked, Qt::QueuedConnection);
    connect(m_cancelButton, &QPushButton::clicked, this, &plotRangSetBox::onCancelClicked, Qt::QueuedConnection);

    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), Qt::white);
    // The name has to be set before the next line, which registers whatever objectName() returns
    // at that moment.
    setObjectName(QStringLiteral("plotRangSetBox"));
    MaskWidget::instance()->addDialogName(objectName());

    const QSize size = plotDialogStyle::rangeDialogSize(parent);
    setFixedSize(size);
    titleLabel()->setFixedHeight(static_cast<int>(size.height() / 6.1));
}

bool plotRangSetBox::exec(QList<QPair<double, double>> &ranges, const QWidget *over)
{
    // The dialog is owned here and not by a parent, so its fields can still be read after runModal
    // returns.
    auto dialog = std::make_unique<plotRangSetBox>();
    dialog->placeOverItsWindow(over);
    dialog->runModal();
    const auto value = [](const QLineEdit *field) { return typedNumber(field->text()); };
    // Existing entries of `ranges` stay in front. The pairs are added after a cancel too, so a
    // caller has to look at the returned flag before using them.
    ranges.append({value(dialog->m_xMinEdit), value(dialog->m_xMaxEdit)});
    ranges.append({value(dialog->m_yMinEdit), value(dialog->m_yMaxEdit)});
    // Still false when the dialog was closed by other means than its buttons, since only an
    // accepted OK sets it.
    return dialog->m_result;
}

void plotRangSetBox::onOkClicked()
{
    // An optional tells a field without a number from a typed 0, which exec's typedNumber does
    // not.
    const auto xMin = typedNumberOrNone(m_xMinEdit->text());
    const auto xMax = typedNumberOrNone(m_xMaxEdit->text());
    const auto yMin = typedNumberOrNone(m_yMinEdit->text());
    const auto yMax = typedNumberOrNone(m_yMaxEdit->text());
    QString refusal = tr("请正确输入范围");
    // The four presence tests come first because dereferencing an empty optional is undefined.
    // Equal bounds are refused: 5 to 5 fails the strict comparison and keeps the general message.
    if (xMin && xMax && yMin && yMax && *xMin < *xMax && *yMin < *yMax) {
        if (axisShows(*xMin, *xMax) && axisShows(*yMin, *yMax)) {
            m_result = true;
            close();
            return;
        }
        // Reached when the numbers are in order but the axes would not take them, for example a
        // width not above minRange; the message then names the limits.
        refusal = tr("坐标轴只能显示%1到%2之间、宽度大于%3的范围")
                      .arg(typedNumberText(-largestBound()), typedNumberText(largestBound()),
                           typedNumberText(QCPRange::minRange));
    }
    // QToolTip::setFont is static and changes the font of tool tips in the whole application, not
    // just of this one.
    QToolTip::setFont(dialogStyle::uiFont(20));
    QToolTip::showText(mapToGlobal(rect().center()), refusal);
}

void plotRangSetBox::onCancelClicked()
{
    m_result = false;
    close();
}
