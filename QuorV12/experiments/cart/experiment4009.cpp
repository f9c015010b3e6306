/*
 * Records a cart's oscillation as displacement over time and relates the square of a typed source
 * frequency to 1/m. Samples go from continuouslyCollectData into the x-t plot; acqurieValueClicked
 * passes a selected stretch to analyseWaves and writes the result, with the typed frequency and
 * mass, into one of three table columns. The points of the second plot are rebuilt from those
 * cells, so the table is the source and the plot follows it. fmClicked and xtClicked switch
 * between the plots and park or restore the selection flags in run, because selecting works on the
 * x-t plot.
 */
#include "experiment4009.h"

#include "cartconduct.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"

#include "charts/customplotex.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kId = 4009;
constexpr int kRateCode = 4;
// Sample index times this gives seconds: index 50 is drawn at 1 s.
constexpr double kSampleSeconds = 0.02;
constexpr double kAmplitudeFactor = 1.045;
constexpr int kWindow = 5; // samples around a crest or trough
// Graph numbers follow the order of the addCartGraph calls in buildWindow. The first two belong to
// xtPlot, kPointGraph to fmPlot, whose graph 1 is the line style graph for the fit.
constexpr int kRunGraph = 0;
constexpr int kPreviousGraph = 1;
constexpr int kPointGraph = 0;
// Page numbers follow the order in which buildWindow adds the plots to plotStack.
constexpr int kXtPage = 0;
constexpr int kFrequencyPage = 1;
// Rows in the order of the vertical header labels set in buildTable; a change in one needs the
// same change in the other.
enum Row { Waves, Amplitude, Frequency, Period, SourceFrequency, Mass };
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 1);

[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment4009; });
    return true;
}();

// 1 / m with m rounded to the hundredths the table shows, in 1/kg.
double inverseMass(double kilograms)
{
    // Adding and removing a point both start from the mass cell's text, so both get the identical
    // double, which matters because the removal looks for an exact key. 0.28 kg gives 3.571. A
    // mass that rounds to 0 would divide by zero; acqurieValueClicked refuses it beforehand.
    return 1 / (std::round(kilograms * 100) / 100);
}

} // namespace

// Finds the turning points of the curve and derives the rest from them: the height between
// neighbours gives the amplitude, the time from the first to the last gives the period. The map is
// keyed by time in seconds, so QMap hands the samples over in time order.
waveAnalysis analyseWaves(const QMap<double, double> &positions)
{
    const QList<double> t = positions.keys();
    const QList<double> x = positions.values();
    QMap<double, double> extremes;
    for (qsizetype i = 0; i + kWindow < x.size(); ++i) {
        const double *w = x.constData() + i;
        // A crest needs two rising steps and then two falling ones, as in 0.10, 0.12, 0.13, 0.11,
        // 0.09, where 0.13 is kept with its time. The comparisons are strict, so a flat top with
        // two equal samples is not counted; a trough is the mirror image.
        const bool crest = w[0] < w[1] && w[1] < w[2] && w[2] > w[3] && w[3] > w[4];
        const bool trough = w[0] > w[1] && w[1] > w[2] && w[2] < w[3] && w[3] < w[4];
        if (crest || trough)
            extremes.insert(t[i + 2], w[2]);
    }
    // One wave is a pair of turning points, so an odd last one is left out: 5 extremes give n = 4
    // and 2 waves.
    const qsizetype n = extremes.size() - extremes.size() % 2;
    waveAnalysis result;
    result.waves = int(n / 2);
    // With n = 0 the index n - 1 below would be -1, so the result goes back with just its wave
    // count set.
    if (n < 2)
        return result;
    const QList<double> times = extremes.keys();
    const QList<double> heights = extremes.values();
    double swing = 0;
    // Heights of 0.13, 0.05, 0.13 and 0.05 give three half differences of 0.04, in sum 0.12. Their
    // mean of 0.04 times 1.045 yields 0.0418. Working with differences makes the result
    // independent of where x has its zero.
    for (qsizetype j = 0; j + 1 < n; ++j)
        swing += std::abs(heights[j + 1] - heights[j]) / 2;
    // Neighbouring turning points lie half a period apart, and n points span n - 1 such halves.
    // Times of 0.2, 0.4, 0.6 and 0.8 s give 2 * 0.6 / 3 = 0.4 s, a frequency of 2.5 Hz.
    result.period = 2 * (times[n - 1] - times[0]) / double(n - 1);
    result.amplitude = swing / double(n - 1) * kAmplitudeFactor;
    result.frequency = result.period != 0 ? 1 / result.period : 0;
    return result;
}

// run is bound to xtPlot alone, so its selection concerns the x-t curve and not fmPlot. The data
// sets start at column 0, since the captions sit in the vertical header. As members are
// initialised in declaration order, the widgets handed to run and dataSets must be declared before
// them.
experiment4009::experiment4009(QWidget *parent)
    : experimentWidget(kId, parent),
      startButton(cartNamed(cartToolButton(tr("开始"), QStringLiteral("start_normal")), "startButton")),
      stopButton(cartNamed(cartToolButton(tr("停止"), QStringLiteral("stop_enable")), "stopButton")),
      selectAreaButton(cartNamed(cartToolButton(tr("选区"), QStringLiteral("zoon_enable")), "selectAreaButton")),
      acquireButton(
          cartNamed(cartToolButton(tr("取值"), QStringLiteral("SaveToTable_disabled")), "acquireButton")),
      linearFitButton(
          cartNamed(cartToolButton(tr("一次拟合"), QStringLiteral("linearFit_enable")), "linearFitButton")),
      deleteButton(cartNamed(cartToolButton(tr("删除"), QStringLiteral("delete_normal")), "deleteButton")),
      clearButton(cartNamed(cartToolButton(tr("清屏"), QStringLiteral("clearBtn_normal")), "clearButton")),
      xtButton(cartNamed(cartSwitchButton(QStringLiteral("x-t"), 18), "xtButton")),
      fmButton(cartNamed(cartSwitchButton(QStringLiteral("f'\u00B2-1/m"), 18), "fmButton")),
      xtPlot(cartNamed(new CustomPlotEx, "xtPlot")),
      fmPlot(cartNamed(new CustomPlotEx, "fmPlot")),
      dataTable(cartNamed(new QTableWidget(6, 3), "dataTable")),
      run(this, {startButton, stopButton, clearButton, selectAreaButton, acquireButton}, xtPlot),
      dataSets(dataTable, Qt::Horizontal, 0, 3)
{
    buildWindow();
    connect(startButton, &QToolButton::clicked, this, &experiment4009::startClicked);
    connect(stopButton, &QToolButton::clicked, this, &experiment4009::stopClicked);
    connect(selectAreaButton, &QToolButton::clicked, this, &experiment4009::selectionRectClicked);
    connect(acquireButton, &QToolButton::clicked, this, &experiment4009::acqurieValueClicked);
    connect(linearFitButton, &QToolButton::clicked, this, &experiment4009::oneFitClicked);
    connect(deleteButton, &QToolButton::clicked, this, &experiment4009::deleteClicked);
    connect(clearButton, &QToolButton::clicked, this, &experiment4009::clearSreenClicked);
    connect(xtButton, &QToolButton::clicked, this, &experiment4009::xtClicked);
    connect(fmButton, &QToolButton::clicked, this, &experiment4009::fmClicked);
    connect(this, &experiment4009::triggerStop, this, &experiment4009::stopClicked);
}

void experiment4009::buildWindow()
{
    const cartLiveBar live = makeCartLiveBar(tr("振幅") + QStringLiteral(" x="), tr("m"), 3, {0, 20, 0, 20});
    amplitudeValueEdit = cartNamed(live.value, "amplitudeValueEdit");
    buildTable();

    const QString white = QStringLiteral("color:#ffffff;");
    massEdit = cartNamed(
        cartInput(QStringLiteral("280"), 10),
        "massEdit");
    sourceFrequencyEdit = cartNamed(cartInput(QStringLiteral("20"), 10), "sourceFrequencyEdit");
    // Builds one caption, field and unit line; the mass and the source frequency share it so that
    // their columns line up with the same 5:3:1 stretch.
    const auto inputRow = [&](const QString &caption, QLineEdit *field, const QString &unit) {
        auto *row = new QHBoxLayout;
        row->setSpacing(5);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(cartLabel(caption, 12, Qt::AlignRight, white), 5);
        row->addWidget(field, 3);
        row->addWidget(cartLabel(unit, 12, Qt::AlignLeft, white), 1);
        return row;
    };
    auto *tableAndInputs = new QVBoxLayout;
    tableAndInputs->setSpacing(15);
    tableAndInputs->addWidget(dataTable, 9);
    tableAndInputs->addLayout(inputRow(tr("小车质量"), massEdit, tr("g")), 1);
    tableAndInputs->addLayout(inputRow(tr("振源频率"), sourceFrequencyEdit, tr("Hz")), 1);
    auto *left = new QVBoxLayout;
    left->setSpacing(25);
    left->setContentsMargins(0, 30, 0, 0);
    left->addWidget(live.panel, 1);
    left->addLayout(tableAndInputs, 12);

    styleCartPlot(xtPlot, tr("t(s)"), tr("x(m)"), kStartKeys, kStartValues);
    addCartGraph(xtPlot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs);
    placeBeneath(xtPlot, addCartGraph(xtPlot, QColor(169, 169, 169), cartGraphStyle::LineAndDiscs));
    styleCartPlot(fmPlot, tr("1/m(1/kg)"), QStringLiteral("f'\u00B2") + tr("(Hz\u00B2)"), kStartKeys, kStartValues);
    // Measured points are discs without a connecting line; the line comes from the second graph,
    // so points and fit can change independently.
    addCartGraph(fmPlot, QColor(255, 0, 0), cartGraphStyle::Discs);
    addCartGraph(fmPlot, QColor(255, 0, 0), cartGraphStyle::Line);
    for (CustomPlotEx *plot : {xtPlot, fmPlot}) {
        plot->legend->setVisible(false);
        plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    }
    plotStack = cartNamed(new QStackedWidget, "plotStack");
    plotStack->addWidget(xtPlot);
    plotStack->addWidget(fmPlot);
    // QStackedWidget starts on the first page added, so the x-t switch is drawn as selected to
    // match.
    xtButton->setStyleSheet(cartSwitchStyle(true));
    auto *switches = new QHBoxLayout;
    switches->setSpacing(8);
    switches->addWidget(xtButton, 1);
    switches->addWidget(fmButton, 1);
    switches->addStretch(12);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(switches, 1);
    right->addWidget(plotStack, 20);

    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(20);
    content->setContentsMargins(10, 15, 15, 15);
    content->addLayout(left, 1);
    content->addLayout(right, 2);

    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 20);
    toolbar->addStretch(1);
    for (QToolButton *button : {startButton, stopButton, selectAreaButton, acquireButton, linearFitButton,
                                deleteButton})
        toolbar->addWidget(button);
    toolbar->addStretch(2);
    toolbar->addWidget(clearButton);
}

void experiment4009::buildTable()
{
    dataTable->setHorizontalHeaderLabels({tr("第一组"), tr("第二组"), tr("第三组")});
    dataTable->setVerticalHeaderLabels({tr("波形数量"), tr("振幅x(m)"), tr("频率f(Hz)"), tr("周期T(s)"),
                                        tr("振源频率f'") + QStringLiteral("\u00B2") + tr("(Hz)"),
                                        tr("小车质量(kg)")});
    styleCartTable(dataTable);
    dataTable->verticalHeader()->setMinimumWidth(80);
    dataTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    dataTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    dataTable->setCurrentCell(0, 0);
    // The corner button can be absent, hence the test. this is passed along because eventFilter
    // below takes part in painting the button.
    if (QAbstractButton *corner = cartCornerButton(dataTable, tr("数据序号"), this)) {
        setCartFont(corner, 13);
        corner->setStyleSheet(QStringLiteral("color: white;"));
        corner->setMinimumSize(dataTable->verticalHeader()->minimumWidth(),
                               dataTable->horizontalHeader()->minimumHeight());
    }
}

bool experiment4009::eventFilter(QObject *watched, QEvent *event)
{
    // A true result ends the event here; whatever paintCornerButton does not take goes on to the
    // base class.
    return paintCornerButton(dataTable, watched, event) || experimentWidget::eventFilter(watched, event);
}

void experiment4009::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    // Just a sensor with this sID that xSensor also accepts gets further; for others run.idle and
    // the cart's setup stay as they are.
    if (sID != 117 || !xSensor.keep(deviceMac, sID, channel, vChannel, vName, unit))
        return;
    run.idle = true;
    initExperimentParameter();
}

void experiment4009::sensorDis(QString vName)
{
    xSensor.drop(vName);
}

void experiment4009::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    // A sensor that arrived while the window was hidden got no setup, as initExperimentParameter
    // returns early then; the first show catches up on it.
    if (takeFirstShow())
        initExperimentParameter();
}

void experiment4009::initExperimentParameter()
{
    if (isHidden() || !xSensor)
        return;
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor}), nullptr);
}

void experiment4009::singleData(QString vName, double value, int)
{
    // The live field is held within -3 to 3 m, so 3.4 is shown as 3.00. The curve gets its values
    // elsewhere and is not limited by this.
    if (xSensor.is(vName))
        amplitudeValueEdit->setText(cartNumber(std::clamp(floorDecimals(value, 2), -3.0, 3.0), 2));
}

void experiment4009::continuouslyCollectData(QString vName, double key, double value)
{
    // Readings outside a run are dropped. This handler sets no last index, so drawing goes on for
    // as long as run is not idle.
    if (run.idle || !xSensor.is(vName))
        return;
    addRunPoint(xtPlot, kRunGraph, key * kSampleSeconds, value);
    lastDisplacement = value;
}

void experiment4009::startClicked()
{
    if (refusedWithoutLogger() || !run.idle || !droppedRunMayGo({xtPlot->graph(kPreviousGraph)}))
        return;
    // The finished curve is handed to the grey graph before the run starts, so the new samples do
    // not continue it.
    keepAsPrevious(xtPlot, kRunGraph, kPreviousGraph);
    run.start(channelsOf({&xSensor}), kRateCode, [this] { plotUpdate(); }, [this] { continuousCollectShow(); });
}

void experiment4009::stopClicked()
{
    run.stop();
}

void experiment4009::plotUpdate()
{
    xtPlot->replot(QCustomPlot::rpRefreshHint);
}

void experiment4009::continuousCollectShow()
{
    // Shows the newest sample of the run, which continuouslyCollectData stores without touching
    // the field itself.
    amplitudeValueEdit->setText(cartNumber(lastDisplacement, 2));
}

void experiment4009::selectionRectClicked()
{
    run.toggleSelection();
}

void experiment4009::acqurieValueClicked()
{
    if (!run.selecting)
        return;
    // A mass below 5 g shows as 0.00 kg, which has no 1/m.
    const std::optional<double> typedSource = typedNumberOrNone(sourceFrequencyEdit->text());
    const std::optional<double> grams = cartMass(massEdit);
    const double kilograms = grams.value_or(0) / 1000.0;
    if (!grams || !typedSource || *typedSource <= 0 || std::round(kilograms * 100) == 0)
        return cartInformation(this, tr("请输入小车质量和振源频率"));
    const double source = *typedSource;
    const QMap<double, double> selected = xtPlot->selectAreaData(kRunGraph);
    // Fewer than five samples cannot hold one crest or trough pattern. Like the refusal above,
    // this leaves before a data set is taken and with the selection still open.
    if (selected.size() < kWindow)
        return cartInformation(this, tr("请正确选区"));
    const waveAnalysis waves = analyseWaves(selected);
    const int set = dataSets.take();
    dataSets.setText(set, Waves, typedNumberText(double(waves.waves)));
    dataSets.setText(set, Amplitude, cartNumber(waves.amplitude, 2));
    // Without a frequency the cell is emptied, so no group mixes two runs.
    dataSets.setText(set, Frequency, waves.frequency != 0 ? cartNumber(waves.frequency, 2) : QString());
    dataSets.setText(set, Period, cartNumber(waves.period, 2));
    dataSets.setText(set, SourceFrequency, cartNumber(source, 2));
    dataSets.setText(set, Mass, cartNumber(kilograms, 2));
    // Selecting was on at the top, so this toggle ends it.
    selectionRectClicked();
    // Has to follow the setText calls, because the points are read back from the cells.
    rebuildFrequencyPoints();
}

void experiment4009::rebuildFrequencyPoints()
{
    // Starting from an empty graph keeps a group whose cells were overwritten from appearing
    // twice.
    fmPlot->graph(kPointGraph)->data()->clear();
    for (int set = 0; set < dataSets.count(); ++set) {
        const std::optional<double> source = typedNumberOrNone(dataSets.text(set, SourceFrequency));
        const std::optional<double> kilograms = typedNumberOrNone(dataSets.text(set, Mass));
        // A group without a readable frequency or mass gets no point.
        if (source && kilograms) {
            // The point uses the frequency as the table shows it: 20.00 Hz is plotted at 400 Hz².
            const double rounded = std::round(*source * 100) / 100;
            fmPlot->graph(kPointGraph)->addData(inverseMass(*kilograms), rounded * rounded);
        }
    }
    if (plotStack->currentIndex() == kFrequencyPage)
        fmPlot->replot();
}

void experiment4009::oneFitClicked()
{
    // A failed fit leaves the picture as it is, so there is nothing to redraw.
    if (fitStraightLine(this, fmPlot, 2) != cartFit::Failed)
        fmPlot->replot();
}

void experiment4009::deleteClicked()
{
    const int set = dataSets.currentSet();
    if (set < 0)
        return;
    // One point of the group's key (two groups of one mass have two).
    fmPlot->graph(kPointGraph)->data()->remove(inverseMass(typedNumber(dataSets.text(set, Mass))));
    fmPlot->replot();
    // Comes after the point's removal, which still needed the mass cell of this group.
    dataSets.release(set);
    // More than one point in graph 1 means a line is drawn, which no longer fits the remaining
    // points; without a line none is added.
    if (fmPlot->graph(1)->dataCount() > 1)
        oneFitClicked();
}

void experiment4009::showPage(int page)
{
    xtButton->setStyleSheet(cartSwitchStyle(page == kXtPage));
    fmButton->setStyleSheet(cartSwitchStyle(page == kFrequencyPage));
    plotStack->setCurrentIndex(page);
}

void experiment4009::fmClicked()
{
    // Saved before the flag is cleared below, so that xtClicked can give it back on return.
    savedSelectionAllowed = run.selectionAllowed;
    run.selecting = false;
    run.selectionAllowed = false;
    run.showSelection();
    showPage(kFrequencyPage);
    fmPlot->fitValueRange(kPointGraph, 0.2);
    // One point fixes no line, so the icon changes once two are there.
    setCartIcon(linearFitButton, fmPlot->graph(kPointGraph)->dataCount() >= 2 ? QStringLiteral("linearFit_normal")
                                                                               : QStringLiteral("linearFit_enable"));
}

void experiment4009::xtClicked()
{
    // The plot itself knows whether its selection was left open, so that state is taken up again
    // instead of being stored. An open selection also implies that selecting is allowed.
    const bool open = xtPlot->isSelectAreaOpen();
    run.selecting = open;
    run.selectionAllowed = open || savedSelectionAllowed;
    run.showSelection();
    showPage(kXtPage);
    setCartIcon(linearFitButton, QStringLiteral("linearFit_enable"));
}

void experiment4009::clearSreenClicked()
{
    if (!run.clearAllowed || !clearingConfirmed())
        return;
    // xtClicked writes the selection flags of run, so it goes ahead of run.cleared, which then
    // acts on them last.
    if (plotStack->currentIndex() == kFrequencyPage)
        xtClicked();
    dataSets.releaseAll();
    // Both plots are emptied together with the table, since the points of fmPlot stand for its
    // columns.
    for (CustomPlotEx *plot : {xtPlot, fmPlot})
        clearCartPlot(plot, kStartKeys, kStartValues);
    run.cleared();
    amplitudeValueEdit->setText(cartNumber(0, 2));
    massEdit->clear();
    sourceFrequencyEdit->clear();
    pointsCleared();
}

void experiment4009::resetExperiment()
{
    // A running measurement is stopped first so that it adds nothing to the cleared plot.
    // clearAllowed is then set to pass the first guard, while clearingConfirmed is still
    // consulted.
    stopClicked();
    run.clearAllowed = true;
    clearSreenClicked();
    // Repeated here because clearSreenClicked can return early; the window ends on the x-t page
    // either way.
    xtClicked();
}
