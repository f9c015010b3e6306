#include "experiment4005.h"

#include "cartconduct.h"
#include "headerviewex.h"
#include "moviraexpmanagement.h"
#include "moviraitemdelegatex.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 4005;
constexpr int kRateCode = 5;
constexpr double kSampleSeconds = 0.05; // the window's time base per sample index
constexpr quint64 kPositionSensor = 117;
constexpr quint64 kSpeedSensor = 256;
constexpr int kCart1Graph = 0;
constexpr int kCart2Graph = 1;
constexpr int kPreviousCart1Graph = 2;
constexpr int kPreviousCart2Graph = 3;
// Rows of the result table; column 0 before the collision, 1 after it.
enum Row { Speed1, Speed2, Momentum1, Momentum2, MomentumTotal, Energy1, Energy2, EnergyTotal, kRows };
constexpr int kColumns = 2;
constexpr int kTakenRole = Qt::UserRole + 1; // on each row's first cell
constexpr int kNumberRole = Qt::UserRole;    // the number a cell shows
const QCPRange kVtKeys(0, 2);
const QCPRange kVtValues(0, 1);
const QCPRange kXtKeys(0, 20);
const QCPRange kXtValues(-10, 2);

[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4005; });
    return true;
}();

} // namespace

experiment4005::experiment4005(QWidget *parent)
    : experimentWidget(kId, parent),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      selectButton(cartNamed(cartToolButton(tr("选区"), QStringLiteral("zoon_enable")), "selectButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acquireButton")),
      calculateButton(
          cartNamed(cartToolButton(tr("计算"), QStringLiteral("calculaBtn_enable")), "calculateButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      vtButton(cartNamed(cartSwitchButton(QStringLiteral("v-t"), 18), "vtButton")),
      xtButton(cartNamed(cartSwitchButton(QStringLiteral("x-t"), 18), "xtButton")),
      vtPlot(cartNamed(new CustomPlotEx, "vtPlot")),
      xtPlot(cartNamed(new CustomPlotEx, "xtPlot")),
      plotStack(cartNamed(new QStackedWidget, "plotStack")),
      resultTable(cartNamed(new QTableWidget(kRows, kColumns), "resultTable")),
      run(this, {startButton, stopButton, clearButton, selectButton, acquireButton}, vtPlot)
{
    carts[0].caption = tr("小车1:");
    carts[1].caption = tr("小车2:");
    buildWindow();
    const std::pair<QToolButton *, void (experiment4005::*)()> wiring[] = {
        {startButton, &experiment4005::startClicked},
        {stopButton, &experiment4005::stopClicked},
        {selectButton, &experiment4005::selectionRectClicked},
        {acquireButton, &experiment4005::acqurieValueClicked},
        {calculateButton, &experiment4005::calculateClicked},
        {clearButton, &experiment4005::clearSreenClicked},
        {vtButton, &experiment4005::vtClicked},
        {xtButton, &experiment4005::xtClicked},
    };
    for (const auto &[button, slot] : wiring)
        connect(button, &QToolButton::clicked, this, slot);
    connect(this, &experiment4005::triggerStop, this, &experiment4005::stopClicked);
}

void experiment4005::buildWindow()
{
    const cartLiveBar bars[] = {
        makeCartLiveBar(tr("实时速度 小车1") + QStringLiteral(" v\u2081="), tr("m/s"), 3, {0, 10, 0, 10}),
        makeCartLiveBar(tr("实时速度 小车2") + QStringLiteral(" v\u2082="), tr("m/s"), 3, {0, 10, 0, 10}),
    };
    speed1Edit = cartNamed(bars[0].value, "speed1Edit");
    speed2Edit = cartNamed(bars[1].value, "speed2Edit");
    buildTable();

    const QString white = QStringLiteral("color:#ffffff;");
    auto massRow = [&](const QString &caption, QLineEdit *&edit, const char *name) {
        edit = cartNamed(cartInput(QStringLiteral("280"),
                                   new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$"))),
                                   15),
                         name);
        auto *row = new QHBoxLayout;
        row->setSpacing(5);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(cartLabel(caption, 12, Qt::AlignRight, white), 5);
        row->addWidget(edit, 2);
        row->addWidget(cartLabel(tr("g"), 12, Qt::AlignLeft, white), 1);
        return row;
    };
    auto *masses = new QVBoxLayout;
    masses->setSpacing(5);
    masses->setContentsMargins(0, 0, 0, 0);
    masses->addLayout(massRow(tr("小车1质量") + QStringLiteral(" m1:"), mass1Edit, "mass1Edit"));
    masses->addLayout(massRow(tr("小车2质量") + QStringLiteral(" m2:"), mass2Edit, "mass2Edit"));

    auto *left = new QVBoxLayout;
    left->setSpacing(3);
    left->setContentsMargins(0, 0, 0, 0);
    for (const cartLiveBar &bar : bars) {
        bar.caption->setWordWrap(true);
        left->addWidget(bar.panel, 1);
    }
    left->addWidget(resultTable, 7);
    left->addLayout(masses, 1);

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(15);
    content->setContentsMargins(10, 5, 10, 0);
    content->addLayout(left, 1);
    content->addWidget(buildPlots(), 2);

    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20);
    toolbar->addStretch(1);
    for (QToolButton *button : {startButton, stopButton, selectButton, acquireButton, calculateButton})
        toolbar->addWidget(button, 1);
    toolbar->addStretch(2);
    toolbar->addWidget(clearButton, 1);
    toolbar->addStretch(1);
}

QWidget *experiment4005::buildPlots()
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
        p.plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
        addCartGraph(p.plot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs, p.cart1);
        addCartGraph(p.plot, QColor(254, 216, 39), cartGraphStyle::LineAndDiscs, p.cart2);
        for (int previous = 0; previous < 2; ++previous)
            placeBeneath(p.plot, addCartGraph(p.plot, QColor(169, 169, 169), cartGraphStyle::LineAndDiscs));
        plotStack->addWidget(p.plot);
    }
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
        setCartIcon(c.indicator, QStringLiteral("carDisconnected"));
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

void experiment4005::buildTable()
{
    resultTable->setHorizontalHeaderLabels({tr("碰撞前"), tr("碰撞后")});
    auto *header = new movira::headerViewEx(Qt::Vertical, this);
    // Transparent, so that the total's orange shows beneath its label.
    for (QLabel **label : {&header->section5Label, &header->section6Label, &header->section7Label}) {
        *label = new QLabel(header);
        (*label)->setStyleSheet(QStringLiteral("QLabel{background-color:rgba(255,255,255,0);}"));
        (*label)->setAlignment(Qt::AlignCenter);
    }
    resultTable->setVerticalHeader(header);
    resultTable->setVerticalHeaderLabels({QStringLiteral("v\u2081(") + tr("m/s") + ')',
                                          QStringLiteral("v\u2082(") + tr("m/s") + ')', tr("p\u2081(N\u2219s)"),
                                          tr("p\u2082(N\u2219s)"), tr("p(N\u2219s)"), QString(), QStringLiteral(" "),
                                          QStringLiteral(" ")});
    const auto run = [](const QString &text, int pointSize) {
        return richText{QStringLiteral("white"), QStringLiteral("Microsoft YaHei"), pointSize, text};
    };
    const auto energy = [&](const QString &index) {
        return QList<richText>{run(QStringLiteral("E"), 13), run(index, 8), run(QStringLiteral("(J)"), 13)};
    };
    header->setSection5RichText(energy(tr("k-1")));
    header->setSection6RichText(energy(tr("k-2")));
    header->setSection7RichText(energy(tr("k")));
    header->setMinimumWidth(100);
    header->setDefaultAlignment(Qt::AlignCenter);
    for (QHeaderView *h : {resultTable->horizontalHeader(), resultTable->verticalHeader()})
        h->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    styleCartTable(resultTable);
    resultTable->setSelectionMode(QAbstractItemView::NoSelection);
    resultTable->setItemDelegate(new moviraItemDelegateX(1, resultTable));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::NoItemFlags);
            item->setForeground(Qt::black);
            if (row == MomentumTotal || row == EnergyTotal)
                item->setBackground(QColor(245, 192, 157));
            resultTable->setItem(row, column, item);
        }
    }
}

experiment4005::cart *experiment4005::cartOf(const QString &deviceMac)
{
    for (cart &c : carts)
        if (c.device && c.device->deviceMac == deviceMac)
            return &c;
    return nullptr;
}

void experiment4005::onDeviceConnect(QString deviceMac, QString name)
{
    if (cartOf(deviceMac))
        return;
    for (cart &c : carts) {
        if (c.device)
            continue;
        c.device = connectedDeviceInfo{deviceMac, name};
        c.indicator->setText(c.caption + name);
        setCartIcon(c.indicator, QStringLiteral("carConnected"));
        // Sensors the base learned before the logger had its cart.
        for (const auto &[key, sensor] : sensors())
            if (QString::fromStdString(sensor.deviceMac) == deviceMac)
                sensorCon(deviceMac, qulonglong(sensor.sensorID), sensor.channel, int(sensor.virtualChannel),
                          QString::fromStdString(sensor.varName), QString::fromStdString(sensor.unit));
        return;
    }
}

void experiment4005::onDeviceDisConnect(QString deviceMac, QString)
{
    if (cart *c = cartOf(deviceMac)) {
        c->device.reset();
        c->indicator->setText(QString());
        setCartIcon(c->indicator, QStringLiteral("carDisconnected"));
    }
}

void experiment4005::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    qCDebug(lcQuorExperiments) << "experiment4005:" << sID;
    cart *c = cartOf(deviceMac);
    if (!c)
        return;
    cartSensor *record = sID == kPositionSensor ? &c->position : sID == kSpeedSensor ? &c->speed : nullptr;
    if (!record || !record->keep(deviceMac, sID, channel, vChannel, vName, unit))
        return;
    // A sensor arriving while a run records leaves the run alone: neither
    // are its samples dropped nor is it stopped to zero the carts.
    if (run.collecting)
        return;
    run.idle = true;
    zeroCartSensors();
}

void experiment4005::sensorDis(QString vName)
{
    dropFirstOf({&carts[0].speed, &carts[0].position, &carts[1].speed, &carts[1].position}, vName);
}

void experiment4005::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    if (takeFirstShow())
        zeroCartSensors();
}

void experiment4005::zeroCartSensors()
{
    if (isHidden() || !carts[0].position || !carts[1].position)
        return;
    prepareCart(this, *cartSetupOf(kId), channelsOf({&carts[0].position, &carts[1].position}), nullptr);
}

void experiment4005::startClicked()
{
    if (refusedWithoutLogger() || !run.idle)
        return;
    const std::vector<int> channels = channelsOf({&carts[0].speed, &carts[1].speed});
    if (channels.empty())
        return;
    for (CustomPlotEx *plot : {vtPlot, xtPlot}) {
        keepAsPrevious(plot, kCart1Graph, kPreviousCart1Graph);
        keepAsPrevious(plot, kCart2Graph, kPreviousCart2Graph);
    }
    run.start(channels, kRateCode, [this] { plotUpdate(); }, [this] { continuousCollectShow(); });
    calculateEnabled = false;
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_enable"));
}

void experiment4005::stopClicked()
{
    if (!run.stop())
        return;
    vtSelectEnabled = true;
    if (plotStack->currentWidget() == xtPlot) {
        run.selectionAllowed = false;
        run.showSelection();
    }
}

void experiment4005::continuouslyCollectData(QString vName, double key, double value)
{
    if (run.idle)
        return;
    const double t = key * kSampleSeconds;
    if (carts[0].position.is(vName)) {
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

void experiment4005::singleData(QString vName, double value, int)
{
    const double hundredths = std::floor(value * 100) / 100;
    if (carts[0].speed.is(vName))
        speed1Edit->setText(cartNumber(hundredths, 2));
    else if (carts[1].speed.is(vName))
        speed2Edit->setText(cartNumber(hundredths, 2));
}

void experiment4005::continuousCollectShow()
{
    speed1Edit->setText(cartNumber(speed1, 2));
    speed2Edit->setText(cartNumber(speed2, 2));
}

void experiment4005::plotUpdate()
{
    vtPlot->replot(QCustomPlot::rpRefreshHint);
    xtPlot->replot(QCustomPlot::rpRefreshHint);
}

void experiment4005::vtClicked()
{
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

void experiment4005::xtClicked()
{
    // An open selection on the v-t plot stays open for the way back.
    vtSelectEnabled = run.selectionAllowed;
    run.selecting = run.selectionAllowed = false;
    run.showSelection();
    plotStack->setCurrentWidget(xtPlot);
    vtButton->setStyleSheet(cartSwitchStyle(false));
    xtButton->setStyleSheet(cartSwitchStyle(true));
}

void experiment4005::clearSreenClicked()
{
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    if (plotStack->currentWidget() == xtPlot)
        vtClicked();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            resultTable->item(row, column)->setText(QString());
            resultTable->item(row, column)->setData(kNumberRole, QVariant());
        }
        resultTable->item(row, 0)->setData(kTakenRole, false);
    }
    clearCartPlot(vtPlot, kVtKeys, kVtValues);
    clearCartPlot(xtPlot, kXtKeys, kXtValues);
    run.cleared();
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_enable"));
    speed1Edit->setText(cartNumber(0, 2));
    speed2Edit->setText(cartNumber(0, 2));
    mass1Edit->clear();
    mass2Edit->clear();
}

void experiment4005::resetExperiment()
{
    stopClicked();
    run.clearAllowed = true;
    clearSreenClicked();
    vtClicked();
}

void experiment4005::selectionRectClicked()
{
    run.toggleSelection();
}

void experiment4005::setCell(int row, int column, double value, int decimals)
{
    const double shown = experimentWidget::truncateDecimals(value, decimals);
    QTableWidgetItem *item = resultTable->item(row, column);
    item->setText(shownNumber(shown, decimals));
    item->setData(kNumberRole, shown);
}

std::optional<double> experiment4005::cellNumber(int row, int column) const
{
    const QVariant number = resultTable->item(row, column)->data(kNumberRole);
    if (!number.isValid())
        return std::nullopt;
    return number.toDouble();
}

void experiment4005::acqurieValueClicked()
{
    if (!run.selecting)
        return;
    const std::pair<int, Row> graphs[] = {{kCart1Graph, Speed1}, {kCart2Graph, Speed2}};
    for (const auto &[graph, row] : graphs) {
        const QMap<double, double> points = vtPlot->selectAreaData(graph);
        if (points.isEmpty())
            continue;
        setCell(row, 0, points.first(), 2);
        setCell(row, 1, points.last(), 2);
    }
    selectionRectClicked();
    calculateEnabled = true;
    setCartIcon(calculateButton, QStringLiteral("calculaBtn_normal"));
}

void experiment4005::calculateClicked()
{
    if (!calculateEnabled)
        return;
    if (mass1Edit->text().isEmpty())
        return cartInformation(this, tr("请正确输入小车1质量"));
    if (mass2Edit->text().isEmpty())
        return cartInformation(this, tr("请正确输入小车2质量"));
    const double masses[] = {mass1Edit->text().toDouble() / 1000, mass2Edit->text().toDouble() / 1000};
    // Per cart: its momenta and kinetic energies before and after, when
    // both its speeds were taken.
    struct sums
    {
        double momentum[kColumns];
        double energy[kColumns];
    };
    std::optional<sums> cartSums[2];
    for (int k = 0; k < 2; ++k) {
        const std::optional<double> before = cellNumber(Speed1 + k, 0);
        const std::optional<double> after = cellNumber(Speed1 + k, 1);
        if (!before || !after)
            continue;
        sums s{};
        const double speeds[] = {roundedToDecimals(*before, 2), roundedToDecimals(*after, 2)};
        for (int column = 0; column < kColumns; ++column) {
            s.momentum[column] = speeds[column] * masses[k];
            s.energy[column] = speeds[column] * speeds[column] * (masses[k] * 0.5);
            setCell(Momentum1 + k, column, s.momentum[column], 3);
            setCell(Energy1 + k, column, s.energy[column], 3);
        }
        cartSums[k] = s;
    }
    if (!cartSums[0] || !cartSums[1])
        return cartInformation(this, tr("请正确输入取值"));
    for (int column = 0; column < kColumns; ++column) {
        setCell(MomentumTotal, column, cartSums[0]->momentum[column] + cartSums[1]->momentum[column], 3);
        setCell(EnergyTotal, column, cartSums[0]->energy[column] + cartSums[1]->energy[column], 3);
    }
}
