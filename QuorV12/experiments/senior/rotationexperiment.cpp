#include "rotationexperiment.h"

#include "buttonstatemachine.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/logcategories.h"

#include "Telvane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr uint32_t kRotationSensor = 113;
constexpr int kIdleIntervalCode = 5; // 50 ms
constexpr double kIdleSeconds = 0.05;
constexpr int kIntervalCodeDataRole = Qt::UserRole;
constexpr int kIntervalSecondsRole = Qt::UserRole + 1;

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
    const QString base = QStringLiteral(":/new/ProprietaryExp/2D_") + QLatin1String(key);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QToolButton{background-color:rgba(255,255,255,0);border:none;color:#ffffff;}"));
    button->setIcon(QIcon(base + QStringLiteral("Enable")));
    installButtonStateMachine(owner, button, QIcon(base + QStringLiteral("Enable")), QIcon(base + QStringLiteral("Hover")),
                              QIcon(base + QStringLiteral("Click")));
    return button;
}

} // namespace

rotationExperiment::rotationExperiment(QWidget *parent, int experimentID, const QString &quantity, const QString &unit,
                                       bool withZero)
    : SeniorTDMotionExpBase(parent, experimentID), plot(new CustomPlotEx(nullptr)), intervalCombo(new QComboBox),
      labelFont(uiFontFamily, int(18 * uiZoomFactor)), valueFont(uiFontFamily, int(24 * uiZoomFactor))
{
    if (withZero)
        zeroButton = pictureButton(this, tr("归零"), "Zero", buttonFont);
    startButton = pictureButton(this, tr("开始"), "Start", buttonFont);
    stopButton = pictureButton(this, tr("停止"), "Stop", buttonFont);
    clearButton = pictureButton(this, tr("清屏"), "Clear", buttonFont);
    for (QToolButton *button : {zeroButton, startButton, stopButton}) {
        if (button)
            setMachineButtonEnabled(button, false);
    }
    if (zeroButton)
        connect(zeroButton, &QToolButton::clicked, this, &rotationExperiment::zeroButtonClicked, Qt::QueuedConnection);
    connect(startButton, &QToolButton::clicked, this, &rotationExperiment::startButtonClicked, Qt::QueuedConnection);
    connect(stopButton, &QToolButton::clicked, this, &rotationExperiment::stopButtonClicked, Qt::QueuedConnection);
    connect(clearButton, &QToolButton::clicked, this, &rotationExperiment::clearButtonClicked, Qt::QueuedConnection);

    styleChooser(intervalCombo);
    for (qsizetype i = 0; i < intervalCodes.size(); ++i) {
        intervalCombo->addItem(intervalCodes[i].first);
        intervalCombo->setItemData(int(i), intervalCodes[i].second, kIntervalCodeDataRole);
        intervalCombo->setItemData(int(i), intervalSeconds[i].second, kIntervalSecondsRole);
    }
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
    QCPGraph *graph = plot->addGraph();
    graph->setPen(QPen(QColor(34, 50, 75), 2));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    resetPlot();
}

rotationExperiment::~rotationExperiment()
{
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
    restartCollection(chain, kIdleIntervalCode, {}, {200, 200});
    facade = connectDataLoggerOf(this);
}

void rotationExperiment::lockWhileRunning(QWidget *widget)
{
    lockedWidgets << widget;
}

bool rotationExperiment::widenAxes(double &xLower, double &xUpper, double &yLower, double &yUpper, double x, double y)
{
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
            const double y = takeStep(reading.value);
            if (collectionStopped)
                continue;
            const double x = double(reading.pointIndex) * sampleInterval;
            plot->graph(0)->addData(x, y);
            QCPRange keys = plot->xAxis->range();
            QCPRange values = plot->yAxis->range();
            if (widenAxes(keys.lower, keys.upper, values.lower, values.upper, x, y)) {
                plot->xAxis->setRange(keys);
                plot->yAxis->setRange(values);
            }
            if (reading.pointIndex % redrawStride == 0)
                plot->replot(QCustomPlot::rpQueuedReplot);
        }
    }
}

void rotationExperiment::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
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
        currentSensor = candidate;
    }
    if (currentSensor) {
        // While a run records the sensor stays; Start would clear its points.
        if (!runRequested) {
            setMachineButtonEnabled(startButton, true);
            if (zeroButton)
                setMachineButtonEnabled(zeroButton, true);
        }
        return;
    }
    for (QToolButton *button : {zeroButton, startButton, stopButton}) {
        if (button)
            setMachineButtonEnabled(button, false);
    }
    showNoSensor();
}

void rotationExperiment::zeroButtonClicked()
{
    zero();
}

void rotationExperiment::startButtonClicked()
{
    runRequested = true;
    const int position = intervalCombo->currentIndex();
    const int code = intervalCombo->currentData(kIntervalCodeDataRole).toInt();
    const double seconds = intervalCombo->currentData(kIntervalSecondsRole).toDouble();
    collectionSteps run;
    run.atInterval = [this, seconds, position] {
        sampleInterval = seconds;
        redrawStride = redrawStrides.value(position, 1);
    };
    run.atStart = [this] {
        collectionStopped = 0;
        setMachineButtonEnabled(stopButton, true);
    };
    restartCollection(chain, code, run, {300, 500});
    takeRunSettings();
    clearButtonClicked();
    for (QWidget *widget : std::as_const(lockedWidgets))
        widget->setEnabled(false);
    for (QToolButton *button : {zeroButton, startButton, clearButton}) {
        if (button)
            setMachineButtonEnabled(button, false);
    }
}

void rotationExperiment::stopButtonClicked()
{
    stopRun();
}

void rotationExperiment::stopRun()
{
    runRequested = false;
    collectionStopped = 1;
    collectionSteps idle;
    idle.atStart = [this] { sampleInterval = kIdleSeconds; };
    restartCollection(chain, kIdleIntervalCode, idle, {200, 300});
    for (QToolButton *button : {zeroButton, startButton, clearButton}) {
        if (button)
            setMachineButtonEnabled(button, true);
    }
    setMachineButtonEnabled(stopButton, false);
    for (QWidget *widget : std::as_const(lockedWidgets))
        widget->setEnabled(true);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void rotationExperiment::clearButtonClicked()
{
    resetPlot();
    if (currentSensor)
        showCleared();
    else
        showNoSensor();
}

void rotationExperiment::resetPlot()
{
    plot->graph(0)->data()->clear();
    plot->xAxis->setRange(0, 60);
    plot->yAxis->setRange(-50, 50);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

QWidget *rotationExperiment::valueBox(const char *name, const QString &caption, QLabel *value, int captionStretch,
                                      int valueStretch)
{
    auto *box = new QWidget;
    box->setObjectName(QLatin1String(name));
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
    auto *layout = new QHBoxLayout(box);
    tighten({layout});
    layout->addWidget(captionLabel, captionStretch);
    layout->addWidget(value, valueStretch);
    return box;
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
    const int outer = zeroButton ? 214 : 366;
    const int between = zeroButton ? 406 : 508;
    row->addStretch(outer);
    bool first = true;
    for (QToolButton *button : {zeroButton, startButton, stopButton, clearButton}) {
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

void rotationExperiment::layOutBesidePlot(QVBoxLayout *left)
{
    auto *main = new QHBoxLayout;
    main->addStretch(79);
    main->addLayout(left, 673);
    main->addStretch(90);
    main->addWidget(plot, 1170);
    main->addStretch(36);
    auto *content = new QVBoxLayout(contentWidget);
    content->addStretch(75);
    content->addLayout(main, 1030);
    content->addStretch(83);
    content->addLayout(buttonRow(), 130);
    content->addStretch(19);
    tighten({left, main, content});
}

void rotationExperiment::resizeEvent(QResizeEvent *event)
{
    SeniorTDMotionExpBase::resizeEvent(event);
    const int n = int(height() / 1536.0 * 80);
    for (QToolButton *button : {zeroButton, startButton, stopButton, clearButton}) {
        if (button)
            button->setIconSize(QSize(n, n));
    }
}
