/*
 * Measures the acceleration of gravity from a striped grating falling through a photogate.
 * updateDataLoggerSensorInfo() chooses the gate, a run then feeds its edges through
 * updateDataLoggerData() into takeEdge(), and the resulting speeds are kept in the items of
 * speedTable. Drawing copies them to graph 0, and fitting reads graph 0, draws the line on graph 1
 * and enters its slope as g in resultTable. The enabled states of the buttons lead the user
 * through start, stop, draw and fit in that order.
 */
#include "exp1002.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/headersections.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Six bands give five speeds; the run stops counting after the sixth band
// has left the beam.
constexpr int kSpeedColumns = 6;
// Row 0 holds the headings, which leaves six rows for fits.
constexpr int kResultRows = 7;
constexpr int kRunClearings = 6;
constexpr int kSpeedRow = 1;
// The cell's text is rounded for display; these two roles keep the unrounded values that the plot
// and the fit work with.
constexpr int kSpeedRole = Qt::UserRole;    // the speed, m/s
constexpr int kTimeRole = Qt::UserRole + 1; // its time, s

const QString kTableStyle = QStringLiteral(
    "QTableWidget{background:#ffffff;border: 2px solid #39C5CD;border-radius:5px;gridline-color:#D8D8D8;}");
const QString kSwitchOff = QStringLiteral(":/new/ProprietaryExp/SeniorMiddlePhysicsSwitch_off");
const QString kSwitchOn = QStringLiteral(":/new/ProprietaryExp/SeniorMiddlePhysicsSwitch_on");

QTableWidgetItem *cell(const QString &text, const QColor &background = Qt::white)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(Qt::black);
    item->setBackground(background);
    return item;
}

// A table of fixed cells: headers hidden and stretched, not editable, no
// vertical scroll bar.
void setUpTable(QTableWidget *table, const QFont &font)
{
    // Gives the headers' sections one common mode, so a section that needs another one must be set
    // after this call, as the constructor does for the heading rows.
    for (QHeaderView *header : {table->horizontalHeader(), table->verticalHeader()}) {
        header->hide();
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setFont(font);
}

// A coloured panel: its style sheet names it, its size follows the layout's
// stretch alone.
QWidget *panel(const char *name, const QString &style)
{
    auto *widget = new QWidget;
    // The style sheets passed in select by #name. Without the name they would not match, and
    // without such a selector the border would also appear on the panel's children.
    widget->setObjectName(QLatin1String(name));
    widget->setStyleSheet(style);
    widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return widget;
}

QLabel *label(const QString &text, const QFont &font, Qt::Alignment alignment, const QString &style = {})
{
    auto *l = new QLabel(text);
    l->setFont(font);
    l->setAlignment(alignment);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // With no style given the label is left to whatever it inherits.
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

} // namespace

Exp1002::Exp1002(QWidget *parent)
    : seniorSecondaryExp(parent, 1002), speedEdit(new QLineEdit(QStringLiteral("N/A"))),
      speedTable(new QTableWidget(2, kSpeedColumns)), resultTable(new QTableWidget(kResultRows, 3)),
      weightTable(new QTableWidget(kResultRows, 1)), plot(new CustomPlotEx), weightSwitch(new QToolButton),
      weightSelectWidget(new QWidget(contentWidget)), weight10Box(new QCheckBox), weight20Box(new QCheckBox),
      weightGroup(new QButtonGroup(this)), gratingCombo(new QComboBox), startButton(new QToolButton),
      stopButton(new QToolButton), drawPointButton(new QToolButton), lineFitButton(new QToolButton),
      removeButton(new QToolButton), clearButton(new QToolButton)
{
    const bool chinese = currentLanguage() == QLatin1String("zh");
    const QFont f12 = experimentFont(uiPointSize(12));
    const QFont f18 = experimentFont(chinese ? uiPointSize(18) : 16);
    const QFont f10 = experimentFont(uiPointSize(10));
    const QString onPanel = QStringLiteral("background:transparent;color:#ffffff");
    const QString ms = tr("m/s");

    // The speed read-out.
    QWidget *valueWidget = panel("valueWidget", QStringLiteral("#valueWidget{background-color:#39C5CD;border: 1px solid "
                                                                "#39C5CD;border-radius:5px;}"));
    const QFont speedFont = experimentFont(32); // "N/A" within the box's height
    speedCaption = label(QStringLiteral("V="), speedFont, Qt::AlignRight | Qt::AlignVCenter, onPanel);
    speedUnitLabel = label(ms, speedFont, Qt::AlignLeft | Qt::AlignVCenter, onPanel);
    // For display only; takeEdge() and clearButtonClicked() write to it.
    speedEdit->setEnabled(false);
    speedEdit->setFont(speedFont);
    speedEdit->setAlignment(Qt::AlignCenter);
    speedEdit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#000000"));
    speedEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *speedRow = new QHBoxLayout;
    speedRow->setContentsMargins(0, 5, 0, 5);
    speedRow->setSpacing(6); // "V=" and the unit apart from the field
    speedRow->addWidget(speedCaption, 46);
    speedRow->addStretch(1);
    speedRow->addWidget(speedEdit, 65);
    speedRow->addWidget(speedUnitLabel, 60);
    auto *valueLayout = new QVBoxLayout(valueWidget);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    valueLayout->setSpacing(0);
    valueLayout->addStretch(12);
    valueLayout->addLayout(speedRow, 36);
    valueLayout->addStretch(12);

    // The speeds of the run.
    setUpTable(speedTable, f12);
    speedTable->setSelectionMode(QAbstractItemView::NoSelection);
    speedTable->setStyleSheet(kTableStyle);
    const QColor headerGreen(0xC2, 0xE0, 0x57);
    speedTable->setItem(0, 0, cell(tr("序号"), headerGreen));
    speedTable->setItem(kSpeedRow, 0,
                        cell(tr("速度") + QStringLiteral("\r\n") + headerText(tr("v"), ms), headerGreen));
    // Each speed cell gets an item now, because takeEdge(), takenSpeeds() and the clearing loops
    // use item() without testing for null.
    for (int column = 1; column < kSpeedColumns; ++column) {
        speedTable->setItem(0, column, cell(QLocale().toString(column)));
        speedTable->setItem(kSpeedRow, column, cell(QString()));
    }

    // The g of each fit, and the added mass beside it.
    setUpTable(resultTable, f12);
    resultTable->setSelectionMode(QAbstractItemView::SingleSelection);
    resultTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultTable->setStyleSheet(kTableStyle + QStringLiteral("QTableWidget::item::selected{background:#39C5CD;}"));
    // Each unit on a line of its own, never broken.
    const QString headers[] = {tr("次数"), tr("光栅宽度") + QLatin1Char('\n') + unitText(tr("cm")),
                               tr("重力加速度") + QLatin1Char('\n') + unitText(tr("m/s²"))};
    for (int column = 0; column < 3; ++column) {
        QTableWidgetItem *header = cell(headers[column], headerGreen);
        // A heading cell can then not be selected as if it were a result; removeButtonClicked()
        // rejects row 0 as well.
        header->setFlags(header->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        resultTable->setItem(0, column, header);
    }
    for (int row = 1; row < kResultRows; ++row) {
        resultTable->setItem(row, 0, cell(QLocale().toString(row)));
        resultTable->setItem(row, 1, cell(QString()));
        resultTable->setItem(row, 2, cell(QString()));
    }
    // Has the same number of rows as resultTable: row n holds the added mass noted for fit n.
    setUpTable(weightTable, f12);
    weightTable->setStyleSheet(QStringLiteral("QTableWidget{background:transparent;border: none;}"));
    weightTable->setShowGrid(false);
    weightTable->setFocusPolicy(Qt::NoFocus);
    weightTable->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < kResultRows; ++row)
        weightTable->setItem(row, 0, cell(QString(), Qt::transparent));
    for (QTableWidget *table : {speedTable, resultTable, weightTable})
        installItemToolTip(this, table);
    // A header cell names its column whole, unit and all, on as many lines
    // as it takes; the other rows share the rest, the weights' rows beside
    // the results level with them.
    speedTable->verticalHeader()->setSectionResizeMode(kSpeedRow, QHeaderView::ResizeToContents);
    resultTable->verticalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    keepStretchedSectionsAsWideAsTheirHeadings(resultTable->horizontalHeader(), 0); // "acceleration" whole
    // The height of row 0 is dictated by the connection below; a stretched section would not keep
    // a size set by hand.
    weightTable->verticalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    // Connected to the vertical header, so a new height of the result table's heading is copied
    // over. The remaining rows of both tables stretch over equal space and need no copying.
    connect(resultTable->verticalHeader(), &QHeaderView::sectionResized, weightTable,
            [this](int section, int, int size) {
                if (section == 0)
                    weightTable->verticalHeader()->resizeSection(0, size);
            });

    // g of the last fit.
    QWidget *agWidget = panel("agWidget", QStringLiteral("#agWidget{background-color:#FFFFFF;border: 2px solid #39C5CD;"
                                                          "border-radius:5px;}"));
    gCaption = label(tr("重力加速度") + QLatin1Char(':'), f18, Qt::AlignCenter);
    gValueLabel = label(tr("拟合自动计算"), f10, Qt::AlignCenter,
                        QStringLiteral("background:qlineargradient(spread:pad,x1:0,y1:1,x2:0,y2:0,stop:0 #ceedf0,stop:1 "
                                       "#73e3f2);color:#000000"));
    gUnitLabel = label(tr("m/s²"), f10, Qt::AlignLeft | Qt::AlignVCenter);
    auto *gRow = new QHBoxLayout;
    gRow->addStretch(54);
    gRow->addWidget(gValueLabel, 82);
    gRow->addStretch(6);
    gRow->addWidget(gUnitLabel, 85);
    auto *agLayout = new QVBoxLayout(agWidget);
    agLayout->addWidget(gCaption, 45);
    agLayout->addLayout(gRow, 25);
    agLayout->addStretch(12);

    // The added weight.
    weightWidget = panel("weightWidget", QStringLiteral("#weightWidget{background-color:#FFFFFF;border: 2px solid "
                                                        "#39C5CD;border-radius:5px;}"));
    weightCaption = label(tr("附加重物"), f18, Qt::AlignLeft | Qt::AlignVCenter);
    weightSwitch->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    weightSwitch->setIcon(QIcon(kSwitchOff));
    weightSwitch->setAccessibleName(tr("附加重物"));
    // This property is the switch's state: weightSwitchClicked() flips it and
    // lineFitButtonClicked() reads it.
    weightSwitch->setProperty("status", false);
    weightSwitch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *weightLayout = new QHBoxLayout(weightWidget);
    weightLayout->setContentsMargins(10, 0, 10, 0); // the caption's height is the panel's
    weightLayout->addWidget(weightCaption, 108);
    weightLayout->addWidget(weightSwitch, 40);
    weightLayout->addStretch(10);

    // The left column.
    auto *resultRow = new QHBoxLayout;
    resultRow->setSpacing(0);
    resultRow->addWidget(resultTable, 228);
    resultRow->addWidget(weightTable, 50);
    auto *gPanelRow = new QHBoxLayout;
    gPanelRow->addWidget(agWidget, 228);
    gPanelRow->addStretch(50);
    auto *weightRow = new QHBoxLayout;
    weightRow->setContentsMargins(0, 10, 0, 0);
    weightRow->addWidget(weightWidget, 228);
    weightRow->addStretch(50);
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(valueWidget, 60);
    left->addStretch(38);
    left->addWidget(speedTable, 83);
    left->addStretch(24);
    left->addLayout(resultRow, 225);
    left->addStretch(29);
    left->addLayout(gPanelRow, 85);
    left->addLayout(weightRow, 50);

    // The v-t plot: the speeds and the fitted line.
    QWidget *plotWidget = panel("plotWidget", QStringLiteral("#plotWidget{background-color:#FFFFFF;border: 2px solid "
                                                              "#39C5CD;border-radius:5px;}"));
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plot->xAxis->setLabel(headerText(tr("t"), tr("s")));
    plot->yAxis->setLabel(headerText(tr("v"), ms));
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(normalFont);
        axis->setSelectedLabelFont(normalFont);
        axis->setTickLabelFont(normalFont);
        axis->setSelectedTickLabelFont(normalFont);
    }
    // The other methods address graph 0 as the measured points and graph 1 as the fitted line, so
    // both must exist before any of them runs.
    addPointsAndFitGraphs(plot);
    // A child of the plot outside any layout; lineFitButtonClicked() sizes and places it whenever
    // it has a new equation.
    fitLabel = new QLabel(plot);
    fitLabel->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    fitLabel->setFont(f12);
    fitLabel->raise();
    auto *plotLayout = new QVBoxLayout(plotWidget);
    plotLayout->setContentsMargins(10, 10, 10, 10);
    plotLayout->addWidget(plot);

    auto *mainRow = new QHBoxLayout;
    mainRow->setSpacing(0);
    mainRow->addStretch(20);
    mainRow->addLayout(left, 278);
    mainRow->addStretch(20);
    mainRow->addWidget(plotWidget, 680);
    mainRow->addStretch(26);

    // The band distance and the commands.
    QWidget *selectWidget = panel("selectWidget", QStringLiteral("#selectWidget{background-color:#39C5CD;border: 2px "
                                                                  "solid #39C5CD;border-radius:5px;}"));
    gratingCaption = label(tr("光栅选择"), f18, Qt::AlignCenter, onPanel);
    gratingCombo->setFont(f18);
    gratingCombo->setStyleSheet(QStringLiteral("QComboBox {color: #000000;background-color:#ffffff;}"));
    gratingCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The item data carries the width in centimetres as a number, so reading it does not depend on
    // the translated text.
    gratingCombo->addItem(QStringLiteral("1.6") + tr("cm"), 1.6);
    gratingCombo->addItem(QStringLiteral("2.0") + tr("cm"), 2.0);
    gratingCombo->setCurrentIndex(1);
    auto *selectLayout = new QHBoxLayout(selectWidget);
    selectLayout->addWidget(gratingCaption, 79);
    selectLayout->addWidget(gratingCombo, 78);
    selectLayout->addStretch(1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(5);
    buttonRow->setContentsMargins(10, 0, 10, 0);
    buttonRow->addWidget(selectWidget, 182);
    const std::pair<QToolButton *, QString> commands[] = {
        {startButton, tr("开始")},        {stopButton, tr("停止")},  {drawPointButton, tr("描点")},
        {lineFitButton, tr("直线拟合")}, {removeButton, tr("删除")}, {clearButton, tr("清屏")},
    };
    for (const auto &[button, text] : commands) {
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFont(largeFont);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Until a photogate is recognised there is nothing to start, so just the clear button is
        // enabled.
        setButtonState(button, button == clearButton);
        buttonRow->addWidget(button, 100);
    }

    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addStretch(30);
    content->addLayout(mainRow, 556);
    content->addStretch(50);
    content->addLayout(buttonRow, 40);
    content->addStretch(16);

    // The added mass: 10 g or 20 g, shown under the switch while it is on.
    weightSelectWidget->setObjectName(QStringLiteral("weightSelectWidget"));
    weightSelectWidget->setStyleSheet(QStringLiteral("#weightSelectWidget{background-color:rgba(255,255,255,0);border: "
                                                     "1px solid #39C5CD;border-radius:5px;}"));
    auto *boxes = new QHBoxLayout(weightSelectWidget);
    boxes->setContentsMargins(10, 0, 10, 0);
    const std::pair<QCheckBox *, const char *> masses[] = {{weight10Box, "10"}, {weight20Box, "20"}};
    for (int n = 0; n < 2; ++n) {
        QCheckBox *box = masses[n].first;
        box->setText(QLatin1String(masses[n].second) + headerText(QString(), tr("g")));
        box->setFont(f18);
        box->setStyleSheet(QStringLiteral("color:#000000;"));
        // The ids tell the masses apart: 1 stands for 10 g and 2 for 20 g, as
        // lineFitButtonClicked() reads them.
        weightGroup->addButton(box, n + 1);
        boxes->addWidget(box, 1, Qt::AlignCenter);
    }
    weightGroup->setExclusive(true);
    // An exclusive group does not let the user uncheck its last choice, so with one box checked
    // here checkedId() yields 1 or 2 from now on.
    weight10Box->setChecked(true);
    weightSelectWidget->hide();

    // These connections name their slots as text and are resolved at run time; a renamed slot
    // would still compile but no longer react.
    connect(weightSwitch, SIGNAL(clicked()), this, SLOT(weightSwitchClicked()), Qt::QueuedConnection);
    connect(startButton, SIGNAL(clicked()), this, SLOT(startButtonClicked()), Qt::QueuedConnection);
    connect(stopButton, SIGNAL(clicked()), this, SLOT(stopButtonClicked()), Qt::QueuedConnection);
    connect(drawPointButton, SIGNAL(clicked()), this, SLOT(drawPointButtonClicked()), Qt::QueuedConnection);
    connect(lineFitButton, SIGNAL(clicked()), this, SLOT(lineFitButtonClicked()), Qt::QueuedConnection);
    connect(removeButton, SIGNAL(clicked()), this, SLOT(removeButtonClicked()), Qt::QueuedConnection);
    connect(clearButton, SIGNAL(clicked()), this, SLOT(clearButtonClicked()), Qt::QueuedConnection);

    // Nothing is collected outside a run, a logger recognised later included.
    facade = Telvane::getDataLoggerCommunication();
    for (int n = 0; n < 3; ++n)
        facade->stopCollect(std::string());
    connectDataLoggerOf(this, loggersBetweenRuns::stopped);
}

Exp1002::~Exp1002()
{
    // Takes back the stop made by the constructor or at the end of the last run, so the logger
    // collects again once this window is gone.
    facade->startContinuouslyCollect({});
    qCDebug(lcQuorExperiments) << "Exp1002::~Exp1002";
}

// Keeps the held gate as long as its varName is still listed. With none held, the first photogate
// in channel order is taken. If the held one is gone, a running measurement ends and another
// photogate, if there is one, takes its place: holding A, a list of B and A keeps A, while a list
// of B alone switches to B.
void Exp1002::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    const RealSensorInfo *other = nullptr; // the first photogate that is not the one held
    bool held = false;
    for (const auto &[channel, sensor] : rsInfoMap) {
        if (!isPhotogate(sensor))
            continue;
        if (gateSensor && sensor.varName == gateSensor->varName) {
            held = true;
            break;
        }
        if (!gateSensor) {
            gateSensor = sensor;
            held = true;
            break;
        }
        // Points into the map, which is this method's own parameter, and is copied into gateSensor
        // before the method returns.
        if (!other)
            other = &sensor;
    }
    if (!held) {
        // Has to come before the buttons are disabled, since stopping enables Start and Remove
        // again. Clear is left enabled.
        stopButtonClicked();
        gateSensor.reset();
        for (QToolButton *button : {startButton, stopButton, drawPointButton, lineFitButton, removeButton})
            setButtonState(button, false);
        if (other)
            gateSensor = *other;
    }
    // While a run records, Start stays disabled: a second Start would clear
    // the speeds taken so far.
    if (gateSensor && !running)
        setButtonState(startButton, true);
}

void Exp1002::startButtonClicked()
{
    // Asked before anything is touched, so a refusal leaves the previous run and its plot as they
    // were.
    if (!experimentRunMayClear(this, clearedPoints::part))
        return;
    releaseCount = 0;
    speedCount = 0;
    lastBlockTime.reset();
    timeOrigin.reset();
    // Centimetres become metres: 2.0 gives 0.02. The value is fixed for the run, so choosing
    // another grating later changes neither its speeds nor the width entered with its fit.
    gratingWidth = gratingCombo->currentData().toDouble() / 100;
    // Text and both roles are emptied together, so no time or speed of the previous run is left
    // behind in a cell this run does not reach.
    for (int column = 1; column < kSpeedColumns; ++column) {
        QTableWidgetItem *item = speedTable->item(kSpeedRow, column);
        item->setText(QString());
        item->setData(kSpeedRole, QVariant());
        item->setData(kTimeRole, QVariant());
    }
    setButtonState(startButton, false);
    setButtonState(stopButton, true);
    for (QToolButton *button : {drawPointButton, lineFitButton, removeButton, clearButton})
        setButtonState(button, false);
    weight10Box->setEnabled(false);
    weight20Box->setEnabled(false);
    resetPlot();
    // Set before collecting begins, because takeEdge() drops what arrives while it is false.
    running = true;
    experimentRunRecords(this);
    facade->startContinuouslyCollect({});
}

// Ends a run on the user's click or when the gate disappears; it also works when no run is on. The
// sixth clearing of the beam does not call it: from then on takeEdge() merely ignores edges until
// Stop is pressed.
void Exp1002::stopButtonClicked()
{
    // Cleared first, so edges still on their way are no longer counted.
    running = false;
    experimentRunEnds(this);
    facade->stopCollect(std::string());
    setButtonState(startButton, true);
    setButtonState(stopButton, false);
    setButtonState(lineFitButton, false);
    setButtonState(removeButton, true);
    setButtonState(clearButton, true);
    weight10Box->setEnabled(true);
    weight20Box->setEnabled(true);
    // A line needs two points, so a run with a single speed cannot go on to drawing and fitting.
    setButtonState(drawPointButton, takenSpeeds().size() >= 2);
}

void Exp1002::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    // The filter below dereferences gateSensor, which is empty until a photogate has been
    // recognised.
    if (!gateSensor)
        return;
    for (const auto &[channel, samples] : dataInfoMap)
        for (const dataLoggerDataInfo &sample : samples)
            if (isReadingOf(sample, *gateSensor))
                takeEdge(sample);
}

// Turns edges into speeds. A valid edge marks a band entering the beam, an invalid one the beam
// becoming free again. The first blocking only sets the reference, and each later one closes an
// interval over one grating width, so six blockings yield five speeds.
void Exp1002::takeEdge(const dataLoggerDataInfo &edge)
{
    qCDebug(lcQuorExperiments) << "d.Upside:" << edge.valid;
    if (!running || releaseCount >= kRunClearings)
        return;
    if (!edge.valid) {
        // Clearings serve just to recognise the end of the run; times are taken from blockings
        // alone.
        ++releaseCount;
        return;
    }
    const double t = edge.GDMTime;
    if (!lastBlockTime) {
        lastBlockTime = t;
        return;
    }
    // GDMTime counts milliseconds. Blockings at 1000 and 1010 give 0.01 s, and with a width of
    // 0.02 m a speed of 2 m/s.
    const double interval = (t - *lastBlockTime) / 1000;
    // Two edges at one time (or out of order) give no speed.
    if (!(interval > 0))
        return;
    const double speed = gratingWidth / interval;
    // Under constant acceleration the average speed over an interval is the speed at its middle in
    // time, so the point belongs there; placing it at either end would shift the line. For
    // blockings at 1000 and 1010 ms this is 1.005 s.
    const double middle = (*lastBlockTime + t) * 0.5 / 1000;
    // The first interval's middle becomes time zero, so the first point lies at t = 0 and the
    // intercept of the fit is close to the first speed.
    if (!timeOrigin)
        timeOrigin = middle;
    ++speedCount;
    // Columns 1 to 5 exist for speeds; a sixth would have no cell, so it is counted but not
    // stored.
    if (speedCount < kSpeedColumns) {
        const QString shown = shownNumber(speed, 2);
        speedEdit->setText(shown);
        QTableWidgetItem *item = speedTable->item(kSpeedRow, speedCount);
        item->setText(shown);
        item->setData(kSpeedRole, speed);
        item->setData(kTimeRole, middle - *timeOrigin);
    }
    // The closing edge of this interval opens the next one. An edge rejected above does not get
    // here, so the old reference stays in force.
    lastBlockTime = t;
}

// Collects the speeds in column order, which is the order they were taken in. The text is tested
// along with the roles because clearButtonClicked() empties the text alone and leaves the old
// values in the roles.
QList<QPointF> Exp1002::takenSpeeds() const
{
    QList<QPointF> points;
    for (int column = 1; column < kSpeedColumns; ++column) {
        const QTableWidgetItem *item = speedTable->item(kSpeedRow, column);
        if (!item->text().isEmpty() && item->data(kTimeRole).isValid() && item->data(kSpeedRole).isValid())
            points.append(QPointF(item->data(kTimeRole).toDouble(), item->data(kSpeedRole).toDouble()));
    }
    return points;
}

void Exp1002::drawPointButtonClicked()
{
    const QList<QPointF> points = takenSpeeds();
    QCPGraph *graph = plot->graph(0);
    graph->data()->clear();
    // With no points the extremes would be end iterators that must not be dereferenced; the axes
    // then keep their range.
    if (!points.isEmpty()) {
        const auto [leftmost, rightmost] = std::minmax_element(
            points.cbegin(), points.cend(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        const auto [lowest, highest] = std::minmax_element(
            points.cbegin(), points.cend(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        for (const QPointF &p : points)
            graph->addData(p.x(), p.y());
        const double width = rightmost->x() - leftmost->x();
        const double height = highest->y() - lowest->y();
        // Leaves 1.2 times the spread free on both sides: times from 0 to 0.04 s give an axis from
        // -0.048 to 0.088.
        plot->xAxis->setRange(leftmost->x() - 1.2 * width, rightmost->x() + 1.2 * width);
        plot->yAxis->setRange(lowest->y() - 1.2 * height, highest->y() + 1.2 * height);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
    setButtonState(drawPointButton, false);
    setButtonState(lineFitButton, true);
}

void Exp1002::lineFitButtonClicked()
{
    // Reads the points back from the graph, so the fit covers exactly what is drawn.
    QList<QPointF> points;
    for (auto it = plot->graph(0)->data()->constBegin(); it != plot->graph(0)->data()->constEnd(); ++it)
        points.append(QPointF(it->key, it->value));
    double b = 0;
    double k = 0;
    // The intercept comes first and the slope second; swapped, the result would still be finite
    // but g would be wrong.
    linearFit(points, &b, &k);
    // Points without a usable slope end here, before the previous line, label and results are
    // touched. The fit button stays enabled.
    if (!std::isfinite(k) || !std::isfinite(b)) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), tr("拟合失败,请正确取值"));
        box.setObjectName(QStringLiteral("exp1002FitFailed"));
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    const double n = points.size();
    const double firstKey = points.constFirst().x(); // the graph's keys come sorted
    const double lastKey = points.constLast().x();
    // The ends lie far outside the visible range so that the line crosses the whole plot. Five
    // points from 0 to 0.04 s give x0 = -25 and x1 = 25 + 0.04 = 25.04.
    const double x0 = -5 * n;
    const double x1 = std::abs(firstKey + 5 * n) + lastKey;
    QCPGraph *line = plot->graph(1);
    line->data()->clear();
    line->addData(x0, k * x0 + b);
    line->addData(x1, k * x1 + b);
    plot->replot(QCustomPlot::rpQueuedReplot);

    fitLabel->setText(QStringLiteral("y=%1x+%2").arg(shownNumber(k, 2), shownNumber(b, 2)));
    const QRect text = QFontMetrics(fitLabel->font()).boundingRect(fitLabel->text());
    // Puts the equation 20 px from the top and right edges: in a plot 600 px wide, a text of 100
    // px starts at 480.
    fitLabel->setGeometry(plot->width() - text.width() - 20, 20, text.width(), text.height());
    fitLabel->show();

    // Takes the first empty row, so after row 2 has been removed the next fit fills row 2 and not
    // the end. With six results present no row is written, yet the new g still appears in
    // gValueLabel.
    for (int row = 1; row < kResultRows; ++row) {
        if (!resultTable->item(row, 1)->text().isEmpty())
            continue;
        resultTable->item(row, 1)->setText(shownNumber(gratingWidth * 100, 2));
        resultTable->item(row, 2)->setText(shownNumber(k, 2));
        // The mass is noted as it is set at the moment of the fit, in the same row as the result,
        // for example "m'10g"; with the switch off the cell is not written.
        if (weightSwitch->property("status").toBool())
            if (QTableWidgetItem *weight = weightTable->item(row, 0))
                weight->setText(QStringLiteral("m'%1g").arg(weightGroup->checkedId() == 1 ? 10 : 20));
        break;
    }
    gValueLabel->setText(shownNumber(k, 2));
    setButtonState(lineFitButton, false);
}

void Exp1002::removeButtonClicked()
{
    const int row = resultTable->currentRow();
    // currentRow() is -1 while no cell is current, and row 0 holds the headings.
    if (row < 1)
        return;
    // The cells are emptied and the row itself stays, which keeps the numbering whole and the
    // weight table level with the results.
    resultTable->item(row, 1)->setText(QString());
    resultTable->item(row, 2)->setText(QString());
    weightTable->item(row, 0)->setText(QString());
}

void Exp1002::clearButtonClicked()
{
    // A refusal leaves the plot and both tables untouched.
    if (!experimentRunMayClear(this))
        return;
    resetPlot();
    // Emptying the text is enough for takenSpeeds() to skip the cell; the roles are cleared at the
    // next start.
    for (int column = 1; column < kSpeedColumns; ++column)
        speedTable->item(kSpeedRow, column)->setText(QString());
    for (int row = 1; row < kResultRows; ++row) {
        resultTable->item(row, 1)->setText(QString());
        resultTable->item(row, 2)->setText(QString());
        weightTable->item(row, 0)->setText(QString());
    }
    speedEdit->setText(shownNumber(0, 2));
    gValueLabel->setText(tr("拟合自动计算"));
}

void Exp1002::resetPlot()
{
    plot->graph(0)->data()->clear();
    plot->graph(1)->data()->clear();
    // A fixed range for the empty plot, replaced by one fitted to the data when points are drawn.
    plot->xAxis->setRange(1, 5);
    plot->yAxis->setRange(0, 10);
    // The equation describes the line that has just been removed.
    fitLabel->hide();
    // Queued, so several requests before the next event loop pass lead to one redraw.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Exp1002::weightSwitchClicked()
{
    const bool on = !weightSwitch->property("status").toBool();
    weightSwitch->setIcon(QIcon(on ? kSwitchOn : kSwitchOff));
    weightSwitch->setProperty("status", on);
    if (!on) {
        // Hides the choice without resetting it, so the same mass is still checked when the switch
        // is turned on again.
        weightSelectWidget->hide();
        return;
    }
    // The choice box is a child of contentWidget outside any layout, so the panel's position has
    // to be converted to that widget's coordinates first.
    const QRect under(weightWidget->mapTo(contentWidget, QPoint(0, 0)), weightWidget->size());
    const int height = QFontMetrics(weight10Box->font()).boundingRect(weight10Box->text()).height() + 10;
    // bottom() is the last row inside the panel, so adding 1 places the box directly beneath: a
    // panel at y = 500 with a height of 50 has its bottom at 549 and the box at 550.
    weightSelectWidget->setGeometry(under.x(), under.bottom() + 1, under.width(), height);
    weightSelectWidget->raise();
    weightSelectWidget->show();
}

void Exp1002::resizeEvent(QResizeEvent *event)
{
    seniorSecondaryExp::resizeEvent(event);
    // The icon scales with the window and is cut to whole pixels: 1024 × 768 gives 53 × 20.
    weightSwitch->setIconSize(QSize(int(width() / 768.0 * 40), int(height() / 768.0 * 20)));
    // The text height serves as a minimum, so these captions and the combo box are not squeezed
    // below one line when the window gets low.
    const int textHeight = QFontMetrics(gratingCaption->font()).boundingRect(gratingCaption->text()).height();
    for (QWidget *widget : std::initializer_list<QWidget *>{gratingCaption, gratingCombo, weightCaption})
        widget->setMinimumHeight(textHeight);
}
