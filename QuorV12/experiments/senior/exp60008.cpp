/*
 * Adds the sensor's steps up to an angle that feeds a number, a drawn pendulum and the plotted
 * curve, and derives period and gravitational acceleration from a selected part of that curve. The
 * two paths are separate: takeStep handles each reading and touches only the angle, while
 * calculate reads the selection and the length entry and fills the result labels. As the length is
 * read at calculation time, a corrected entry gives a new g from the same curve.
 */
#include "exp60008.h"

#include "qswingwidget.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

constexpr int kSmoothing = 10; // points of the moving average before the period

// The box of a result: its header above its value.
QWidget *resultBox(const char *name, const QString &header, QLabel *value, const QFont &font)
{
    auto *box = new QWidget;
    box->setObjectName(QLatin1String(name));
    // Selecting by object name keeps this style to the box, so the two labels inside need styles
    // of their own.
    box->setStyleSheet(QStringLiteral("#%1{background:transparent;border:none;}").arg(QLatin1String(name)));
    auto *headerLabel = new QLabel(header);
    for (QLabel *label : {headerLabel, value}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    headerLabel->setStyleSheet(QStringLiteral("background:#2E3C76;color:#ffffff;border:none;border-radius:2px;"));
    value->setStyleSheet(QStringLiteral("background:#ffffff;color:#110F24;"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(headerLabel, 108);
    layout->addWidget(value, 152);
    return box;
}

} // namespace

Exp60008::Exp60008(QWidget *parent)
    : rotationExperiment(parent, 60008, tr("单摆角度"), tr("°"), true), valueLabel(new QLabel(QStringLiteral("N/A"))),
      periodLabel(new QLabel(QStringLiteral(" "))), gravityLabel(new QLabel(QStringLiteral(" "))),
      swingWidget(new QSwingWidget), lengthEdit(numberEntry(QStringLiteral("315"), 10000))
{
    addSelectionButtons(false);
    setInitialRanges(0, 60, -20, 20);
    buttonSpacing = std::pair(214, 204);

    auto *results = new QHBoxLayout;
    results->addWidget(
        resultBox("tempWidget2", tr("单摆周期") + QLatin1Char(' ') + headerText(tr("t"), tr("s")), periodLabel, labelFont), 300);
    results->addStretch(76);
    results->addWidget(resultBox("tempWidget3", tr("重力加速") + QLatin1Char(' ') + headerText(tr("g"), tr("m/s²")),
                                 gravityLabel, labelFont),
                       300);
    QComboBox *collectTime = addCollectTimeChooser();
    auto *settings = new QHBoxLayout;
    settings->addWidget(rowLabel(tr("采集时间")), 185);
    settings->addWidget(collectTime, 155);
    settings->addStretch(41);
    settings->addWidget(rowLabel(tr("采集间隔")), 190);
    settings->addWidget(intervalCombo, 155);
    QLabel *lengthCaption = rowLabel(headerText(tr("摆长"), tr("mm")));
    lengthCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *lengthRow = new QHBoxLayout;
    lengthRow->addWidget(lengthCaption, 359);
    lengthRow->addWidget(lengthEdit, 194);
    lengthRow->addStretch(173);

    auto *left = new QVBoxLayout;
    left->addWidget(valueBox("tempWidget1", tr("角度值"), valueLabel), 130);
    left->addStretch(27);
    left->addWidget(swingWidget, 414);
    left->addStretch(26);
    left->addLayout(results, 260);
    left->addStretch(51);
    left->addLayout(settings, 63);
    left->addStretch(37);
    left->addLayout(lengthRow, 63);
    tighten({results, settings, lengthRow});

    layOutBesidePlot(left, {63, 726, 53, 75, 1071, 42});
    open();
}

// 315 mm and 1.13 s give 0.315 × 5.56² = 9.74 m/s². A period of 0 divides to infinity, which
// calculate turns away.
double Exp60008::gravityOf(double lengthMm, double periodS)
{
    return lengthMm / 1000 * std::pow(2 * std::numbers::pi / periodS, 2);
}

double Exp60008::takeStep(double step)
{
    // The sum is not wrapped: a full turn reads 360°, not 0°.
    totalAngle += step;
    valueLabel->setText(shownNumber(totalAngle, 2) + tr("°"));
    swingWidget->setAngle(totalAngle);
    return totalAngle;
}

void Exp60008::calculate()
{
    if (!plot->isSelectAreaOpen())
        return;
    const QMap<double, double> selected = plot->selectAreaData(0);
    if (selected.isEmpty()) {
        warnOfTheSelection();
        return;
    }
    // Checked before the entry is read; a refused one leaves the former results standing.
    if (refusedEntry())
        return;
    const double length = enteredNumber(lengthEdit);
    double cycles = 0, amplitude = 0, period = 0, frequency = 0;
    // The average smooths out small jitter that could otherwise pass for extra crests and troughs.
    if (crestTroughPeriod(movingAverage(selected, kSmoothing), &cycles, &amplitude, &period, &frequency) != 0)
        return; // fewer than five points
    // A stretch without two crests and troughs has no period.
    const double g = gravityOf(length, period);
    // Both tests are needed: a negative period would still square to a finite g, and a NaN period
    // passes the comparison but makes g NaN.
    if (period <= 0 || !std::isfinite(g)) {
        warnOfTheSelection();
        return;
    }
    // Written only after every check, so the two labels come from the same selection and an early
    // return changes neither.
    periodLabel->setText(shownNumber(period, 2));
    gravityLabel->setText(shownNumber(g, 2));
}

// The angle sum is left alone, so the next reading shows the full deflection again instead of
// counting from 0.
void Exp60008::showCleared()
{
    valueLabel->setText(shownNumber(0, 2) + QLatin1Char(' ') + tr("°"));
    periodLabel->setText(shownNumber(0, 2));
    gravityLabel->setText(shownNumber(0, 2));
}

void Exp60008::showNoSensor()
{
    valueLabel->setText(QStringLiteral("N/A"));
    periodLabel->setText(QStringLiteral(" "));
    gravityLabel->setText(QStringLiteral(" "));
}

void Exp60008::zero()
{
    // The number and the drawn pendulum follow with the next step, when takeStep shows the new
    // sum.
    totalAngle = 0;
}

