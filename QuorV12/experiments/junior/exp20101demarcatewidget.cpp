/*
 * Collects two calibration points, each a typed pH with the raw value the sensor gave at that
 * moment, and emits them together. showReading remembers the newest raw value; record copies it
 * with the typed number into dynamic properties of the row's own button, where confirmClicked
 * later looks for them. The button's look, outlined or filled, tells the pupil how the row stands.
 * The caller runs the calibration itself, switching the dialog to busy and back to idle through
 * setBusy and finish.
 */
#include "exp20101demarcatewidget.h"

#include "dialogs/dialogkeys.h"
#include "calibrationcard.h"

#include "experiments/kit/stretchbox.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

namespace {

// Each string is the name of a dynamic property that holds a style sheet, and also the key by
// which setLook picks it.
const char *const kUnrecordedLook = "style1";
const char *const kRecordedLook = "style2";

const QString kOutlined = QStringLiteral("QPushButton{background:#ffffff;color:#757679;border:1px solid #FF9994;"
                                         "border-radius:6px;}");
const QString kFilled = QStringLiteral("QPushButton{background:#FF9994;color:#ffffff;border:1px solid #FF9994;"
                                       "border-radius:6px;}");

QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color:#757679;"));
    return label;
}

QLineEdit *valueEdit()
{
    auto *edit = new QLineEdit;
    edit->setAlignment(Qt::AlignCenter);
    edit->setStyleSheet(QStringLiteral("QLineEdit{background:#ffffff;color:#929497;border:1px solid #789CFF;}"));
    return edit;
}

} // namespace

// The spinner label is a child of confirmButton, so confirmButton has to stay declared before
// loadingLabel. The other widgets start without a parent and get the dialog as theirs through the
// layouts.
Exp20101DemarcateWidget::Exp20101DemarcateWidget()
    : lowCaption(caption(tr("低端值"))), lowValueEdit(valueEdit()), lowRecord(new QPushButton(tr("记录"))),
      highCaption(caption(tr("高端值"))), highValueEdit(valueEdit()), highRecord(new QPushButton(tr("记录"))),
      stripe(new QLabel), readingCaption(caption(tr("pH"))), valueLabel(new QLabel(QStringLiteral("00.0"))),
      adLabel(new QLabel(QStringLiteral("0000"))), confirmButton(new QPushButton(tr("标定"))),
      cancelButton(new QPushButton(tr("退出"))), loadingLabel(new QLabel(confirmButton)),
      loadingMovie(new QMovie(QStringLiteral(":/new/prefix1/loading"), QByteArray(), this))
{
    setObjectName(QStringLiteral("Exp20101DemarcateWidget"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);

    // Both sheets are stored on the button before the first setLook, which would otherwise read an
    // unset property and apply an empty sheet.
    for (QPushButton *button : {lowRecord, highRecord}) {
        button->setProperty(kUnrecordedLook, kOutlined);
        button->setProperty(kRecordedLook, kFilled);
        setLook(button, kUnrecordedLook);
    }
    stripe->setStyleSheet(QStringLiteral("background:#FFECEB;"));
    const QFont reading(uiFontFamily, 40);
    readingCaption->setFont(reading);
    valueLabel->setFont(reading);
    adLabel->setFont(QFont(uiFontFamily, 20));
    for (QLabel *label : {valueLabel, adLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color:#789CFF;"));
    }
    confirmButton->setStyleSheet(kFilled);
    cancelButton->setStyleSheet(kOutlined);
    for (QPushButton *button : {confirmButton, cancelButton})
        button->setFont(QFont(uiFontFamily, 32));
    loadingLabel->setMovie(loadingMovie);
    loadingLabel->setScaledContents(true);
    loadingLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    loadingLabel->hide();

    // The shares line the rows up: both buffer rows and the reading row begin with 132, 13 and 89
    // and add up to 413, the reading row closing with 179 where the others have 30 + 67 + 82. So
    // the reading stands right under the two edits.
    QBoxLayout *low = stretchBox(QBoxLayout::LeftToRight, {{lowCaption, 132}, boxItem(13), {lowValueEdit, 89},
                                                          boxItem(30), {lowRecord, 67}, boxItem(82)});
    QBoxLayout *high = stretchBox(QBoxLayout::LeftToRight, {{highCaption, 132}, boxItem(13), {highValueEdit, 89},
                                                           boxItem(30), {highRecord, 67}, boxItem(82)});
    QBoxLayout *separator = stretchBox(QBoxLayout::LeftToRight, {boxItem(21), {stripe, 372}, boxItem(21)});
    QBoxLayout *values = stretchBox(QBoxLayout::TopToBottom, {{valueLabel, 2}, {adLabel, 1}});
    QBoxLayout *readingRow = stretchBox(QBoxLayout::LeftToRight,
                                        {{readingCaption, 132}, boxItem(13), {values, 89}, boxItem(179)});
    QBoxLayout *buttons = stretchBox(QBoxLayout::LeftToRight, {boxItem(61), {confirmButton, 92}, boxItem(108),
                                                              {cancelButton, 92}, boxItem(61)});
    stretchBox(QBoxLayout::TopToBottom,
               {boxItem(40), {low, 32}, boxItem(5), {high, 32}, boxItem(20), {separator, 1}, boxItem(10),
                {readingRow, 80}, boxItem(29), {buttons, 36}, boxItem(30)},
               this)
        ->setContentsMargins(10, 10, 10, 10);

    connect(confirmButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(cancelClicked()));
    answerDialogKeys(this, confirmButton, cancelButton);
    connect(lowRecord, SIGNAL(clicked()), this, SLOT(recordLClicked()));
    connect(highRecord, SIGNAL(clicked()), this, SLOT(recordHClicked()));
    connect(lowValueEdit, SIGNAL(textChanged(QString)), this, SLOT(textChanged1(QString)));
    connect(highValueEdit, SIGNAL(textChanged(QString)), this, SLOT(textChanged2(QString)));
}

void Exp20101DemarcateWidget::setLook(QPushButton *button, const char *style)
{
    button->setStyleSheet(button->property(style).toString());
}

// Forgets the points by setting their properties to an invalid QVariant, which removes a dynamic
// property, so confirmClicked sees them as not recorded. The look is set here as well because
// clearing an edit that is already empty emits no textChanged.
void Exp20101DemarcateWidget::reset()
{
    lowValueEdit->clear();
    highValueEdit->clear();
    for (QPushButton *button : {lowRecord, highRecord}) {
        button->setProperty("value", QVariant());
        button->setProperty("AD", QVariant());
        setLook(button, kUnrecordedLook);
    }
}

void Exp20101DemarcateWidget::showReading(const QString &text, int32 ad)
{
    valueLabel->setText(text);
    adLabel->setText(QString::number(ad));
    // Kept as a number for record, so a point takes the raw value of the reading on show at the
    // press.
    lastAD = ad;
}

void Exp20101DemarcateWidget::record(QPushButton *button, QLineEdit *edit)
{
    // A point needs the buffer's pH typed and a reading of the sensor: an
    // empty edit is no pH of 0.
    const std::optional<double> value = typedNumberOrNone(edit->text());
    // Three outcomes: a blank edit ends quietly, text that is no number gets a tip, and a number
    // goes on to the check for a reading.
    if (!value && !edit->text().trimmed().isEmpty())
        showCentredTip(this, typedNumberRefusal(edit->text()));
    if (!value || !lastAD)
        return;
    // The point lives on the button itself, which lets one method serve both rows. Pressing again
    // overwrites the earlier point.
    button->setProperty("value", *value);
    button->setProperty("AD", *lastAD);
    setLook(button, kRecordedLook);
}

void Exp20101DemarcateWidget::recordLClicked()
{
    record(lowRecord, lowValueEdit);
}

void Exp20101DemarcateWidget::recordHClicked()
{
    record(highRecord, highValueEdit);
}

void Exp20101DemarcateWidget::textChanged1(const QString &)
{
    setLook(lowRecord, kUnrecordedLook);
}

void Exp20101DemarcateWidget::textChanged2(const QString &)
{
    setLook(highRecord, kUnrecordedLook);
}

void Exp20101DemarcateWidget::confirmClicked()
{
    if (lowValueEdit->text().isEmpty())
        return;
    const QVariant lValue = lowRecord->property("value");
    const QVariant lAD = lowRecord->property("AD");
    const QVariant hValue = highRecord->property("value");
    const QVariant hAD = highRecord->property("AD");
    // A property that was never set, or was removed by reset, comes back invalid, so this asks for
    // both halves of both points. A recorded 0 is a valid value and passes.
    if (!lValue.isValid() || !lAD.isValid() || !hValue.isValid() || !hAD.isValid())
        return;
    // Two points on one raw value or one pH give no calibration line.
    if (lAD.toInt() == hAD.toInt() || lValue.toDouble() == hValue.toDouble())
        return;
    // The points go out by row, not sorted by size: the upper row's pair comes first even if its
    // pH is the greater.
    emit calibrationPH(lValue.toDouble(), lAD.toInt(), hValue.toDouble(), hAD.toInt());
}

void Exp20101DemarcateWidget::cancelClicked()
{
    hide();
}

void Exp20101DemarcateWidget::setBusy(bool busy)
{
    showCalibrationBusy(confirmButton, cancelButton, loadingLabel, loadingMovie, busy, tr("校准"));
}

void Exp20101DemarcateWidget::finish(const QString &text)
{
    // Idle comes first, so the buttons are back in use when the tip appears.
    setBusy(false);
    showCentredTip(this, text);
}

void Exp20101DemarcateWidget::paintEvent(QPaintEvent *)
{
    paintCalibrationCard(this);
}

void Exp20101DemarcateWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QFont small(uiFontFamily, int(uiPointSize(14)));
    // The casts give the list one element type; with labels, edits and buttons mixed, the compiler
    // could not deduce it. Widgets not listed, such as the reading and the two lower buttons, keep
    // the fonts set in the constructor.
    for (QWidget *widget : {static_cast<QWidget *>(lowCaption), static_cast<QWidget *>(lowValueEdit),
                            static_cast<QWidget *>(highCaption), static_cast<QWidget *>(highValueEdit),
                            static_cast<QWidget *>(lowRecord), static_cast<QWidget *>(highRecord)})
        widget->setFont(small);
    // Half a pixel per 312 of height rounds down to 0 for any height below 624, so the lower bound
    // of 1 keeps the line visible; at 1248 it becomes 2.
    stripe->setFixedHeight(std::max(1, int(height() / 312.0 * 0.5)));
}
