#include "pressurecalibrationdialog.h"

#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

pressureCalibrationDialog::pressureCalibrationDialog(dialogLook look, QWidget *parent)
    : calibrationDialogFrame(look, tr("校准"), parent), referenceEdit(new QLineEdit(QStringLiteral("101.3"))),
      currentValueLabel(new QLabel(QStringLiteral("00.00")))
{
    qRegisterMetaType<std::vector<int32>>("std::vector<int32>");
    referenceEdit->setValidator(new QDoubleValidator(referenceEdit));
    currentValueLabel->setFont(QFont(uiFontFamily, 40));
    currentValueLabel->setAlignment(Qt::AlignCenter);

    auto *referenceCaption = new QLabel(tr("校准值"));
    auto *referenceUnit = new QLabel(tr("kPa"));
    auto *readingCaption = new QLabel(tr("压强"));
    auto *readingUnit = new QLabel(tr("kPa"));
    const QList<QLabel *> captions{referenceCaption, referenceUnit, readingCaption, readingUnit};
    const bool chemistry = look == dialogLook::chemistry;
    QFont captionFont = chemistry ? QFont(uiFontFamily, int(uiZoomFactor * 22)) : QApplication::font();
    if (!chemistry) {
        captionFont.setBold(true);
        captionFont.setPointSize(int(uiZoomFactor * 18));
    }
    for (QLabel *caption : captions) {
        caption->setFont(captionFont);
        caption->setStyleSheet(chemistry ? QStringLiteral("background:transparent;color:#757679;")
                                         : QStringLiteral("background:transparent;color:#666666;"));
        caption->setAlignment(Qt::AlignCenter);
    }
    referenceEdit->setFont(captionFont);

    if (chemistry) {
        referenceCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        referenceUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        referenceEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#D0D2D6;border:2px solid #F7AD66;"));
        currentValueLabel->setStyleSheet(QStringLiteral("background:transparent;color:#F7AD66;"));
        confirmButton->setStyleSheet(
            QStringLiteral("background: #F7AD66;color:#ffffff;border: 2px solid #F7AD66;border-radius: 20px;"));
        exitButton->setStyleSheet(
            QStringLiteral("background: #FFFFFF;color:#757679;border: 2px solid #F7AD66;border-radius: 20px;"));
        for (QWidget *widget : {static_cast<QWidget *>(referenceCaption), static_cast<QWidget *>(referenceUnit),
                                static_cast<QWidget *>(readingCaption), static_cast<QWidget *>(readingUnit),
                                static_cast<QWidget *>(referenceEdit), static_cast<QWidget *>(currentValueLabel),
                                static_cast<QWidget *>(separator)})
            widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

        auto *column = new QVBoxLayout(this);
        column->setSpacing(0);
        column->setContentsMargins(10, 10, 10, 10);
        column->addStretch(50);
        column->addLayout(rowOf({{referenceCaption, 138}, {nullptr, 13}, {referenceEdit, 134}, {nullptr, 11},
                                 {referenceUnit, 117}}),
                          32);
        column->addStretch(20);
        column->addLayout(rowOf({{nullptr, 21}, {separator, 372}, {nullptr, 21}}), 1);
        column->addStretch(20);
        column->addLayout(rowOf({{readingCaption, 15}, {nullptr, 16}, {currentValueLabel, 33}, {nullptr, 17},
                                 {readingUnit, 13}}),
                          32);
        column->addStretch(39);
        column->addLayout(rowOf({{nullptr, 61}, {confirmButton, 92}, {nullptr, 108}, {exitButton, 92}, {nullptr, 61}}),
                          36);
        column->addStretch(30);
    } else {
        referenceEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#666666;border:2px solid #D8D8D8;"));
        referenceEdit->setAlignment(Qt::AlignCenter);
        currentValueLabel->setStyleSheet(QStringLiteral("background:transparent;color:#4C7E41;"));
        confirmButton->setStyleSheet(
            QStringLiteral("background: #4C7E41;color:#ffffff;border: 2px solid #4C7E41;border-radius: 10px;"));
        exitButton->setStyleSheet(
            QStringLiteral("background: #FFFFFF;color:#4C7E41;border: 2px solid #4C7E41;border-radius: 10px;"));
        for (QToolButton *button : {confirmButton, exitButton})
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

        auto *heading = new QLabel(tr("校准压强"));
        heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        heading->setContentsMargins(15, 0, 0, 0);
        heading->setFont(QFont(uiFontFamily, 38));
        heading->setStyleSheet(QStringLiteral("background:transparent;color:#4C7E41;"));
        heading->adjustSize();
        auto *line = new QWidget;
        line->setObjectName(QStringLiteral("line"));
        line->setStyleSheet(QStringLiteral("background:#2C9812;border:none;margin:0;margin-left:10px;margin-right:10px;"));
        line->setFixedHeight(2);

        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);
        column->addStretch(10);
        column->addWidget(heading, 11);
        column->addStretch(4);
        column->addWidget(line, 1);
        column->addStretch(14);
        column->addLayout(rowOf({{referenceCaption, 42}, {referenceEdit, 60}, {nullptr, 8}, {referenceUnit, 30}}), 15);
        column->addStretch(13);
        column->addLayout(rowOf({{readingCaption, 42}, {currentValueLabel, 60}, {nullptr, 8}, {readingUnit, 30}}), 15);
        column->addStretch(25);
        column->addLayout(rowOf({{nullptr, 18}, {confirmButton, 44}, {nullptr, 17}, {exitButton, 44}, {nullptr, 17}}),
                          16);
        column->addStretch(17);
        auto *outer = new QHBoxLayout(this);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addStretch(11);
        outer->addLayout(column, 140);
        outer->addStretch(11);
    }
    connect(confirmButton, &QToolButton::clicked, this, &pressureCalibrationDialog::confirmClicked,
            Qt::QueuedConnection);
    updateConfirmButton();
}

void pressureCalibrationDialog::setCurrentValue(const QString &valueText, const std::vector<int32> &adValues,
                                                double value)
{
    currentValueLabel->setText(valueText);
    currentValueLabel->setProperty("ADList", QVariant::fromValue(adValues));
    currentValue = value;
    updateConfirmButton();
}

bool pressureCalibrationDialog::readyToConfirm() const
{
    return !currentValueLabel->property("ADList").value<std::vector<int32>>().empty();
}

void pressureCalibrationDialog::confirmClicked()
{
    if (!readyToConfirm())
        return;
    const std::optional<double> reference = typedNumberOrNone(referenceEdit->text());
    if (!reference) {
        refuse();
        return;
    }
    emit calibration(currentValue, currentValueLabel->property("ADList").value<std::vector<int32>>(), *reference);
}
