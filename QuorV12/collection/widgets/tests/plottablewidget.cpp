// The data table on the real facade (recording library boundary), its timed
// chains on the manual clock: columns from the sensor map, the start, stop
// and single-point chains with the exact requests and their times, the
// refusals, rows and statistics from live samples, editing with formula
// columns, the curve request and the CSV export.
#include "collection/widgets/plottablewidget.h"

#include "collection/widgets/toolbarwidget.h"
#include "devices/testing/treefixture.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/documentprinters.h"
#include "testing/qtprinters.h"

#include "RequestRecords.h"
#include "dialogs/tablewidgetex/tablemodel.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/settingsaccessors.h"

#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QToolButton>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {

// Drives the data table widget through its buttons and checks what it shows and which requests
// reach the recording library. The fixture fills the view with two sensor variables, feeds samples
// through reportData and moves a manual clock, so that delayed steps of a chain run at known
// times. A test normally checks a variable, starts a run, reports samples and then reads cells,
// statistics or the request list, which takeRequests empties. Message boxes are answered by a
// driver that must be set up before the action that opens them. The collecting flag, locale and
// saved language are global, so tests that touch them affect more than their own view.
sensorView variable(const char *name, const char *display, const char *unit, int sensorId, int number)
{
    sensorView view;
    view.color = QColor(200, 10, 10);
    view.variableInfo.varName = name;
    view.variableInfo.name = display;
    view.variableInfo.unit = unit;
    view.variableInfo.decimalNum = 2;
    view.variableInfo.varCount = number;
    view.variableInfo.type = 1;
    if (sensorId) {
        view.sensorInfo.sensorID = uint32_t(sensorId);
        view.sensorInfo.deviceMac = "usb-1";
        view.sensorInfo.varName = name;
    }
    return view;
}

// The index matters more than it seems: the table derives a row's time from it, so index 7 at 200
// ms becomes 1.4 s. Sensor 30 is the default because it belongs to T1 in the fixture.
dataLoggerDataInfo sample(const char *name, int64_t index, double value, uint32_t sensorId = 30)
{
    dataLoggerDataInfo d;
    d.vName = name;
    d.pointIndex = index;
    d.value = value;
    d.sensorID = sensorId;
    d.channel = 1;
    d.virtualChannel = 1;
    return d;
}

// Each test starts with T1 and U1 listed but unchecked, an empty request record and a USB logger
// connected.
class DataTable : public TreeFixture
{
public:
    void SetUp() override
    {
        TreeFixture::SetUp();
        folders = std::make_unique<IsolatedFolders>();
        qRegisterMetaType<drawStruct>("drawStruct");
        // The connected logger and the link type are in place before the view is created.
        usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41, "L")};
        facade->setCommType(CONNECTTYPE_USB);
        view = std::make_unique<plotTableWidget>();
        view->resize(1400, 900);
        QMap<int, QMap<int, sensorView>> map;
        map[0][1] = variable("T1", "温度", "°C", 30, 1);
        map[0][2] = variable("U1", "电压", "V", 12, 2);
        view->sensorSortMap(map);
        // Drops whatever the setup itself requested, so that tests can compare the whole record
        // exactly.
        takeRequests();
    }
    void TearDown() override
    {
        view.reset();
        // The flag lives in a singleton that outlives the view; a test that ends during a run
        // would otherwise pass it on to the next.
        globalControl::instance()->setCollecting(false);
        folders.reset();
        TreeFixture::TearDown();
    }

    // Finds a list entry by variable name, not by the displayed text. An unknown name records a
    // failure and gives an invalid index.
    QModelIndex item(const QString &name)
    {
        QStandardItemModel *model = view->variables();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->item(row)->data(Qt::UserRole + 1).toString() == name)
                return model->index(row, 0);
        ADD_FAILURE() << "no list item " << name.toStdString();
        return {};
    }
    void check(const QString &name, bool state = true)
    {
        const QModelIndex index = item(name);
        // Both calls are needed: one stores the check state in the model, the other makes the view
        // react to it.
        view->variables()->setData(index, state, Qt::UserRole + 11);
        view->listChecked(index, state);
    }
    // The shown header texts, left to right.
    QStringList shownHeaders()
    {
        QStringList texts;
        // Walks the model's columns and skips those not shown, so the result reflects column order
        // as well as visibility.
        for (int column = 0; column < view->table()->tableData()->columnCount(); ++column)
            if (view->table()->isColumnShown(column))
                texts << view->table()->headerText(column);
        return texts;
    }
    QString cell(int row, int column) { return view->table()->tableData()->text(row, column); }
    // Rows of the statistics are average, maximum, minimum and sum, in that order from 0 to 3.
    QString statistic(int row, const QString &name)
    {
        return view->statisticsView()->tableData()->text(row, view->statisticsView()->columnOfVariable(name));
    }
    // storedRows also counts the numbered placeholders, fifteen in a fresh table, so a filled time
    // cell is what marks a recorded row.
    int timedRows()
    {
        int rows = 0;
        for (int row = 0; row < view->table()->tableData()->storedRows(); ++row)
            rows += cell(row, 1).isEmpty() ? 0 : 1;
        return rows;
    }
    // Answers every message box with `button` and keeps its title and text.
    void answerBoxes(DialogDriver &driver, int count, const QString &button = QStringLiteral("确定"))
    {
        // The handlers run after this helper has returned, hence the copy of the button text. Each
        // one answers a single box, so a count of 2 expects two boxes.
        for (int i = 0; i < count; ++i)
            driver.then(QStringLiteral("MyMessageBox"), [this, button](QWidget *box) {
                QStringList texts;
                for (QLabel *label : box->findChildren<QLabel *>())
                    if (!label->text().isEmpty())
                        texts << label->text();
                // A box titled 提示 with the text 采集完毕 is kept as 提示|采集完毕. The list grows until a
                // test clears it.
                boxes << texts.join(QLatin1Char('|'));
                DialogDriver::pressButton(box, button);
            });
    }
    // Advances in steps of 100 ms, so that a timer started by an earlier step of the chain still
    // fires near its own time. A duration between steps is rounded up: 250 gives 300.
    void runChain(int ms)
    {
        for (int step = 0; step < ms; step += 100)
            advance(100);
    }
    // The start chain needs the full second: stop at once, frequency after 500 ms, start after
    // 1000 ms.
    void startContinuous()
    {
        view->startButtonClicked();
        runChain(1000);
    }
    // A whole continuous run (every 200 ms) that records these samples.
    void collect(std::vector<dataLoggerDataInfo> samples)
    {
        startContinuous();
        // Samples have to arrive between the end of the start chain and the stop click; the table
        // takes none after the stop.
        reportData({{1, std::move(samples)}});
        view->stopButtonClicked();
        runChain(1000);
        // The run's own requests are discarded, so what a test finds afterwards comes from its
        // later actions.
        takeRequests();
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<plotTableWidget> view;
    QStringList boxes;
};

TEST_F(DataTable, FreshViewAndColumnsFromTheSensorMap)
{
    EXPECT_EQ(view->table()->tableData()->storedRows(), 15);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(14, 0), QStringLiteral("15"));
    EXPECT_TRUE(cell(14, 1).isEmpty());
    EXPECT_EQ(shownHeaders(), (QStringList{"序号", "时间 [s]"}));
    EXPECT_EQ(view->statisticsView()->tableData()->text(0, 0), QStringLiteral("平均值"));
    EXPECT_EQ(view->statisticsView()->tableData()->text(3, 0), QStringLiteral("总和"));

    // U1 is checked before T1 although the map lists T1 first: shown columns follow the order of
    // checking.
    check("U1");
    check("T1");
    EXPECT_EQ(shownHeaders(), (QStringList{"序号", "时间 [s]", "电压 [V]", "温度 [°C]"}));
    check("U1", false);
    EXPECT_EQ(shownHeaders(), (QStringList{"序号", "时间 [s]", "温度 [°C]"}));
    // Checking U1 again puts it behind T1, and that order has to survive the next map.
    check("U1");

    // The same variables again: checks, colours and columns stay; a
    // variable that went is dropped from the list.
    QMap<int, QMap<int, sensorView>> again;
    // The changed unit shows that headers are refreshed from the new map while check states are
    // kept.
    again[0][1] = variable("T1", "温度", "K", 30, 1);
    again[0][2] = variable("U1", "电压", "V", 12, 2);
    view->sensorSortMap(again);
    EXPECT_EQ(shownHeaders(), (QStringList{"序号", "时间 [s]", "温度 [K]", "电压 [V]"}));
    EXPECT_TRUE(item("T1").data(Qt::UserRole + 11).toBool());
    EXPECT_EQ(item("T1").data(Qt::UserRole + 10).value<QColor>(), QColor(200, 10, 10));
    QMap<int, QMap<int, sensorView>> fewer;
    fewer[0][1] = variable("T1", "温度", "K", 30, 1);
    // U1 is still checked when it disappears, so a checked variable does not stay in the list
    // either.
    view->sensorSortMap(fewer);
    EXPECT_EQ(view->variables()->rowCount(), 1);
}

// A few columns share the table's width (the scroll bar stays beside the
// last one); many keep the least width and scroll; the statistics below
// line up with them.
TEST_F(DataTable, ColumnsFillTheTableAndLineUpWithTheStatistics)
{
    // This is a global setting, put back at the end of the test.
    globalControl::instance()->setAdaptiveLayout(true);
    view->show();
    DialogDriver::deliverPosted();
    const auto shownWidth = [](TableWidgetEx::QTableWidgetEx *t) {
        int width = 0;
        for (int column = 0; column < t->tableData()->columnCount(); ++column)
            width += t->isColumnHidden(column) ? 0 : t->columnWidth(column);
        return width;
    };
    // The first pass has just the number and time columns, the second all four, so the widths are
    // shared out again in between.
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both);
        check("T1", both);
        check("U1", both);
        DialogDriver::deliverPosted();
        TableWidgetEx::QTableWidgetEx *table = view->table();
        // The room for columns is the table's width without its two frame edges and the width the
        // vertical scroll bar asks for.
        const int room = table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
        EXPECT_LE(shownWidth(table), room);
        // Whole-pixel widths can leave a remainder: 1003 px shared equally by four columns gives
        // 250 each and leaves 3, the most this check accepts.
        EXPECT_GT(shownWidth(table), room - 4) << "columns of " << table->columnWidth(0) << " px";
        EXPECT_EQ(view->statisticsView()->columnWidth(0), table->columnWidth(0));
    }
    globalControl::instance()->setAdaptiveLayout(false);
}

TEST_F(DataTable, ContinuousStartAndStopChains)
{
    check("T1");
    view->startButtonClicked();
    // The flag and the buttons change with the click itself, before the delayed part of the chain
    // has run.
    EXPECT_TRUE(globalControl::instance()->isCollecting());
    EXPECT_FALSE(view->collectionBar()->startButton->isEnabled());
    EXPECT_TRUE(view->collectionBar()->stopButton->isEnabled());
    runChain(1000);
    // Entries begin with the manual clock's time in milliseconds. The stop comes first, then the
    // frequency, then the start, 500 ms apart.
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    EXPECT_TRUE(view->isCollecting());

    reportData({{1, {sample("T1", 0, 1), sample("T1", 1, 2), sample("T1", 2, 4)}}});
    EXPECT_EQ(timedRows(), 3);
    // Point index 1 times the 200 ms interval is 0.2 s.
    EXPECT_EQ(cell(1, 1), QStringLiteral("0.2"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("4.00"));
    EXPECT_EQ(statistic(0, "T1"), QStringLiteral("2.33")); // 7 / 3 values
    EXPECT_EQ(statistic(1, "T1"), QStringLiteral("4.00"));
    EXPECT_EQ(statistic(2, "T1"), QStringLiteral("1.00"));
    EXPECT_EQ(statistic(3, "T1"), QStringLiteral("7.00"));

    view->stopButtonClicked();
    runChain(1000);
    // Stopping ends with another start, which feeds the preview. The clock carries on from 1000,
    // so the same spacing appears as 1000, 1500 and 2000.
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1500 frequency  200", "2000 start 0"}));
    EXPECT_FALSE(view->isCollecting());
    EXPECT_FALSE(globalControl::instance()->isCollecting());
    EXPECT_TRUE(view->collectionBar()->startButton->isEnabled());
    EXPECT_FALSE(view->collectionBar()->stopButton->isEnabled());

    reportData({{1, {sample("T1", 3, 9)}}}); // the preview stream after stop
    // The logger is streaming again, but the view is no longer collecting, so the count stays at
    // three.
    EXPECT_EQ(timedRows(), 3);
}

TEST_F(DataTable, PhotogateRowsTakeTheGateTime)
{
    QMap<int, QMap<int, sensorView>> map;
    // Sensor 96 takes its row time from the sample instead of computing it from index and
    // interval.
    map[0][1] = variable("G1", "挡光", "s", 96, 1);
    view->sensorSortMap(map);
    check("G1");
    startContinuous();
    dataLoggerDataInfo untimed = sample("G1", 0, 1, 96);
    dataLoggerDataInfo timed = sample("G1", 1, 2, 96);
    // Without this mark and a gate time a sample adds no row, which is why two samples give one
    // row below.
    timed.valid = true;
    timed.GDMTime = 1234.5;
    reportData({{1, {untimed, timed}}});
    EXPECT_EQ(timedRows(), 1);
    // The gate time is divided by 1000 and written with six decimals: 1234.5 becomes 1.234500.
    EXPECT_EQ(cell(0, 1), QStringLiteral("1.234500"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("2.00"));
}

TEST_F(DataTable, PointLimitEndsTheRunOnce)
{
    check("T1");
    view->collectionBar()->findChildren<QRadioButton *>().at(1)->setChecked(true); // 10 points
    DialogDriver::deliverPosted();
    ASSERT_EQ(view->collectionBar()->collectLimit(), 10);
    startContinuous();
    takeRequests();
    std::vector<dataLoggerDataInfo> samples;
    // Fourteen samples in one batch overshoot the limit of ten, so the cut has to happen inside
    // the batch.
    for (int i = 0; i < 14; ++i)
        samples.push_back(sample("T1", i, i));
    DialogDriver driver;
    // Registered before the data is reported, because the notice opens while the batch is being
    // handled.
    answerBoxes(driver, 1);
    reportData({{1, samples}});
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(boxes, QStringList{"提示|采集完毕"});
    EXPECT_EQ(timedRows(), 10);
    reportData({{1, {sample("T1", 15, 1)}}}); // late samples: no second notice
    runChain(1100);
    const QStringList requests = takeRequests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_TRUE(requests.first().endsWith(QStringLiteral(" stop "))) << requests.first().toStdString();
    // Three requests are exactly one stop chain; ending the run twice would add more.
    EXPECT_EQ(requests.size(), 3);
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(DataTable, SinglePointChainAndOneRowPerClick)
{
    check("T1");
    view->signalButtonClicked();
    // The chain for a single point is shorter than that of a continuous start: no frequency is
    // sent, and the point is requested together with the start after 500 ms.
    runChain(500);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 start 0", "500 single"}));

    reportData({{1, {sample("T1", 7, 3), sample("T1", 8, 4)}}}); // one row, the batch's first
    reportData({{1, {sample("T1", 9, 5)}}});                     // not armed: no row
    EXPECT_EQ(cell(0, 2), QStringLiteral("3.00"));
    // The time still comes from the sample's index, 7 times 0.2 s, not from the row it lands in.
    EXPECT_EQ(cell(0, 1), QStringLiteral("1.4"));
    EXPECT_TRUE(cell(1, 2).isEmpty());

    view->signalButtonClicked();
    // The logger is already running in this mode, so a second click skips the stop and start and
    // asks for the point at once.
    EXPECT_EQ(takeRequests(), QStringList{"500 single"});
    runChain(200);
    reportData({{1, {sample("T1", 10, 6)}}});
    EXPECT_EQ(cell(1, 2), QStringLiteral("6.00"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    // The average covers both clicks: 3 and 6 give 4.50.
    EXPECT_EQ(statistic(0, "T1"), QStringLiteral("4.50"));
}

// A single point's time is written as the table reads it back, a thousand
// seconds too ("1000" in German, where "1.000" would read as no number).
TEST_F(DataTable, ASinglePointsTimeReadsBackAsShown)
{
    // A default-constructed QLocale takes over the current default, which makes it a way to save
    // and restore the setting.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    check("T1");
    view->signalButtonClicked();
    runChain(500);
    // Index 5000 at 0.2 s gives 1000 s, the first size at which a group separator could appear.
    reportData({{1, {sample("T1", 5000, 3)}}});
    const QString shown = cell(0, 1);
    // Read while German is still the default, because parsing depends on it as much as writing
    // does.
    const std::optional<double> read = view->table()->tableData()->number(0, 1);
    QLocale::setDefault(before);
    EXPECT_EQ(shown, QStringLiteral("1000"));
    EXPECT_EQ(read, 1000.0);
}

TEST_F(DataTable, Refusals)
{
    // A case prepares the view, clicks once and names the box that must refuse the click; the text
    // is title and message joined by a bar.
    struct Case {
        const char *name;
        std::function<void(DataTable &)> prepare;
        std::function<void(plotTableWidget &)> click;
        const char *button;
        const char *box;
    } cases[] = {
        {"start without a variable", [](DataTable &) {}, [](plotTableWidget &v) { v.startButtonClicked(); }, "确定",
         "选择变量|请至少选择一个变量"},
        {"single point without a column", [](DataTable &) {}, [](plotTableWidget &v) { v.signalButtonClicked(); },
         "确定", "选择变量|请至少选择一个变量"},
        {"single point under a trigger",
         [](DataTable &t) {
             t.check("T1");
             // With a trigger applied the single click is refused even though a column is checked.
             t.view->TriggerApply(true, QStringLiteral("Drop1"));
         },
         [](plotTableWidget &v) { v.signalButtonClicked(); }, "确定", "提醒|触发采集模式下无法单次采集"},
        {"no interval for the limit",
         [](DataTable &t) {
             t.check("T1");
             auto *limits = t.view->collectionBar()->findChildren<QComboBox *>().at(1);
             limits->addItem(QStringLiteral("7ms"), QVariant::fromValue<qint64>(7));
             // Choosing the added 7 ms limit leaves the start without an interval, so the refusal
             // asks for one although a variable is checked.
             limits->setCurrentIndex(limits->count() - 1);
             DialogDriver::deliverPosted();
         },
         [](plotTableWidget &v) { v.startButtonClicked(); }, "确定", "采集间隔不支持|请选择采集间隔"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for the first case, so the loop tears down first and
        // builds a fresh view for each one.
        TearDown();
        SetUp();
        c.prepare(*this);
        boxes.clear();
        DialogDriver driver;
        answerBoxes(driver, 1, QString::fromUtf8(c.button));
        c.click(*view);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8(c.box)});
        // A chain started in spite of the box would send its delayed requests within this second.
        runChain(1000);
        EXPECT_TRUE(takeRequests().isEmpty());
        EXPECT_FALSE(globalControl::instance()->isCollecting());
    }
}

TEST_F(DataTable, DeclinedModeChangeKeepsTheRows)
{
    check("T1");
    startContinuous();
    reportData({{1, {sample("T1", 0, 1)}}});
    view->stopButtonClicked();
    runChain(1000);
    takeRequests();
    DialogDriver driver;
    // Cancelling must leave everything as it was: no request goes out, even later, and the
    // recorded row stays.
    answerBoxes(driver, 1, QStringLiteral("取消"));
    view->signalButtonClicked();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(boxes, QStringList{"提示|切换采集模式会清除数据"});
    runChain(1000);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_EQ(timedRows(), 1);
}

TEST_F(DataTable, FeedbackThresholdSwitchesTheRelay)
{
    check("T1");
    // Feedback is tied to T1 with a threshold of 5.
    view->FeedbackControlTrigger(true, QStringLiteral("T1"), 0, 5.0);
    startContinuous();
    takeRequests();
    // The values 1, 6 and 7 cross the threshold once. The relay opens at 6, and 7 sends nothing
    // more because it is open already.
    reportData({{1, {sample("T1", 0, 1), sample("T1", 1, 6), sample("T1", 2, 7)}}});
    EXPECT_EQ(takeRequests(), QStringList{"1000 relay open "});
    // Falling to 2 crosses back and closes the relay.
    reportData({{1, {sample("T1", 3, 2)}}});
    EXPECT_EQ(takeRequests(), QStringList{"1000 relay closed "});
}

TEST_F(DataTable, EditedCellRecomputesTheFormulaColumn)
{
    QMap<int, QMap<int, sensorView>> map;
    sensorView t1 = variable("T1", "温度", "°C", 30, 1);
    // T1 names F as depending on it; F itself is a formula variable with no sensor and goes into
    // the group for those.
    t1.variableInfo.beRelatedVariableList = {"F"};
    sensorView f = variable("F", "二倍", "", 0, 3);
    f.variableInfo.type = 3;
    f.variableInfo.formula = "2*T1";
    map[0][1] = t1;
    map[variablesWithoutSensorGroup][0] = f;
    view->sensorSortMap(map);
    check("T1");
    check("F");
    collect({sample("T1", 0, 1), sample("F", 0, 2)});

    std::vector<CalculatorInfo> asked;
    // The fixture's recorder is kept and still called, so ordinary recording goes on while formula
    // requests are copied aside. It is put back at the end.
    const auto recorder = center->onRequest;
    center->onRequest = [&](INTERFACETYPE code, const void *record) {
        if (code == INTERFACETYPE_calculatorFormula)
            asked.push_back(*static_cast<const CalculatorInfo *>(record));
        recorder(code, record);
    };
    // The library boundary returns this fixed value, so the test proves that the answer reaches
    // the cell and the statistics, not that the formula is computed. It must stay alive while
    // informationAnswer points to it.
    const double answer = 10;
    center->informationAnswer = &answer;
    view->editClicked();
    TableWidgetEx::tableModel *model = view->table()->tableData();
    const int t1Column = view->table()->columnOfVariable("T1");
    const int fColumn = view->table()->columnOfVariable("F");
    model->setData(model->index(0, t1Column), QStringLiteral("5"));
    // Recalculation is posted rather than done inside setData, so the events have to be delivered
    // before looking.
    DialogDriver::deliverPosted();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formula, "2*T1");
    EXPECT_EQ(asked[0].variables.at("T1"), 5.0);
    EXPECT_EQ(cell(0, fColumn), QStringLiteral("10.00"));
    EXPECT_EQ(statistic(3, "F"), QStringLiteral("10.00"));

    model->setData(model->index(0, t1Column), QStringLiteral("5")); // the same text again
    DialogDriver::deliverPosted();
    // Writing the same text again counts as no change and asks for no new calculation.
    EXPECT_EQ(asked.size(), 1u);
    // A cell that does not read as a number is left out, not taken as 0.
    model->setData(model->index(0, t1Column), QStringLiteral("abc"));
    DialogDriver::deliverPosted();
    // The only T1 value no longer reads as a number, so there is nothing to average and the cell
    // is blank rather than 0.
    EXPECT_TRUE(statistic(0, "T1").isEmpty());
    // A cell typed in the C form under German is the number typed.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    model->setData(model->index(0, t1Column), QStringLiteral("1.5"));
    DialogDriver::deliverPosted();
    QLocale::setDefault(before);
    // The three requests come from 5, abc and 1.5; the repeated 5 added none.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].variables.count("T1"), 1u);
    // Under German rules the point is a group separator, so reading the text by locale alone could
    // not give 1.5.
    EXPECT_EQ(asked[2].variables["T1"], 1.5);
    center->onRequest = recorder;
    // The pointer is cleared before the local answer it refers to goes out of scope.
    center->informationAnswer = nullptr;
}

TEST_F(DataTable, DrawRequestTakesTheRowsWithBothCells)
{
    check("T1");
    collect({sample("T1", 0, 1), sample("T1", 1, 2), sample("T1", 2, 4)});
    ASSERT_EQ(view->table()->tableData()->storedRows(), 15);
    drawInfo choice;
    choice.xVName = QStringLiteral("time");
    choice.yVName = QStringLiteral("T1");
    choice.isPoint = true;
    const drawStruct plot = view->drawRequest(choice);
    // Twelve of the fifteen stored rows are placeholders without time or value; they yield no
    // point, not even one at 0.
    EXPECT_EQ(plot.points.size(), 3);
    // Points are keyed by x: time 0.0 holds the first value.
    EXPECT_EQ(plot.points.value(0.0), 1.0);
    EXPECT_EQ(plot.xVar.unit, "s");
    EXPECT_EQ(plot.yVar.name, "温度");
    EXPECT_EQ(plot.ySensor.sensorID, 30u);
    EXPECT_TRUE(plot.showPoints);
    EXPECT_FALSE(plot.showLine);
}

TEST_F(DataTable, CsvUnderTheInterfaceLanguages)
{
    QMap<int, QMap<int, sensorView>> map;
    // The comma decides the quoting: a header is quoted where the comma separates fields and left
    // bare where the semicolon does.
    map[0][1] = variable("T1", "温度,内", "°C", 30, 1); // a name holding the separator
    view->sensorSortMap(map);
    check("T1");
    collect({sample("T1", 0, 1.5), sample("T1", 1, 2)});
    struct Case {
        const char *language;
        QByteArray expected;
    } cases[] = {
        {"zh", "序号,时间 [s],\"温度,内 [°C]\",\n1,0.0,1.50,\n2,0.2,2.00,\n"},
        {"uk", "序号;时间 [s];温度,内 [°C];\n1;0.0;1.50;\n2;0.2;2.00;\n"},
        {"ru", "序号,时间 [s],\"温度,内 [°C]\",\n1,0.0,1.50,\n2,0.2,2.00,\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // The separator follows the saved interface language, so it is set before each export.
        setSavedLanguage(QString::fromLatin1(c.language));
        const QString file = QDir(folders->root()).filePath(QStringLiteral("t.csv"));
        DialogDriver driver;
        answerBoxes(driver, 1);
        boxes.clear();
        // Rows 3..15 are placeholders: they are written too, numbered and empty.
        EXPECT_TRUE(view->exportCsv(file));
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(boxes, QStringList{"导出|导出成功！"});
        const QByteArray written = IsolatedFolders::readFile(file);
        // Only the beginning is compared, since the numbered placeholder rows follow the two
        // recorded ones.
        EXPECT_TRUE(written.startsWith(c.expected)) << written.left(200).toStdString();
    }

    // A folder that cannot be made: a file stands where it would be.
    const QString blocked = QDir(folders->root()).filePath(QStringLiteral("plain-file"));
    // A plain file where the folder should be makes creating the folder fail, whatever rights the
    // test runs with.
    IsolatedFolders::writeFile(blocked, "x");
    DialogDriver driver;
    answerBoxes(driver, 1);
    boxes.clear();
    EXPECT_FALSE(view->exportCsv(blocked + QStringLiteral("/t.csv")));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(boxes, QStringList{"导出|导出失败：Not a directory"}) << "with the reason";
    EXPECT_FALSE(QFile::exists(blocked + QStringLiteral("/t.csv")));
    // The failed export must not have touched the file that stood in its way.
    EXPECT_EQ(IsolatedFolders::readFile(blocked), QByteArray("x"));
}

TEST_F(DataTable, DeleteAfterConfirmationClearsAndUnchecks)
{
    check("T1");
    collect({sample("T1", 0, 1)});
    DialogDriver driver;
    // Answers are used in the order given: the first click is cancelled and the second confirmed.
    answerBoxes(driver, 1, QStringLiteral("取消"));
    answerBoxes(driver, 1, QStringLiteral("确定"));
    view->deleteClicked();
    // After the cancelled question the row is still there.
    EXPECT_EQ(timedRows(), 1);
    view->deleteClicked();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(boxes, (QStringList{"提示|是否确定清除数据表", "提示|是否确定清除数据表"}));
    EXPECT_EQ(timedRows(), 0);
    // Confirming removes more than the values: the variable is unchecked and its column
    // disappears.
    EXPECT_FALSE(item("T1").data(Qt::UserRole + 11).toBool());
    EXPECT_EQ(shownHeaders(), (QStringList{"序号", "时间 [s]"}));
}

TEST_F(DataTable, DocumentColumns)
{
    check("T1");
    collect({sample("T1", 0, 1)});
    const QList<DocumentColumn> columns = view->documentColumns();
    // The row number column is left out, so time and T1 remain.
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns.at(0).name, QStringLiteral("时间 [s]"));
    // The column carries its variable name, a title with the unit in round brackets instead of the
    // header's square ones, and just the one recorded value without the placeholders.
    EXPECT_EQ(columns.at(1), (DocumentColumn{QStringLiteral("T1"), QStringLiteral("温度(°C)"), {QStringLiteral("1.00")}}));
}

} // namespace
