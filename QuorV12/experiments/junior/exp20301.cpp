/*
 * Records a titration curve: each drop the counter reports becomes a table row and a curve point,
 * its volume worked out from the drops per millilitre and its pH taken from the last reading
 * shown. Sensor updates bind one pH sensor and one drop counter, and showReadiness opens start and
 * calibration once both are there and the counter is set up. A start clears the old run and queues
 * commands on the chain; recording begins when the chain reaches its atStart step, and a stop ends
 * it the same way. The chain also carries the counter's setup and the pH calibration.
 */
#include "exp20301.h"

#include "exp20101demarcatewidget.h"

#include "charts/customplotex.h"
#include "dialogs/typednumberrefusal.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/kit/stretchbox.h"
#include "shell/base/delaycall.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"
#include "shell/base/typednumbers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr uint32_t kPhSensor = 20;
constexpr uint32_t kDropCounter = 96;
// The rows of an empty table; recordDrop adds more as drops come in.
constexpr int kRows = 10;
// Must stay a whole number from kFewestDrops to kMostDrops, because clearButtonClicked falls back
// on it and divides by it without a second check.
const QString kDefaultDrops = QStringLiteral("62");
constexpr int kFewestDrops = 1;
constexpr int kMostDrops = 100;
const QColor kVolumeBackground(229, 236, 255);
const QColor kCellText(117, 118, 121);
const QCPRange kInitialX(-1, 1);
const QCPRange kInitialY(0, 16);

// The run lengths of the chooser, in its order; 0: no limit.
const struct {
    const char *text;
    int ms;
} kRunLengths[] = {
    {QT_TRANSLATE_NOOP("Exp20301", "5min"), 300000},
    {QT_TRANSLATE_NOOP("Exp20301", "10min"), 600000},
    {QT_TRANSLATE_NOOP("Exp20301", "20min"), 1200000},
    {QT_TRANSLATE_NOOP("Exp20301", "不限"), 0},
};

// A cell of the table: centred, grey text, neither selectable nor enabled.
QTableWidgetItem *fixedCell(const QString &text, const QColor &background)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(background);
    item->setForeground(kCellText);
    // Clears just these two flags and leaves the item's others alone.
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    return item;
}

} // namespace

Exp20301::Exp20301(QWidget *parent)
    : JuniorHighChymist(parent), phPlot(new CustomPlotEx(nullptr)), panelWidget(new QWidget),
      panelTitle(new QLabel(tr("pH"))), bodyLabel(new QLabel(tr("无传感器"))), dropsWidget(new QWidget),
      dropsLabel(new QLabel(tr("每毫升滴数"))), dropsLineEdit(new QLineEdit(kDefaultDrops)),
      dataTable(new QTableWidget(kRows, 2)), lengthLabel(new QLabel(tr("采集时间"))), lengthCombo(new QComboBox),
      calibrationToolButton(new QToolButton), startToolButton(new QToolButton), stopToolButton(new QToolButton),
      clearToolButton(new QToolButton), demarcateWidget(std::make_unique<Exp20101DemarcateWidget>()),
      calibration(new experimentCalibration(this))
{
    // A queued connection stores copies of its arguments and needs their types known by name;
    // calibrationPH arrives that way with two int32 values.
    qRegisterMetaType<int32>("int32");
    titleLabel->setText(experimentTitles().value(20301));

    const QFont small = experimentFont(uiPointSize(14));
    panelWidget->setObjectName(QStringLiteral("panelWidget"));
    panelWidget->setAttribute(Qt::WA_StyledBackground);
    panelWidget->setStyleSheet(QStringLiteral("#panelWidget{background:#ffffff;}"));
    for (QLabel *label : {panelTitle, bodyLabel}) {
        label->setFont(valueFont);
        label->setAlignment(Qt::AlignCenter);
    }
    panelTitle->setStyleSheet(QStringLiteral("background:#789CFF;color:#ffffff;"));
    bodyLabel->setStyleSheet(QStringLiteral("background:#ffffff;color:#929497;"));
    stretchBox(QBoxLayout::TopToBottom, {{panelTitle, 40}, {bodyLabel, 80}}, panelWidget);

    dropsWidget->setObjectName(QStringLiteral("dropsWidget"));
    dropsWidget->setAttribute(Qt::WA_StyledBackground);
    dropsWidget->setStyleSheet(QStringLiteral("#dropsWidget{background:#789CFF;border-radius:10px;}"));
    dropsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dropsLabel->setStyleSheet(QStringLiteral("color:#ffffff;"));
    dropsLineEdit->setAlignment(Qt::AlignCenter);
    dropsLineEdit->setStyleSheet(QStringLiteral("QLineEdit{background:#ffffff;border:none;}"));
    QBoxLayout *dropsRow = stretchBox(QBoxLayout::LeftToRight, {boxItem(1), {dropsLabel, 105}, boxItem(5),
                                                               {dropsLineEdit, 105}, boxItem(17)});
    stretchBox(QBoxLayout::TopToBottom, {boxItem(19), {dropsRow, 37}, boxItem(19)}, dropsWidget);

    dataTable->setFont(small);
    dataTable->horizontalHeader()->setFont(small);
    dataTable->verticalHeader()->hide();
    dataTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataTable->setFocusPolicy(Qt::NoFocus);
    dataTable->setSelectionMode(QAbstractItemView::NoSelection);
    dataTable->setHorizontalHeaderLabels({headerText(tr("体积"), tr("ml")), tr("pH")});
    installItemToolTip(this, dataTable);

    phPlot->xAxis->setRange(kInitialX);
    phPlot->yAxis->setRange(kInitialY);
    phPlot->xAxis->setLabel(headerText(tr("体积"), tr("ml")));
    phPlot->yAxis->setLabel(tr("pH"));
    const QPen axisPen(QColor(120, 156, 255));
    // The charts' size of type, not the buttons'.
    const QFont axisFont = experimentFont(uiPointSize(18));
    for (QCPAxis *axis : {phPlot->xAxis, phPlot->yAxis}) {
        axis->setLabelFont(axisFont);
        axis->setTickLabelFont(axisFont);
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTickPen(axisPen);
    }
    phPlot->setBackground(Qt::white);
    QCPGraph *graph = phPlot->addGraph();
    graph->setPen(QPen(QColor(255, 0, 0), 2));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 2));

    // Added in the order of the array, so the chooser's index is also the index of the run length
    // in startButtonClicked.
    for (const auto &length : kRunLengths)
        lengthCombo->addItem(tr(length.text));
    lengthCombo->setView(new QListView(lengthCombo));
    lengthLabel->setFont(small);
    lengthCombo->setFont(small);
    lengthCombo->setFixedHeight(2 * QFontMetrics(small).height());

    const std::tuple<QToolButton *, const char *, const char *, const char *> tools[] = {
        {calibrationToolButton, QT_TR_NOOP("标定pH"), "JuniorHighChymist_calibration_normal",
         "JuniorHighChymist_calibration_non"},
        {startToolButton, QT_TR_NOOP("开始"), "JuniorHighChymist_Start_normal", "JuniorHighChymist_startBtnDisable"},
        {stopToolButton, QT_TR_NOOP("停止"), "JuniorHighChymist_stop_clickable", "JuniorHighChymist_stop_Non"},
        {clearToolButton, QT_TR_NOOP("清屏"), "JuniorHighChymist_Clear_normal", "JuniorHighChymist_Clear_non"},
    };
    for (const auto &[button, text, on, off] : tools) {
        makeCommandButton(button, tr(text), buttonFont, on, off);
        button->setStyleSheet(buttonSheet("QToolButton", QStringLiteral("border:none;background:transparent;color:#789CFF;")));
        button->setIconSize(QSize(60, 60));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    setButtonState(clearToolButton, true);

    auto *plotFrame = new QFrame;
    plotFrame->setObjectName(QStringLiteral("plotFrame"));
    plotFrame->setStyleSheet(QStringLiteral("#plotFrame{background:#ffffff;border:2px solid #789CFF;"
                                            "border-radius:10px;}"));
    stretchBox(QBoxLayout::TopToBottom, {{phPlot, 1}}, plotFrame)->setContentsMargins(8, 8, 8, 8);
    QBoxLayout *left = stretchBox(QBoxLayout::TopToBottom, {{panelWidget, 140}, boxItem(14), {dataTable, 381}});
    QBoxLayout *topRight = stretchBox(QBoxLayout::LeftToRight, {{dropsWidget, 232}, boxItem(359)});
    QBoxLayout *right = stretchBox(QBoxLayout::TopToBottom, {{topRight, 78}, boxItem(6), {plotFrame, 455}});
    QBoxLayout *middle = stretchBox(QBoxLayout::LeftToRight,
                                    {boxItem(21), {left, 297}, boxItem(93), {right, 591}, boxItem(21)});
    QBoxLayout *bottom = stretchBox(QBoxLayout::LeftToRight,
                                    {boxItem(24), {lengthLabel, 65}, boxItem(14), {lengthCombo, 107}, boxItem(395),
                                     {calibrationToolButton, 64}, {startToolButton, 64}, {stopToolButton, 64},
                                     {clearToolButton, 74}});
    stretchBox(QBoxLayout::TopToBottom, {boxItem(57), {middle, 535}, boxItem(34), {bottom, 56}, boxItem(19)},
               contentWidget);

    demarcateWidget->hide();
    // The dialog is not a child of this window but held by a unique_ptr. Being queued, the slot
    // runs after the dialog's click handler has returned.
    connect(demarcateWidget.get(), SIGNAL(calibrationPH(double,int32,double,int32)), this,
            SLOT(calibrationPH(double,int32,double,int32)), Qt::QueuedConnection);
    connect(calibration, &experimentCalibration::finished, demarcateWidget.get(), &Exp20101DemarcateWidget::finish);
    const std::pair<QAbstractButton *, const char *> connections[] = {
        {calibrationToolButton, SLOT(calibrationPHButtonClicked())},
        {startToolButton, SLOT(startButtonClicked())},
        {stopToolButton, SLOT(stopButtonClicked())},
        {clearToolButton, SLOT(clearButtonClicked())},
    };
    for (const auto &[button, slot] : connections)
        connect(button, SIGNAL(clicked()), this, slot, Qt::QueuedConnection);
    // Return raises both editingFinished and returnPressed, so the slot runs twice; the second
    // call finds an accepted number in the edit and merely empties the table and curve again.
    connect(dropsLineEdit, SIGNAL(editingFinished()), this, SLOT(lineEditFished()), Qt::QueuedConnection);
    connect(dropsLineEdit, SIGNAL(returnPressed()), this, SLOT(lineEditFished()), Qt::QueuedConnection);
    connect(dropsLineEdit, SIGNAL(inputRejected()), this, SLOT(lineEditInputRejected()), Qt::QueuedConnection);
    // Both objects report their events to eventFilter, which ends an edit when the pupil presses
    // somewhere else.
    dropsLineEdit->installEventFilter(this);
    contentWidget->installEventFilter(this);

    // Gives mlPerDrop its first value and fills the table, so it has to follow the creation of the
    // graph and the edit it reads.
    clearButtonClicked();
    connectDataLogger();
}

Exp20301::~Exp20301()
{
    demarcateWidget->close();
}

bool Exp20301::running() const
{
    // The stop button's state marks a run from the click on start, earlier than liveMode, which
    // turns 0 only when the chain gets to its atStart step.
    return stopToolButton->isEnabled();
}

void Exp20301::setVolume(int row)
{
    // Row 0 stands for volume 0. With 62 drops per millilitre, row 1 is 1/62, shown with three
    // decimals as 0.016.
    dataTable->setItem(row, 0, fixedCell(shownNumber(row * mlPerDrop, 3), kVolumeBackground));
}

void Exp20301::rebuildTable()
{
    // Going through 0 rows drops the old cells and the rows a long run added, before the ten fresh
    // ones are made.
    dataTable->setRowCount(0);
    dataTable->setRowCount(kRows);
    for (int row = 0; row < kRows; ++row) {
        setVolume(row);
        dataTable->setItem(row, 1, fixedCell(QString(), Qt::white));
    }
}

void Exp20301::showReadiness()
{
    if (running())
        return; // a start while a run records would clear its rows
    // The calibration waits for the drop counter too, not just for the pH sensor.
    const bool ready = currentSensor && dropCounter && !settingUp;
    setButtonState(startToolButton, ready);
    setButtonState(calibrationToolButton, ready);
}

void Exp20301::setUpDropCounter()
{
    // Needs dropCounter to be set. The flag goes up before the commands are queued, so the
    // showReadiness call that follows in updateDataLoggerSensorInfo keeps start closed until the
    // callback lowers it.
    settingUp = true;
    ::setUpDropCounter(chain, *dropCounter, [this] {
        settingUp = false;
        showReadiness();
    });
}

void Exp20301::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    bool phPresent = false;
    bool counterPresent = false;
    bool newCounter = false;
    for (const auto &[channel, sensor] : rsInfoMap) {
        // The first pH sensor found is bound by its varName, and another one is passed over while
        // the bound sensor is still reported. The map runs by ascending key, so of two new sensors
        // the one with the lower key is taken.
        if (sensor.sensorID == kPhSensor && (!currentSensor || currentSensor->varName == sensor.varName)) {
            currentSensor = sensor;
            phPresent = true;
        } else if (sensor.sensorID == kDropCounter && (!dropCounter || dropCounter->varName == sensor.varName)) {
            // Has to be worked out before the next line fills dropCounter. A counter already bound
            // and reported again is not set up a second time.
            newCounter = newCounter || !dropCounter;
            dropCounter = sensor;
            counterPresent = true;
        }
    }
    if (!phPresent) {
        currentSensor.reset();
        // Without a shown pH no drop is recorded, so a drop cannot be paired with the value of a
        // sensor that has gone.
        shownPH.reset();
        bodyLabel->setText(tr("无传感器"));
        bodyLabel->setStyleSheet(QStringLiteral("background:#ffffff;color:#929497;"));
    }
    if (!counterPresent)
        dropCounter.reset();
    if (newCounter)
        setUpDropCounter();
    if (phPresent && counterPresent)
        bodyLabel->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;"));
    // A run goes on without them; only a new one waits for both sensors.
    showReadiness();
}

void Exp20301::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // These gather the span of all drops in this delivery, so that the axes are widened and the
    // plot redrawn once after the loop, not once a drop.
    std::optional<QCPRange> volumes;
    std::optional<QCPRange> phs;
    for (const auto &[channel, samples] : dataInfoMap) {
        if (samples.empty())
            continue;
        // The first sample decides for the whole list which sensor it belongs to.
        if (currentSensor && isReadingOf(samples.front(), *currentSensor)) {
            const dataLoggerDataInfo &last = samples.back();
            const int decimals = sensorDecimals(*currentSensor);
            const QString text = shownNumber(last.value, decimals);
            bodyLabel->setText(text);
            // Kept rounded as displayed, so the curve gets the same number the pupil reads in the
            // panel and the table.
            shownPH = roundedToDecimals(last.value, decimals);
            if (demarcateWidget->isVisible() && !last.valueList.empty())
                demarcateWidget->showReading(text, int32(last.valueList.front()));
            continue;
        }
        // A drop takes the pH shown last. If the pH sensor's key is lower than the counter's, that
        // value is from this same delivery; otherwise it is from an earlier one.
        if (liveMode != 0 || !shownPH || !dropCounter || !isReadingOf(samples.front(), *dropCounter))
            continue;
        // Each drop of the delivery is a row of its own; a record with
        // `valid` set is no drop.
        for (const dataLoggerDataInfo &sample : samples) {
            if (sample.valid)
                continue;
            // Worked out before recordDrop, which raises dropCount; afterwards it would be the
            // next drop's volume.
            const double volume = dropCount * mlPerDrop;
            recordDrop(*shownPH);
            volumes = volumes ? volumes->expanded(volume) : QCPRange(volume, volume);
            phs = phs ? phs->expanded(*shownPH) : QCPRange(*shownPH, *shownPH);
        }
    }
    if (!volumes)
        return;
    // Both ranges are set in the same pass of the loop, so phs holds a value whenever volumes
    // does.
    widenRanges(phPlot->xAxis, phPlot->yAxis, *volumes, *phs);
    phPlot->replot(QCustomPlot::rpQueuedReplot);
    dataTable->scrollToBottom();
}

// Writes one drop at row dropCount, both to the table and to the curve. currentSensor must be set;
// the caller's check of shownPH covers this, as the two are reset together.
void Exp20301::recordDrop(double ph)
{
    const int row = dropCount;
    // The eleventh drop has row 10 and finds ten rows, so the table grows to 11 and the new row
    // gets its volume cell, which rebuildTable had filled for the first ten.
    if (row >= dataTable->rowCount()) {
        dataTable->setRowCount(row + 1);
        setVolume(row);
    }
    const double volume = row * mlPerDrop;
    dataTable->setItem(row, 1, fixedCell(shownNumber(ph, sensorDecimals(*currentSensor)), Qt::white));
    phPlot->graph(0)->addData(volume, ph);
    ++dropCount;
}

void Exp20301::startButtonClicked()
{
    // Checked again although the button is disabled in these cases: the click arrives through a
    // queued connection, and the state may have changed since.
    if (!currentSensor || !dropCounter || settingUp || running())
        return;
    // Asked before anything is touched, so a refusal leaves the earlier rows and curve in place.
    if (!experimentRunMayClear(this))
        return;
    // Also settles mlPerDrop from the edit, which is then disabled, so one factor holds for the
    // whole run.
    clearButtonClicked();
    setButtonState(startToolButton, false);
    setButtonState(calibrationToolButton, false);
    setButtonState(clearToolButton, false);
    setButtonState(stopToolButton, true);
    dropsLineEdit->setEnabled(false);
    // Drops that arrive before atStart are not recorded, as liveMode is still 1; the count begins
    // at 0 together with the recording.
    restartCollection(chain, kPreviewPeriodMs, {.atStop = {}, .atInterval = {}, .atStart = [this] {
                                                    liveMode = 0;
                                                    dropCount = 0;
                                                    experimentRunRecords(this);
                                                }});
    // Identifies this run to its timer. If a run numbered 5 is stopped early, the stop makes it 6
    // and the next start 7, so the old timer finds 5 outdated and does not cut the new run short.
    const quint64 run = ++runNumber;
    // With no entry chosen the index is -1 and the clamp gives the first length, 300000 ms. A
    // length of 0 sets no timer, and the run lasts until the pupil stops it.
    if (const int ms = kRunLengths[std::clamp(lengthCombo->currentIndex(), 0, int(std::size(kRunLengths)) - 1)].ms)
        delayCall(this, ms, [this, run] {
            if (run == runNumber)
                stopButtonClicked();
        });
}

void Exp20301::stopButtonClicked()
{
    // Outdates the timer of the run being stopped.
    ++runNumber;
    // Recording ends when the chain reaches this step, not with the click itself.
    restartCollection(chain, kPreviewPeriodMs, {.atStop = {}, .atInterval = {}, .atStart = [this] { liveMode = 1; }});
    setButtonState(clearToolButton, true);
    setButtonState(stopToolButton, false);
    dropsLineEdit->setEnabled(true);
    // Has to follow the disabling of the stop button, because showReadiness returns at once while
    // running() is true.
    showReadiness();
}

void Exp20301::clearButtonClicked()
{
    phPlot->graph(0)->data()->clear();
    phPlot->xAxis->setRange(kInitialX);
    phPlot->yAxis->setRange(kInitialY);
    const std::optional<int> typed = typedWholeNumberOrNone(dropsLineEdit->text());
    // Accepts whole numbers from 1 to 100; text such as 0, 101 or 2.5 is refused and replaced by
    // the default.
    if (!typed || *typed < kFewestDrops || *typed > kMostDrops) {
        // An empty edit is the 62 drops again; anything else is said (the
        // 62 back first, so an editing end that comes while the message
        // shows finds them).
        const QString refused = dropsLineEdit->text();
        dropsLineEdit->setText(kDefaultDrops);
        if (!refused.trimmed().isEmpty())
            refuseTypedNumber(this, refused);
    }
    // The text has passed the check or been replaced by the default, so there is a number and it
    // is not 0. With 20 drops the factor is 0.05 ml, and row 3 shows 0.150.
    mlPerDrop = 1.0 / *typedNumberOrNone(dropsLineEdit->text());
    // Follows the new factor, since the volume column is computed from it.
    rebuildTable();
    phPlot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp20301::lineEditFished()
{
    // A new drop count changes the volume of every row, so the old table and curve are cleared
    // with it.
    clearButtonClicked();
}

void Exp20301::lineEditInputRejected() {}

bool Exp20301::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a plain area does not move the focus by itself; clearing it here makes the edit
    // emit editingFinished, and so the typed number takes effect.
    if (event->type() == QEvent::MouseButtonPress && watched != dropsLineEdit && dropsLineEdit->hasFocus())
        dropsLineEdit->clearFocus();
    return JuniorHighChymist::eventFilter(watched, event);
}

void Exp20301::calibrationPHButtonClicked()
{
    // Scales with the window: 414 by 312 at 1024 by 768, twice that at 2048 by 1536.
    demarcateWidget->resize(int(width() / 1024.0 * 414), int(height() / 768.0 * 312));
    demarcateWidget->reset();
    showOverWindow(demarcateWidget.get(), this);
}

void Exp20301::calibrationPH(double lValue, int32 lAD, double hValue, int32 hAD)
{
    // The signal is queued, so the sensor may have gone since the pupil confirmed.
    if (!currentSensor)
        return;
    // The dialog turns busy only if the calibration was accepted; the finished signal, connected
    // in the constructor, brings it back to idle.
    if (calibration->demarcate(chain, *currentSensor, lValue, lAD, hValue, hAD))
        demarcateWidget->setBusy(true);
}

void Exp20301::returnButtonClicked()
{
    close();
}

void Exp20301::printScreenButtonClicked()
{
    // The signal goes out only for a picture that was saved.
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

void Exp20301::resizeEvent(QResizeEvent *event)
{
    JuniorHighChymist::resizeEvent(event);
    qCDebug(lcQuorExperiments) << "Exp20301::resizeEvent";
    // Runs 10 ms later, so that the table height read below is the one the layout has given it for
    // the new window size.
    delayCall(this, 10, [this] {
        const int side = int(height() / 1536.0 * 80);
        for (QToolButton *button : {calibrationToolButton, startToolButton, stopToolButton, clearToolButton})
            button->setIconSize(QSize(side, side));
        // One share for the header and ten for the rows of kRows, so an empty table fills its
        // height: 440 pixels give 40 each. The lower bound keeps a very small window from yielding
        // a height of 0.
        const int row = std::max(1, dataTable->height() / 11);
        dataTable->horizontalHeader()->setFixedHeight(row);
        dataTable->verticalHeader()->setDefaultSectionSize(row);
        const QFont small = experimentFont(uiPointSize(14));
        dropsLabel->setFont(small);
        dropsLineEdit->setFont(small);
    });
}

void Exp20301::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}
