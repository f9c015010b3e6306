/*
 * Drives a window that plots a quantity derived from a rotation sensor against time, and builds
 * the widgets such windows share. Each reading of the followed sensor passes through takeStep, so
 * the read-outs stay live, and during a run its result goes on through plotted to the graphs.
 * Start and stop put delayed logger commands on one chain, while collectionStopped decides whether
 * points are recorded. The sensor list decides which sensor is followed and whether a run may
 * start. A derived constructor first adds its buttons and entries, then lays them out, and calls
 * open last.
 */
#include "rotationexperiment.h"

#include "buttonstatemachine.h"

#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include "Telvane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr uint32_t kRotationSensor = 113;
constexpr int kIdleIntervalCode = 5; // 50 ms
// The interval of the code above in seconds; the two must change together, since the loggers run
// by the code while sampleInterval takes this number.
constexpr double kIdleSeconds = 0.05;
// An interval entry carries two values, the logger code and the length in seconds, so each needs
// its own role; startButtonClicked reads both back.
constexpr int kIntervalCodeDataRole = Qt::UserRole;
constexpr int kIntervalSecondsRole = Qt::UserRole + 1;
// The properties of a number entry: its largest number, and whether it takes
// whole numbers only.
constexpr const char *kEntryTop = "entryTop";
constexpr const char *kEntryWhole = "entryWhole";

const QString kChooserStyle = QStringLiteral(
    "QComboBox{background:#ffffff;border:2px solid #567097;color:#22324B;}QComboBox QAbstractItemView {outline: 0px "
    "solid gray;border: 1px solid #ffffff;color: #22324B;background-color: #ffffff;}QComboBox::drop-down{width:30px;"
    "border:none;}QComboBox::down-arrow{width: 20px;height:20px;background: transparent;padding: 0px 0px 0px 0px;"
    "image:url(:/new/prefix1/down);}QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}");

// A picture button: its text under the rest image, and the machine that
// swaps in the hover and pressed images.
QToolButton *pictureButton(QObject *owner, const QString &text, const char *key, const QFont &font)
{
    auto *button = new QToolButton;
    // The key picks three resources: "Zero" gives 2D_ZeroEnable, 2D_ZeroHover and 2D_ZeroClick, so
    // a new key needs all three pictures.
    const QString base = QStringLiteral(":/new/ProprietaryExp/2D_") + QLatin1String(key);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFont(font);
    button->setStyleSheet(
        buttonSheet("QToolButton", QStringLiteral("background-color:rgba(255,255,255,0);border:none;color:#ffffff;")));
    button->setIcon(QIcon(base + QStringLiteral("Enable")));
    installButtonStateMachine(owner, button, QIcon(base + QStringLiteral("Enable")), QIcon(base + QStringLiteral("Hover")),
                              QIcon(base + QStringLiteral("Click")));
    return button;
}

} // namespace

// Builds the shared widgets but sends nothing to the loggers. That waits for open, because
// readings lead to pure virtual methods that a derived window implements with read-outs not yet
// built here.
rotationExperiment::rotationExperiment(QWidget *parent, int experimentID, const QString &quantity, const QString &unit,
                                       bool withZero)
    : SeniorTDMotionExpBase(parent, experimentID), plot(new CustomPlotEx(nullptr)), intervalCombo(new QComboBox),
      labelFont(experimentFont(uiPointSize(18))), valueFont(experimentFont(uiPointSize(24)))
{
    if (withZero)
        zeroButton = pictureButton(this, tr("归零"), "Zero", buttonFont);
    startButton = pictureButton(this, tr("开始"), "Start", buttonFont);
    stopButton = pictureButton(this, tr("停止"), "Stop", buttonFont);
    clearButton = pictureButton(this, tr("清屏"), "Clear", buttonFont);
    // Zero is null in a window without it. Start and Zero wait for updateDataLoggerSensorInfo to
    // find a sensor, and Stop waits for a run; Clear stays usable.
    for (QToolButton *button : {zeroButton, startButton, stopButton}) {
        if (button)
            setMachineButtonEnabled(button, false);
    }
    // Queued connections let the click finish its own handling before the slot runs from the event
    // loop and changes the state of the buttons.
    if (zeroButton)
        connect(zeroButton, &QToolButton::clicked, this, &rotationExperiment::zeroButtonClicked, Qt::QueuedConnection);
    connect(startButton, &QToolButton::clicked, this, &rotationExperiment::startButtonClicked, Qt::QueuedConnection);
    connect(stopButton, &QToolButton::clicked, this, &rotationExperiment::stopButtonClicked, Qt::QueuedConnection);
    connect(clearButton, &QToolButton::clicked, this, &rotationExperiment::clearButtonClicked, Qt::QueuedConnection);

    styleChooser(intervalCombo);
    fillIntervalChooser();
    lockedWidgets << intervalCombo;

    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plot->xAxis->setLabel(headerText(tr("时间"), tr("s")));
    plot->yAxis->setLabel(headerText(quantity, unit));
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(axisFont);
        axis->setSelectedLabelFont(axisFont);
        axis->setTickLabelFont(axisFont);
        axis->setSelectedTickLabelFont(axisFont);
    }
    // This is graph 0, which stopRun relies on. A window whose plotted returns several values must
    // add a graph for each further one, since the values are matched to graphs by position.
    QCPGraph *graph = plot->addGraph();
    graph->setPen(QPen(QColor(34, 50, 75), 2));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    resetPlot();
}

rotationExperiment::~rotationExperiment()
{
    // Pending delayed steps are dropped before the loggers are handed back, so that none of them
    // can follow the preview commands. The facade is still null if open was not reached.
    chain.cancel();
    if (facade) {
        facade->stopCollect(std::string());
        facade->setFrequency(std::string(), kPreviewPeriodMs);
        facade->startContinuouslyCollect({});
    }
    qCDebug(lcQuorExperiments) << "rotation experiment" << experimentID << "closed";
}

void rotationExperiment::open()
{
    // No extra step is needed at the start, because sampleInterval is initialised to the idle 0.05
    // s; after a run stopRun has to restore it.
    restartBetweenRuns(chain, kIdleIntervalCode, {}, {200, 200});
    facade = connectDataLoggerOf(this);
}

void rotationExperiment::lockWhileRunning(QWidget *widget)
{
    lockedWidgets << widget;
}

QToolButton *rotationExperiment::addOperationButton(const QString &text, const char *key)
{
    QToolButton *button = pictureButton(this, text, key, buttonFont);
    setMachineButtonEnabled(button, false);
    // The order of these calls is the order in the button row, and they must come before
    // buttonRow. Listed buttons are disabled by Start and by the loss of the sensor; of them
    // stopRun turns just Select back on, so a window enables its other ones itself.
    extraButtons << button;
    return button;
}

void rotationExperiment::addSelectionButtons(bool calcWhenOpened)
{
    calcOnOpen = calcWhenOpened;
    // Both buttons are made together, so a non-null selectAreaButton also means a calcButton;
    // stopRun and closeSelection depend on that.
    selectAreaButton = addOperationButton(tr("选区"), "SelectArea");
    calcButton = addOperationButton(tr("计算"), "Calculate");
    connect(selectAreaButton, &QToolButton::clicked, this, &rotationExperiment::selectAreaButtonClicked,
            Qt::QueuedConnection);
    connect(calcButton, &QToolButton::clicked, this, &rotationExperiment::calcButtonClicked, Qt::QueuedConnection);
    connect(plot, &CustomPlotEx::selectAreaFinish, this, &rotationExperiment::selectAreaFinish, Qt::QueuedConnection);
}

void rotationExperiment::selectAreaButtonClicked()
{
    if (plot->isSelectAreaOpen()) {
        closeSelection();
        return;
    }
    plot->openSelectArea();
    selectAreaButton->setIcon(QIcon(QStringLiteral(":/new/ProprietaryExp/2D_SelectAreaClick")));
    // The machine is switched off while the band is open so that hovering does not replace the
    // pressed picture set above; closeSelection switches it on again.
    setMachineButtonRunning(selectAreaButton, false);
    if (calcOnOpen)
        setMachineButtonEnabled(calcButton, true);
}

void rotationExperiment::selectAreaFinish()
{
    if (calcButton)
        setMachineButtonEnabled(calcButton, true);
}

void rotationExperiment::calcButtonClicked()
{
    calculate();
}

void rotationExperiment::closeSelection()
{
    // Callers must make sure that the selection buttons exist, since neither pointer is tested
    // here.
    plot->closeSelectArea();
    selectAreaButton->setIcon(QIcon(QStringLiteral(":/new/ProprietaryExp/2D_SelectAreaEnable")));
    setMachineButtonRunning(selectAreaButton, true);
    setMachineButtonEnabled(calcButton, false);
}

void rotationExperiment::warnOfTheSelection()
{
    QMessageBox box(QMessageBox::Warning, tr("警告"), tr("请正确选区"), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("selectionWarning"));
    box.exec();
}

void rotationExperiment::showPage(QStackedWidget *pages, int page, QToolButton *shown, QToolButton *other)
{
    shown->setStyleSheet(QStringLiteral("background:#2E3C76;color:#ffffff;border:1px solid #ffffff;"));
    other->setStyleSheet(QStringLiteral("background:#445775;color:#ffffff;border:none;"));
    pages->setCurrentIndex(page);
}

QComboBox *rotationExperiment::addCollectTimeChooser()
{
    collectTimeCombo = new QComboBox;
    styleChooser(collectTimeCombo);
    const std::pair<const char *, int> times[] = {{QT_TR_NOOP("30s"), 30}, {QT_TR_NOOP("1min"), 60}, {QT_TR_NOOP("2min"), 120}};
    // The seconds are stored under the default user role, which startButtonClicked reads: "1min"
    // gives a limit of 60. Without this chooser collectSeconds stays 0 and a run has no time
    // limit.
    for (const auto &[text, seconds] : times)
        collectTimeCombo->addItem(tr(text), seconds);
    lockWhileRunning(collectTimeCombo);
    return collectTimeCombo;
}

void rotationExperiment::fillIntervalChooser()
{
    // Emptied first, so that a second call replaces the entries instead of appending to them.
    // Entry i of intervalCodes and of intervalSeconds must describe the same interval, and
    // redrawStrides is later looked up by the same position.
    intervalCombo->clear();
    for (qsizetype i = 0; i < intervalCodes.size(); ++i) {
        intervalCombo->addItem(intervalCodes[i].first);
        intervalCombo->setItemData(int(i), intervalCodes[i].second, kIntervalCodeDataRole);
        intervalCombo->setItemData(int(i), intervalSeconds[i].second, kIntervalSecondsRole);
    }
}

void rotationExperiment::setInitialRanges(double xLower, double xUpper, double yLower, double yUpper)
{
    initialRanges[0] = xLower;
    initialRanges[1] = xUpper;
    initialRanges[2] = yLower;
    initialRanges[3] = yUpper;
    // Applies the new bounds at once, but also empties the graphs, so this belongs to the set-up
    // of a window and not to a run.
    resetPlot();
}

QList<double> rotationExperiment::plotted(int64_t /*index*/, double value)
{
    return {value};
}

bool rotationExperiment::widenAxes(double &xLower, double &xUpper, double &yLower, double &yUpper, double x, double y)
{
    // The comparisons are strict, so a point on a bound moves nothing. From 0..60 and -50..50 the
    // point (60.05, 55) gives upper bounds of 70.05 and 75, and the lower ones stay.
    const double before[] = {xLower, xUpper, yLower, yUpper};
    if (x < xLower)
        xLower = x - 10;
    if (x > xUpper)
        xUpper = x + 10;
    if (y < yLower)
        yLower = y - 20;
    if (y > yUpper)
        yUpper = y + 20;
    return before[0] != xLower || before[1] != xUpper || before[2] != yLower || before[3] != yUpper;
}

void rotationExperiment::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!currentSensor)
        return;
    for (const auto &[channel, readings] : dataInfoMap) {
        for (const dataLoggerDataInfo &reading : readings) {
            if (!isReadingOf(reading, *currentSensor))
                continue;
            // Taken before the test for a stopped collection, because the read-outs and any sum a
            // window keeps must follow the sensor between runs too.
            const double step = takeStep(reading.value);
            if (collectionStopped)
                continue;
            const QList<double> ys = plotted(reading.pointIndex, step);
            // Time comes from the sample's index and not from a clock: index 40 at 0.05 s is
            // plotted at 2 s. sampleInterval must therefore match the interval the loggers are
            // running at.
            const double x = double(reading.pointIndex) * sampleInterval;
            QCPRange keys = plot->xAxis->range();
            QCPRange values = plot->yAxis->range();
            bool moved = false;
            // Each value against the bounds the ones before it have widened.
            for (qsizetype i = 0; i < ys.size(); ++i) {
                plot->graph(int(i))->addData(x, ys[i]);
                // The call stands left of the "or" on purpose: with moved first, a bound already
                // widened would short-circuit the expression and later values would no longer be
                // fitted in.
                moved = widenAxes(keys.lower, keys.upper, values.lower, values.upper, x, ys[i]) || moved;
            }
            // Below the first index the widened copies are simply dropped, and the next reading
            // starts again from the plot's own ranges.
            if (moved && reading.pointIndex >= firstIndexMovingAxes) {
                plot->xAxis->setRange(keys);
                plot->yAxis->setRange(values);
            }
            // Redrawing is thinned out because samples can come quickly: a stride of 4 redraws at
            // indexes 0, 4, 8 and so on. The stride is a divisor here and must not be 0.
            if (reading.pointIndex % redrawStride == 0)
                plot->replot(QCustomPlot::rpQueuedReplot);
            sampleTaken(reading.pointIndex, x);
            // The run ends with its first sample at the collection time; the
            // later ones of this delivery are no longer plotted.
            if (collectSeconds > 0 && reading.pointIndex >= std::llround(collectSeconds / sampleInterval)) {
                // The limit is rounded to a whole index, so 30 s at 0.05 s means index 600 even
                // when the division lands slightly beside it. Comparing with "at least" also ends
                // the run when that very index is missing from the data.
                qCDebug(lcQuorExperiments) << "collection time reached:" << collectSeconds << "s";
                stopRun();
            }
        }
    }
}

void rotationExperiment::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    // The followed sensor is recognised by its varName and kept as long as it is listed. The first
    // other rotation sensor is remembered as a replacement: when A is followed and just B and C
    // are listed, the run is stopped and B takes over.
    std::optional<RealSensorInfo> candidate;
    bool present = false;
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (sensor.sensorID != kRotationSensor)
            continue;
        if (!currentSensor) {
            currentSensor = sensor;
            present = true;
        } else if (sensor.varName == currentSensor->varName) {
            present = true;
            break;
        } else if (!candidate) {
            candidate = sensor;
        }
    }
    if (!present) {
        if (currentSensor)
            stopRun();
        // Stays empty when no other rotation sensor is listed, which leads to the disabled state
        // at the end. stopRun has to come before this, while the buttons may still be enabled for
        // a sensor.
        currentSensor = candidate;
    }
    if (currentSensor) {
        // While a run records the sensor stays; Start would clear its points.
        if (!experimentRunBegun(this)) {
            setMachineButtonEnabled(startButton, true);
            if (zeroButton)
                setMachineButtonEnabled(zeroButton, true);
        }
        return;
    }
    // stopRun may just have enabled Zero and Start, and Select if there are points, so the
    // disabling must follow it. Clear is left alone, so the last curve can still be removed.
    for (QToolButton *button : {zeroButton, startButton, stopButton}) {
        if (button)
            setMachineButtonEnabled(button, false);
    }
    for (QToolButton *button : std::as_const(extraButtons))
        setMachineButtonEnabled(button, false);
    showNoSensor();
}

void rotationExperiment::zeroButtonClicked()
{
    zero();
}

void rotationExperiment::startButtonClicked()
{
    // Both refusals come before anything is changed, so a refused start leaves the loggers, the
    // curve and the settings as they were.
    if (refusedEntry())
        return;
    if (!experimentRunMayClear(this))
        return;
    const int position = intervalCombo->currentIndex();
    const int code = intervalCombo->currentData(kIntervalCodeDataRole).toInt();
    const double seconds = intervalCombo->currentData(kIntervalSecondsRole).toDouble();
    if (collectTimeCombo)
        collectSeconds = collectTimeCombo->currentData().toInt();
    collectionSteps run;
    // Interval and stride change together with the loggers' interval, not at the press, so
    // readings until then keep their old time scale. Both are captured by value from the chooser;
    // a position without a stride redraws on every sample.
    run.atInterval = [this, seconds, position] {
        sampleInterval = seconds;
        redrawStride = redrawStrides.value(position, 1);
    };
    // Stop is offered from the press: it drops what is left of the Start.
    run.atStop = [this] { setMachineButtonEnabled(stopButton, true); };
    // updateDataLoggerData records points from this step on. The curve is cleared further down,
    // during the press itself, so the delayed step finds an empty plot.
    run.atStart = [this] { collectionStopped = 0; };
    restartCollection(chain, code, run, {300, 500});
    takeRunSettings();
    clearButtonClicked();
    for (QWidget *widget : std::as_const(lockedWidgets))
        widget->setEnabled(false);
    // Stop is left out of this list, since the run's own step has enabled it.
    for (QToolButton *button : {zeroButton, startButton, clearButton}) {
        if (button)
            setMachineButtonEnabled(button, false);
    }
    for (QToolButton *button : std::as_const(extraButtons))
        setMachineButtonEnabled(button, false);
}

void rotationExperiment::stopButtonClicked()
{
    stopRun();
}

void rotationExperiment::stopRun()
{
    // Set at once and not by a delayed step, so readings still on their way are no longer plotted,
    // including the rest of the delivery that reached the collection time.
    collectionStopped = 1;
    collectionSteps idle;
    // The idle interval becomes valid only when the loggers start again with it; until then
    // sampleInterval keeps the run's value.
    idle.atStart = [this] { sampleInterval = kIdleSeconds; };
    restartBetweenRuns(chain, kIdleIntervalCode, idle, {200, 300});
    for (QToolButton *button : {zeroButton, startButton, clearButton}) {
        if (button)
            setMachineButtonEnabled(button, true);
    }
    setMachineButtonEnabled(stopButton, false);
    for (QWidget *widget : std::as_const(lockedWidgets))
        widget->setEnabled(true);
    // Shows the points since the last regular redraw: with a stride of 4 and a stop at index 10,
    // points 9 and 10 were added after the redraw at 8.
    plot->replot(QCustomPlot::rpQueuedReplot);
    if (selectAreaButton) {
        // Selecting needs a curve, so an empty graph 0 keeps Select off. Calculate waits for the
        // band to be opened or dragged.
        setMachineButtonEnabled(selectAreaButton, !plot->graph(0)->data()->isEmpty());
        setMachineButtonEnabled(calcButton, false);
    }
}

void rotationExperiment::clearButtonClicked()
{
    if (!experimentRunMayClear(this))
        return;
    resetPlot();
    clearRecords();
    // Closed along with the curve, as a band left open would keep Calculate enabled over an empty
    // plot.
    if (selectAreaButton && plot->isSelectAreaOpen())
        closeSelection();
    if (currentSensor)
        showCleared();
    else
        showNoSensor();
}

void rotationExperiment::resetPlot()
{
    // Only the points go; the graphs with their pens stay, since the code addresses them by index.
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
    plot->xAxis->setRange(initialRanges[0], initialRanges[1]);
    plot->yAxis->setRange(initialRanges[2], initialRanges[3]);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

QWidget *rotationExperiment::valueBox(const char *name, const QString &caption, QLabel *value, int captionStretch,
                                      int valueStretch)
{
    auto *box = new QWidget;
    box->setObjectName(QLatin1String(name));
    // The name serves as the style sheet's id selector, which keeps the frame on the box and off
    // the two labels inside. Every box therefore needs a name that is valid as such a selector.
    box->setStyleSheet(QStringLiteral("#%1{background:#3A4C68;border:1px solid #ffffff;border-radius:5px;}")
                           .arg(QLatin1String(name)));
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto *captionLabel = new QLabel(caption);
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setStyleSheet(
        QStringLiteral("background:transparent;color:#ffffff;border:none;border-right:2px solid #ffffff;"));
    captionLabel->setFont(labelFont);
    captionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    value->setAlignment(Qt::AlignCenter);
    value->setStyleSheet(QStringLiteral("background:transparent;color:#ffffff;"));
    value->setFont(valueFont);
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The layout makes the box the parent of both labels, so a value label handed in is owned by
    // the box from here on.
    auto *layout = new QHBoxLayout(box);
    tighten({layout});
    layout->addWidget(captionLabel, captionStretch);
    layout->addWidget(value, valueStretch);
    return box;
}

QLineEdit *rotationExperiment::numberEntry(const QString &placeholder, double top, int decimals)
{
    auto *entry = new QLineEdit;
    entry->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    entry->setAlignment(Qt::AlignCenter);
    entry->setFont(labelFont);
    entry->setStyleSheet(QStringLiteral("background:#ffffff;color:#22324B;border:2px solid #567097;"));
    // The limits travel with the widget as properties, because entryNumber is static and is given
    // nothing but the entry. Of decimals, it matters only whether it is 0.
    entry->setProperty(kEntryTop, top);
    entry->setProperty(kEntryWhole, decimals == 0);
    setReadablePlaceholder(entry, placeholder);
    lockWhileRunning(entry);
    numberEntries.append(entry);
    return entry;
}

std::optional<double> rotationExperiment::entryNumber(const QLineEdit *entry)
{
    // An empty entry counts as its placeholder, so the placeholder must itself be a number the
    // entry takes. Both limits are included: with a top of 100, 0 and 100 pass while -1 and 101
    // give none.
    const QString text = entry->text().isEmpty() ? entry->placeholderText() : entry->text();
    const std::optional<double> typed = entry->property(kEntryWhole).toBool()
                                            ? std::optional<double>(typedWholeNumberOrNone(text))
                                            : typedNumberOrNone(text);
    if (!typed || *typed < 0 || *typed > entry->property(kEntryTop).toDouble())
        return std::nullopt;
    return typed;
}

double rotationExperiment::enteredNumber(const QLineEdit *entry)
{
    // A result of 0 can be a typed zero or a refused text; startButtonClicked calls refusedEntry
    // before takeRunSettings to tell them apart.
    return entryNumber(entry).value_or(0);
}

bool rotationExperiment::refusedEntry()
{
    // Entries are checked in the order they were created, and the first refusal ends the search,
    // so the user sees one message at a time.
    for (const QLineEdit *entry : std::as_const(numberEntries)) {
        if (!entryNumber(entry)) {
            refuseTypedNumber(this, entry->text());
            return true;
        }
    }
    return false;
}

QVBoxLayout *rotationExperiment::columnWithInterval(QWidget *box, QLabel *sketchLabel)
{
    // The stretches add up to 1030, the default height of the main row, so they can be read as
    // parts of it; the 453 and 220 of the setting row make its default width of 673. Changing one
    // part means balancing another.
    auto *left = new QVBoxLayout;
    left->addWidget(box, 130);
    left->addStretch(53);
    left->addWidget(sketchLabel, 621);
    left->addStretch(82);
    left->addLayout(settingRow(rowLabel(tr("采集间隔")), intervalCombo, 453, 220), 63);
    left->addStretch(81);
    return left;
}

QVBoxLayout *rotationExperiment::columnWithRadius(QWidget *box, QLabel *sketchLabel, QLineEdit *radiusEdit)
{
    QLabel *radiusCaption = rowLabel(headerText(tr("转动半径"), tr("mm")));
    // Overrides the policy from rowLabel, so that a long caption does not claim more width than
    // its stretch gives it.
    radiusCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *left = new QVBoxLayout;
    left->addWidget(box, 130);
    left->addStretch(53);
    left->addWidget(sketchLabel, 621);
    // The gaps differ from columnWithInterval to make room for a second row, and the total is 1030
    // again, which keeps the value box and the sketch at the same height in both kinds of window.
    left->addStretch(63);
    left->addLayout(settingRow(rowLabel(tr("采集间隔")), intervalCombo, 453, 220), 63);
    left->addStretch(37);
    left->addLayout(settingRow(radiusCaption, radiusEdit, 453, 220), 63);
    return left;
}

QLabel *rotationExperiment::rowLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("background:transparent;color:#ffffff;border:none;"));
    label->setFont(labelFont);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return label;
}

QHBoxLayout *rotationExperiment::settingRow(QLabel *label, QWidget *field, int labelStretch, int fieldStretch)
{
    auto *row = new QHBoxLayout;
    tighten({row});
    row->addWidget(label, labelStretch);
    row->addWidget(field, fieldStretch);
    return row;
}

QLabel *rotationExperiment::sketch(const char *name)
{
    auto *label = new QLabel;
    label->setPixmap(QPixmap(QStringLiteral(":/new/ProprietaryExp/") + QLatin1String(name)));
    // The picture fills whatever size the layout gives, without keeping its proportions, and the
    // ignored policies keep the pixmap's own size from pushing the layout apart.
    label->setScaledContents(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return label;
}

void rotationExperiment::styleChooser(QComboBox *chooser)
{
    chooser->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    chooser->setFont(labelFont);
    chooser->setStyleSheet(kChooserStyle);
}

void rotationExperiment::tighten(std::initializer_list<QLayout *> layouts)
{
    // Default margins and spacing would be added to the stretches and shift the proportions.
    // Nested layouts are not reached and have to be passed themselves.
    for (QLayout *layout : layouts) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
}

QHBoxLayout *rotationExperiment::buttonRow()
{
    auto *row = new QHBoxLayout;
    tighten({row});
    // With Zero the four buttons sit closer together.
    const auto [outer, between] = buttonSpacing.value_or(zeroButton ? std::pair(214, 406) : std::pair(366, 508));
    // Each button weighs 100, so three make 2 x 366 + 3 x 100 + 2 x 508 = 2048, and four with Zero
    // make 2046. A window with more buttons can set buttonSpacing before the row is built.
    row->addStretch(outer);
    bool first = true;
    QList<QToolButton *> buttons{zeroButton, startButton, stopButton};
    buttons << extraButtons << clearButton;
    for (QToolButton *button : std::as_const(buttons)) {
        if (!button)
            continue;
        if (!first)
            row->addStretch(between);
        row->addWidget(button, 100);
        first = false;
    }
    row->addStretch(outer);
    return row;
}

void rotationExperiment::layOutBesidePlot(QVBoxLayout *left, rotationMainRow shape, QLayout *right)
{
    auto *main = new QHBoxLayout;
    main->addStretch(shape.before);
    main->addLayout(left, shape.left);
    main->addStretch(shape.between);
    // A given right layout must already hold the plot, since the plot is not added here in that
    // case; its margins are also left to the caller.
    if (right)
        main->addLayout(right, 1170);
    else
        main->addWidget(plot, 1170);
    main->addStretch(36);
    auto *content = new QVBoxLayout(contentWidget);
    content->addStretch(shape.above);
    content->addLayout(main, shape.height);
    content->addStretch(shape.below);
    content->addLayout(buttonRow(), 130);
    content->addStretch(19);
    tighten({left, main, content});
}

void rotationExperiment::resizeEvent(QResizeEvent *event)
{
    SeniorTDMotionExpBase::resizeEvent(event);
    // The icons scale with the window's height, 80 at 1536: a height of 768 gives 40, and
    // fractions are cut off.
    const int n = int(height() / 1536.0 * 80);
    QList<QToolButton *> buttons{zeroButton, startButton, stopButton};
    buttons << extraButtons << clearButton;
    for (QToolButton *button : std::as_const(buttons)) {
        if (button)
            button->setIconSize(QSize(n, n));
    }
}
