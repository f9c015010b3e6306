/*
 * Receives the reports of two cart loggers, draws their samples into a v-t and an x-t plot and
 * turns a selected stretch of v-t into table values. Connections fill the slots in carts, and
 * sensorCon files each known sensor under its cart, so that samples can later be matched by
 * variable name. buildWindow has to come before samples and clicks, because it creates the graphs,
 * indicators and speed fields they use. During a run continuouslyCollectData stores points and
 * latest speeds, while callbacks given to run.start refresh the screen. The flags in run, with
 * vtSelectEnabled, decide which clicks take effect.
 */
#include "twocartexperiment.h"

#include "cartconduct.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "shell/base/logcategories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

constexpr int kRateCode = 5;
constexpr double kSampleSeconds = 0.05; // the windows' time base per sample index
constexpr quint64 kPositionSensor = 117;
constexpr quint64 kSpeedSensor = 256;
// These indices follow the order in which buildPlots adds the graphs, and both plots use the same
// order. The first two also serve as table rows in acqurieValueClicked, so renumbering them would
// move the values to other rows.
constexpr int kCart1Graph = 0;
constexpr int kCart2Graph = 1;
constexpr int kPreviousCart1Graph = 2;
constexpr int kPreviousCart2Graph = 3;
// The starting view of both plots; clearSreenClicked applies the same ranges again, so a cleared
// plot looks like a new one.
const QCPRange kVtKeys(0, 2);
const QCPRange kVtValues(0, 1);
const QCPRange kXtKeys(0, 20);
const QCPRange kXtValues(-10, 2);

} // namespace

// Members are initialised in the order of their declaration, not of this list. run takes pointers
// to five buttons and to vtPlot, so it must stay declared after them in the class.
twoCartExperiment::twoCartExperiment(int experimentID, QWidget *parent)
    : experimentWidget(experimentID, parent),
      calculateButton(
          cartNamed(cartToolButton(tr("计算"), QStringLiteral("calculaBtn_enable")), "calculateButton")),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      selectButton(cartNamed(cartToolButton(tr("选区"), QStringLiteral("zoon_enable")), "selectButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acquireButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      vtButton(cartNamed(cartSwitchButton(QStringLiteral("v-t"), 18), "vtButton")),
      xtButton(cartNamed(cartSwitchButton(QStringLiteral("x-t"), 18), "xtButton")),
      vtPlot(cartNamed(new CustomPlotEx, "vtPlot")),
      xtPlot(cartNamed(new CustomPlotEx, "xtPlot")),
      plotStack(cartNamed(new QStackedWidget, "plotStack")),
      m_id(experimentID),
      run(this, {startButton, stopButton, clearButton, selectButton, acquireButton}, vtPlot)
{
    // Set here because showConnection builds its texts from the captions, and buildPlots already
    // calls it for both carts.
    carts[0].caption = tr("小车1:");
    carts[1].caption = tr("小车2:");
    const std::pair<QToolButton *, void (twoCartExperiment::*)()> wiring[] = {
        {startButton, &twoCartExperiment::startClicked},
        {stopButton, &twoCartExperiment::stopClicked},
        {selectButton, &twoCartExperiment::selectionRectClicked},
        {acquireButton, &twoCartExperiment::acqurieValueClicked},
        {clearButton, &twoCartExperiment::clearSreenClicked},
        {vtButton, &twoCartExperiment::vtClicked},
        {xtButton, &twoCartExperiment::xtClicked},
    };
    for (const auto &[button, slot] : wiring)
        connect(button, &QToolButton::clicked, this, slot);
    // Emitting triggerStop ends a run exactly as the Stop button does; without a run stopClicked
    // returns early.
    connect(this, &twoCartExperiment::triggerStop, this, &twoCartExperiment::stopClicked);
}

void twoCartExperiment::buildWindow(QTableWidget *table, int speedDecimals, int tableStretch, QLayout *inputs,
                                    int inputsStretch, Qt::Alignment legend)
{
    // Kept for acqurieValueClicked, which writes to the table long after this call, so the table
    // must live as long as the window. The layout makes it a child of contentWidget.
    m_table = table;
    m_speedDecimals = speedDecimals;
    const cartLiveBar bars[] = {
        makeCartLiveBar(tr("实时速度 小车1") + QStringLiteral(" v\u2081="), tr("m/s"), 3, {0, 10, 0, 10}),
        makeCartLiveBar(tr("实时速度 小车2") + QStringLiteral(" v\u2082="), tr("m/s"), 3, {0, 10, 0, 10}),
    };
    speed1Edit = cartNamed(bars[0].value, "speed1Edit");
    speed2Edit = cartNamed(bars[1].value, "speed2Edit");
    auto *left = new QVBoxLayout;
    left->setSpacing(3);
    left->setContentsMargins(0, 0, 0, 0);
    for (const cartLiveBar &bar : bars) {
        bar.caption->setWordWrap(true);
        left->addWidget(bar.panel, 1);
    }
    left->addWidget(table, tableStretch);
    auto *inputsBox = new QVBoxLayout;
    inputsBox->addLayout(inputs);
    left->addLayout(inputsBox, inputsStretch);

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(15);
    content->setContentsMargins(10, 5, 10, 0);
    content->addLayout(left, 1);
    content->addWidget(buildPlots(legend), 2);

    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20);
    toolbar->addStretch(1);
    for (QToolButton *button : {startButton, stopButton, selectButton, acquireButton, calculateButton})
        toolbar->addWidget(button, 1);
    toolbar->addStretch(2);
    toolbar->addWidget(clearButton, 1);
    toolbar->addStretch(1);
}

QWidget *twoCartExperiment::buildPlots(Qt::Alignment legend)
{
    const struct
    {
        CustomPlotEx *plot;
        QString valueLabel;
        QCPRange keys;
        QCPRange values;
        QString cart1;
        QString cart2;
    } plots[] = {
        {vtPlot, tr("v(m/s)"), kVtKeys, kVtValues, tr("实时速度 小车1"), tr("实时速度 小车2")},
        {xtPlot, tr("x(m)"), kXtKeys, kXtValues, tr("实时位移 小车1"), tr("实时位移 小车2")},
    };
    for (const auto &p : plots) {
        styleCartPlot(p.plot, tr("t(s)"), p.valueLabel, p.keys, p.values);
        p.plot->legend->setVisible(true);
        // Inset element 0 is the legend, which QCustomPlot itself places in the axis rectangle.
        p.plot->axisRect()->insetLayout()->setInsetAlignment(0, legend);
        addCartGraph(p.plot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs, p.cart1);
        addCartGraph(p.plot, kCartYellow, cartGraphStyle::LineAndDiscs, p.cart2);
        // The grey graphs are added last to get indices 2 and 3. Later graphs would be painted
        // over earlier ones, hence placeBeneath.
        for (int previous = 0; previous < 2; ++previous)
            placeBeneath(p.plot, addCartGraph(p.plot, QColor(169, 169, 169), cartGraphStyle::LineAndDiscs));
        plotStack->addWidget(p.plot);
    }
    // vtPlot was added to the stack first and is therefore the page in front; the highlighted
    // switch has to agree with it.
    vtButton->setStyleSheet(cartSwitchStyle(true));

    auto *indicators = new QVBoxLayout;
    for (cart &c : carts) {
        c.indicator = new QToolButton;
        c.indicator->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        c.indicator->setIconSize(QSize(30, 30));
        c.indicator->setProperty("InitIconSize", QSize(30, 30));
        setCartFont(c.indicator, 11);
        c.indicator->setStyleSheet(
            QStringLiteral("QToolButton{border:none;color:#ffffff;background-color:transparent;}"));
        showConnection(c);
        indicators->addWidget(c.indicator, 1);
    }
    cartNamed(carts[0].indicator, "cart1Button");
    cartNamed(carts[1].indicator, "cart2Button");

    auto *pages = new QHBoxLayout;
    pages->setSpacing(5);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(vtButton, 1);
    pages->addWidget(xtButton, 1);
    auto *pageColumn = new QVBoxLayout;
    pageColumn->addStretch(1);
    pageColumn->addLayout(pages, 1);
    auto *head = new QHBoxLayout;
    head->setSpacing(0);
    head->setContentsMargins(0, 0, 0, 0);
    head->addLayout(pageColumn, 2);
    head->addStretch(3);
    head->addLayout(indicators, 2);

    auto *right = new QWidget;
    auto *column = new QVBoxLayout(right);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 10);
    column->addLayout(head, 2);
    column->addWidget(plotStack, 20);
    return right;
}

// An empty slot matches no address, not even an empty one, because the device is tested first. The
// pointer leads into carts, so changes through it are kept.
twoCartExperiment::cart *twoCartExperiment::cartOf(const QString &deviceMac)
{
    for (cart &c : carts)
        if (c.device && c.device->deviceMac == deviceMac)
            return &c;
    return nullptr;
}

// A logger already in a slot is ignored, and so is a third one while both slots are taken. A new
// logger gets the first free slot: if cart 1 drops out while cart 2 stays, the next to connect
// becomes cart 1.
void twoCartExperiment::onDeviceConnect(QString deviceMac, QString name)
{
    if (cartOf(deviceMac))
        return;
    for (cart &c : carts) {
        if (c.device)
            continue;
        // The slot must be filled before the sensors are replayed below, since sensorCon finds the
        // cart through cartOf and would discard them otherwise.
        c.device = connectedDeviceInfo{deviceMac, name};
        showConnection(c);
        // Sensors the base learned before the logger had its cart.
        for (const auto &[key, sensor] : sensors())
            if (QString::fromStdString(sensor.deviceMac) == deviceMac)
                sensorCon(deviceMac, qulonglong(sensor.sensorID), sensor.channel, int(sensor.virtualChannel),
                          QString::fromStdString(sensor.varName), QString::fromStdString(sensor.unit));
        return;
    }
}

// Frees only the slot, so that another logger can take it. The sensor records are removed
// separately, by variable name, in sensorDis.
void twoCartExperiment::onDeviceDisConnect(QString deviceMac, QString)
{
    if (cart *c = cartOf(deviceMac)) {
        c->device.reset();
        showConnection(*c);
    }
}

void twoCartExperiment::showConnection(cart &c)
{
    const QString shown = c.device ? c.caption + c.device->name : QString();
    c.indicator->setText(shown);
    // The visible text is empty without a logger, so the accessible name falls back on the caption
    // and still tells which cart is missing.
    c.indicator->setAccessibleName(c.device ? tr("%1，已连接").arg(shown) : tr("%1未连接").arg(c.caption));
    setCartIcon(c.indicator, c.device ? QStringLiteral("carConnected") : QStringLiteral("carDisconnected"));
}

void twoCartExperiment::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                                  QString unit)
{
    qCDebug(lcQuorExperiments) << "experiment" << m_id << "sensorCon:" << sID;
    cart *c = cartOf(deviceMac);
    if (!c)
        return;
    // Only these two sensor numbers have a record; anything else the logger reports ends here, as
    // does a sensor that keep turns down.
    cartSensor *record = sID == kPositionSensor ? &c->position : sID == kSpeedSensor ? &c->speed : nullptr;
    if (!record || !record->keep(deviceMac, sID, channel, vChannel, vName, unit))
        return;
    // A sensor arriving while a run records leaves the run alone: neither
    // are its samples dropped nor is it stopped to zero the carts.
    if (run.collecting)
        return;
    // Idle makes continuouslyCollectData drop samples and lets startClicked pass.
    run.idle = true;
    zeroCartSensors();
}

void twoCartExperiment::sensorDis(QString vName)
{
    dropFirstOf({&carts[0].speed, &carts[0].position, &carts[1].speed, &carts[1].position}, vName);
}

// Sensors that arrived while the window was hidden were passed over by zeroCartSensors, so the
// first show makes up for it.
void twoCartExperiment::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    if (takeFirstShow())
        zeroCartSensors();
}

// Does nothing until both carts have a position sensor, so the first of the two to arrive has no
// effect and the second prepares both together. The experiment's number must have an entry in
// cartSetupOf, whose result is dereferenced.
void twoCartExperiment::zeroCartSensors()
{
    if (isHidden() || !carts[0].position || !carts[1].position)
        return;
    prepareCart(this, *cartSetupOf(m_id), channelsOf({&carts[0].position, &carts[1].position}), nullptr);
}

void twoCartExperiment::startClicked()
{
    if (refusedWithoutLogger() || !run.idle)
        return;
    // At least one cart's speed sensor is needed. The grey graphs are checked because their run is
    // the one about to be overwritten, and only once there is a channel to record.
    const std::vector<int> channels = channelsOf({&carts[0].speed, &carts[1].speed});
    if (channels.empty()
        || !droppedRunMayGo({vtPlot->graph(kPreviousCart1Graph), vtPlot->graph(kPreviousCart2Graph),
                             xtPlot->graph(kPreviousCart1Graph), xtPlot->graph(kPreviousCart2Graph)}))
        return;
    // Must precede run.start, so that the new samples meet graphs whose old points have already
    // been handed on. When the third run starts, the second turns grey and the first is gone.
    for (CustomPlotEx *plot : {vtPlot, xtPlot}) {
        keepAsPrevious(plot, kCart1Graph, kPreviousCart1Graph);
        keepAsPrevious(plot, kCart2Graph, kPreviousCart2Graph);
    }
    // The callbacks capture this, which holds because run is a member and does not outlive the
    // window.
    run.start(channels, kRateCode, [this] { plotUpdate(); }, [this] { continuousCollectShow(); });
    // A new run asks for newly taken values before calculating. Mind the icon names: the "_enable"
    // picture goes with calculateEnabled false, "_normal" with true.
    calculateEnabled = false;
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_enable"));
}

void twoCartExperiment::stopClicked()
{
    if (!run.stop())
        return;
    vtSelectEnabled = true;
    // Stretches are selected on the v-t plot only, so selection stays off while x-t is in front.
    // vtSelectEnabled holds the permission until vtClicked hands it back.
    if (plotStack->currentWidget() == xtPlot) {
        run.selectionAllowed = false;
        run.showSelection();
    }
}

// Files one sample of a run by its variable name; names that belong to neither cart are ignored.
// Only the speeds are also remembered, for continuousCollectShow.
void twoCartExperiment::continuouslyCollectData(QString vName, double key, double value)
{
    if (run.idle)
        return;
    // The key is a sample index: 40 becomes 40 * 0.05 = 2 s, the right end of the starting v-t
    // range.
    const double t = key * kSampleSeconds;
    if (carts[0].position.is(vName)) {
        // A reading of -0.3 from cart 1 is drawn as 0.3, which puts both carts in one common
        // direction.
        addRunPoint(xtPlot, kCart1Graph, t, -value);
    } else if (carts[0].speed.is(vName)) {
        addRunPoint(vtPlot, kCart1Graph, t, -value);
        speed1 = -value;
    } else if (carts[1].position.is(vName)) {
        addRunPoint(xtPlot, kCart2Graph, t, value);
    } else if (carts[1].speed.is(vName)) {
        addRunPoint(vtPlot, kCart2Graph, t, value);
        speed2 = value;
    }
}

// Writes a single reading straight to the live field, leaving the plots and the remembered speeds
// alone.
void twoCartExperiment::singleData(QString vName, double value, int)
{
    const double hundredths = floorDecimals(value, 2);
    if (carts[0].speed.is(vName))
        speed1Edit->setText(cartNumber(hundredths, 2));
    else if (carts[1].speed.is(vName))
        speed2Edit->setText(cartNumber(hundredths, 2));
}

void twoCartExperiment::continuousCollectShow()
{
    speed1Edit->setText(cartNumber(speed1, 2));
    speed2Edit->setText(cartNumber(speed2, 2));
}

void twoCartExperiment::plotUpdate()
{
    // Both plots are redrawn whichever page is in front, so switching pages shows the current
    // points at once.
    vtPlot->replot(QCustomPlot::rpRefreshHint);
    xtPlot->replot(QCustomPlot::rpRefreshHint);
}

void twoCartExperiment::vtClicked()
{
    // An area left open when the user went to x-t resumes as an active selection. Otherwise the
    // permission saved in vtSelectEnabled applies.
    if (vtPlot->isSelectAreaOpen()) {
        run.selecting = run.selectionAllowed = true;
    } else {
        run.selecting = false;
        run.selectionAllowed = vtSelectEnabled;
    }
    run.showSelection();
    plotStack->setCurrentWidget(vtPlot);
    vtButton->setStyleSheet(cartSwitchStyle(true));
    xtButton->setStyleSheet(cartSwitchStyle(false));
}

void twoCartExperiment::xtClicked()
{
    // An open selection on the v-t plot stays open for the way back.
    vtSelectEnabled = run.selectionAllowed;
    // Clears the flag that the line above has just saved; in the opposite order vtClicked would
    // find the permission lost.
    run.selecting = run.selectionAllowed = false;
    run.showSelection();
    plotStack->setCurrentWidget(xtPlot);
    vtButton->setStyleSheet(cartSwitchStyle(false));
    xtButton->setStyleSheet(cartSwitchStyle(true));
}

void twoCartExperiment::clearSreenClicked()
{
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    // Goes back to v-t before run.cleared, because vtClicked writes the selection flags and would
    // otherwise overwrite what run.cleared leaves in them.
    if (plotStack->currentWidget() == xtPlot)
        vtClicked();
    clearValues();
    clearCartPlot(vtPlot, kVtKeys, kVtValues);
    clearCartPlot(xtPlot, kXtKeys, kXtValues);
    run.cleared();
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_enable"));
    speed1Edit->setText(cartNumber(0, 2));
    speed2Edit->setText(cartNumber(0, 2));
    pointsCleared();
}

// Stops first so that no run is recording, then lifts the clearAllowed guard. The confirmation
// still applies: if it is refused, the data stay and only the v-t page is brought forward.
void twoCartExperiment::resetExperiment()
{
    stopClicked();
    run.clearAllowed = true;
    clearSreenClicked();
    vtClicked();
}

void twoCartExperiment::selectionRectClicked()
{
    run.toggleSelection();
}

void twoCartExperiment::acqurieValueClicked()
{
    if (!run.selecting)
        return;
    // Graph k is cart k + 1, whose speeds are row k; a cart without points
    // in the stretch keeps its row.
    for (int graph : {kCart1Graph, kCart2Graph}) {
        const QMap<double, double> points = vtPlot->selectAreaData(graph);
        if (points.isEmpty())
            continue;
        // The map is sorted by time, so first and last are the ends of the stretch: speeds 0.42,
        // 0.40 and 0.38 in that order put 0.42 in column 0 and 0.38 in column 1.
        setCartCell(m_table, graph, 0, points.first(), m_speedDecimals);
        setCartCell(m_table, graph, 1, points.last(), m_speedDecimals);
    }
    // selecting is true at this point, so the toggle closes the selection; the points had to be
    // read before that.
    selectionRectClicked();
    calculateEnabled = true;
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_normal"));
}
