/*
 * Measures the work done on a cart-driven body up to a set speed, and compares that work with the
 * mass, the speed or the radius. The three sub-experiments have their own table, plots, buttons
 * and run, while the sensors, the position samples, the work sum and the moving and target flags
 * are shared by the window. The many slots therefore pass their sub to a common method such as
 * start, stop, removeRow, clear or fit. A run goes from start through continuouslyCollectData,
 * which sums force times distance and emits a stop signal at the set speed or at the end of the
 * track; stop then fills the current row and adds its points, except for the speed sub, whose rows
 * grow during the run. Changing the sub-experiment stops a run in progress, since its samples
 * would otherwise mix with the next one's.
 */
#include "experiment5003.h"

#include "cartconduct.h"
#include "frictionbalancer.h"
#include "moviraexpmanagement.h"
#include "qanimationstackedwidget.h"
#include "titlewidget.h"

#include "charts/curvefunctions.h"
#include "charts/customplotex.h"
#include "shell/base/logcategories.h"
#include "shell/base/typednumbers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kId = 5003;
constexpr int kRateCode = 5;
constexpr double kSampleSeconds = 0.05; // a run's samples with rate code 5
constexpr double kMovedFrom = 0.01;     // m: the cart has left its start
constexpr double kTrackEnd = 0.95;      // m: the run ends
constexpr int kFrictionDecimals = 1;
constexpr int kFlagRole = Qt::UserRole;
constexpr int kTakenRole = Qt::UserRole + 1;
constexpr int kExactRadiusRole = Qt::UserRole + 2; // r in m as measured, behind its cut cell
// The length the speed table starts with. A longer run adds rows, and the next start cuts the
// table back to this.
constexpr int kSpeedRows = 6;
const QCPRange kStartKeys(0, 2);
const QCPRange kStartValues(0, 2.5);
const QColor kDarkBlue(20, 102, 152);

// The columns of the tables.
enum MassColumn { MassM = 1, MassSpeed, MassWork };
// The columns count from 1 because column 0 holds the row number. Their order must match the
// headers in buildTablePage.
enum SpeedColumn { SpeedV = 1, SpeedOmega, SpeedWork };
enum RadiusColumn { RadiusR = 1, RadiusSpeed, RadiusOmega, RadiusWork };

// Runs during static initialisation, like the same constant in the other experiments; the factory
// builds a new window on each call.
[[maybe_unused]] const bool registered = [] {
    moviraExpManagement::registerExperiment(kId, [] { return new experiment5003; });
    return true;
}();

// A cell without an item reads as empty text, so callers need no null check.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

QTableWidgetItem *centredItem(const QString &text = {})
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// Makes the widgets of one sub-experiment but not its two input fields, which stay null until
// buildInputs. The table is 3 x 4 for mass, 6 x 4 for speed and 2 x 5 for radius, where the extra
// column takes the angular speed.
experiment5003::sub::sub(experiment5003 *window, Mode mode)
    : mode(mode),
      table(new QTableWidget(mode == Mass ? 3 : mode == Speed ? kSpeedRows : 2, mode == Radius ? 5 : 4)),
      quantityEdit(nullptr), speedEdit(nullptr), plotStack(new QStackedWidget),
      calibrateButton(cartToolButton(experiment5003::tr("校准"), QStringLiteral("calibrat_normal"))),
      startButton(cartToolButton(experiment5003::tr("预测速度"), QStringLiteral("start_normal"))),
      stopButton(cartToolButton(experiment5003::tr("停止"), QStringLiteral("stop_enable"))),
      fitButton(cartToolButton(experiment5003::tr("拟合"), QStringLiteral("linearFit_enable"))),
      deleteButton(cartToolButton(experiment5003::tr("删除"), QStringLiteral("delete_enable"))),
      clearButton(cartToolButton(experiment5003::tr("清屏"), QStringLiteral("clearBtn_normal"))),
      run(window, {startButton, stopButton, clearButton}), speedTop(mode == Speed ? 5 : 2.5)
{
    // Keeps the object names apart: the start buttons become startButton, startButton1 and
    // startButton2. The names and the buttons below are parallel arrays, so both must change
    // together.
    const QString suffix = mode == Mass ? QString() : QString::number(int(mode) - 1);
    const char *const tools[] = {"calibrateButton", "startButton", "stopButton",
                                 "fitButton",       "deleteButton", "clearButton"};
    QToolButton *const buttons[] = {calibrateButton, startButton, stopButton, fitButton, deleteButton, clearButton};
    for (size_t i = 0; i < std::size(tools); ++i)
        buttons[i]->setObjectName(QLatin1String(tools[i]) + suffix);
    plotStack->setObjectName(QStringLiteral("plotStack") + suffix);
}

experiment5003::experiment5003(QWidget *parent)
    : experimentWidget(kId, parent), friction(new frictionBalancer(this, kFrictionDecimals))
{
    // Must come before buildWindow, which walks through the subs, and in this order: the pages it
    // adds end up at index mode - 1.
    for (Mode mode : {Mass, Speed, Radius})
        subs.push_back(std::make_unique<sub>(this, mode));
    buildWindow();

    // buttonClicked comes from the user's clicks and not from setChecked, which is why
    // resetExperiment emits it by hand.
    connect(modeGroup, &QButtonGroup::buttonClicked, this,
            qOverload<QAbstractButton *>(&experiment5003::checkbuttonClicked));
    // The switch numbers follow the order of the plots table in buildPlotPage. Moving a row there
    // would connect a button to another plot's slot.
    const struct
    {
        QToolButton *button;
        void (experiment5003::*slot)();
    } wiring[] = {
        {subOf(Mass).switches[0], &experiment5003::vtButton1Clicked},
        {subOf(Mass).switches[1], &experiment5003::wmButtonClicked},
        {subOf(Speed).switches[0], &experiment5003::vtButton2Clicked},
        {subOf(Speed).switches[1], &experiment5003::wvButtonClicked},
        {subOf(Speed).switches[2], &experiment5003::wvButton2Clicked},
        {subOf(Speed).switches[3], &experiment5003::wvButton3Clicked},
        {subOf(Speed).switches[4], &experiment5003::wvButton4Clicked},
        {subOf(Radius).switches[0], &experiment5003::vtButton3Clicked},
        {subOf(Radius).switches[1], &experiment5003::wrButtonClicked},
        {subOf(Radius).switches[2], &experiment5003::wrButton4Clicked},
        {subOf(Mass).startButton, &experiment5003::startClicked},
        {subOf(Mass).stopButton, &experiment5003::stopClicked},
        {subOf(Mass).clearButton, &experiment5003::clearSreenClicked},
        {subOf(Mass).deleteButton, &experiment5003::deleteClicked},
        {subOf(Mass).fitButton, &experiment5003::oneFitClicked},
        {subOf(Speed).startButton, &experiment5003::startClicked1},
        {subOf(Speed).stopButton, &experiment5003::stopClicked1},
        {subOf(Speed).deleteButton, &experiment5003::deleteClicked1},
        {subOf(Speed).clearButton, &experiment5003::clearSreenClicked1},
        {subOf(Speed).fitButton, &experiment5003::oneFitClicked1},
        {subOf(Radius).startButton, &experiment5003::startClicked2},
        {subOf(Radius).stopButton, &experiment5003::stopClicked2},
        {subOf(Radius).deleteButton, &experiment5003::deleteClicked2},
        {subOf(Radius).clearButton, &experiment5003::clearSreenClicked2},
        {subOf(Radius).fitButton, &experiment5003::oneFitClicked2},
    };
    for (const auto &w : wiring)
        connect(w.button, &QToolButton::clicked, this, w.slot);
    // One slot serves the three buttons because there is one force sensor and one zero for the
    // whole window.
    for (const auto &s : subs)
        connect(s->calibrateButton, &QToolButton::clicked, this, &experiment5003::calibrationZero);
    connect(subOf(Mass).speedEdit, &QLineEdit::editingFinished, this, &experiment5003::initSpeedChange1);
    connect(subOf(Speed).speedEdit, &QLineEdit::editingFinished, this, &experiment5003::initSpeedChange2);
    connect(subOf(Radius).quantityEdit, &QLineEdit::editingFinished, this, &experiment5003::initRadiusChange);
    connect(subOf(Radius).speedEdit, &QLineEdit::editingFinished, this, &experiment5003::initSpeedChange3);
    // Sender and receiver are both this window, so within its thread the stop runs before emit
    // returns, in the middle of the sample that caused it.
    connect(this, &experiment5003::triggerStop, this, &experiment5003::stopClicked);
    connect(this, &experiment5003::triggerStop1, this, &experiment5003::stopClicked1);
    connect(this, &experiment5003::triggerStop2, this, &experiment5003::stopClicked2);
    // Connected after buildWindow on purpose: buildTablePage sets the current cell before the
    // input fields exist, and currentRowChange would then use a null speedEdit.
    connect(subOf(Radius).table, &QTableWidget::currentCellChanged, this, &experiment5003::currentRowChange);
}

experiment5003::~experiment5003() = default;

// ---- The window ----

void experiment5003::buildWindow()
{
    // Names, captions and titles are arrays read at id - 1, and the button group's ids are the
    // Mode values themselves, so checkbuttonClicked gets a mode straight from the group.
    const char *const names[] = {"massRadioButton", "speedRadioButton", "radiusRadioButton"};
    const QString captions[] = {tr("和质量的关系"), tr("和转速的关系"), tr("同种材料不同半径的对比")};
    modeGroup = new QButtonGroup(this);
    auto *choices = new QVBoxLayout;
    choices->setSpacing(10);
    for (int id = Mass; id <= Radius; ++id) {
        auto *button = new QRadioButton(captions[id - 1]);
        button->setObjectName(QLatin1String(names[id - 1]));
        button->setStyleSheet(QStringLiteral("color:#ffffff"));
        setCartFont(button, 18);
        modeGroup->addButton(button, id);
        choices->addWidget(button, 1);
    }
    // This does not switch pages, and need not: the mass pages are added first below and are
    // therefore the ones shown.
    modeGroup->button(Mass)->setChecked(true);

    const QMargins panelMargins(5, 15, 5, 15);
    const cartLiveBar force = makeCartLiveBar(tr("实时力") + QStringLiteral(" F="), tr("N"), 1, panelMargins);
    const cartLiveBar speed = makeCartLiveBar(tr("速度") + QStringLiteral(" V="), tr("m/s"), 1, panelMargins);
    speed.caption->setWordWrap(true);
    forceValueEdit = cartNamed(force.value, "forceValueEdit");
    speedValueEdit = cartNamed(speed.value, "speedValueEdit");
    auto *panels = new QVBoxLayout;
    panels->setSpacing(5);
    panels->addWidget(force.panel, 1);
    panels->addWidget(speed.panel, 1);
    auto *top = new QVBoxLayout;
    top->setSpacing(10);
    top->setContentsMargins(15, 0, 30, 10);
    top->addLayout(choices, 1);
    top->addLayout(panels, 2);

    tablePageStack = cartNamed(new QStackedWidget, "tablePageStack");
    plotPageStack = cartNamed(new QStackedWidget, "plotPageStack");
    // With 2, 5 and 3 switch buttons of stretch 1 each, these make 8 parts on each page, so the
    // buttons keep about the same width when the sub-experiment changes.
    const int trailing[] = {6, 3, 5};
    // The table, plot and toolbar stacks are filled in the same round, so one index selects
    // matching pages in the three of them.
    for (const auto &s : subs) {
        tablePageStack->addWidget(buildTablePage(*s));
        plotPageStack->addWidget(buildPlotPage(*s, trailing[s->mode - 1]));
        buildToolbar(*s);
    }
    auto *left = new QVBoxLayout;
    left->setSpacing(10);
    left->addLayout(top, 2);
    left->addWidget(tablePageStack, 4);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->setContentsMargins(0, 40, 0, 0);
    right->addWidget(plotPageStack);
    auto *content = new QHBoxLayout(contentWidget);
    content->setSpacing(10);
    content->setContentsMargins(10, 10, 20, 10);
    content->addLayout(left, 2);
    content->addLayout(right, 4);
}

// Creates quantityEdit and speedEdit, so it has to run before the constructor connects them. The
// quantity is a mass in grams for the mass sub and a radius in millimetres for the other two.
QWidget *experiment5003::buildInputs(sub &s)
{
    const QString white = QStringLiteral("color:#ffffff;");
    const auto field = [](const char *name, const QString &placeholder) {
        QLineEdit *edit = cartInput(placeholder, 10);
        edit->setObjectName(QLatin1String(name));
        edit->setStyleSheet(QStringLiteral("background-color:#ffffff;color:#000000;"));
        dropZeroWhenFinished(edit);
        return edit;
    };
    // One row per mode, read at mode - 1. The speed hints are negative because a run can go in
    // either direction; the samples are compared with the set speed by magnitude.
    const struct
    {
        const char *quantity;
        QString quantityPlaceholder;
        QString quantityCaption;
        QString quantityUnit;
        const char *speed;
        QString speedPlaceholder;
    } inputs[] = {
        {"massEdit", QStringLiteral("315"), tr("m"), tr("g"), "initSpeedEdit", QStringLiteral("-1")},
        {"radiusEdit1", QStringLiteral("50"), tr("r"), tr("mm"), "initSpeedEdit1", QStringLiteral("-1")},
        {"radiusEdit2", QStringLiteral("25"), tr("r"), tr("mm"), "initSpeedEdit2", QStringLiteral("-0.5")},
    };
    const auto &in = inputs[s.mode - 1];
    s.quantityEdit = field(in.quantity, in.quantityPlaceholder);
    s.speedEdit = field(in.speed, in.speedPlaceholder);
    const auto row = [&](const QString &caption, QLineEdit *edit, const QString &unit) {
        auto *line = new QHBoxLayout;
        line->setSpacing(5);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(cartLabel(caption + QStringLiteral("="), 15, Qt::AlignRight | Qt::AlignVCenter, white), 2);
        line->addWidget(edit, 4);
        line->addWidget(cartLabel(unit, 12, Qt::AlignLeft | Qt::AlignVCenter, white), 1);
        return line;
    };
    auto *inputsWidget = new QWidget;
    // The speed page has both fields on one line, as its table takes 6 of the page's 7 parts.
    if (s.mode == Speed) {
        auto *pair = new QHBoxLayout(inputsWidget);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->addLayout(row(in.quantityCaption, s.quantityEdit, in.quantityUnit));
        pair->addLayout(row(tr("vₜ"), s.speedEdit, QStringLiteral("m/s")));
        return inputsWidget;
    }
    auto *column = new QVBoxLayout;
    column->addLayout(row(in.quantityCaption, s.quantityEdit, in.quantityUnit), 3);
    column->addStretch(1);
    column->addLayout(row(tr("vₜ"), s.speedEdit, QStringLiteral("m/s")), 3);
    column->addStretch(3);
    auto *half = new QHBoxLayout(inputsWidget);
    half->setContentsMargins(0, 0, 0, 0);
    half->addLayout(column, 1);
    half->addStretch(1);
    return inputsWidget;
}

QWidget *experiment5003::buildTablePage(sub &s)
{
    QTableWidget *table = s.table;
    const char *const names[] = {"massTable", "speedTable", "radiusTable"};
    table->setObjectName(QLatin1String(names[s.mode - 1]));
    // These columns must keep the order of the column enums, by which the cells are later written.
    const QStringList headers[] = {
        {tr("序号"), tr("m(g)"), tr("vₜ(m/s)"), tr("W(J)")},
        {tr("序号"), tr("v(m/s)"), tr("ω(rad/s)"), tr("W(J)")},
        {tr("序号"), tr("r(m)"), tr("vₜ(m/s)"), tr("ω(rad/s)"), tr("W(J)")},
    };
    table->setHorizontalHeaderLabels(headers[s.mode - 1]);
    styleCartTable(table);
    table->verticalHeader()->setVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (s.mode == Speed) {
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(55);
    }
    // Gives each cell an item at once. stop, clear and the sampling call item(row,
    // column)->setText without a check, so a cell left without an item would be a null pointer
    // there.
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *number = centredItem(QString::number(row + 1));
        number->setData(kFlagRole, false);
        table->setItem(row, 0, number);
        for (int column = 1; column < table->columnCount(); ++column)
            table->setItem(row, column, centredItem());
    }
    if (s.mode == Mass)
        table->item(0, 0)->setBackground(kDarkBlue);
    // A run writes into the current row, so there has to be one before the first start.
    table->setCurrentCell(0, s.mode == Mass ? 1 : 0);

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    if (s.mode == Speed) {
        column->addWidget(table, 6);
        column->addWidget(buildInputs(s), 1);
        return page;
    }
    column->addWidget(table, 2);
    column->addStretch(1);
    column->addWidget(buildInputs(s), 2);
    return page;
}

// Builds the plots of one sub, with the same two graphs in each: graph 0 takes the measured
// points, graph 1 (red) the set speed on the V-t plot and the fitted line on the others.
QWidget *experiment5003::buildPlotPage(sub &s, int trailingStretch)
{
    const struct
    {
        Mode mode;
        const char *name;
        const char *switchName;
        QString switchText;
        QString keyLabel;
        QString valueLabel;
        QString graphName;
        bool line;
    } plots[] = {
        {Mass, "vtPlot", "vtButton1", QStringLiteral("V-t"), tr("t(s)"), tr("v(m/s)"), tr("V-t"), true},
        {Mass, "wmPlot", "wmButton", QStringLiteral("W-m"), tr("m(g)"), tr("W(J)"), tr("W-m"), false},
        {Speed, "vtPlot1", "vtButton2", QStringLiteral("V-t"), tr("t(s)"), tr("v(m/s)"), tr("V-t"), true},
        {Speed, "wvPlot", "wvButton", QStringLiteral("|W|-|v|"), tr("v(m/s)"), tr("W(J)"), QStringLiteral("W-v"), true},
        {Speed, "wv2Plot", "wvButton2", QStringLiteral("|W|-|v|²"), tr("v²(m/s)"), tr("W(J)"), QStringLiteral("W-v²"),
         true},
        {Speed, "wv3Plot", "wvButton3", QStringLiteral("|W|-|v|³"), tr("v³(m/s)"), tr("W(J)"), tr("W-v³"),
         true},
        {Speed, "wsqrtvPlot", "wvButton4", QStringLiteral("|W|-√|v|"), tr("√v(m/s)"), tr("W(J)"),
         tr("W-√v"), true},
        {Radius, "vtPlot2", "vtButton3", QStringLiteral("V-t"), tr("t(s)"), tr("v(m/s)"), tr("V-t"), true},
        {Radius, "wrPlot", "wrButton", QStringLiteral("W-r"), tr("r(m)"), tr("W(J)"), tr("W-r"), false},
        {Radius, "wr4Plot", "wrButton4", QStringLiteral("W-r⁴"), tr("r⁴(m⁴)"), tr("W(J)"), tr("W-r⁴"),
         false},
    };
    auto *switches = new QHBoxLayout;
    switches->setSpacing(5);
    switches->setContentsMargins(0, 0, 0, 0);
    for (const auto &p : plots) {
        if (p.mode != s.mode)
            continue;
        auto *plot = new CustomPlotEx;
        plot->setObjectName(QLatin1String(p.name));
        // The first plot of a sub is its V-t plot, so the row order in the table above decides
        // which plot gets the speed colours and legend.
        const bool speedPlot = s.plots.empty();
        styleCartPlot(plot, p.keyLabel, p.valueLabel, kStartKeys, kStartValues);
        plot->legend->setVisible(true);
        plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
        addCartGraph(plot, speedPlot ? kCartYellow : QColor(169, 169, 169),
                     p.line ? cartGraphStyle::LineAndDiscs : cartGraphStyle::Discs, p.graphName);
        addCartGraph(plot, QColor(255, 0, 0), cartGraphStyle::LineAndDiscs, speedPlot ? tr("最大速度") : tr("拟合线"));
        // The plot, its page and its switch are added in the same round and so share one index,
        // which showPlot uses for the three of them.
        s.plots.push_back(plot);
        s.plotStack->addWidget(plot);
        QToolButton *button = cartSwitchButton(p.switchText, 18);
        button->setObjectName(QLatin1String(p.switchName));
        button->setStyleSheet(cartSwitchStyle(s.switches.empty()));
        s.switches.push_back(button);
        switches->addWidget(button, 1);
    }
    switches->addStretch(trailingStretch);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(switches);
    column->addWidget(s.plotStack, 10);
    return page;
}

void experiment5003::buildToolbar(sub &s)
{
    QHBoxLayout *toolbar = addCartToolbar(bottomStack, 10, {0, 10, 0, 0});
    for (QToolButton *button : {s.calibrateButton, s.startButton, s.stopButton, s.fitButton, s.deleteButton,
                                s.clearButton})
        toolbar->addWidget(button, 1);
    toolbar->addStretch(1);
}

// ---- Sub-experiment choice and plot switches ----

void experiment5003::checkbuttonClicked(QAbstractButton *button)
{
    // A button the group does not know has the id -1, which the overload below turns away.
    checkbuttonClicked(modeGroup->id(button));
}

void experiment5003::checkbuttonClicked(int id)
{
    if (id < Mass || id > Radius)
        return;
    // Set before the stop below; the samples that follow are handled for this mode through
    // current() and emitStop.
    currentMode = id;
    // A run left going would keep feeding the shared position samples and work sum, so it is ended
    // whichever sub it belongs to.
    for (const auto &s : subs) {
        if (s->run.collecting) {
            stop(*s);
            break;
        }
    }
    plotPageStack->setCurrentIndex(id - 1);
    tablePageStack->setCurrentIndex(id - 1);
    bottomStack->setCurrentIndex(id - 1);
    const QString titles[] = {tr("探究转动能量和质量的关系"), tr("探究转动能量和转速的关系"),
                              tr("探究转动能量和同种材料不同半径的对比")};
    titleBar->setTitle(titles[id - 1]);
}

// Choosing the page already shown does nothing, so its value range is not fitted again and a zoom
// by the user stays.
void experiment5003::showPlot(sub &s, int page, bool fitted)
{
    if (s.plotStack->currentIndex() == page)
        return;
    for (size_t i = 0; i < s.switches.size(); ++i)
        s.switches[i]->setStyleSheet(cartSwitchStyle(int(i) == page));
    s.plotStack->setCurrentIndex(page);
    if (fitted)
        s.plots[size_t(page)]->fitValueRange(0, 0.2);
}

// The numbers in these slots are positions in the sub's list of plots, where 0 is V-t. The V-t
// pages keep their range, while the pages with W are fitted when they open.
void experiment5003::vtButton1Clicked() { showPlot(subOf(Mass), 0, false); }
void experiment5003::wmButtonClicked() { showPlot(subOf(Mass), 1, true); }
void experiment5003::vtButton2Clicked() { showPlot(subOf(Speed), 0, false); }
void experiment5003::wvButtonClicked() { showPlot(subOf(Speed), 1, true); }
void experiment5003::wvButton2Clicked() { showPlot(subOf(Speed), 2, true); }
void experiment5003::wvButton3Clicked() { showPlot(subOf(Speed), 3, true); }
void experiment5003::wvButton4Clicked() { showPlot(subOf(Speed), 4, true); }
void experiment5003::vtButton3Clicked() { showPlot(subOf(Radius), 0, false); }
void experiment5003::wrButtonClicked() { showPlot(subOf(Radius), 1, true); }
void experiment5003::wrButton4Clicked() { showPlot(subOf(Radius), 2, true); }

// ---- Sensors and the set-up ----

void experiment5003::sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                               QString unit)
{
    qCDebug(lcQuorExperiments) << "experiment5003 sensorCon sID:" << sID << ",vChannel:" << vChannel
                               << ",vName:" << vName;
    // Records and type ids are parallel: 117 fills the position record, 256 the speed record, 147
    // the force record.
    cartSensor *const records[] = {&xSensor, &vSensor, &fSensor};
    const qulonglong types[] = {117, 256, 147};
    bool pairCompleted = false;
    for (size_t i = 0; i < std::size(types); ++i) {
        if (sID != types[i])
            continue;
        if (!records[i]->keep(deviceMac, sID, channel, vChannel, vName, unit))
            return;
        // True when the sensor just kept is the position or speed sensor and the other of the two
        // is already known.
        pairCompleted = sID != 147 && xSensor && vSensor;
    }
    // The cart is configured once its three sensors are known, whichever
    // comes last.
    if (xSensor && vSensor && fSensor && (pairCompleted || sID == 147))
        initExperimentParameter();
    // The subs become ready to start once the force sensor is known. If it comes first, they are
    // made ready then, so the later arrival that completes position and speed has nothing left to
    // do here.
    if (pairCompleted || !fSensor)
        return;
    for (const auto &s : subs) {
        if (s->run.collecting)
            continue; // a sensor reported during a run leaves the run going
        s->run.idle = true;
        setCartIcon(s->startButton, QStringLiteral("start_normal"));
    }
}

void experiment5003::sensorDis(QString vName)
{
    qCDebug(lcQuorExperiments) << "experiment5003 sensorDis:" << vName;
    // The name is the one thing a disconnect gives, so the matching record is looked for among the
    // three.
    dropFirstOf({&vSensor, &xSensor, &fSensor}, vName);
}

void experiment5003::showEvent(QShowEvent *event)
{
    experimentWidget::showEvent(event);
    // Catches up on sensors reported while the window was hidden, for which
    // initExperimentParameter returned early.
    if (takeFirstShow())
        initExperimentParameter();
}

// Does nothing until the window is visible and position, speed and force are known. Unlike in
// experiment 5002, the force sensor is also handed over by itself as the last argument.
void experiment5003::initExperimentParameter()
{
    if (isHidden() || !xSensor || !vSensor || !fSensor)
        return;
    prepareCart(this, *cartSetupOf(kId), channelsOf({&xSensor, &vSensor, &fSensor}), fSensor.get());
    qCDebug(lcQuorExperiments) << "experiment5003::initExperimentParameter";
}

// ---- Samples ----

void experiment5003::singleData(QString vName, double value, int AD)
{
    const double hundredths = floorDecimals(value, 2);
    if (vSensor.is(vName)) {
        speedValueEdit->setText(cartNumber(hundredths, 2));
    } else if (fSensor.is(vName)) {
        forceValueEdit->setText(cartNumber(hundredths, 2));
        // The raw reading is kept with each live force value, because calibrationZero later works
        // from the last one remembered.
        zero.remember(AD);
    }
}

// Turns a mode into the signal that leads to its stop slot; a number that is no mode is ignored.
void experiment5003::emitStop(int mode)
{
    switch (mode) {
    case Mass:
        emit triggerStop();
        break;
    case Speed:
        emit triggerStop1();
        break;
    case Radius:
        emit triggerStop2();
        break;
    default:
        break;
    }
}

void experiment5003::continuouslyCollectData(QString vName, double key, double value)
{
    // Comes before the idle check because balancing runs while none of the three subs records, and
    // its samples must still be seen.
    if (friction->watch(vName, value))
        return;
    if (subOf(Mass).run.idle && subOf(Speed).run.idle && subOf(Radius).run.idle)
        return;
    if (xSensor.is(vName)) {
        // The magnitude is used, so the cart may leave its start in either direction.
        const double travel = std::abs(value);
        // Counting starts at 0.01 m and then goes on even if the cart rolls back below it. A
        // position of 0.004 m before that is ignored, 0.012 m starts the counting, and 0.96 m ends
        // the run in the branch below.
        if ((travel >= kMovedFrom || moving) && travel <= kTrackEnd) {
            moving = true;
            positionSamples.push_back(value);
            const size_t n = positionSamples.size();
            // Adds one step of work, distance times the size of the last force received: from 0.10
            // m to 0.13 m at 1.5 N it is 0.03 x 1.5 = 0.045 J. The step keeps the sign of the
            // movement, so a run towards negative positions gives negative work. The first sample
            // has no predecessor and adds nothing, and after the set speed is reached the sum
            // stays fixed.
            if (n >= 2 && !targetReached)
                work += (positionSamples[n - 1] - positionSamples[n - 2]) * std::abs(lastForce);
        } else if (travel > kTrackEnd) {
            // Also makes the speed and force samples that follow fall out at the check further
            // down.
            moving = false;
            emitStop(currentMode);
        }
        return;
    }
    // Speed and force count from the moment the cart has left its start, so waiting time before
    // that does not show on the V-t plot.
    if (!moving)
        return;
    if (vSensor.is(vName)) {
        // A negative timeOrigin means that no speed sample has been taken yet. The first one
        // becomes time 0: if it has key 12, a sample with key 32 lies at 20 x 0.05 = 1 s.
        if (timeOrigin < 0)
            timeOrigin = key;
        sub &s = current();
        addRunPoint(s.plots[0], 0, (key - timeOrigin) * kSampleSeconds, value);
        // No number in the speed field means a trial run: it draws V-t and fills no table, and the
        // end of the track is what stops it.
        const std::optional<double> target = typedNumberOrNone(s.speedEdit->text());
        if (s.mode == Speed && target) {
            // Cut to two decimals here, so that the plots, the table and the comparison with the
            // set speed use the same number: -1.237 becomes -1.23.
            const double v = truncateDecimals(value, 2);
            const double w = std::abs(work);
            // The order must match the speed sub's plots 1 to 4. A speed of -1.2 m/s gives the
            // keys 1.2, 1.44, 1.728 and about 1.095; magnitudes keep the root and the cube usable
            // for negative speeds.
            const double keys[] = {std::abs(v), v * v, std::pow(std::abs(v), 3), std::sqrt(std::abs(v))};
            for (size_t i = 0; i < std::size(keys); ++i)
                addRunPoint(s.plots[i + 1], 0, keys[i], w);
            // The sample was added to the V-t graph above, so its count is also this sample's row
            // number, counted from 1.
            const int n = s.plots[0]->graph(0)->dataCount();
            if (n > s.table->rowCount()) {
                // Up to six samples go into the prepared rows; the seventh is the first to add
                // one. A new row has no items, and they must be made before the three setText
                // calls below.
                s.table->setRowCount(n);
                QTableWidgetItem *number = centredItem(QLocale().toString(n));
                number->setData(kFlagRole, false);
                s.table->setItem(n - 1, 0, number);
                for (int column = 0; column < s.table->columnCount(); ++column) {
                    if (column > 0)
                        s.table->setItem(n - 1, column, centredItem());
                    s.table->item(n - 1, column)->setBackground(kDarkBlue);
                }
            }
            const double radius = typedNumber(s.quantityEdit->text());
            s.table->item(n - 1, SpeedV)->setText(cartNumber(v, 2));
            // The radius is in millimetres, hence the 1000: 1 m/s at 50 mm is 1 x 1000 / 50 = 20
            // rad/s. start refuses a run with a set speed unless the radius is positive, which
            // keeps the divisor from being 0.
            s.table->item(n - 1, SpeedOmega)->setText(cartNumber(v * 1000 / radius, 4));
            // The cell keeps the sign of the work, whereas the plots above take its magnitude.
            s.table->item(n - 1, SpeedWork)->setText(cartNumber(work, 4));
            // Compared by magnitude and strictly, so with -1 set, -1.00 goes on and -1.01 ends the
            // run. targetReached is set before the signal so that no later position sample adds to
            // the work.
            if (std::abs(v) > std::abs(*target)) {
                targetReached = true;
                emit triggerStop1();
            }
        } else if (target && std::abs(value) > std::abs(*target)) {
            targetReached = true;
            // The mass and radius subs compare the uncut speed. Their row is written by the stop
            // that this sets off.
            emitStop(s.mode);
        }
        lastSpeed = value;
    } else if (fSensor.is(vName)) {
        lastForce = value;
    }
}

// The refresh during a run redraws the V-t plot alone, the page that start brings to the front.
void experiment5003::plotUpdate(sub &s)
{
    s.plots[0]->replot(QCustomPlot::rpRefreshHint);
}

void experiment5003::continuousCollectShow()
{
    // The latest values kept by the sampling, so the fields change with this callback and not with
    // each sample.
    forceValueEdit->setText(cartNumber(lastForce, 2));
    speedValueEdit->setText(cartNumber(lastSpeed, 2));
}

// ---- Runs ----

void experiment5003::information(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("提示信息"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("cartInformationBox"));
    box.exec();
}

// Checks the input, asks before dropping data, resets the shared state and then begins the run.
// The questions come before the first change, so a refusal at that stage leaves tables and plots
// untouched.
void experiment5003::start(sub &s)
{
    if (refusedWithoutLogger() || !s.run.idle)
        return;
    // An empty speed field asks for a trial run to see what speed the cart reaches. It puts
    // nothing in the table, so it does without a mass or radius.
    const bool trial = s.speedEdit->text().isEmpty();
    if (!cartPositiveNumber(s.quantityEdit) && !trial)
        return information(s.mode == Mass ? tr("质量不能为空且必须为正数") : tr("半径不能为空且必须为正数"));
    if (!trial && !typedNumberOrNone(s.speedEdit->text()))
        return information(typedNumberRefusal(s.speedEdit->text()));
    // The speed run's rows and points go whole; a mass or radius run only
    // replaces what the current row holds (a run into an empty row adds one).
    std::vector<const QCPGraph *> dropped;
    for (size_t i = 0; i < s.plots.size(); ++i)
        if (i == 0 || s.mode == Speed)
            dropped.push_back(s.plots[i]->graph(0));
    // The work cell tells whether a row has been recorded, since stop fills it. The answer matters
    // for mass and radius; the speed sub asks about its graphs instead.
    const int current = s.table->currentRow();
    const bool rowFilled =
        current >= 0 && !cellText(s.table, current, s.mode == Mass ? int(MassWork) : int(RadiusWork)).isEmpty();
    if (!(s.mode == Speed ? droppedRunMayGo(dropped) : droppedPointsMayGo(rowFilled)))
        return;
    // These belong to the window and not to the sub, so what the last run of any sub left in them
    // has to go before the first new sample.
    positionSamples.clear();
    work = 0;
    timeOrigin = -1;
    targetReached = false;
    if (s.mode == Speed) {
        // Cuts off the rows an earlier long run added. The six that remain still have their items,
        // so they need emptying and not rebuilding.
        s.table->setRowCount(kSpeedRows);
        for (int row = 0; row < kSpeedRows; ++row) {
            for (int column = SpeedV; column <= SpeedWork; ++column)
                s.table->item(row, column)->setText(QString());
            s.table->item(row, 0)->setData(kTakenRole, false);
        }
    } else {
        // A run fills the current row again: its old values and points go.
        s.deleteReady = true;
        // removeRow returns at once while deleteReady is false, which is why it is set just
        // before. It also redraws the W points from the rows that remain.
        removeRow(s);
    }
    const std::vector<int> channels = channelsOf({&vSensor, &xSensor, &fSensor});
    for (const QCPGraph *graph : dropped)
        graph->data()->clear();
    // Graph 1 holds the old set speed or fitted line, which no longer belongs to the new run.
    for (CustomPlotEx *plot : s.plots)
        plot->graph(1)->data()->clear();
    // The first body must be measured first, because the second one's speed is worked out from its
    // angular speed. Without that value the run is moved to row 0, whichever row was chosen.
    if (s.mode == Radius && cellText(s.table, 0, RadiusOmega).isEmpty())
        s.table->setCurrentCell(0, 0);
    if (const std::optional<double> target = typedNumberOrNone(s.speedEdit->text())) {
        // Two points, at 0 s and 30 s, draw the set speed as a level line to compare the curve
        // with.
        s.plots[0]->graph(1)->addData(0, *target);
        s.plots[0]->graph(1)->addData(30, *target);
    }
    for (CustomPlotEx *plot : s.plots)
        plot->replot();
    qCDebug(lcQuorExperiments) << "experiment5003 start, channels:" << channels;
    // The callback keeps a reference to s. That holds because the subs live behind unique pointers
    // and stay at their address even if the list itself moves.
    s.run.start(channels, kRateCode, [this, &s] { plotUpdate(s); }, [this] { continuousCollectShow(); });
    setCartIcon(s.calibrateButton, QStringLiteral("calibrat_enable"));
    setCartIcon(s.fitButton, QStringLiteral("linearFit_enable"));
    setCartIcon(s.deleteButton, QStringLiteral("delete_enable"));
    // Fitting and deleting wait for stop, which sets the flags again according to the number of
    // points.
    s.dataReady = false;
    s.deleteReady = false;
    showPlot(s, 0, false);
}

// Ends the run and, for mass and radius, records it in the current row. It returns early when the
// sub has no run to stop, so calling it for the three subs in turn, as resetExperiment does, is
// harmless.
void experiment5003::stop(sub &s)
{
    if (!s.run.stop())
        return;
    moving = false;
    setCartIcon(s.calibrateButton, QStringLiteral("calibrat_normal"));
    const std::optional<double> target = typedNumberOrNone(s.speedEdit->text());
    const int row = s.table->currentRow();
    // A trial run has no target and leaves the table as it is. The speed sub is not handled here
    // because its rows were written sample by sample.
    if (target && row >= 0 && s.mode == Mass) {
        s.table->item(row, MassM)->setText(s.quantityEdit->text());
        s.table->item(row, MassSpeed)->setText(s.speedEdit->text());
        s.table->item(row, MassWork)->setText(cartNumber(work, 3));
        // The point is read back from the cell, so it has the same three decimals that
        // rebuildPoints will find there later.
        s.plots[1]->addData(0, typedNumber(s.quantityEdit->text()), typedNumber(cellText(s.table, row, MassWork)));
        s.plots[1]->replot();
    } else if (target && row >= 0 && s.mode == Radius) {
        const double metres = typedNumber(s.quantityEdit->text()) / 1000;
        QTableWidgetItem *radius = s.table->item(row, RadiusR);
        // Two decimals cannot show 25 mm, which is 0.025 m. The exact value is therefore stored
        // with the item, and rebuildPoints reads that and not the text.
        radius->setText(cartNumber(metres, 2));
        radius->setData(kExactRadiusRole, metres);
        s.table->item(row, RadiusSpeed)->setText(s.speedEdit->text());
        s.table->item(row, RadiusWork)->setText(cartNumber(work, 3));
        if (row == 0) {
            // The second body runs at the first one's angular speed.
            const QString omega = cartNumber(*target / metres, 3);
            // Angular speed is set speed over radius: -1 m/s at 0.05 m gives -20 rad/s. Row 1 gets
            // the same value, and initRadiusChange takes it from row 0 to work out the second
            // body's speed.
            s.table->item(0, RadiusOmega)->setText(omega);
            s.table->item(1, RadiusOmega)->setText(omega);
        }
        const double w = typedNumber(cellText(s.table, row, RadiusWork));
        s.plots[1]->addData(0, metres, w);
        s.plots[2]->addData(0, std::pow(metres, 4), w);
        s.plots[1]->replot();
        s.plots[2]->replot();
    }
    // Plot 1 is the first W plot of each sub, so this is the number of recorded points. A straight
    // line needs two of them, and deleting needs one.
    const int points = s.plots[1]->graph(0)->dataCount();
    if (points > 1) {
        s.dataReady = true;
        setCartIcon(s.fitButton, QStringLiteral("linearFit_normal"));
    }
    if (s.mode != Speed && points > 0) {
        s.deleteReady = true;
        setCartIcon(s.deleteButton, QStringLiteral("delete_normal"));
    }
}

// Slots without a sub as argument, so that the buttons can be connected to them, and the stop
// slots to the triggerStop signals as well.
void experiment5003::startClicked() { start(subOf(Mass)); }
void experiment5003::startClicked1() { start(subOf(Speed)); }
void experiment5003::startClicked2() { start(subOf(Radius)); }
void experiment5003::stopClicked() { stop(subOf(Mass)); }
void experiment5003::stopClicked1() { stop(subOf(Speed)); }
void experiment5003::stopClicked2() { stop(subOf(Radius)); }

void experiment5003::showStartCaption(sub &s)
{
    // The caption tells the two kinds of run apart: an empty speed field starts a trial, a filled
    // one a measured run.
    s.startButton->setText(s.speedEdit->text().isEmpty() ? tr("预测速度") : tr("开始"));
}

void experiment5003::initSpeedChange1() { showStartCaption(subOf(Mass)); }
void experiment5003::initSpeedChange2() { showStartCaption(subOf(Speed)); }
void experiment5003::initSpeedChange3() { showStartCaption(subOf(Radius)); }

// Gives the second body the speed at which it turns as fast as the first. With -20 rad/s in row 0
// and 25 mm typed, it is -20 x 25 / 1000 = -0.5 m/s. Before the first body has been measured there
// is no angular speed, and the typed speed stays.
void experiment5003::initRadiusChange()
{
    sub &s = subOf(Radius);
    const std::optional<double> omega = typedNumberOrNone(cellText(s.table, 0, RadiusOmega));
    if (!omega)
        return;
    const double speed = *omega * typedNumber(s.quantityEdit->text()) / 1000;
    s.speedEdit->setText(typedNumberText(speed));
    qCDebug(lcQuorExperiments) << speed << "计算获取的速度值";
}

// The table reports row -1 when no cell is current, and the field is then locked as it is for the
// second row.
void experiment5003::currentRowChange(int row, int, int, int)
{
    // The second body's set speed follows from the first one's angular speed.
    subOf(Radius).speedEdit->setEnabled(row == 0);
}

// ---- Evaluation ----

void experiment5003::rebuildPoints(sub &s)
{
    // The work column marks the recorded rows. removeRow turns the speed sub away before calling
    // this, so the choice is between mass and radius.
    const int wColumn = s.mode == Mass ? int(MassWork) : int(RadiusWork);
    // Starts at 1 because the V-t plot holds the samples of a run and cannot be rebuilt from the
    // table.
    for (size_t i = 1; i < s.plots.size(); ++i)
        s.plots[i]->graph(0)->data()->clear();
    for (int row = 0; row < s.table->rowCount(); ++row) {
        if (cellText(s.table, row, wColumn).isEmpty())
            continue;
        const double w = typedNumber(cellText(s.table, row, wColumn));
        if (s.mode == Mass) {
            s.plots[1]->addData(0, typedNumber(cellText(s.table, row, MassM)), w);
        } else {
            // The exact radius matters most on the r⁴ plot: 0.025 m taken as 0.03 would roughly
            // double its key.
            const double metres = s.table->item(row, RadiusR)->data(kExactRadiusRole).toDouble();
            s.plots[1]->addData(0, metres, w);
            s.plots[2]->addData(0, std::pow(metres, 4), w);
        }
    }
    for (size_t i = 1; i < s.plots.size(); ++i)
        s.plots[i]->replot();
    // Takes the two flags back when too few points are left; setting them is up to stop.
    const int points = s.plots[1]->graph(0)->dataCount();
    if (points < 2) {
        s.dataReady = false;
        setCartIcon(s.fitButton, QStringLiteral("linearFit_enable"));
    }
    if (points == 0) {
        s.deleteReady = false;
        setCartIcon(s.deleteButton, QStringLiteral("delete_enable"));
    }
}

void experiment5003::removeRow(sub &s)
{
    // The speed table's rows are the samples of one run: nothing there is
    // deleted one by one.
    const int row = s.table->currentRow();
    // No run recorded, the speed sub or no current row: in these cases there is nothing to remove.
    if (!s.deleteReady || s.mode == Speed || row < 0)
        return;
    // The row is emptied and stays in place, so the numbering holds. Row 1 keeps its angular
    // speed, because that came from the first body and is still needed to measure the second
    // again.
    const std::vector<int> columns =
        s.mode == Mass ? std::vector<int>{MassM, MassSpeed, MassWork}
        : row == 0     ? std::vector<int>{RadiusR, RadiusSpeed, RadiusOmega, RadiusWork}
                       : std::vector<int>{RadiusR, RadiusSpeed, RadiusWork};
    for (int column : columns)
        s.table->item(row, column)->setText(QString());
    if (s.mode == Radius && row == 0)
        s.table->item(1, RadiusOmega)->setText(QString()); // it came from row 0
    s.table->item(row, 0)->setData(kTakenRole, false);
    rebuildPoints(s);
}

void experiment5003::deleteClicked() { removeRow(subOf(Mass)); }
void experiment5003::deleteClicked1() { removeRow(subOf(Speed)); }
void experiment5003::deleteClicked2() { removeRow(subOf(Radius)); }

void experiment5003::clear(sub &s)
{
    // The user is asked after the flag has been checked, so no question appears while clearing is
    // not allowed.
    if (!s.run.clearAllowed || !clearingConfirmed())
        return;
    if (s.mode != Radius) {
        setCartIcon(s.fitButton, QStringLiteral("linearFit_enable"));
        setCartIcon(s.deleteButton, QStringLiteral("delete_enable"));
    }
    // Plot 0 is V-t, whose upper end is 5 m/s for the speed sub and 2.5 for the other two; the W
    // plots go back to 2.5.
    for (size_t i = 0; i < s.plots.size(); ++i)
        clearCartPlot(s.plots[i], kStartKeys, QCPRange(0, i == 0 ? s.speedTop : 2.5));
    // Texts are emptied and the items kept, since later runs write into them without a check. A
    // speed table that has grown keeps its length until the next start.
    for (int row = 0; row < s.table->rowCount(); ++row) {
        for (int column = 1; column < s.table->columnCount(); ++column)
            s.table->item(row, column)->setText(QString());
        s.table->item(row, 0)->setData(kTakenRole, false);
    }
    forceValueEdit->setText(cartNumber(0, 2));
    speedValueEdit->setText(cartNumber(0, 2));
    s.quantityEdit->clear();
    s.speedEdit->clear();
    // Emptying a field from code does not emit editingFinished, so the caption has to be renewed
    // here.
    showStartCaption(s);
    s.dataReady = false;
    pointsCleared();
}

void experiment5003::clearSreenClicked() { clear(subOf(Mass)); }
void experiment5003::clearSreenClicked1() { clear(subOf(Speed)); }
void experiment5003::clearSreenClicked2() { clear(subOf(Radius)); }

// The cast needs a CustomPlotEx, which the plots in the subs are. The result is true when a line
// was drawn, so that fit redraws the plot just then.
bool experiment5003::oneFit(QCustomPlot *plot)
{
    const cartFit result = fitStraightLine(this, static_cast<CustomPlotEx *>(plot), 2);
    if (result == cartFit::TooFewPoints)
        qCDebug(lcQuorExperiments) << "5003:graphData.count < 2";
    return result == cartFit::Drawn;
}

void experiment5003::fit(sub &s, int firstPage, int lastPage)
{
    const int page = s.plotStack->currentIndex();
    // Fits the plot being shown. The page limits keep out page 0, V-t, whose second graph is the
    // set speed and not a fitted line.
    if (!s.dataReady || page < firstPage || page > lastPage)
        return;
    if (oneFit(s.plots[size_t(page)]))
        s.plots[size_t(page)]->replot();
}

void experiment5003::oneFitClicked() { fit(subOf(Mass), 1, 1); }
void experiment5003::oneFitClicked1() { fit(subOf(Speed), 1, 4); }
void experiment5003::oneFitClicked2() { fit(subOf(Radius), 1, 2); }

void experiment5003::countdownFitClicked()
{
    // W = k / v² + b over the W-v² points.
    CustomPlotEx *plot = subOf(Speed).plots[2];
    QMap<double, double> points;
    for (const QCPGraphData &point : *plot->graph(0)->data())
        points.insert(point.key, point.value);
    plot->graph(1)->data()->clear();
    if (points.size() > 2) {
        double b = 0;
        double k = 0;
        inverseProportionFit(points, &b, &k);
        if (!std::isfinite(b) || !std::isfinite(k)) {
            cartWarning(this, tr("拟合失败,请正确取值"));
        } else {
            const double from = 0.8 * points.firstKey();
            const double to = 1.2 * points.lastKey();
            // One point per pixel column of the plot.
            const int steps = std::max(1, int((to - from) / plot->xAxis->range().size() * plot->width()));
            const double step = (to - from) / steps;
            for (double x = from; x < to; x += step)
                plot->graph(1)->addData(x, k / x + b);
        }
    }
    plot->replot();
}

void experiment5003::calibrationZero()
{
    // Uses the raw reading last stored by singleData, so the zero is that of the most recent live
    // force value.
    zero.calibrate(fSensor);
}

void experiment5003::balanceFrictionClicked()
{
    if (!fSensor)
        return;
    friction->run(xSensor.get(), vSensor.get(), channelsOf({&vSensor, &xSensor, &fSensor}), kRateCode);
}

// The runs are stopped first and clearing is then allowed by force, so that the three clears at
// the end are not turned away by that flag.
void experiment5003::resetExperiment()
{
    stopClicked();
    stopClicked1();
    stopClicked2();
    for (const auto &s : subs)
        s->run.clearAllowed = true;
    QAbstractButton *mass = modeGroup->button(Mass);
    mass->setChecked(true);
    // setChecked moves the mark without emitting buttonClicked, so it is emitted here to bring
    // back the mass pages and the title.
    emit modeGroup->buttonClicked(mass);
    vtButton1Clicked();
    vtButton2Clicked();
    vtButton3Clicked();
    clearSreenClicked();
    clearSreenClicked1();
    clearSreenClicked2();
}
