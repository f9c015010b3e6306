// Cart experiment 4004: the window, its sensors and runs, and the record
// table of the work-energy evaluation.

#include "experiment4004.h"

#include "frictionbalancer.h"
#include "cartpicture.h"
#include "moviraexpmanagement.h"
#include "moviraitemdelegate.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "dialogs/readableplaceholder.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/delaycall.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace forceCart;

// The friction dialog's speeds are cut to one decimal.
constexpr int kFrictionDecimals = 1;

namespace {

// Column 0 holds the labels and columns 1 to 3 hold one record each. Rows 0 to 3 are filled by
// acqurieValueClicked and rows 4 to 7 by calculateClicked, so a change of either count must go
// along with the row numbers written in those methods and in buildTable.
constexpr int kRows = 8;
constexpr int kColumns = 4;
// Item data of a data column's first cell: the force and the position
// samples of its stretch (time in s to N and to m).
constexpr int kForceMapRole = Qt::UserRole + 2;
// The first cell of a data column carries both sample maps, the shown number and kUsedFlagRole at
// once, so these role numbers must all differ.
constexpr int kPositionMapRole = Qt::UserRole + 3;
// Item data of a cell: the number it shows.
constexpr int kShownRole = Qt::UserRole;
constexpr std::array<int32_t, 8> kAcquisitionWords = {0, 0, 2, 0, 0x01, 0x01, 0x23, 0};
const QString kEditLook = QStringLiteral("background-color:#ffffff;color:#666666;");
const QColor kGrey(169, 169, 169);

// The point size goes into a property as well as into the font, so the unscaled size can still be
// read after the font has been changed.
QLabel *caption(const QString &text, int pointSize, Qt::Alignment alignment, const QString &style = {})
{
    auto *label = new QLabel(text);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(QFont(uiFontFamily, pointSize));
    label->setProperty("InitFontPointSize", pointSize);
    label->setStyleSheet(style);
    return label;
}

QLineEdit *field(const char *name, int pointSize)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    edit->setStyleSheet(kEditLook);
    edit->setFont(QFont(uiFontFamily, pointSize));
    edit->setProperty("InitFontPointSize", pointSize);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

// The item has no owner yet; QTableWidget::setItem takes it over. The flags decide whether a cell
// can be selected: the label column passes none, the data cells are selectable and enabled but not
// editable.
QTableWidgetItem *centredItem(const QString &text, Qt::ItemFlags flags)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(flags);
    return item;
}

// An unset QVariant gives an empty map, which is what a column emptied by emptyColumn yields.
QMap<double, double> mapOf(const QVariant &value)
{
    return value.value<QMap<double, double>>();
}

} // namespace

experiment4004::experiment4004(QWidget *parent)
    : experimentWidget(4004, parent), friction(new frictionBalancer(this, kFrictionDecimals))
{
    forceEdit = field("forceEdit", 15);
    velocityEdit = field("velocityEdit", 15);
    positionEdit = field("positionEdit", 15);
    // The three live fields are display only and are written by singleData and
    // continuousCollectShow. The mass field stays enabled because the user types into it.
    for (QLineEdit *edit : {forceEdit, velocityEdit, positionEdit}) {
        edit->setText(shownNumber(0.0, 2));
        edit->setEnabled(false);
    }
    massEdit = field("massEdit", 10);
    setReadablePlaceholder(massEdit, QStringLiteral("280"));
    // The table and the plot have to exist before the layout below adds them, and the live fields
    // before buildLiveValues places them in their strips.
    buildTable();
    buildPlot();

    auto *content = new QVBoxLayout(contentWidget);
    content->setSpacing(10);
    content->setContentsMargins(10, 5, 50, 5);
    auto *row = new QHBoxLayout;
    row->setSpacing(50);
    row->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setSpacing(20);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildLiveValues(), 1);
    column->addWidget(recordTable, 2);
    row->addLayout(column, 1);
    row->addWidget(plot, 2);
    auto *massRow = new QHBoxLayout;
    massRow->addStretch(5);
    massRow->addWidget(caption(tr("小车质量"), 12, Qt::AlignRight, QStringLiteral("color:#ffffff;")), 1);
    massRow->addWidget(massEdit, 1);
    massRow->addWidget(caption(tr("g"), 12, Qt::AlignLeft, QStringLiteral("color:#ffffff;")), 1);
    massRow->addStretch(4);
    content->addLayout(row, 14);
    content->addLayout(massRow, 1);

    // The wiring table below copies the button pointers, so the buttons must be created before it
    // is filled.
    buildButtons();
    connect(recordTable, &QTableWidget::cellPressed, this, &experiment4004::tCurrentCellChanged);
    const std::pair<QToolButton *, void (experiment4004::*)()> wiring[] = {
        {startButton, &experiment4004::startClicked},
        {stopButton, &experiment4004::stopClicked},
        {selectButton, &experiment4004::selectionRectClicked},
        {acquireButton, &experiment4004::acqurieValueClicked},
        {deleteButton, &experiment4004::deleteClicked},
        {clearButton, &experiment4004::clearSreenClicked},
        {calculateButton, &experiment4004::calculateClicked},
        {balanceButton, &experiment4004::balanceFrictionClicked},
        {calibrateButton, &experiment4004::calibrationZero},
    };
    for (const auto &[button, slot] : wiring)
        connect(button, &QToolButton::clicked, this, slot);
    // continuouslyCollectData emits triggerStop when the cart has passed the end of the track, so
    // an automatic stop takes the same path as the stop button.
    connect(this, &experiment4004::triggerStop, this, &experiment4004::stopClicked);
    stopRunOnLoggerLoss([this] { return collecting; }, [this] { stopClicked(); });
}

experiment4004::~experiment4004() = default;

// The graph numbers are fixed by the order of creation and used throughout: 0 force, 1 velocity
// and 2 position for the current run, then 3, 4 and 5 for the previous run in the same order. A
// graph added in between would shift the numbers used by startClicked, continuouslyCollectData and
// acqurieValueClicked.
void experiment4004::buildPlot()
{
    plot = new CustomPlotEx;
    plot->setObjectName(QStringLiteral("plot"));
    setUpPlot(plot, tr("t(s)"), tr("F(N)") + ' ' + tr("v(m/s)") + ' ' + tr("x(m)"));
    addRunGraph(plot, QColor(255, 0, 0), tr("力-F"));
    addRunGraph(plot, kCartYellow, tr("速度-v"));
    addRunGraph(plot, kCartGreen, tr("位移-x"));
    for (int i = 0; i < 3; ++i)
        addRunGraph(plot, kGrey, {});
    // Each pair exchanges its layers; on the one shared layer that orders
    // the curves 3, 0, 4, 1, 5, 2, each grey run beneath its coloured one.
    for (int i = 0; i < 3; ++i) {
        QCPGraph *grey = plot->graph(i + 3);
        QCPGraph *current = plot->graph(i);
        // The grey graph's layer is read before the graph moves; read afterwards, it would already
        // be the layer of the coloured graph.
        QCPLayer *greyLayer = grey->layer();
        grey->setLayer(current->layer());
        current->setLayer(greyLayer);
    }
}

void experiment4004::buildTable()
{
    recordTable = new QTableWidget(kRows, kColumns, this);
    recordTable->setObjectName(QStringLiteral("recordTable"));
    recordTable->setHorizontalHeaderLabels({tr("记录数据"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    connect(recordTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &experiment4004::tsectionClicked);
    lookOfRecordTable(recordTable);
    // A column is one record, so pressing any of its cells selects the whole record.
    recordTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    recordTable->setFocusPolicy(Qt::NoFocus);
    recordTable->horizontalHeader()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    recordTable->verticalHeader()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    recordTable->setItemDelegateForColumn(0, new moviraItemDelegate(1, recordTable));

    // Column 0 names the quantities; the subscripted ones are rich labels
    // whose runs the window's scaling writes.
    auto run = [](const QString &text, int pointSize) {
        return richText{QStringLiteral("white"), uiFontFamily, pointSize, text};
    };
    const bool chinese = currentLanguage().contains(QLatin1String("zh"));
    const QList<richText> meanForce = chinese ? QList<richText>{run(QStringLiteral("F"), 13),
                                                                run(QStringLiteral("均"), 8), // untranslated: Chinese only
                                                                run(QStringLiteral("(N)"), 13)}
                                              : QList<richText>{run(tr("F(N)"), 13)};
    // The plain rows 0, 1, 3 and 7 and the rich rows 2, 4, 5 and 6 together label all eight rows.
    // Their order has to match the values array in acqurieValueClicked and the results array in
    // calculateClicked, since those write by row number only.
    const std::pair<int, QString> plain[] = {
        {0, tr("v\u2081(%1)").arg(tr("m/s"))},
        {1, tr("v\u2082(%1)").arg(tr("m/s"))},
        {3, tr("\u2206x(m)")},
        {7, tr("W(J)")},
    };
    const std::pair<int, QList<richText>> rich[] = {
        {2, meanForce},
        {4, {run(QStringLiteral("E"), 13), run(tr("k-1"), 8), run(tr("(J)"), 13)}},
        {5, {run(QStringLiteral("E"), 13), run(tr("k-2"), 8), run(tr("(J)"), 13)}},
        {6, {run(QStringLiteral("\u0394E"), 13), run(tr("k"), 8), run(tr("(J)"), 13)}},
    };
    for (const auto &[row, text] : plain)
        recordTable->setItem(row, 0, centredItem(text, Qt::NoItemFlags));
    for (const auto &[row, runs] : rich) {
        // The item under the label stays empty, otherwise its text would show together with the
        // rich text of the cell widget.
        recordTable->setItem(row, 0, centredItem({}, Qt::NoItemFlags));
        auto *label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("richTextProperty", QVariant::fromValue(runs));
        recordTable->setCellWidget(row, 0, label);
    }
    recordTable->item(0, 0)->setBackground(QColor(20, 102, 152));
    for (int column = 1; column < kColumns; ++column) {
        // Every data cell gets its item here and is only blanked later, never removed. That is why
        // the evaluation methods use item(row, column) without a null check.
        for (int row = 0; row < kRows; ++row)
            recordTable->setItem(row, column, centredItem({}, Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        recordTable->item(0, column)->setData(kUsedFlagRole, false);
    }
    // A data column is current from the start, so deleteClicked has a valid target before the user
    // has pressed any cell.
    recordTable->setCurrentCell(0, 1);
}

QWidget *experiment4004::buildLiveValues()
{
    auto *panel = new QWidget;
    auto *strips = new QVBoxLayout(panel);
    strips->setSpacing(5);
    strips->setContentsMargins(0, 0, 0, 0);
    QLabel *velocityCaption = caption(tr("实时速度") + QStringLiteral(" V="), 15, Qt::AlignRight);
    velocityCaption->setWordWrap(true);
    const std::tuple<QLabel *, QLineEdit *, QLabel *> values[] = {
        {caption(tr("实时力") + QStringLiteral(" F="), 15, Qt::AlignRight), forceEdit, caption(tr("N"), 15, Qt::AlignLeft)},
        {velocityCaption, velocityEdit, caption(tr("m/s"), 15, Qt::AlignLeft)},
        {caption(tr("实时位移") + QStringLiteral(" X="), 15, Qt::AlignRight), positionEdit,
         caption(tr("m"), 15, Qt::AlignLeft)},
    };
    for (const auto &[name, edit, unit] : values) {
        auto *strip = new QWidget;
        strip->setStyleSheet(QStringLiteral("background-color:#65AEDC"));
        auto *layout = new QHBoxLayout(strip);
        layout->setSpacing(5);
        layout->setContentsMargins(0, 10, 0, 10);
        layout->addWidget(name, 3);
        layout->addWidget(edit, 2);
        layout->addWidget(unit, 1);
        strips->addWidget(strip, 0);
    }
    return panel;
}

// The picture names mislead: for start, stop, select and clear, the picture ending in _enable is
// the one set while the button's flag is false, and the _normal one while it is true. The buttons
// themselves stay clickable; their slots test the flags.
void experiment4004::buildButtons()
{
    buttonBar = new QWidget;
    buttonBar->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,0)"));
    startButton = toolButton(buttonBar, "startButton", tr("开始"), QStringLiteral(":/new/movira/start_normal"));
    stopButton = toolButton(buttonBar, "stopButton", tr("停止"), QStringLiteral(":/new/movira/stop_enable"));
    selectButton = toolButton(buttonBar, "selectButton", tr("选区"), QStringLiteral(":/new/movira/zoon_enable"));
    acquireButton =
        toolButton(buttonBar, "acquireButton", tr("取值"), QStringLiteral(":/new/movira/SaveToTable_disabled"));
    deleteButton = toolButton(buttonBar, "deleteButton", tr("删除"), QStringLiteral(":/new/movira/delete_normal"));
    clearButton = toolButton(buttonBar, "clearButton", tr("清屏"), QStringLiteral(":/new/movira/clearBtn_normal"));
    calculateButton =
        toolButton(buttonBar, "calculateButton", tr("计算"), QStringLiteral(":/new/movira/calculaBtn_enable"));
    balanceButton = toolButton(buttonBar, "balanceButton", tr("平衡摩擦力"), QStringLiteral(":/new/movira/blance_normal"));
    calibrateButton = toolButton(buttonBar, "calibrateButton", tr("校准"), QStringLiteral(":/new/movira/calibrat_normal"));
    auto *layout = new QHBoxLayout(buttonBar);
    for (QToolButton *button : {balanceButton, calibrateButton, startButton, stopButton, selectButton, acquireButton,
                                calculateButton, deleteButton})
        layout->addWidget(button, 1);
    layout->addStretch(1);
    layout->addWidget(clearButton, 1);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 10, 0, 0);
    bottomStack->addWidget(buttonBar);
}

// --- Sensors and the cart ---------------------------------------------------

void experiment4004::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    // The sensor set decides what an arrival means. Only its Ready answer allows a start, while
    // PrepareCart leads to the zeroing of the cart's sensors.
    switch (sensors.arrive(deviceMac, sID, channel, vChannel, vName, unit)) {
    case sensorSet::Arrival::PrepareCart:
        zeroCartSensors();
        break;
    case sensorSet::Arrival::Ready:
        // A sensor arriving during a run leaves that run recording.
        startEnabled = !stopEnabled;
        break;
    case sensorSet::Arrival::Nothing:
        break;
    }
}

void experiment4004::sensorDis(QString vName)
{
    sensors.leave(vName);
}

void experiment4004::zeroCartSensors()
{
    prepareCart(this, sensors, kAcquisitionWords);
}

void experiment4004::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    if (takeFirstShow())
        zeroCartSensors();
}

// Shows the single samples that arrive outside the recording path. Only the force case also keeps
// the raw value, which calibrationZero needs later.
void experiment4004::singleData(QString vName, double value, int AD)
{
    switch (sensors.kindOf(vName)) {
    case sensorSet::Kind::Velocity:
        velocityEdit->setText(cartNumber(value, 2));
        break;
    case sensorSet::Kind::Force:
        forceEdit->setText(cartNumber(value, 2));
        forceAD = AD;
        break;
    case sensorSet::Kind::Position:
        positionEdit->setText(cartNumber(value, 2));
        break;
    case sensorSet::Kind::Other:
        break;
    }
}

void experiment4004::calibrationZero()
{
    // The zero is the raw value of a live force sample; without one nothing is sent.
    if (!sensors.force() || !forceAD)
        return;
    // The name and the raw value are copied at the click, so a newer sample or a sensor leaving
    // during the 50 ms does not change what is sent. The information request follows 1500 ms after
    // the zero.
    delayCall(this, 50, [this, name = sensors.force()->vName, raw = *forceAD] {
        sendCalibrationZero(name, raw);
        delayCall(this, 1500, [this] { logSensorInfoRequest(); });
    });
}

// --- Runs ----------------------------------------------------------------------

void experiment4004::startClicked()
{
    if (!deviceConnected) {
        showMessage(nullptr, QMessageBox::Warning, windowTitle(), tr("请先连接设备"), "cartNoDeviceBox");
        return;
    }
    const std::vector<int> channels = sensors.channels();
    // All refusals come before the first change of state, so a refused start leaves the old curves
    // and flags as they were. The question about the dropped run stands last and is reached only
    // if a start is possible; it concerns the grey graphs 3 to 5, which keepPreviousRun is about
    // to replace.
    if (!startEnabled || channels.empty() || !droppedRunMayGo({plot->graph(3), plot->graph(4), plot->graph(5)}))
        return;
    // Each quantity has its own clock. All three are reset here so that no time origin is carried
    // over from the previous run.
    positionClock = {};
    velocityClock = {};
    forceClock = {};
    // Both refresh chains below call themselves again only while this flag is true, so it must be
    // set before their first delayed call comes due.
    collecting = true;
    keepPreviousRun(plot, {{0, 3}, {1, 4}, {2, 5}});
    delayCall(this, 100, [this] { plotUpdate(); });
    delayCall(this, 500, [this] { continuousCollectShow(); });
    restartCollect(channels, kRateCode);
    setPicture(startButton, QStringLiteral(":/new/movira/start_enable"));
    setPicture(stopButton, QStringLiteral(":/new/movira/stop_btn_bg_normal"));
    plot->closeSelectArea();
    setPicture(selectButton, QStringLiteral(":/new/movira/zoon_enable"));
    setPicture(acquireButton, QStringLiteral(":/new/movira/SaveToTable_disabled"));
    setPicture(calculateButton, QStringLiteral(":/new/movira/calculaBtn_enable"));
    setPicture(clearButton, QStringLiteral(":/new/movira/clearBtn_enable"));
    // Clearing startEnabled does more than block a second start: continuouslyCollectData drops
    // samples while it is true, so this is also what lets the samples of the run through.
    stopEnabled = true;
    startEnabled = false;
    selectEnabled = false;
    acquireEnabled = false;
    clearEnabled = false;
}

// The friction balancer sees every sample first, and a sample it claims never reaches the plot. Of
// the rest, the position decides when recording begins and ends; velocity and force merely follow
// motionStarted.
void experiment4004::continuouslyCollectData(QString vName, double key, double value)
{
    if (friction->watch(vName, value))
        return;
    const sensorSet::Kind kind = sensors.kindOf(vName);
    if (startEnabled)
        return; // no run goes
    switch (kind) {
    case sensorSet::Kind::Position:
        qCDebug(lcQuorExperiments) << "continuouslyCollectData unit:" << sensors.position()->unit;
        qCDebug(lcQuorExperiments) << "continuouslyCollectData value1:" << value;
        qCDebug(lcQuorExperiments) << "continuouslyCollectData value2:" << value;
        // Waiting leaves the state alone, Moving opens the recording and adds the point, and Past
        // closes it. The position that counts as Past is not plotted, so the curve ends with the
        // last point on the track.
        switch (trackAt(value, motionStarted)) {
        case Track::Moving:
            motionStarted = true;
            appendRunPoint(plot, 2, positionClock.timeOf(key), value);
            latestPosition = value;
            break;
        case Track::Past:
            motionStarted = false;
            emit triggerStop();
            break;
        case Track::Waiting:
            break;
        }
        break;
    case sensorSet::Kind::Velocity:
        // Samples from before the first moving position are dropped, and their keys do not reach
        // the clock either. The same holds for force below, so the curves have no lead-in from the
        // cart standing still.
        if (motionStarted) {
            appendRunPoint(plot, 1, velocityClock.timeOf(key), value);
            latestVelocity = value;
        }
        break;
    case sensorSet::Kind::Force:
        if (motionStarted) {
            appendRunPoint(plot, 0, forceClock.timeOf(key), value);
            latestForce = value;
        }
        break;
    case sensorSet::Kind::Other:
        break;
    }
}

// Samples only add points; the painting is done here about ten times a second, however fast the
// samples come. The replot stands before the test, so the call that is still pending at a stop
// draws the last points and then ends the chain.
void experiment4004::plotUpdate()
{
    plot->replot(QCustomPlot::rpRefreshHint);
    if (collecting)
        delayCall(this, 100, [this] { plotUpdate(); });
}

// The fields change about twice a second so that they stay readable. As in plotUpdate, the last
// pending call after a stop still shows the final values.
void experiment4004::continuousCollectShow()
{
    forceEdit->setText(cartNumber(latestForce, 2));
    velocityEdit->setText(cartNumber(latestVelocity, 2));
    positionEdit->setText(cartNumber(latestPosition, 2));
    if (collecting)
        delayCall(this, 500, [this] { continuousCollectShow(); });
}

// The button, the automatic stop, the loss of the logger and resetExperiment all end here. The
// test of stopEnabled makes a second call harmless, so none of them has to check first.
void experiment4004::stopClicked()
{
    if (!stopEnabled)
        return;
    motionStarted = false;
    collecting = false;
    // From here on samples still on their way are dropped by continuouslyCollectData, so they
    // cannot be added to the finished curves. The flag is set before the collection is switched
    // back.
    startEnabled = true;
    stopEnabled = false;
    restartDefaultCollect();
    setPicture(startButton, QStringLiteral(":/new/movira/start_normal"));
    setPicture(stopButton, QStringLiteral(":/new/movira/stop_enable"));
    selectEnabled = true;
    clearEnabled = true;
    acquireEnabled = false;
    setPicture(selectButton, QStringLiteral(":/new/movira/zoon_normal"));
    setPicture(clearButton, QStringLiteral(":/new/movira/clearBtn_normal"));
    setPicture(calculateButton, QStringLiteral(":/new/movira/calculaBtn_normal"));
}

void experiment4004::balanceFrictionClicked()
{
    // A run records until its stop; a balancing would end in the live display.
    if (!sensors.complete() || recording())
        return;
    // While the balancing goes on, its samples reach it through friction->watch at the top of
    // continuouslyCollectData.
    friction->run(sensors.position(), sensors.velocity(), sensors.channels(), kRateCode);
}

// --- Evaluation -------------------------------------------------------------------

void experiment4004::selectionRectClicked()
{
    if (!selectEnabled)
        return;
    acquireEnabled = !plot->isSelectAreaOpen();
    if (acquireEnabled)
        plot->openSelectArea();
    else
        plot->closeSelectArea();
    setPicture(selectButton, acquireEnabled ? QStringLiteral(":/new/movira/zoon_Selected")
                                            : QStringLiteral(":/new/movira/zoon_normal"));
    setPicture(acquireButton, acquireEnabled ? QStringLiteral(":/new/movira/SaveToTable_normal")
                                             : QStringLiteral(":/new/movira/SaveToTable_disabled"));
}

// Stores the selected stretch as one record. The maps are sorted by time, so first() and last()
// are the earliest and the latest sample: positions running from 0.12 m to 0.62 m give 0.50 m. The
// method gives up only if all three curves are empty in the selection; a missing velocity or
// position counts as 0.
void experiment4004::acqurieValueClicked()
{
    const QMap<double, double> force = plot->selectAreaData(0);
    const QMap<double, double> velocity = plot->selectAreaData(1);
    const QMap<double, double> position = plot->selectAreaData(2);
    if (force.isEmpty() && velocity.isEmpty() && position.isEmpty())
        return;
    const double values[] = {
        velocity.isEmpty() ? 0 : velocity.first(),
        velocity.isEmpty() ? 0 : velocity.last(),
        meanValue(force),
        position.isEmpty() ? 0 : position.last() - position.first(),
    };
    // The first free column is taken, so with 1 and 3 in use the record goes to 2. If all three
    // are in use, the preset stays and the last column is overwritten.
    int column = kColumns - 1;
    for (int c = 1; c < kColumns; ++c) {
        if (!recordTable->item(0, c)->data(kUsedFlagRole).toBool()) {
            column = c;
            break;
        }
    }
    for (int row = 0; row < int(std::size(values)); ++row) {
        QTableWidgetItem *item = recordTable->item(row, column);
        item->setText(cartNumber(values[row], 2));
        // The number is kept beside the text so that calculateClicked need not parse a displayed
        // string.
        item->setData(kShownRole, truncateDecimals(values[row], 2));
    }
    QTableWidgetItem *first = recordTable->item(0, column);
    // The whole stretches are kept, because the work is computed from the force and position
    // samples and not from the mean force shown in row 2.
    first->setData(kForceMapRole, QVariant::fromValue(force));
    first->setData(kPositionMapRole, QVariant::fromValue(position));
    first->setData(kUsedFlagRole, true);
    // The area is open at this point, so this toggle closes it and clears acquireEnabled; another
    // value needs a new selection.
    selectionRectClicked();
    setPicture(acquireButton, QStringLiteral(":/new/movira/SaveToTable_disabled"));
}

// Fills rows 4 to 7 of each used column and can be repeated, for example after a change of the
// mass, since it reads only the stored numbers and samples. With 280 g, 0.50 m/s and 1.00 m/s the
// energies are 0.035 J and 0.140 J and their difference is 0.105 J.
void experiment4004::calculateClicked()
{
    const std::optional<double> grams = cartMass(massEdit);
    if (!grams) {
        showMessage(this, QMessageBox::Information, tr("提示"), tr("请输入小车质量"), "cartMassMissingBox");
        return;
    }
    // The mass is entered in grams, but the energies are shown in joules and need kilograms.
    const double kilograms = *grams / 1000.0;
    for (int column = 1; column < kColumns; ++column) {
        QTableWidgetItem *first = recordTable->item(0, column);
        if (!first->data(kUsedFlagRole).toBool())
            continue;
        // The speeds as the table shows them.
        const double v1 = first->data(kShownRole).toDouble();
        const double v2 = recordTable->item(1, column)->data(kShownRole).toDouble();
        const double ek1 = v1 * v1 * kilograms * 0.5;
        const double ek2 = v2 * v2 * kilograms * 0.5;
        const double work = calculateWork(mapOf(first->data(kForceMapRole)), mapOf(first->data(kPositionMapRole)));
        // The difference is taken from the full values and not from the displayed ones, so its
        // last shown digit may differ from a subtraction done by hand in the table.
        const double results[] = {ek1, ek2, ek2 - ek1, work};
        for (int i = 0; i < int(std::size(results)); ++i)
            recordTable->item(4 + i, column)->setText(cartNumber(results[i], 3));
    }
}

// Blanks a record but keeps its items, which other methods access without a check. Clearing the
// used flag makes the column free again: if column 1 is emptied while 2 and 3 are filled, the next
// value goes to 1. Column 0 must not be passed, as its labels would be lost.
void experiment4004::emptyColumn(int column)
{
    for (int row = 0; row < kRows; ++row) {
        recordTable->item(row, column)->setText(QString());
        recordTable->item(row, column)->setData(kShownRole, QVariant());
    }
    QTableWidgetItem *first = recordTable->item(0, column);
    first->setData(kUsedFlagRole, false);
    first->setData(kForceMapRole, QVariant());
    first->setData(kPositionMapRole, QVariant());
}

void experiment4004::deleteClicked()
{
    const int column = recordTable->currentColumn();
    // This covers both the label column, 0, and the -1 that Qt returns when no cell is current.
    if (column <= 0)
        return;
    emptyColumn(column);
}

void experiment4004::clearSreenClicked()
{
    // The confirmation is asked only if clearing is allowed at all, so during a run the button
    // does nothing and no question appears.
    if (!clearEnabled || !clearingConfirmed())
        return;
    // The loop takes in the grey graphs too, so the previous run disappears together with the
    // current one.
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
    plot->xAxis->setRange(0, 2);
    plot->yAxis->setRange(0, 2.5);
    plot->replot(QCustomPlot::rpRefreshHint);
    for (int column = 1; column < kColumns; ++column)
        emptyColumn(column);
    for (QLineEdit *edit : {forceEdit, velocityEdit, positionEdit})
        edit->setText(shownNumber(0.0, 2));
    if (plot->isSelectAreaOpen()) {
        plot->closeSelectArea();
        setPicture(acquireButton, QStringLiteral(":/new/movira/SaveToTable_disabled"));
        acquireEnabled = false;
    }
    // No curve is left to select from; the end of the next run turns the selection on again.
    selectEnabled = false;
    setPicture(selectButton, QStringLiteral(":/new/movira/zoon_enable"));
    massEdit->clear();
    pointsCleared();
}

// Remembers the last pressed column so that tsectionClicked can return to it when the header of
// the label column is pressed.
void experiment4004::tCurrentCellChanged(int, int currentColumn)
{
    recordColumn = currentColumn;
}

void experiment4004::tsectionClicked(int logicalIndex)
{
    // The label column never stays current through its header.
    if (logicalIndex == 0)
        recordTable->setCurrentCell(0, recordColumn);
    else
        recordColumn = logicalIndex;
}

void experiment4004::resetExperiment()
{
    // The run is stopped first, so no further samples land in the emptied graphs. stopClicked
    // returns early if no run is going, which is why clearEnabled is then set here as well;
    // without it clearSreenClicked could refuse.
    stopClicked();
    clearEnabled = true;
    clearSreenClicked();
}

namespace {

// The constant exists only so that its initialiser runs when the program is loaded and registers
// the factory under the number 4003's neighbour, 4004. The registration therefore has to work
// before main begins. Each call of the factory creates a new window without a parent.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(4004, [] { return new experiment4004; });
    return true;
}();

} // namespace
