/*
 * Records a ball's impact as a force curve and compares its change of momentum with the area under
 * that curve. Force samples go to the plot and the force label; photogate edges go to takeEdge(),
 * which counts through two passages, derives the speeds and schedules the stop. The impulse is
 * worked out separately, when the user marks a part of the curve. Samples are recorded only while
 * idle is 0, and stopButton being enabled marks the whole time from the start click to the stop,
 * including the delay before recording begins.
 */
#include "exp35002.h"

#include "exp35002plot.h"
#include "seniorwidgets.h"

#include "charts/curvefunctions.h"
#include "dialogs/readableplaceholder.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr uint32_t kForceSensor = 7;
// Belongs together with kSecondsPerSample: the code sets the logger's interval and the other
// constant turns sample indexes into time, so both must change together.
constexpr int kRunIntervalCode = 2;       // 5 ms
constexpr double kSecondsPerSample = 0.005;
constexpr int kReplotEvery = 40;          // samples: 0.2 s of the curve
// At 5 ms per sample this leaves room for about ten more force samples after the ball has left the
// gate.
constexpr int kStopAfterLastEdgeMs = 50;
constexpr collectionDelays kDelays{300, 500};
// These indexes rest on the order in which the constructor adds the two graphs.
constexpr int kForceGraph = 0;
constexpr int kAreaGraph = 1;

const char kValueProperty[] = "value"; // the number shown, for "校准"
const char kRawsProperty[] = "ADList"; // the raw values of the reading shown

const QString kLabelStyle = QStringLiteral("background:#ffffff;border:1px solid #aaaaaa;color:#000000;");
// The object name in the selector confines the border to the box. A rule without a selector would
// also apply to the labels and fields inside it.
const QString kBoxStyle = QStringLiteral("#%1{background:#ffffff;border:2px solid #39C4CE;border-radius:10px;}");

QLabel *textLabel(const QString &text, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background:transparent;color:#000000;"));
    return label;
}

// The input fields and results: 24 points on the interface's zoom.
QFont resultFont()
{
    return experimentFont(uiPointSize(24));
}

QLabel *resultLabel(const QFont &font)
{
    auto *label = new QLabel;
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(kLabelStyle);
    // Ignoring the width hint keeps the layout from shifting when a longer or shorter number is
    // shown.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The placeholder is more than a hint: typedOrPlaceholder() uses it as the value while the field
// is empty.
QLineEdit *numberInput(const QString &placeholder, const QFont &font)
{
    auto *edit = new QLineEdit;
    edit->setFont(font);
    edit->setAlignment(Qt::AlignCenter);
    setReadablePlaceholder(edit, placeholder);
    refuseNonNumbersWhenFinished(edit);
    edit->setStyleSheet(kLabelStyle);
    edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return edit;
}

// A white box with a teal border (object name `name`), its title over rows
// of (caption, field, unit).
QWidget *box(const char *name, const QString &title, const QList<std::tuple<QWidget *, QWidget *, QString>> &rows,
             const QFont &font)
{
    auto *widget = new QWidget;
    widget->setObjectName(QLatin1String(name));
    // Lets a plain QWidget paint the background and border given by its style sheet.
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(kBoxStyle.arg(QLatin1String(name)));
    auto *grid = new QGridLayout(widget);
    grid->setContentsMargins(10, 10, 10, 10);
    // The title spans the three columns of row 0, so the captioned rows start at 1.
    grid->addWidget(textLabel(title, font), 0, 0, 1, 3);
    int row = 1;
    for (const auto &[caption, field, unit] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(textLabel(unit, font), row, 2);
        ++row;
    }
    // The field column takes the spare width, while captions and units keep their natural size.
    grid->setColumnStretch(1, 1);
    return widget;
}

// The typed number, or the placeholder's when the field is empty; 0 for a
// text that is no number.
double typedOrPlaceholder(const QLineEdit *edit)
{
    const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    return typedNumberOrNone(text).value_or(0.0);
}

} // namespace

// Builds the page with the inputs and results on the left and the force plot on the right. The
// default ball is 27.97 g and 1.9 cm, given as placeholders.
Exp35002::Exp35002(QWidget *parent)
    : seniorSecondaryExp(parent, 35002), forceLabel(new QLabel),
      massEdit(numberInput(QStringLiteral("27.97"), resultFont())),
      diameterEdit(numberInput(QStringLiteral("1.9"), resultFont())), v1Label(resultLabel(resultFont())),
      v2Label(resultLabel(resultFont())), momentumLabel(resultLabel(resultFont())),
      impulseLabel(resultLabel(resultFont())), calibrateButton(new QToolButton), startButton(new QToolButton),
      stopButton(new QToolButton), areaButton(new QToolButton), clearButton(new QToolButton), plot(new Exp35002Plot),
      calibration(new experimentCalibration(this))
{
    // The live force.
    forceLabel->setFont(valueFont);
    forceLabel->setAlignment(Qt::AlignCenter);
    forceLabel->setStyleSheet(kLabelStyle);
    forceLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *forceRow = new QHBoxLayout;
    forceRow->addWidget(textLabel(tr("力  =  "), valueFont));
    forceRow->addWidget(forceLabel, 1);
    forceRow->addWidget(textLabel(tr(" N"), valueFont));

    QWidget *parameters = box("tempWidget1", tr("  参数:"),
                              {{textLabel(tr("小球质量  m  "), normalFont), massEdit, tr(" g")},
                               {textLabel(tr("小球直径  d  "), normalFont), diameterEdit, tr(" cm")}},
                              normalFont);
    QLabel *momentumCaption =
        textLabel(QStringLiteral("<font color=#000000>%1</font><font height=1px><br></font>"
                                 "<font style=\"color:#aa0000;margin-top:20px;\">%2</font>")
                      .arg(tr("动量变化"), tr("△p=mv₂ - mv₁")),
                  normalFont);
    momentumCaption->setTextFormat(Qt::RichText);
    QWidget *results = box("tempWidget2", tr("  计算:"),
                           {{textLabel(tr("碰撞前 v₁"), normalFont), v1Label, tr(" m/s")},
                            {textLabel(tr("碰撞后 v₂"), normalFont), v2Label, tr(" m/s")},
                            {momentumCaption, momentumLabel, tr(" kg*m/s")},
                            {textLabel(tr("过程所受冲量 I"), normalFont), impulseLabel, tr(" N·s")}},
                           normalFont);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addLayout(forceRow, 1);
    left->addWidget(parameters, 3);
    left->addWidget(results, 6);

    // The force curve (graph 0) and the selected part of it, filled (graph 1).
    seniorAxes(plot, headerText(QStringLiteral("t"), QStringLiteral("s")),
               headerText(QStringLiteral("F"), QStringLiteral("N")), normalFont);
    plot->xAxis->setRange(0, 4);
    plot->yAxis->setRange(-0.5, 2);
    // Both graphs share one look; the second is told apart by the fill that selectAreaFinish()
    // gives it.
    for (int n = 0; n < 2; ++n) {
        QCPGraph *graph = plot->addGraph();
        graph->setPen(QPen(QColor(255, 0, 0), 2));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    }
    QWidget *plotBox = seniorPlotFrame("tempWidget3", plot, 10);
    plotBox->setStyleSheet(kBoxStyle.arg(QStringLiteral("tempWidget3")));

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addLayout(left, 4);
    top->addWidget(plotBox, 6);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(40);
    const std::pair<QToolButton *, QString> commands[] = {{calibrateButton, tr("校准")},
                                                          {startButton, tr("开始")},
                                                          {stopButton, tr("停止")},
                                                          {areaButton, tr("“面积”值")},
                                                          {clearButton, tr("清屏")}};
    bottom->addStretch(1);
    for (const auto &[button, text] : commands) {
        seniorTextButton(button, text, largeFont);
        // Only clearing is available until both sensors have been reported.
        setButtonState(button, button == clearButton);
        bottom->addWidget(button, 2);
    }
    bottom->addStretch(1);

    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(20, 10, 20, 20);
    content->setSpacing(20);
    content->addLayout(top, 10);
    content->addLayout(bottom, 1);

    const std::pair<QAbstractButton *, const char *> wiring[] = {
        {calibrateButton, SLOT(calibrateButtonClicked())}, {startButton, SLOT(startButtonClicked())},
        {stopButton, SLOT(stopButtonClicked())},           {areaButton, SLOT(selectionButtonClicked())},
        {clearButton, SLOT(clearButtonClicked())},
    };
    for (const auto &[button, slot] : wiring)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    connect(plot, SIGNAL(selectAreaFinish()), this, SLOT(selectAreaFinish()), Qt::QueuedConnection);
    // The flag has to be reset before applySensorButtons(), which keeps starting and zeroing off
    // while calibrating is true.
    connect(calibration, &experimentCalibration::finished, this, [this](const QString &text) {
        calibrating = false;
        tipAtCentre(this, text);
        applySensorButtons();
    });

    connectDataLoggerOf(this);
}

Exp35002::~Exp35002()
{
    handLoggersBack(true);
    qCDebug(lcQuorExperiments) << "Exp35002::~Exp35002";
}

// Keeps one force sensor and one photogate. When either is missing, a run is stopped, the
// selection is closed and the buttons that need the sensors go off.
void Exp35002::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    QStringList types;
    for (const auto &[channel, sensor] : rsInfoMap)
        types << QString::number(sensor.sensorID);
    qCDebug(lcQuorExperiments) << "Exp35002 sensors:" << rsInfoMap.size() << types;

    // Each kind on its own: the held sensor stays while its variable is
    // reported, else the first of its kind in channel order takes its place.
    const auto follow = [&rsInfoMap](std::optional<RealSensorInfo> &held, auto accepts) {
        // With a force sensor held on channel 3, a second one appearing on channel 1 changes
        // nothing. Only when the held one is no longer reported does the first match replace it,
        // or nothing if there is no match.
        std::optional<RealSensorInfo> first;
        for (const auto &[channel, sensor] : rsInfoMap) {
            if (!accepts(sensor))
                continue;
            if (held && sensor.varName == held->varName)
                return;
            if (!first)
                first = sensor;
        }
        held = first;
    };
    follow(forceSensor, [](const RealSensorInfo &s) { return s.sensorID == kForceSensor; });
    follow(gateSensor, [](const RealSensorInfo &s) { return isPhotogate(s); });

    if (!forceSensor || !gateSensor) {
        // Called before stopButton is disabled below, because stopButtonClicked() does nothing
        // once that button is off. Without a run it returns at once.
        stopButtonClicked();
        plot->closeSelectArea();
        plot->hideMark();
        // Also has to precede the disabling, since setAreaLook() ignores a disabled button.
        setAreaLook(false);
        for (QToolButton *button : {startButton, stopButton, calibrateButton, areaButton})
            setButtonState(button, false);
        if (!forceSensor) {
            forceLabel->clear();
            forceLabel->setProperty(kValueProperty, QVariant()); // nothing to zero until a reading
        }
        return;
    }
    applySensorButtons();
}

void Exp35002::applySensorButtons()
{
    // The test of stopButton covers the time between the start click and idle becoming 0. Without
    // it, a sensor report in that gap would turn the start button on again.
    const bool ready = forceSensor && gateSensor && idle == 1 && !calibrating && !stopButton->isEnabled();
    setButtonState(startButton, ready);
    setButtonState(calibrateButton, ready);
}

// Gate samples matter only in a run, while force samples refresh the label at any time. Nothing is
// shown or recorded unless both sensors are present.
void Exp35002::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!forceSensor || !gateSensor)
        return;
    bool redraw = false;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            if (isReadingOf(sample, *gateSensor)) {
                if (idle == 0)
                    takeEdge(sample.GDMTime, sample.valid);
            } else if (isReadingOf(sample, *forceSensor)) {
                if (idle == 0 && sampleSlot(sample.pointIndex, 0, lastSample)) {
                    takeForce(sample);
                    // Redraws when the batch contains an index divisible by 40. Up to 39 later
                    // samples can wait undrawn at the end of a run; stopButtonClicked() replots to
                    // show them.
                    redraw = redraw || sample.pointIndex % kReplotEvery == 0;
                }
                forceLabel->setText(shownNumber(sample.value, 2));
                // The number is stored with the same two decimals as the text, together with its
                // raw values, so calibrateButtonClicked() works on the reading the user sees.
                forceLabel->setProperty(kValueProperty, roundedToDecimals(sample.value, 2));
                forceLabel->setProperty(kRawsProperty, QVariant::fromValue(std::vector<int32>(sample.valueList)));
            }
        }
    }
    if (redraw)
        plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp35002::takeForce(const dataLoggerDataInfo &sample)
{
    // Taking the maximum means that a sample with a lower index cannot move lastSample back.
    lastSample = std::max(lastSample, int64_t(sample.pointIndex));
    // Index 200 lies at 200 * 0.005 = 1 s.
    const double t = sample.pointIndex * kSecondsPerSample;
    plot->graph(kForceGraph)->addData(t, sample.value);
    keepPointInSight(plot->xAxis, plot->yAxis, t, sample.value, 2, 1);
}

// Follows four edges by edgeCount: 0 blocks the gate for the first passage, 1 frees it, 2 blocks
// it for the second and 3 frees it. The speed of a passage is the ball's diameter divided by the
// time the gate was blocked.
void Exp35002::takeEdge(double ms, bool blocked)
{
    // After the fourth edge the count is 4, so further edges are ignored until it is reset.
    if (edgeCount > 3)
        return;
    qCDebug(lcQuorExperiments) << "Upside:" << blocked << "t:" << ms;
    const double t = ms / 1000;
    if (blocked && edgeCount == 0) {
        firstPassageStart = t;
    } else if (blocked && edgeCount == 2) {
        secondPassageStart = t;
    } else if (!blocked && (edgeCount == 1 || edgeCount == 3)) {
        const double passage = std::abs(t - (edgeCount == 1 ? firstPassageStart : secondPassageStart));
        if (passage <= 0)
            return; // no time through the gate: no speed, and the edge does not count
        if (edgeCount == 1) {
            // The first passage counts as the negative direction and the second as the positive. A
            // 1.9 cm ball that blocks the gate for 10 ms gives v1 = -(0.019 / 0.010) = -1.9 m/s.
            v1 = -(diameterM / passage);
            v1Label->setText(shownNumber(v1, 4));
        } else {
            v2 = diameterM / passage;
            v2Label->setText(shownNumber(v2, 4));
            // Because the signs differ, the two speeds add up. With 0.02797 kg, v1 = -1.9 and v2 =
            // 1.52 m/s the change is 0.02797 * 3.42, about 0.0957 kg·m/s.
            momentumLabel->setText(shownNumber(massKg * v2 - massKg * v1, 4));
            // The stop is delayed so that the curve still receives the samples right after the
            // last edge.
            chain.run({{kStopAfterLastEdgeMs, [this] { stopButtonClicked(); }}});
        }
    }
    ++edgeCount; // an edge out of its turn counts too, but gives nothing
}

// Fixes the ball's data for the run, resets the counters and the page, then restarts the
// collection at 5 ms. Recording begins only when the last callback sets idle to 0.
void Exp35002::startButtonClicked()
{
    if (!startButton->isEnabled() || !forceSensor || !gateSensor)
        return;
    if (!experimentRunMayClear(this))
        return;
    // Grams become kilograms and centimetres become metres: 27.97 gives 0.02797 and 1.9 gives
    // 0.019.
    massKg = typedOrPlaceholder(massEdit) / 1000;
    diameterM = typedOrPlaceholder(diameterEdit) / 100;
    edgeCount = 0;
    // One below the first index, so that sample 0 still counts as new.
    lastSample = -1;
    // Runs before areaButton is disabled, because clear() resets that button's look through
    // setAreaLook(), which skips a disabled button.
    clear();
    for (QToolButton *button : {calibrateButton, startButton, areaButton, clearButton})
        setButtonState(button, false);
    setButtonState(stopButton, true);
    // The values were already read above; locking the fields keeps what is shown equal to what the
    // run uses.
    massEdit->setEnabled(false);
    diameterEdit->setEnabled(false);
    restartCollection(chain, kRunIntervalCode, {{}, {}, [this] { idle = 0; }}, kDelays);
}

// Ends a run from the button, after the last gate edge or on the loss of a sensor.
void Exp35002::stopButtonClicked()
{
    // The stop button is on from the start until the run has ended.
    if (!stopButton->isEnabled())
        return;
    idle = 1;
    edgeCount = 0;
    // This and the change of idle must precede applySensorButtons(), which offers starting and
    // zeroing only with idle at 1 and stopButton off.
    setButtonState(stopButton, false);
    setButtonState(areaButton, true);
    setButtonState(clearButton, true);
    applySensorButtons();
    massEdit->setEnabled(true);
    diameterEdit->setEnabled(true);
    plot->replot(QCustomPlot::rpQueuedReplot);
    restartCollection(chain, kPreviewPeriodMs, {}, kDelays);
}

// Gives the area button its highlighted look while a selection is open. Leaving that look goes
// through setButtonState() with true, as the button is known to be enabled at this point.
void Exp35002::setAreaLook(bool selecting)
{
    if (!areaButton->isEnabled())
        return;
    if (selecting)
        areaButton->setStyleSheet(QStringLiteral("QToolButton{background:#C7E164;border: 2px solid #C7E164;"
                                                 "border-radius:5px;color:#ffffff;}"));
    else
        setButtonState(areaButton, true);
}

// Toggles selection mode. Closing it hides the impulse mark too, while the number in impulseLabel
// remains.
void Exp35002::selectionButtonClicked()
{
    if (plot->isSelectAreaOpen()) {
        plot->closeSelectArea();
        plot->hideMark();
        setAreaLook(false);
    } else {
        plot->openSelectArea();
        setAreaLook(true);
    }
}

// Integrates the marked part of the force curve, fills it and labels it with the impulse. Force in
// newtons over time in seconds gives the area in N·s.
void Exp35002::selectAreaFinish()
{
    const QMap<double, double> points = plot->selectAreaData(kForceGraph);
    QCPGraph *area = plot->graph(kAreaGraph);
    // Cleared before the check for an empty selection, so the fill of an earlier selection
    // disappears in that case too.
    area->data()->clear();
    if (points.isEmpty()) {
        plot->hideMark();
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    const double impulse = areaUnderCurveUniform(points);
    const QString impulseText = shownNumber(impulse, 4);
    impulseLabel->setText(impulseText);
    // Starting from 0 makes the zero line part of the span between smallest and largest, even when
    // the marked samples all lie above it.
    double largest = 0, largestAt = 0, smallest = 0;
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        area->addData(it.key(), it.value());
        if (it.value() > largest) {
            largest = it.value();
            largestAt = it.key();
        }
        smallest = std::min(smallest, it.value());
    }
    qCDebug(lcQuorExperiments) << "maxValueX:" << largestAt << "maxValueY:" << largest;
    // The mark sits at the time of the peak, halfway between the extremes: 1.8 N and -0.2 N put it
    // at 2.0 * 0.5 - 0.2 = 0.8 N.
    plot->showMark(largestAt, (largest - smallest) * 0.5 + smallest, tr("冲量") + QStringLiteral("I:") + impulseText);
    area->setBrush(QColor(255, 50, 30, 50));
    // Without a partner graph, QCustomPlot fills down to the zero line, which is the area meant
    // here.
    area->setChannelFillGraph(nullptr);
    plot->replot(QCustomPlot::rpQueuedReplot);
    update();
}

// Zeroes the force sensor by passing the shown reading and its raw values with a target of 0.0. An
// invalid property means that no reading has arrived since the last clear, so there is nothing to
// zero.
void Exp35002::calibrateButtonClicked()
{
    const QVariant shown = forceLabel->property(kValueProperty);
    if (!forceSensor || !shown.isValid() || !calibrateButton->isEnabled())
        return;
    const std::vector<int32> raws = forceLabel->property(kRawsProperty).value<std::vector<int32>>();
    if (!calibration->calibrate(chain, *forceSensor, raws, shown.toDouble(), 0.0))
        return;
    // Stays true until the finished signal, so a sensor report in between cannot turn the two
    // buttons back on.
    calibrating = true;
    setButtonState(calibrateButton, false);
    setButtonState(startButton, false);
    tipAtCentre(this, tr("校准传感器"));
}

// Resets the readings, results, selection and curves, and restores the axis ranges set in the
// constructor. The two input fields are left alone because startButtonClicked() calls this too and
// the user's numbers must survive a start.
void Exp35002::clear()
{
    for (QLabel *label : {forceLabel, v1Label, v2Label, momentumLabel, impulseLabel})
        label->clear();
    forceLabel->setProperty(kValueProperty, QVariant());
    plot->closeSelectArea();
    plot->hideMark();
    setAreaLook(false);
    for (int graph : {kForceGraph, kAreaGraph})
        plot->graph(graph)->data()->clear();
    plot->xAxis->setRange(0, 4);
    plot->yAxis->setRange(-0.5, 2);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp35002::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // Emptying the fields brings the placeholders back, so the next run uses 27.97 g and 1.9 cm
    // unless something else is typed.
    massEdit->clear();
    diameterEdit->clear();
    clear();
}

void Exp35002::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
}
