/*
 * Builds the one-point pressure calibration form in either look and hands a live reading on
 * together with its raw values and a typed reference. setCurrentValue() is the input: it stores
 * the text and the raw list on the label and the exact number in currentValue. readyToConfirm()
 * judges readiness by that list alone, and confirmClicked() checks it again before it parses the
 * reference and emits calibration(). Confirming changes none of this state, so the same reading
 * can be confirmed again.
 */
#include "pressurecalibrationdialog.h"

#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The reference starts as real text, not as a placeholder, so confirming without typing anything
// sends 101.3.
pressureCalibrationDialog::pressureCalibrationDialog(dialogLook look, QWidget *parent)
    : calibrationDialogFrame(look, tr("校准"), parent), referenceEdit(new QLineEdit(QStringLiteral("101.3"))),
      currentValueLabel(new QLabel(QStringLiteral("00.00")))
{
    // Registered under the spelling used in the signal, because a queued connection must find the
    // argument type by name to copy it.
    qRegisterMetaType<std::vector<int32>>("std::vector<int32>");
    currentValueLabel->setFont(QFont(uiFontFamily, 40));
    currentValueLabel->setAlignment(Qt::AlignCenter);

    auto *referenceCaption = new QLabel(tr("校准值"));
    auto *referenceUnit = new QLabel(tr("kPa"));
    auto *readingCaption = new QLabel(tr("压强"));
    auto *readingUnit = new QLabel(tr("kPa"));
    const QList<QLabel *> captions{referenceCaption, referenceUnit, readingCaption, readingUnit};
    const bool chemistry = look == dialogLook::chemistry;
    QFont captionFont = chemistry ? QFont(uiFontFamily, int(uiPointSize(22))) : QApplication::font();
    if (!chemistry) {
        captionFont.setBold(true);
        captionFont.setPointSize(int(uiPointSize(18)));
    }
    // Only the fonts and colours differ by look here; centring is the default that the chemistry
    // branch changes for the reference row.
    for (QLabel *caption : captions) {
        caption->setFont(captionFont);
        caption->setStyleSheet(chemistry ? QStringLiteral("background:transparent;color:#757679;")
                                         : QStringLiteral("background:transparent;color:#666666;"));
        caption->setAlignment(Qt::AlignCenter);
    }
    referenceEdit->setFont(captionFont);

    if (chemistry) {
        // Replaces the centring from the loop above, so that caption and unit sit close to the
        // field between them.
        referenceCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        referenceUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        referenceEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#D0D2D6;border:2px solid #F7AD66;"));
        currentValueLabel->setStyleSheet(QStringLiteral("background:transparent;color:#F7AD66;"));
        confirmButton->setStyleSheet(
            buttonStyle("background: #F7AD66;color:#ffffff;border: 2px solid #F7AD66;border-radius: 20px;"));
        exitButton->setStyleSheet(
            buttonStyle("background: #FFFFFF;color:#757679;border: 2px solid #F7AD66;border-radius: 20px;"));
        for (QWidget *widget : {static_cast<QWidget *>(referenceCaption), static_cast<QWidget *>(referenceUnit),
                                static_cast<QWidget *>(readingCaption), static_cast<QWidget *>(readingUnit),
                                static_cast<QWidget *>(referenceEdit), static_cast<QWidget *>(currentValueLabel),
                                static_cast<QWidget *>(separator)})
            widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

        // The numbers are weights relative to their own row's total, so 32 in the reading row and
        // 32 in the column do not mean the same size.
        QBoxLayout *column = stretchBox(
            QBoxLayout::TopToBottom,
            {boxItem(50),
             {row({{referenceCaption, 138}, boxItem(13), {referenceEdit, 134}, boxItem(11), {referenceUnit, 117}}), 32},
             boxItem(20),
             {row({boxItem(21), {separator, 372}, boxItem(21)}), 1},
             boxItem(20),
             {row({{readingCaption, 15}, boxItem(16), {currentValueLabel, 33}, boxItem(17), {readingUnit, 13}}), 32},
             boxItem(39),
             {row({boxItem(61), {confirmButton, 92}, boxItem(108), {exitButton, 92}, boxItem(61)}), 36},
             boxItem(30)},
            this);
        column->setContentsMargins(10, 10, 10, 10);
    } else {
        referenceEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;border:2px solid #D8D8D8;"));
        referenceEdit->setAlignment(Qt::AlignCenter);
        currentValueLabel->setStyleSheet(QStringLiteral("background:transparent;color:#4C7E41;"));
        confirmButton->setStyleSheet(
            buttonStyle("background: #4C7E41;color:#ffffff;border: 2px solid #4C7E41;border-radius: 10px;"));
        exitButton->setStyleSheet(
            buttonStyle("background: #FFFFFF;color:#4C7E41;border: 2px solid #4C7E41;border-radius: 10px;"));
        // At least as high as their captions, as the pH dialog's: on a small
        // window the stretch alone left the 32-point captions cut.
        for (QToolButton *button : {confirmButton, exitButton})
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

        const auto [heading, line] = biologyHeading(
            tr("校准压强"), 15, QStringLiteral("background:#2C9812;border:none;margin:0;margin-left:10px;margin-right:10px;"));
        // Both value rows use the weights 42, 60, 8, 30, which puts the reading exactly under the
        // reference field and lines up the two units.
        wrapBiologyColumn(stretchBox(
            QBoxLayout::TopToBottom,
            {boxItem(10), {heading, 11}, boxItem(4), {line, 1}, boxItem(14),
             {row({{referenceCaption, 42}, {referenceEdit, 60}, boxItem(8), {referenceUnit, 30}}), 15},
             boxItem(13),
             {row({{readingCaption, 42}, {currentValueLabel, 60}, boxItem(8), {readingUnit, 30}}), 15},
             boxItem(25),
             {row({boxItem(18), {confirmButton, 44}, boxItem(17), {exitButton, 44}, boxItem(17)}), 16},
             boxItem(17)}));
    }
    connect(confirmButton, &QToolButton::clicked, this, &pressureCalibrationDialog::confirmClicked,
            Qt::QueuedConnection);
    // Comes last because readyToConfirm() reads a property of currentValueLabel, and because a
    // virtual call made from the base constructor would not reach this class's override.
    updateConfirmButton();
}

void pressureCalibrationDialog::setCurrentValue(const QString &valueText, const std::vector<int32> &adValues,
                                                double value)
{
    // All three parts of a reading are replaced together, and the button is updated only
    // afterwards, so its state matches the new list. Passing an empty list makes the dialog
    // unready again.
    currentValueLabel->setText(valueText);
    currentValueLabel->setProperty("ADList", QVariant::fromValue(adValues));
    currentValue = value;
    updateConfirmButton();
}

bool pressureCalibrationDialog::readyToConfirm() const
{
    // Before the first reading the property does not exist; the invalid variant then converts to
    // an empty vector, so "never set" and "set to an empty list" both give false.
    return !currentValueLabel->property("ADList").value<std::vector<int32>>().empty();
}

void pressureCalibrationDialog::confirmClicked()
{
    // The click is queued, so the reading may have been replaced since the press; an empty list
    // that arrived in between ends here without a message.
    if (!readyToConfirm())
        return;
    const std::optional<double> reference = typedNumberOrNone(referenceEdit->text());
    if (!reference) {
        refuse();
        return;
    }
    // Sends the reading held at this moment. If 99.87 was on screen at the press and 99.91 was set
    // before this slot ran, 99.91 goes out with its own raw values, so number and list still
    // belong together.
    emit calibration(currentValue, currentValueLabel->property("ADList").value<std::vector<int32>>(), *reference);
}
