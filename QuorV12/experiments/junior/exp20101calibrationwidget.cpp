/*
 * Pairs the sensor's latest pressure with a typed reference and hands both on for a calibration.
 * showReading keeps each reading as numbers beside the text it puts in the label, and
 * confirmClicked works from those numbers, so nothing is parsed back from the display. The dialog
 * sends no command itself: whoever receives calibrationP turns the busy state on, and finish ends
 * it with the result as a tip.
 */
#include "exp20101calibrationwidget.h"

#include "dialogs/dialogkeys.h"
#include "calibrationcard.h"

#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

// The spinner label takes confirmButton as its parent, so it lies over that button; this needs
// confirmButton declared before loadingLabel in the class, since members are built in that order.
Exp20101CalibrationWidget::Exp20101CalibrationWidget()
    : calibrationCaption(new QLabel(tr("校准值"))), calibrationEdit(new QLineEdit(QStringLiteral("101.3"))),
      calibrationUnit(new QLabel(tr("kPa"))), stripe(new QLabel), readingCaption(new QLabel(tr("压强"))),
      valueLabel(new QLabel(QStringLiteral("00.00"))), readingUnit(new QLabel(tr("kPa"))),
      confirmButton(new QPushButton(tr("校准"))), cancelButton(new QPushButton(tr("退出"))),
      loadingLabel(new QLabel(confirmButton)),
      loadingMovie(new QMovie(QStringLiteral(":/new/prefix1/loading"), QByteArray(), this))
{
    setObjectName(QStringLiteral("Exp20101CalibrationWidget"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
    calibrationEdit->setAlignment(Qt::AlignCenter);
    stripe->setFixedHeight(4);
    stripe->setStyleSheet(QStringLiteral("background:#4a90e2;"));
    QFont big(uiFontFamily, 40);
    big.setBold(true);
    valueLabel->setFont(big);
    valueLabel->setAlignment(Qt::AlignCenter);
    loadingLabel->setMovie(loadingMovie);
    loadingLabel->setScaledContents(true);
    loadingLabel->hide();

    auto *reference = new QHBoxLayout;
    reference->addWidget(calibrationCaption);
    reference->addWidget(calibrationEdit, 1);
    reference->addWidget(calibrationUnit);
    auto *reading = new QHBoxLayout;
    reading->addWidget(readingCaption);
    reading->addWidget(valueLabel, 1);
    reading->addWidget(readingUnit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirmButton, 2);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton, 2);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 25, 30, 25);
    layout->addLayout(reference);
    layout->addWidget(stripe);
    layout->addLayout(reading, 2);
    layout->addLayout(buttons);
    connect(confirmButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(cancelClicked()));
    answerDialogKeys(this, confirmButton, cancelButton);
}

void Exp20101CalibrationWidget::showReading(double value, const QString &text, const std::vector<int32> &raws)
{
    valueLabel->setText(text);
    // Value and raw values are replaced together, so a calibration cannot mix two readings.
    kept = reading{value, raws};
}

void Exp20101CalibrationWidget::forgetReading()
{
    // The label keeps its last text; with the numbers gone, confirmClicked refuses until the next
    // showReading.
    kept.reset();
}

void Exp20101CalibrationWidget::confirmClicked()
{
    const std::optional<double> target = typedNumberOrNone(calibrationEdit->text());
    if (!target) {
        showCentredTip(this, typedNumberRefusal(calibrationEdit->text()));
        return;
    }
    // The kept reading, not the label's text: without raw values the
    // calibration would overwrite the sensor's with nonsense.
    if (!kept || kept->raws.empty()) {
        showCentredTip(this, tr("尚未收到传感器的读数"));
        return;
    }
    // With 99.8 shown and 101.3 typed, 99.8 goes out first with its raw values, 101.3 last. The
    // dialog stays open to show the outcome.
    emit calibrationP(kept->value, kept->raws, *target);
}

void Exp20101CalibrationWidget::cancelClicked()
{
    hide();
}

void Exp20101CalibrationWidget::setBusy(bool busy)
{
    showCalibrationBusy(confirmButton, cancelButton, loadingLabel, loadingMovie, busy, tr("校准"));
}

void Exp20101CalibrationWidget::finish(const QString &text)
{
    setBusy(false);
    showCentredTip(this, text);
}

void Exp20101CalibrationWidget::paintEvent(QPaintEvent *)
{
    paintCalibrationCard(this);
}

void Exp20101CalibrationWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QFont font(uiFontFamily, int(uiPointSize(14)));
    // The search also finds nested children, such as the spinner inside the button. The reading is
    // left out to keep its large bold font from the constructor.
    for (QWidget *widget : findChildren<QWidget *>())
        if (widget != valueLabel)
            widget->setFont(font);
}
