/*
 * Builds a two-point calibration form in one of two looks and carries each point from the live
 * reading to the owner's signal. setCurrentValue() shows a reading, keeps its raw value in shownAD
 * and enables the record buttons; record() then stores the typed pH and that raw value as dynamic
 * properties on the button itself. Those properties are the only store of a recorded point:
 * forget() removes them, and confirmClicked() reads them back and emits calibrationPH() once both
 * points are present and distinct. Clicks and text changes arrive through queued connections, so
 * their slots run later from the event loop.
 */
#include "phcalibrationdialog.h"

#include "experiments/kit/experimentwindows.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Both tables below fill these fields by position and every field is a plain string, so two
// swapped entries still compile and show up only as wrong colours.
struct phLook
{
    const char *captionStyle;
    const char *editStyle;
    const char *valueStyle;
    const char *confirmStyle;
    const char *exitStyle;
    const char *notRecordedStyle; // "style1"
    const char *recordedStyle;    // "style2"
};

const phLook kChemistry{
    "background:transparent;color:#757679;",
    "background-color:#ffffff;color:#D0D2D6;border:1px solid #F7AD66;",
    "background:transparent;color:#F7AD66;",
    "background: #F7AD66;color:#757679;border: 2px solid #F7AD66;border-radius: 30px;",
    "background: #FFFFFF;color:#757679;border: 2px solid #F7AD66;border-radius: 30px;",
    "background: #FFFFFF;color:#757679;border: 2px solid #F7AD66;border-radius: 30px;",
    "background: #F7AD66;color:#FFFFFF;border: 2px solid #F7AD66;border-radius: 10px;",
};
const phLook kBiology{
    "background:transparent;color:#666666;",
    "background-color:#ffffff;color:#D0D2D6;border:1px solid #D8D8D8;",
    "background:transparent;color:#4C7E41;",
    "background: #4C7E41;color:#ffffff;border: 2px solid #4C7E41;border-radius: 10px;",
    "background: #FFFFFF;color:#4C7E41;border: 2px solid #4C7E41;border-radius: 10px;",
    "background: #FFFFFF;color:#4C7E41;border: 2px solid #4C7E41;border-radius: 10px;",
    "background: #4C7E41;color:#FFFFFF;border: 2px solid #4C7E41;border-radius: 10px;",
};

} // namespace

phCalibrationDialog::phCalibrationDialog(dialogLook look, QWidget *parent)
    : calibrationDialogFrame(look, tr("标定"), parent), lowEdit(new QLineEdit), highEdit(new QLineEdit),
      recordLButton(new QToolButton), recordHButton(new QToolButton), phValueLabel(new QLabel(QStringLiteral("00.0"))),
      adValueLabel(new QLabel(QStringLiteral("0000")))
{
    // A queued connection copies its arguments and looks their types up by name. The signal spells
    // its raw values as int32, so that alias has to be known to the meta-type system.
    qRegisterMetaType<int32>("int32");
    setFocusPolicy(Qt::ClickFocus);
    const bool chemistry = look == dialogLook::chemistry;
    const phLook &style = chemistry ? kChemistry : kBiology;

    QFont entryFont = QApplication::font();
    entryFont.setPointSize(int(uiPointSize(18)));
    entryFont.setBold(!chemistry);
    const QString colon = chemistry ? QString() : QStringLiteral(":");
    auto *lowCaption = new QLabel(tr("低端值") + colon);
    auto *highCaption = new QLabel(tr("高端值") + colon);
    auto *phCaption = new QLabel(tr("pH"));
    // The chemistry look sets captions against the right edge, next to their fields, and the
    // biology look centres them.
    for (QLabel *caption : {lowCaption, highCaption, phCaption}) {
        caption->setStyleSheet(QLatin1String(style.captionStyle));
        caption->setAlignment(chemistry ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        caption->setContentsMargins(0, 0, 6, 0); // apart from the field beside it
    }
    lowCaption->setFont(entryFont);
    highCaption->setFont(entryFont);
    phCaption->setFont(experimentFont(40));
    for (QLineEdit *edit : {lowEdit, highEdit}) {
        edit->setFont(entryFont);
        edit->setStyleSheet(QLatin1String(style.editStyle));
        // A reference pH stays whole beside its caption at a large font step.
        edit->setMinimumWidth(QFontMetrics(entryFont).horizontalAdvance(QStringLiteral("00.00")) + 12);
    }
    for (QToolButton *button : {recordLButton, recordHButton}) {
        button->setText(tr("记录"));
        button->setFont(entryFont);
        // Both styles travel with the button, so record() and the static forget() can switch its
        // look without knowing which table the dialog was built from.
        button->setProperty("style1", buttonStyle(style.notRecordedStyle));
        button->setProperty("style2", buttonStyle(style.recordedStyle));
        button->setStyleSheet(buttonStyle(style.notRecordedStyle));
        button->setEnabled(false);
    }
    // The reading's points shrink with the window the dialog is laid out for.
    phValueLabel->setFont(experimentFont(40));
    adValueLabel->setFont(experimentFont(20));
    for (QLabel *value : {phValueLabel, adValueLabel})
        value->setStyleSheet(QLatin1String(style.valueStyle));
    confirmButton->setStyleSheet(buttonStyle(style.confirmStyle));
    exitButton->setStyleSheet(buttonStyle(style.exitStyle));

    if (chemistry) {
        phValueLabel->setAlignment(Qt::AlignCenter);
        adValueLabel->setAlignment(Qt::AlignCenter);
        // Ignored drops a widget's size hint, so the layout weights below decide its size; a
        // minimum width set explicitly, as on the two edits, still holds.
        for (QWidget *widget : {static_cast<QWidget *>(lowCaption), static_cast<QWidget *>(highCaption),
                                static_cast<QWidget *>(lowEdit), static_cast<QWidget *>(highEdit),
                                static_cast<QWidget *>(separator)})
            widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        for (QWidget *widget : {static_cast<QWidget *>(phCaption), static_cast<QWidget *>(phValueLabel),
                                static_cast<QWidget *>(adValueLabel)})
            widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

        QBoxLayout *reading = stretchBox(QBoxLayout::TopToBottom, {{phValueLabel, 0}, {adValueLabel, 0}});
        // The numbers are relative weights, not pixels. The entry rows and the reading row start
        // with the same 132, 13, 89 and both add up to 413 (132+13+89+30+67+82 and 132+13+89+179),
        // which keeps the reading in the column of the edits. A changed weight must be balanced
        // within its row.
        QBoxLayout *column = stretchBox(
            QBoxLayout::TopToBottom,
            {boxItem(40),
             {row({{lowCaption, 132}, boxItem(13), {lowEdit, 89}, boxItem(30), {recordLButton, 67}, boxItem(82)}), 32},
             boxItem(5),
             {row({{highCaption, 132}, boxItem(13), {highEdit, 89}, boxItem(30), {recordHButton, 67}, boxItem(82)}), 32},
             boxItem(20),
             {row({boxItem(21), {separator, 372}, boxItem(21)}), 1},
             boxItem(20),
             {row({{phCaption, 132}, boxItem(13), {reading, 89}, boxItem(179)}), 60},
             boxItem(39),
             {row({boxItem(61), {confirmButton, 92}, boxItem(108), {exitButton, 92}, boxItem(61)}), 36},
             boxItem(30)},
            this);
        column->setContentsMargins(10, 10, 10, 10);
    } else {
        lowCaption->adjustSize();
        highCaption->adjustSize();
        phValueLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        adValueLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        for (QWidget *widget : {lowCaption, highCaption})
            widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        for (QWidget *widget : {static_cast<QWidget *>(lowEdit), static_cast<QWidget *>(highEdit),
                                static_cast<QWidget *>(phCaption)})
            widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        for (QWidget *widget : {phValueLabel, adValueLabel})
            widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        for (QToolButton *button : {recordLButton, recordHButton, confirmButton, exitButton})
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

        const auto [heading, line] = biologyHeading(tr("标定pH"), 0, QStringLiteral("background:#2C9812;border:none;"));
        QBoxLayout *reading = stretchBox(QBoxLayout::TopToBottom, {{phValueLabel, 0}, {adValueLabel, 0}});
        // Each weighted row here adds up to 140, for example 42+60+8+30 for an entry and 42+60+38
        // for the reading, so captions and fields line up from row to row.
        wrapBiologyColumn(stretchBox(
            QBoxLayout::TopToBottom,
            {boxItem(10), {heading, 11}, boxItem(4), {line, 1}, boxItem(12),
             {row({{lowCaption, 42}, {lowEdit, 60}, boxItem(8), {recordLButton, 30}}), 15},
             boxItem(10),
             {row({{highCaption, 42}, {highEdit, 60}, boxItem(8), {recordHButton, 30}}), 15},
             boxItem(12),
             {row({{phCaption, 42}, {reading, 60}, boxItem(38)}), 35},
             boxItem(21),
             {row({boxItem(18), {confirmButton, 44}, boxItem(17), {exitButton, 44}, boxItem(17)}), 16},
             boxItem(13)}));
    }

    // Queued slots of one receiver run in the order their signals were emitted. Typing a digit and
    // then pressing record therefore runs forget() first and record() second, and the new point
    // survives. Making only some of these connections direct would break that order.
    connect(confirmButton, &QToolButton::clicked, this, &phCalibrationDialog::confirmClicked, Qt::QueuedConnection);
    connect(recordLButton, &QToolButton::clicked, this, &phCalibrationDialog::recordLClicked, Qt::QueuedConnection);
    connect(recordHButton, &QToolButton::clicked, this, &phCalibrationDialog::recordHClicked, Qt::QueuedConnection);
    connect(lowEdit, &QLineEdit::textChanged, this, &phCalibrationDialog::textChanged1, Qt::QueuedConnection);
    connect(highEdit, &QLineEdit::textChanged, this, &phCalibrationDialog::textChanged2, Qt::QueuedConnection);
}

// shownAD keeps its old number here; disabling both buttons is what stops it from being recorded
// before the next setCurrentValue(). Clearing a filled edit also posts a text change, whose later
// forget() finds nothing left to remove.
void phCalibrationDialog::clearRecords()
{
    lowEdit->clear();
    highEdit->clear();
    forget(recordLButton);
    forget(recordHButton);
    phValueLabel->setText(QStringLiteral("00.0"));
    adValueLabel->setText(QStringLiteral("0000"));
    recordLButton->setEnabled(false);
    recordHButton->setEnabled(false);
}

// setText() signals only when the text really differs. A new reference value thus drops the
// recorded point on its side once the event loop runs, while setting the same text again leaves
// the record in place.
void phCalibrationDialog::setReferenceValues(const QString &low, const QString &high)
{
    lowEdit->setText(low);
    highEdit->setText(high);
}

// The label is for display only: record() takes the raw value from shownAD, so both must be
// updated together.
void phCalibrationDialog::setCurrentValue(const QString &phText, int32 adValue)
{
    phValueLabel->setText(phText);
    adValueLabel->setText(QString::number(adValue));
    shownAD = adValue;
    recordLButton->setEnabled(true);
    recordHButton->setEnabled(true);
}

void phCalibrationDialog::record(QToolButton *button, const QLineEdit *edit)
{
    // A click is delivered late, so clearRecords() may have disabled the button since it was
    // pressed. The same test covers a direct call of the public slots.
    if (!button->isEnabled())
        return;
    const std::optional<double> value = typedNumberOrNone(edit->text());
    if (!value) {
        refuse();
        return;
    }
    // Reached only with a number in hand, so a refused entry leaves the button's style and any
    // earlier record untouched. Recording again simply overwrites the pair.
    button->setStyleSheet(button->property("style2").toString());
    button->setProperty("value", *value);
    button->setProperty("AD", shownAD);
}

// Setting an invalid QVariant removes a dynamic property, which is how confirmClicked() tells a
// missing point from one recorded as 0.
void phCalibrationDialog::forget(QToolButton *button)
{
    button->setStyleSheet(button->property("style1").toString());
    button->setProperty("value", QVariant());
    button->setProperty("AD", QVariant());
}

void phCalibrationDialog::recordLClicked()
{
    record(recordLButton, lowEdit);
}

void phCalibrationDialog::recordHClicked()
{
    record(recordHButton, highEdit);
}

void phCalibrationDialog::textChanged1(const QString &)
{
    forget(recordLButton);
}

void phCalibrationDialog::textChanged2(const QString &)
{
    forget(recordHButton);
}

void phCalibrationDialog::confirmClicked()
{
    const QVariant lValue = recordLButton->property("value"), lAD = recordLButton->property("AD");
    const QVariant hValue = recordHButton->property("value"), hAD = recordHButton->property("AD");
    // With a point missing the press is ignored without a message; only two complete points go on
    // to the comparison.
    if (!lValue.isValid() || !lAD.isValid() || !hValue.isValid() || !hAD.isValid())
        return;
    // The values are compared as numbers, not as text: "4" and "4.00" count as the same pH and are
    // refused. Points (4.0, 1200) and (6.86, 1200) are refused too, because their raw values are
    // equal.
    if (lValue.toDouble() == hValue.toDouble() || lAD.toInt() == hAD.toInt()) {
        refuse();
        return;
    }
    emit calibrationPH(lValue.toDouble(), lAD.toInt(), hValue.toDouble(), hAD.toInt());
}
