// A run that holds points and was never saved, against what would throw it
// away: a Start on the collection page's table view or line chart, closing
// the main window, closing an experiment window, opening a document from the
// data browser. The program's own box asks exactly there (save, discard,
// cancel); cancelling keeps every point, discarding lets it go, saving runs
// the page's ordinary save first. An empty or a saved run goes as before.
// Inside an experiment window the same question comes before a Start or a
// clear throws recorded points away (a kit window, a cart window), and
// before a window whose points were taken at a click closes.
#include "browse/databrowsewidget.h"
#include "collection/currencywidget.h"
#include "collection/document/experimentdocumentfile.h"
#include "collection/plotwidget.h"
#include "collection/testing/freecollectionrun.h"
#include "collection/widgets/drawstruct.h"
#include "collection/widgets/plottablewidget.h"
#include "devices/testing/treefixture.h"
#include "experiments/cart/experiment4009.h"
#include "experiments/cart/experiment5004.h"
#include "experiments/cart/tests/support/cartwindowfixture.h"
#include "experiments/junior/exp100208.h"
#include "experiments/junior/exp100209.h"
#include "experiments/junior/exp20101.h"
#include "experiments/junior/exp4206.h"
#include "experiments/junior/exp4206setwidget.h"
#include "experiments/junior/exp5116.h"
#include "experiments/junior/frictionconditionsdialog.h"
#include "experiments/junior/frictiontrials.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/testing/experimentfixture.h"
#include "experiments/senior/ampereforceexp.h"
#include "experiments/senior/ampereforcesummarytable.h"
#include "experiments/senior/exp1004.h"
#include "experiments/senior/exp31013.h"
#include "experiments/senior/exp35008.h"
#include "experiments/senior/exp35009.h"
#include "experiments/senior/exp41001.h"
#include "experiments/senior/exp42005.h"
#include "experiments/senior/seniorsecondaryfrictionexp.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/storagefolders.h"
#include "shell/loggerlink.h"
#include "shell/mainwindow.h"
#include "shell/tests/support/messageboxanswerer.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/qtprinters.h"
#include "testing/quietloggerlink.h"

#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QPointer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fixed, so that two calls of held() with the same points give the same text. A clock reading in
// the document would make the comparison before and after a cancelled act fail although no point
// was lost.
const QDateTime kTime(QDate(2026, 12, 30), QTime(9, 15));
// In the "title|text" form that MessageBoxAnswerer keeps. The tests compare it whole, so a changed
// title or a changed comma fails them just as a missing box does.
const QString kQuestion = QStringLiteral("提示|上次采集的数据还未保存，继续将清除这些数据。是否先保存？");

// The cells row by row, joined by commas. A cell without an item adds nothing, while an item with
// empty text adds an empty entry: a row of "1", no item and "" gives "1,". The text therefore
// serves to compare a table with its own earlier state, not to find a cell's position.
QString tableText(const QTableWidget *table)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem *item = table->item(row, column))
                cells << item->text();
    return cells.join(QLatin1Char(','));
}

// The state of the last run before the act. Empty is a run that was started and stopped without a
// reading, not a window in which nothing was ever started.
enum class Last { Empty, Unsaved, Saved };
enum class Act { TableStart, LineStart, CloseMain, CloseExperiment, OpenDocument };

const char *nameOf(Last last)
{
    // Indexed by the enumerator's value, so the names must stand in the order of the enum. An
    // enumerator put in the middle without its name at the same place would label the traces
    // wrongly.
    static const char *const names[] = {"empty", "unsaved", "saved"};
    return names[int(last)];
}

const char *nameOf(Act act)
{
    static const char *const names[] = {"Start on the table", "连续采集 on the line chart", "closing the main window",
                                        "closing an experiment window", "opening a document"};
    return names[int(act)];
}

// Fills the save dialog with a name and saves.
class SaveDialogAnswerer : public QObject
{
public:
    // Polls for the dialog every 10 ms. The timer fires only while events are being processed, so
    // the object has to exist before the call that opens the dialog and stay alive until the
    // dialog is answered.
    SaveDialogAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *dialog = DialogDriver::findVisible(QStringLiteral("saveDataInfoMessageBox"));
            // A dialog that is still visible on the next tick after its button was pressed must
            // not be filled and pressed again, so the one answered last is remembered.
            if (!dialog || dialog == m_answered)
                return;
            m_answered = dialog;
            // The name is filled in whichever button is pressed afterwards, 取消 included. The
            // dialog must contain a line edit, as the result of the search is used directly.
            dialog->findChild<QLineEdit *>()->setText(QStringLiteral("单摆"));
            DialogDriver::pressButton(dialog, m_button);
        });
        m_timer.start(10);
    }
    // The delegated constructor has already started the timer, but no tick can come before control
    // returns to the event loop, so the first tick already sees the button given here.
    explicit SaveDialogAnswerer(const QString &button) : SaveDialogAnswerer() { m_button = button; }

private:
    QTimer m_timer;
    QString m_button = QStringLiteral("确定");
    // A QPointer turns null when the dialog is deleted. A plain pointer could match a later dialog
    // allocated at the same address, which would then be left unanswered.
    QPointer<QWidget> m_answered;
};

// One sensor for the line chart, under channel 1. Its name T1, sensor ID 30, channel and virtual
// channel have to agree with the samples that collect() reports, otherwise the readings would not
// belong to this curve.
QMap<int, QMap<int, sensorView>> lineSensors()
{
    sensorView view;
    view.color = QColor(200, 10, 10);
    view.variableInfo.varName = "T1";
    view.variableInfo.name = "温度";
    view.variableInfo.unit = "°C";
    view.variableInfo.varCount = 1;
    view.sensorInfo.sensorID = 30;
    view.sensorInfo.deviceMac = "usb-1";
    view.sensorInfo.varName = "T1";
    view.sensorInfo.channel = 1;
    view.sensorInfo.virtualChannel = 1;
    QMap<int, QMap<int, sensorView>> map;
    map[0][1] = view;
    return map;
}

// The logger tree of the tests, with the cart windows' helpers.
class ExperimentRunFixture : public CartWindowFixture
{
protected:
    // A run of the junior pressure window with `rows` readings, as a pupil
    // records one: the sensor, Start, readings, Stop.
    void recordPressureRun(Exp100208 &window, int rows)
    {
        // The variable name P1 ties the sensor to the readings reported further down, which are
        // sent under the same name.
        RealSensorInfo pressure = sensorOn("AA", 1, 1, "P1", 1);
        pressure.unit = "kPa";
        reportSensors({{1, pressure}});
        advance(1000);
        window.startButton()->click();
        DialogDriver::deliverPosted();
        advance(1000);
        std::vector<std::pair<int64_t, double>> samples;
        // With 12 rows this gives the indices 0 to 11 and the values 100 to 111.
        for (int i = 0; i < rows; ++i)
            samples.emplace_back(i, 100 + i);
        // With no rows the run is still started and stopped, which is what makes an empty run
        // differ from an untouched window.
        if (rows > 0)
            reportData(readingsOf("P1", samples));
        window.stopButton()->click();
        DialogDriver::deliverPosted();
        advance(1000);
        // Drops the requests sent by this run. perform() later looks for "start" among the
        // requests, and one left over from here would make a cancelled Start look as if it had
        // gone on.
        takeRequests();
    }
};

class UnsavedRuns : public ExperimentRunFixture
{
protected:
    // Runs once before the tests of the suite. It has to come first because SetUp() removes the
    // stored data and pictures folders with everything in them.
    static void SetUpTestSuite() { IsolatedFolders::wholeProgram(); }
    void SetUp() override
    {
        ExperimentRunFixture::SetUp();
        // Qt can pass a custom type through a queued connection only when its metatype is
        // registered. Without the registration such a signal is dropped with a warning.
        qRegisterMetaType<drawStruct>("drawStruct");
        setLoggerLink(&link);
        // The flag sits in a singleton that outlives the fixture, so it is reset here and again in
        // TearDown(). A run left open by one case would otherwise reach into the next.
        globalControl::instance()->setCollecting(false);
        // Emptied so that files can be counted: one test expects no document after a cancelled
        // save and exactly one after a completed save.
        QDir(storedDataFolder()).removeRecursively();
        QDir(storedPicturesFolder()).removeRecursively();
        main = std::make_unique<MainWindow>();
        main->selectStartPage();
        main->resize(1400, 900);
        main->show();
        DialogDriver::deliverPosted();
        // A borrowed pointer into the main window's object tree. It is valid only as long as main
        // is, and each SetUp() looks it up again.
        page = main->findChild<currencyWidget *>();
        ASSERT_NE(page, nullptr);
        page->lineView()->sensorSortMap(lineSensors());
        // Puts a curve of T1 over time on the first page of the line chart. collect() merely
        // starts, feeds and stops the chart, so the curve that takes its readings has to be there
        // beforehand.
        drawInfo info;
        info.xVName = QStringLiteral("time");
        info.yVName = QStringLiteral("T1");
        info.isLine = true;
        info.isPoint = true;
        drawStruct plot = drawStructFromInfo(info, lineSensors());
        plot.curveKey.clear();
        plot.curveFlag = true;
        page->lineView()->page(0)->drawPlot(0, plot);
        experiment = std::make_unique<Exp100208>();
        // The unique_ptr owns the window. With the attribute on, an accepted close would have Qt
        // delete it as well, and the tests still call isVisible() and close() on it after an
        // earlier close attempt.
        experiment->setAttribute(Qt::WA_DeleteOnClose, false);
        experiment->resize(1024, 768);
        experiment->show();
        DialogDriver::deliverPosted();
        takeRequests();
    }
    void TearDown() override
    {
        // Destroying a widget sends no close event, so a window that still holds unsaved points
        // goes without a question, which nobody would be there to answer. The windows go before
        // the logger link is taken away, since they may still use it.
        experiment.reset();
        main.reset();
        setLoggerLink(nullptr);
        globalControl::instance()->setCollecting(false);
        ExperimentRunFixture::TearDown();
    }

    // The collection page's table run and line-chart run, with `rows`
    // readings each.
    void collect(int rows)
    {
        // Fills both parts of the page, because closing the main window puts both at stake. Cell
        // values are row * 0.5 + variable: row 3 gives 1.5 for variable 0 and 2.5 for variable 1.
        FreeCollectionRun run;
        run.variables = 2;
        run.rows = rows;
        run.value = [](int variable, std::int64_t row) { return row * 0.5 + variable; };
        runFreeCollection(*page, *clock, run);
        lineTypeWidget *lines = page->lineView();
        // The chart starts while the table already holds its run, and no answerer is alive here.
        // The preparation therefore relies on this start asking nothing about the table's points.
        lines->startButtonClicked();
        advance(1000);
        std::vector<dataLoggerDataInfo> samples;
        // For 12 rows the values run from 20 to 31. The identifying fields repeat those in
        // lineSensors().
        for (int i = 0; i < rows; ++i) {
            dataLoggerDataInfo d;
            d.vName = "T1";
            d.pointIndex = i;
            d.value = 20 + i;
            d.sensorID = 30;
            d.channel = 1;
            d.virtualChannel = 1;
            samples.push_back(d);
        }
        if (rows > 0)
            reportData({{1, samples}});
        lines->stopButtonClicked();
        advance(1400);
    }
    // A run of the experiment window with `rows` pressure readings.
    void experimentRun(int rows) { recordPressureRun(*experiment, rows); }
    // Brings the page or the experiment window into the wanted state. It returns void because the
    // ASSERT macros of GoogleTest can be used only in functions without a result.
    void prepare(Last last, Act act)
    {
        const int rows = last == Last::Empty ? 0 : 12;
        if (act == Act::CloseExperiment) {
            experimentRun(rows);
            if (last == Last::Saved) {
                // For an experiment window a stored screenshot counts as saving: after it the
                // tests expect no question on closing.
                ASSERT_TRUE(saveExperimentScreenshot(experiment.get(), storedPicturesFolder()));
            }
        } else {
            collect(rows);
            if (last == Last::Saved) {
                // Has to exist before saveData() opens the dialog. Its scope ends with the save,
                // so it cannot answer a save dialog that a later act brings up.
                SaveDialogAnswerer save;
                page->saveData();
                DialogDriver::deliverPosted();
            }
        }
        // Clears away the requests of the preparation, so that perform() judges by its own
        // requests alone.
        takeRequests();
    }

    // What the run holds: the table's and the line charts' parts of the
    // page's document, or the experiment window's table.
    QString held(Act act) const
    {
        if (act == Act::CloseExperiment)
            return tableText(experiment->table());
        ExperimentDocument document = page->experimentDocument(kTime, {});
        // Sensors and variables are not points. Left in, a change in the reported sensors would
        // read as a change in what the run holds.
        document.sensors.clear();
        document.variables.clear();
        return QString::fromUtf8(QJsonDocument(documentToJson(document)).toJson(QJsonDocument::Compact));
    }
    bool holdsPoints(Act act) const
    {
        // The first reading stands in row 0, column 1. The item may be missing altogether in an
        // empty table, so it is tested before its text is read.
        if (act == Act::CloseExperiment)
            return experiment->table()->item(0, 1) && !experiment->table()->item(0, 1)->text().isEmpty();
        // The table holds a run when the first cell of column V0 is not empty. A reading of 0
        // counts too, as it is the text that is tested and not the number.
        bool rows = false;
        for (const DocumentColumn &column : page->plotView()->documentTable().columns)
            rows = rows || (column.var == QLatin1String("V0") && !column.cell(0).isEmpty());
        // value(0) gives a default page when the document has none, so a chart without pages is
        // reported as holding no points.
        const QList<DocumentLine> lines = page->lineView()->documentChart().pages.value(0).lines;
        const bool points = !lines.isEmpty() && !lines.first().data.isEmpty();
        // A Start is judged by its own part alone. After a discarded table Start the line chart
        // still holds its run, and counting that would hide that the table was emptied. The other
        // acts concern both parts, so points in either are enough.
        return act == Act::LineStart ? points : act == Act::TableStart ? rows : rows || points;
    }

    // Does what the column says; true when it went on (a start sent, the
    // window closed, the document shown).
    bool perform(Act act)
    {
        // The closings and the opening return their result at once. The two starts leave the
        // switch and are judged below by what was sent to the loggers.
        switch (act) {
        case Act::TableStart:
            page->plotView()->tableView()->startButtonClicked();
            break;
        case Act::LineStart:
            page->lineView()->startButtonClicked();
            break;
        case Act::CloseMain:
            // QWidget::close() returns false when the close event was ignored, which is how a
            // cancelled question shows here.
            return main->close();
        case Act::CloseExperiment:
            return experiment->close();
        case Act::OpenDocument: {
            // The file is written from the page's present content under a fixed name, so there is
            // something to open whether or not the run was saved.
            const QString path = writeExperimentDocument(storedDataFolder(), QStringLiteral("opened"),
                                                         page->experimentDocument(kTime, {}), nullptr);
            // As a pupil opens one: the data page, then the file.
            main->findChild<QToolButton *>(QStringLiteral("dataButton"))->click();
            DialogDriver::deliverPosted();
            auto *browser = main->findChild<dataBrowseWidget *>();
            if (!browser)
                return false;
            browser->openFile(path);
            // Loading is waited for in real time while events are processed. The wait ends as soon
            // as a viewer exists and gives false after ten seconds without one.
            return QTest::qWaitFor([browser] { return browser->viewer() != nullptr; }, 10000);
        }
        }
        advance(1000);
        const QStringList sent = takeRequests();
        // A Start that went on shows as a request containing "start". After a cancelled question
        // there must be none, so this tells the two apart without asking the window itself.
        const bool started = std::any_of(sent.begin(), sent.end(), [](const QString &r) { return r.contains("start"); });
        if (!started)
            return false;
        // Ends the run just begun, so that the page is idle again for the next act. No reading is
        // reported in between, which is why the part that was restarted holds no points
        // afterwards.
        if (act == Act::TableStart)
            page->plotView()->tableView()->stopButtonClicked();
        else
            page->lineView()->stopButtonClicked();
        advance(1500);
        takeRequests();
        return true;
    }

    // Declared before the windows. Members are destroyed in reverse order, so the link outlives
    // them even where TearDown() has not released them.
    QuietLoggerLink link;
    std::unique_ptr<MainWindow> main;
    currencyWidget *page = nullptr;
    std::unique_ptr<Exp100208> experiment;
};

// The table: for each last run and each act, a question exactly where an
// unsaved run would go; cancelled, the act does not happen and every point
// stays; discarded, the act goes on.
TEST_F(UnsavedRuns, AQuestionExactlyWhereAnUnsavedRunWouldGoAndCancelKeepsIt)
{
    const QString question = kQuestion;
    for (Last last : {Last::Empty, Last::Unsaved, Last::Saved}) {
        for (Act act : {Act::TableStart, Act::LineStart, Act::CloseMain, Act::CloseExperiment, Act::OpenDocument}) {
            SCOPED_TRACE(std::string(nameOf(last)) + " run, " + nameOf(act));
            // The framework has already called SetUp() once, and it calls TearDown() after the
            // body. Calling the pair in this order gives each of the 15 combinations fresh windows
            // and keeps the calls balanced.
            TearDown();
            SetUp();
            prepare(last, act);
            // Checks the preparation first. Without it, a run that failed to record would pass as
            // one about which nothing needs asking.
            ASSERT_EQ(holdsPoints(act), last != Last::Empty);
            // Opening a document expects no question even over an unsaved run: the page keeps its
            // points, and the document appears in a viewer of its own.
            const bool asks = last == Last::Unsaved && act != Act::OpenDocument;
            const QString before = held(act);
            {
                // Confined to this block so that it is gone before the answerer for 不保存 appears
                // below. With both alive, two answerers would compete for the same box.
                MessageBoxAnswerer cancel(QStringLiteral("取消"));
                const bool wentOn = perform(act);
                // Comparing the whole list checks the wording and the number of boxes together: a
                // second box fails as surely as a missing one.
                EXPECT_EQ(cancel.texts(), asks ? QStringList{question} : QStringList());
                EXPECT_EQ(wentOn, !asks);
            }
            if (!asks)
                continue;
            EXPECT_EQ(held(act), before) << "cancelled, every point stays";
            // Only the closings have a window whose visibility tells something. For a Start, the
            // false result of perform() above has already shown that nothing was sent.
            EXPECT_TRUE(act == Act::CloseMain ? main->isVisible()
                        : act == Act::CloseExperiment ? experiment->isVisible() : true);
            MessageBoxAnswerer discard(QStringLiteral("不保存"));
            EXPECT_TRUE(perform(act)) << "discarded, it goes on";
            EXPECT_EQ(discard.texts(), QStringList{question});
            if (act == Act::TableStart || act == Act::LineStart) {
                // The new run was stopped without a reading, so any point still found here would
                // belong to the old one.
                EXPECT_FALSE(holdsPoints(act)) << "the new run took the old one's place";
            }
        }
    }
}

// Saving from the question runs the page's own save: cancelled there, the
// start waits and the points stay; saved, the document is written and the
// start goes on. A run saved once asks no more, until new points come.
TEST_F(UnsavedRuns, SavingFirstGoesOnOnlyOnceTheDocumentIsWritten)
{
    prepare(Last::Unsaved, Act::TableStart);
    const QString before = held(Act::TableStart);
    {
        // Two answerers work in turn: this one presses 保存 in the question, and the next one
        // cancels the save dialog that follows from it.
        MessageBoxAnswerer save(QStringLiteral("保存"));
        SaveDialogAnswerer cancel(QStringLiteral("取消"));
        EXPECT_FALSE(perform(Act::TableStart));
        EXPECT_EQ(save.texts().size(), 1);
    }
    EXPECT_EQ(held(Act::TableStart), before);
    // Nothing can be left from earlier, since SetUp() emptied the folder and the run was prepared
    // as unsaved. A file found here would mean that the cancelled save had written one.
    EXPECT_TRUE(QDir(storedDataFolder()).entryList(QDir::Files).isEmpty());
    {
        // The same unsaved run is used again, this time with the main window's close. The close
        // may go on only after the save dialog was confirmed.
        MessageBoxAnswerer save(QStringLiteral("保存"));
        SaveDialogAnswerer ok;
        EXPECT_TRUE(perform(Act::CloseMain));
        EXPECT_EQ(save.texts().size(), 1);
    }
    EXPECT_EQ(QDir(storedDataFolder()).entryList({QStringLiteral("*.sorv")}, QDir::Files).size(), 1);
}

// Inside the experiment windows: a Start over the junior pressure window's
// run (it empties the table and the curve), a Start in the cart window of
// forced vibration (the run before stays, grey, beside the new one: nothing
// is asked), a Start there after two runs (the first of them, grey, goes),
// a Start in the disc window (its run's curves go, nothing stays grey),
// its clear (it asks its own question), closing the forced-vibration
// window after its clear went on (nothing is left to ask about), closing
// the disc window after the clear of its disc page while the cylinder page
// holds nothing, or of its cylinder page while the disc page holds the
// run (that run is still unsaved), closing the resistance
// window whose table holds readings taken at a click, a Start over the
// electrocardiogram's curve, and closing the bridge window over its readings
// taken at a click or clearing one of its studies.
enum class Command {
    KitStart,
    CartStart,
    CartStartDrop,
    CartWholeStart,
    CartClear,
    CartClearClose,
    PageClearClose,
    OtherPageClearClose,
    TakenClose,
    CurveStart,
    BridgeClose,
    StudyClear
};

const char *nameOf(Command command)
{
    // In the order of Command, with one name for each of its twelve values, and indexed by the
    // value as in the functions above.
    static const char *const names[] = {"a Start in the pressure window", "a Start in the cart window",
                                        "a Start in the cart window that drops the run two back",
                                        "a Start in the disc window over its run",
                                        "the cart window's clear", "closing the cart window after its clear",
                                        "closing the disc window after its disc page's clear",
                                        "closing the disc window after its cylinder page's clear",
                                        "closing the resistance window",
                                        "a Start in the electrocardiogram window", "closing the bridge window",
                                        "clearing one study of the bridge window"};
    return names[int(command)];
}

// Holds two sets of helpers. prepare(), held(), holdsPoints() and perform() work on a Command and
// its window. openStudies(), recordIn(), clearIn() and heldReadings() work on the window in
// studied, whose readings are divided into studies.
class UnsavedExperimentPoints : public ExperimentRunFixture
{
protected:
    static void SetUpTestSuite() { IsolatedFolders::wholeProgram(); }
    void TearDown() override
    {
        pressure.reset();
        resistance.reset();
        heart.reset();
        // Has to become null between cases: held() takes the resistance window only when there is
        // no bridge. A bridge left from an earlier case would be read in place of the window under
        // test.
        bridge.reset();
        studied.reset();
        ExperimentRunFixture::TearDown();
    }

    void prepare(Last last, Command command)
    {
        // Twelve readings, or none for an empty run. For the windows that record at a click this
        // is the number of clicks instead.
        const int rows = last == Last::Empty ? 0 : 12;
        QWidget *shown = nullptr;
        switch (command) {
        case Command::KitStart:
            pressure = std::make_unique<Exp100208>();
            pressure->setAttribute(Qt::WA_DeleteOnClose, false);
            pressure->resize(1024, 768);
            pressure->show();
            DialogDriver::deliverPosted();
            takeRequests();
            recordPressureRun(*pressure, rows);
            shown = pressure.get();
            break;
        case Command::CartStart:
        case Command::CartStartDrop:
        case Command::CartClear:
        case Command::CartClearClose:
            // open() comes from the base fixture. cart only borrows the window, so TearDown()
            // above does not reset it, and it must not be used again until prepare() has set it
            // anew.
            cart = open<experiment4009>();
            connectCart();
            reportInTurn({position()});
            advance(2000);
            takeRequests();
            // Two runs before the last Start: the first then lies grey.
            for (int runs = command == Command::CartStartDrop ? 2 : 1; runs > 0; --runs)
                recordCartRun([&] {
                    // Twelve readings run from 0 to 0.11. Where two runs are recorded, the second
                    // Start here passes over an unsaved first run without an answerer, in keeping
                    // with the CartStart case, which expects no question.
                    for (int k = 0; k < rows; ++k)
                        reportSamples("x1", {{k, 0.01 * k}});
                });
            shown = cart;
            break;
        case Command::CartWholeStart:
        case Command::PageClearClose:
        case Command::OtherPageClearClose:
            cart = open<experiment5004>();
            connectCart();
            reportInTurn({position(), speed(), force(1)});
            advance(2000);
            takeRequests();
            recordCartRun([&] {
                // Position, speed and force are reported for the same index k, so that the three
                // belong together. For 12 rows the position goes from 0.02 to 0.13 and the speed
                // from 0 to 0.55, while the force stays at 0.5.
                for (int k = 0; k < rows; ++k) {
                    reportSamples("x1", {{k, 0.02 + 0.01 * k}});
                    reportSamples("v1", {{k, 0.05 * k}});
                    reportSamples("F1", {{k, 0.5}});
                }
            });
            shown = cart;
            break;
        case Command::TakenClose: {
            resistance = std::make_unique<Exp31013>();
            resistance->setAttribute(Qt::WA_DeleteOnClose, false);
            resistance->resize(1024, 768);
            resistance->show();
            reportSensors({{1, sensorOn("AA", 1, 1, "U1", 8)}, {2, sensorOn("AA", 2, 2, "I1", 14)}});
            advance(1000);
            // One reading for each sensor is enough: every click below takes the values present at
            // that moment. The 1.5 is also the text by which holdsPoints() recognises a filled
            // table.
            reportData(readingsOf("U1", {{0, 1.5}}, 1));
            reportData(readingsOf("I1", {{0, 0.25}}, 2));
            DialogDriver::deliverPosted();
            // Called by name through the meta-object system, which also reaches slots that are not
            // public. A name that does not exist gives only a warning and a false result, and it
            // is the check of holdsPoints() further down that would then fail.
            for (int k = 0; k < rows; ++k)
                QMetaObject::invokeMethod(resistance.get(), "manualAcquisition1Clicked");
            DialogDriver::deliverPosted();
            shown = resistance.get();
            break;
        }
        case Command::CurveStart: {
            heart = std::make_unique<Exp5116>();
            heart->setAttribute(Qt::WA_DeleteOnClose, false);
            heart->show();
            DialogDriver::deliverPosted();
            reportSensors({{1, sensorOn("AA", 1, 1, "ECG", 27)}});
            advance(1000);
            heart->startButton()->click();
            DialogDriver::deliverPosted();
            advance(1000);
            // The values run from 0.1 to 1.2 for 12 rows. holdsPoints() counts the points of the
            // curve, so their size does not matter to it.
            std::vector<std::pair<int64_t, double>> samples;
            for (int i = 0; i < rows; ++i)
                samples.emplace_back(i, 0.1 * (i + 1));
            if (rows > 0)
                reportData(readingsOf("ECG", samples));
            heart->stopButton()->click();
            DialogDriver::deliverPosted();
            advance(1000);
            takeRequests();
            shown = heart.get();
            break;
        }
        case Command::BridgeClose:
        case Command::StudyClear:
            bridge = std::make_unique<Exp35008>();
            bridge->setAttribute(Qt::WA_DeleteOnClose, false);
            bridge->resize(1024, 768);
            bridge->show();
            reportSensors({{2, sensorOn("AA", 2, 2, "F", 7)}});
            advance(1000);
            reportData(readingsOf("F", {{0, 1.5}}, 2));
            DialogDriver::deliverPosted();
            // Each call takes the one force reading reported above, so a filled table shows 1.5 in
            // its rows.
            for (int k = 0; k < rows; ++k)
                bridge->recordButtonClicked1();
            DialogDriver::deliverPosted();
            shown = bridge.get();
            break;
        }
        // Saving comes before the clear further down, so that for the saved state the run counts
        // as saved at the moment it is cleared.
        if (last == Last::Saved) {
            ASSERT_TRUE(saveExperimentScreenshot(shown, storedPicturesFolder()));
        }
        // Has to stand before the clear, which empties the page for two of the three commands that
        // clear here.
        ASSERT_EQ(holdsPoints(command), last != Last::Empty);
        if (command == Command::CartClearClose || command == Command::PageClearClose
            || command == Command::OtherPageClearClose)
            clearConfirmed(last, command);
    }

    // The window's clear (the cylinder page's for OtherPageClearClose), its
    // own question answered 确定.
    void clearConfirmed(Last last, Command command)
    {
        // The disc window keeps separate clear buttons for its two pages. The cylinder page is
        // brought up first, and then its own clearButton1 is pressed.
        if (command == Command::OtherPageClearClose) {
            press(cart, "cylinderRadioButton");
            DialogDriver::deliverPosted();
        }
        MessageBoxAnswerer yes(QStringLiteral("确定"));
        press(cart, command == Command::OtherPageClearClose ? "clearButton1" : "clearButton");
        DialogDriver::deliverPosted();
        // Exactly one box, even over an unsaved run: the cart's own clear question takes the place
        // of the save question instead of being followed by it.
        EXPECT_EQ(yes.texts(), QStringList{QStringLiteral("提示|是否清除所有数据")});
        // After the cylinder page's clear an unsaved run must still be found on the disc page,
        // while a clear of the disc page itself must leave nothing. An empty run holds nothing
        // either way.
        EXPECT_EQ(holdsPoints(command), command == Command::OtherPageClearClose && last != Last::Empty)
            << "the disc page's run stays only where the cylinder page was cleared";
    }

    // One run of the cart window as a pupil records it: Start, the
    // readings, Stop.
    void recordCartRun(const std::function<void()> &readings)
    {
        press(cart, "startButton");
        advance(800);
        // Reported between Start and Stop, after the loggers have had time to start. The callback
        // may report nothing, which gives an empty run.
        readings();
        press(cart, "stopButton");
        advance(1000);
        takeRequests();
    }

    // Every point the window shows: its tables, or the cart's curves.
    QString held(Command command) const
    {
        QStringList parts;
        if (command == Command::CurveStart)
            return QString::number(heart->plot()->graph(0)->dataCount());
        if (command == Command::CartWholeStart || command == Command::PageClearClose
            || command == Command::OtherPageClearClose) {
            // Counts the points of the first graph in three plots of the disc page. Three empty
            // plots give "0;0;0".
            for (const char *name : {"vtPlot1", "xtPlot1", "ftPlot1"})
                parts << QString::number(part<CustomPlotEx>(cart, name)->graph(0)->dataCount());
        } else if (command == Command::CartStart || command == Command::CartStartDrop || command == Command::CartClear
                   || command == Command::CartClearClose) {
            // Goes over all graphs, because earlier runs stay in graphs of their own. Counting
            // just the current one would miss the loss of an older run.
            CustomPlotEx *plot = part<CustomPlotEx>(cart, "xtPlot");
            for (int graph = 0; graph < plot->graphCount(); ++graph)
                parts << QString::number(plot->graph(graph)->dataCount());
        } else {
            // The last branch serves three commands. The bridge pointer decides between the bridge
            // and the resistance window, as TearDown() leaves only the window of the present case
            // set.
            QWidget *window = command == Command::KitStart      ? static_cast<QWidget *>(pressure.get())
                              : bridge ? static_cast<QWidget *>(bridge.get())
                                                                : resistance.get();
            for (const QTableWidget *table : window->findChildren<QTableWidget *>())
                parts << tableText(table);
        }
        return parts.join(QLatin1Char(';'));
    }
    bool holdsPoints(Command command) const
    {
        // What counts as a point depends on how held() describes the window: a table cell, the
        // text of a known reading, or the count of a curve.
        switch (command) {
        case Command::KitStart:
            return pressure->table()->item(0, 1) && !pressure->table()->item(0, 1)->text().isEmpty();
        case Command::TakenClose:
        case Command::BridgeClose:
        case Command::StudyClear:
            // 1.5 is the voltage or the force that prepare() reported, so it stands in the tables
            // only after it was recorded.
            return held(command).contains(QStringLiteral("1.5"));
        case Command::CurveStart:
            return held(command) != QStringLiteral("0");
        default:
            // For lists of counts. "0;0;0" contains no digit from 1 to 9 and means no points,
            // while any count above zero contains at least one, such as the 1 in 10.
            return held(command).contains(QRegularExpression(QStringLiteral("[1-9]")));
        }
    }

    // Does the command; true when it went on (a run started, the curves
    // cleared, the window closed).
    bool perform(Command command)
    {
        // As in the other fixture, closings and clears return directly, and the starts go on to
        // the check of the requests at the end.
        switch (command) {
        case Command::KitStart:
            pressure->startButton()->click();
            break;
        case Command::CartStart:
        case Command::CartStartDrop:
        case Command::CartWholeStart:
            press(cart, "startButton");
            break;
        // Judged by the change in the curves. Over an empty run nothing can change, so the result
        // is false even if the clear was carried out.
        case Command::CartClear: {
            const QString before = held(command);
            press(cart, "clearButton");
            DialogDriver::deliverPosted();
            return held(command) != before;
        }
        // The clear these three depend on was already done in prepare(), so only the close
        // remains.
        case Command::CartClearClose:
        case Command::PageClearClose:
        case Command::OtherPageClearClose:
            return cart->close();
        case Command::TakenClose:
            return resistance->close();
        case Command::BridgeClose:
            return bridge->close();
        case Command::StudyClear:
            bridge->button(Exp35008::loadStudy, Exp35008::clearCommand)->click();
            DialogDriver::deliverPosted();
            // A clear went on when no 1.5 is left. Over an empty study this is true at once, which
            // fits a clear that went through without a question.
            return !holdsPoints(command);
        case Command::CurveStart:
            heart->startButton()->click();
            break;
        }
        DialogDriver::deliverPosted();
        advance(1200);
        const QStringList sent = takeRequests();
        const bool started = std::any_of(sent.begin(), sent.end(), [](const QString &r) { return r.contains("start"); });
        // Stops the run so that the window is idle again. After a cancelled Start nothing is
        // running, and pressing Stop would act on the old run.
        if (started) {
            if (command == Command::KitStart)
                pressure->stopButton()->click();
            else if (command == Command::CurveStart)
                heart->stopButton()->click();
            else
                press(cart, "stopButton");
            DialogDriver::deliverPosted();
            advance(1200);
            takeRequests();
        }
        return started;
    }

    std::unique_ptr<Exp100208> pressure;
    std::unique_ptr<Exp31013> resistance;
    std::unique_ptr<Exp5116> heart;
    std::unique_ptr<Exp35008> bridge;
    QWidget *cart = nullptr; // a cart window: forced vibration or the disc

    // The windows that take their readings into studies (a tab, a table, a
    // run, a condition's column) one at a time, their sensors reported with
    // a reading each.
    enum class Studies { Bridge, Ampere, Suspension, SecondLaw, Resistance, Friction, SeniorFriction, Reaction,
                         Gas, Enzyme, Buoyancy };
    // Opens one window and reports its sensors. recordIn(), clearIn() and heldReadings() rely on
    // this having been called with the same value of Studies.
    void openStudies(Studies which)
    {
        // Keyed by channel, the same number that is passed to sensorOf(). The loop at the end uses
        // the key to send each first reading on its sensor's channel.
        std::map<int32_t, RealSensorInfo> sensors;
        switch (which) {
        case Studies::Bridge:
            studied = std::make_unique<Exp35008>();
            sensors = {{2, sensorOf(7, 2, "F")}};
            break;
        case Studies::Ampere:
            studied = std::make_unique<AmpereForce::AmpereForceExp>();
            sensors = {{1, sensorOf(3, 1, "B")}, {2, sensorOf(19, 2, "I")}, {3, sensorOf(7, 3, "F")}};
            break;
        case Studies::Suspension:
            studied = std::make_unique<Exp35009>();
            sensors = {{1, sensorOf(7, 1, "F1")}, {2, sensorOf(7, 2, "F2")}, {3, sensorOf(7, 3, "F3")},
                       {4, sensorOf(7, 4, "F4")}};
            break;
        case Studies::SecondLaw:
            studied = std::make_unique<Exp1004>();
            sensors = {{1, sensorOf(97, 1, "A")}, {2, sensorOf(150, 2, "B")}};
            break;
        case Studies::Resistance:
            studied = std::make_unique<Exp31013>();
            sensors = {{1, sensorOf(8, 1, "U1")}, {2, sensorOf(14, 2, "I1")}};
            break;
        case Studies::Friction:
            studied = std::make_unique<Exp4206>();
            sensors = {{1, sensorOf(7, 1, "F")}, {2, sensorOf(97, 2, "G")}};
            break;
        case Studies::SeniorFriction:
            studied = std::make_unique<seniorSecondaryFriction::seniorSecondaryFrictionExp>();
            sensors = {{1, sensorOf(7, 1, "F")}};
            break;
        case Studies::Reaction:
            studied = std::make_unique<Exp41001>();
            sensors = {{1, sensorOf(1, 1, "P")}};
            break;
        case Studies::Gas:
            studied = std::make_unique<Exp20101>();
            sensors = {{1, sensorOf(1, 1, "P")}};
            break;
        case Studies::Enzyme:
            studied = std::make_unique<Exp42005>();
            sensors = {{1, sensorOf(1, 1, "P")}};
            break;
        case Studies::Buoyancy:
            studied = std::make_unique<Exp100209::Exp100209>();
            sensors = {{1, sensorOf(7, 1, "F1")}, {2, sensorOf(7, 2, "F2")}};
            break;
        }
        studied->setAttribute(Qt::WA_DeleteOnClose, false);
        studied->resize(1024, 768);
        studied->show();
        DialogDriver::deliverPosted();
        reportSensors(sensors);
        advance(1000);
        // These two windows have light gates, whose data are edges and not plain readings.
        // recordIn() reports what they need itself, during the run.
        if (which != Studies::SecondLaw && which != Studies::Friction)
            for (const auto &[channel, sensor] : sensors)
                reportData(readingsOf(sensor.varName.c_str(), {{0, 1.5}}, channel));
        DialogDriver::deliverPosted();
        takeRequests();
    }
    // Delivers the posted events after the click, so that work which the window queued in response
    // is done before the caller looks at the result.
    static void clickQueued(QAbstractButton *button)
    {
        button->click();
        DialogDriver::deliverPosted();
    }
    // The window's run into its study, its loggers started, the readings,
    // its Stop.
    void recordRun(QAbstractButton *start, QAbstractButton *stop, const std::function<void()> &readings)
    {
        // The order matters: the loggers get time to start before the readings come, and the
        // readings are delivered before Stop, so that they fall into this run.
        clickQueued(start);
        advance(1000);
        readings();
        DialogDriver::deliverPosted();
        clickQueued(stop);
        advance(1000);
        takeRequests();
    }
    // A reading recorded into the study as its window records one: its 记录
    // into the current row, or a run (the second law's: the flag through
    // both gates).
    void recordIn(Studies which, int study)
    {
        // Makes the readings of one run differ from those of the run before. The first gives the
        // pressures 101.3 and 102.5, the second 101.3 and 103.5, so a condition recorded again is
        // noticed even though the number of points is the same.
        ++recorded;
        const auto pressures = [this] { reportData(readingsOf("P", {{0, 101.3}, {1, 101.5 + recorded}})); };
        switch (which) {
        case Studies::Bridge:
            clickQueued(studiedAs<Exp35008>()->button(study, Exp35008::recordCommand));
            break;
        case Studies::Ampere:
            clickQueued(studiedAs<AmpereForce::AmpereForceExp>()->button(study, AmpereForce::AmpereForceExp::recordCommand));
            break;
        case Studies::Suspension:
        case Studies::Resistance:
            // The slots are numbered from 1 and the studies from 0: study 0 calls
            // manualAcquisition1Clicked in the resistance window and recordButtonClicked1 in the
            // suspension window.
            QMetaObject::invokeMethod(studied.get(), (which == Studies::Resistance ? QStringLiteral("manualAcquisition%1Clicked")
                                                                                   : QStringLiteral("recordButtonClicked%1"))
                                                         .arg(study + 1)
                                                         .toLatin1());
            break;
        case Studies::SecondLaw: {
            auto *window = studiedAs<Exp1004>();
            // The chosen row decides which table takes the run, so it is set, and its events
            // delivered, before Start.
            window->experimentChooser()->setCurrentRow(study);
            DialogDriver::deliverPosted();
            clickQueued(window->startToolButton());
            // Gate A is covered from 1000 to 1050 and gate B from 2000 to 2030, spans of 50 and 30
            // one after the other. No Stop is pressed here: the passage through both gates
            // completes the run.
            reportData(gateEdges("A", {{1000, true}, {1050, false}}, 1));
            reportData(gateEdges("B", {{2000, true}, {2030, false}}, 2));
            break;
        }
        case Studies::Friction: {
            auto *window = studiedAs<Exp4206>();
            // Here the study is a row of the trials table, and the current row decides which trial
            // takes the run.
            window->trials()->table()->setCurrentCell(study, 1);
            // The edge at gate G is reported before the force. The first run recorded gives a
            // force of 1.3, the next one 1.4, so a trial recorded again shows another value.
            recordRun(window->startToolButton(), window->stopToolButton(), [this] {
                reportData(gateEdges("G", {{1.0, true}}, 2));
                reportData(readingsOf("F", {{1, 1.2 + 0.1 * recorded}}));
            });
            break;
        }
        case Studies::SeniorFriction: {
            auto *window = studiedAs<seniorSecondaryFriction::seniorSecondaryFrictionExp>();
            // The study is a row of the run list and at the same time the index of that run's own
            // buttons. The row is made current first, then those buttons are pressed.
            window->runListWidget()->setCurrentCell(study, 0);
            DialogDriver::deliverPosted();
            recordRun(window->buttonsOf(study).start, window->buttonsOf(study).stop,
                      [this] { reportData(readingsOf("F", {{0, 1.5}, {1, 1.6 + recorded}})); });
            break;
        }
        case Studies::Reaction: {
            auto *window = studiedAs<Exp41001>();
            // Here the study is a column of the first table, and the selected column is the
            // condition that the run is recorded for.
            window->bodyTable(0)->selectColumn(study);
            recordRun(window->startToolButton(), window->stopToolButton(),
                      pressures);
            break;
        }
        case Studies::Gas: {
            // The study is a column here as well. NoUpdate moves the current index and leaves the
            // selection as it is.
            auto *window = studiedAs<Exp20101>();
            // Its cells take no current cell; a header press moves it so.
            window->table()->selectionModel()->setCurrentIndex(window->table()->model()->index(0, study),
                                                               QItemSelectionModel::NoUpdate);
            recordRun(window->startButton(), window->stopButton(),
                      pressures);
            break;
        }
        // Records without choosing a place first, so the study number has no effect for this
        // window.
        case Studies::Enzyme: {
            auto *window = studiedAs<Exp42005>();
            recordRun(window->startToolButton(), window->stopToolButton(),
                      pressures);
            break;
        }
        case Studies::Buoyancy:
            // The place is fixed at row 1, column 1, whatever the study. The values are the two
            // force readings sent by openStudies().
            studiedAs<Exp100209::Exp100209>()->table()->setCurrentCell(1, 1);
            clickQueued(studiedAs<Exp100209::Exp100209>()->recordButton());
            break;
        }
        DialogDriver::deliverPosted();
    }
    // The study's 清屏, or its 删除 of the first row (of the condition's
    // column where a window's rows are its samples).
    void clearIn(Studies which, int study, bool firstRowOnly = false)
    {
        // firstRowOnly has no effect for the second law, the friction windows and the gas window,
        // which are cleared through one button here. The buoyancy window has its rows removed
        // either way.
        switch (which) {
        case Studies::Bridge:
            // The delete command works on the current row, so the first one is made current. For a
            // clear this changes nothing.
            studiedAs<Exp35008>()->table(study)->setCurrentCell(0, 0);
            clickQueued(studiedAs<Exp35008>()->button(study, firstRowOnly ? Exp35008::deleteCommand : Exp35008::clearCommand));
            break;
        case Studies::Ampere: {
            using A = AmpereForce::AmpereForceExp;
            // The formula study has its rows in the summary and not in a table of its own, so its
            // current cell has to be set there.
            auto *window = studiedAs<A>();
            (study == A::formulaStudy ? window->summary() : window->table(study))->setCurrentCell(0, 0);
            clickQueued(window->button(study, firstRowOnly ? A::deleteCommand : A::clearCommand));
            break;
        }
        case Studies::Suspension:
        case Studies::Resistance: {
            auto *table = which == Studies::Resistance ? studiedAs<Exp31013>()->table(study)
                                                       : studiedAs<Exp35009>()->table(study);
            table->setCurrentCell(0, 0);
            // The two windows name their slots differently. For a delete in study 1, the
            // resistance window has deleteButton2Clicked and the suspension window
            // deleteButtonClicked2.
            const QString slot = which == Studies::Resistance ? QStringLiteral("%1Button%2Clicked")
                                                              : QStringLiteral("%1ButtonClicked%2");
            // arg() replaces the lowest numbered marker that is left, so the first call puts in
            // the verb and the second the number of the study, counted from 1.
            QMetaObject::invokeMethod(studied.get(), slot.arg(firstRowOnly ? "delete" : "clear").arg(study + 1).toLatin1());
            break;
        }
        case Studies::SecondLaw:
            studiedAs<Exp1004>()->experimentChooser()->setCurrentRow(study);
            DialogDriver::deliverPosted();
            clickQueued(studiedAs<Exp1004>()->clearToolButton());
            break;
        case Studies::Friction:
            // Clears the trials of all conditions at once, so the study plays no part. The cases
            // expect that nothing is left to ask about even after two trials.
            clickQueued(studiedAs<Exp4206>()->clearToolButton());
            break;
        case Studies::SeniorFriction: {
            auto *window = studiedAs<seniorSecondaryFriction::seniorSecondaryFrictionExp>();
            window->runListWidget()->setCurrentCell(study, 0);
            DialogDriver::deliverPosted();
            clickQueued(window->buttonsOf(study).clear);
            break;
        }
        case Studies::Reaction: {
            auto *window = studiedAs<Exp41001>();
            // The selected column matters for the delete, which removes that one condition. The
            // clear empties the whole run: after two recorded conditions and one clear, the close
            // is expected to ask nothing.
            window->bodyTable(0)->selectColumn(study);
            clickQueued(firstRowOnly ? window->deleteToolButton() : window->clearToolButton());
            break;
        }
        case Studies::Gas:
            // Empties all columns together, like the clear of the friction trials, so no column is
            // chosen.
            clickQueued(studiedAs<Exp20101>()->clearButton());
            break;
        case Studies::Enzyme:
            clickQueued(firstRowOnly ? studiedAs<Exp42005>()->deleteToolButton() : studiedAs<Exp42005>()->clearToolButton());
            break;
        case Studies::Buoyancy:
            studiedAs<Exp100209::Exp100209>()->table()->setCurrentCell(1, 1);
            clickQueued(studiedAs<Exp100209::Exp100209>()->removeButton());
            break;
        }
        DialogDriver::deliverPosted();
    }
    // The clear a window asks about in its own question, answered 确定: new
    // conditions of the friction trials, another interval of the gas window.
    void clearAskedByTheWindow(Studies which)
    {
        // The first click opens the dialog and returns while it is still open, so its confirm
        // button can be pressed next. That press is what brings up the window's own question.
        if (which == Studies::Friction) {
            auto *window = studiedAs<Exp4206>();
            clickQueued(window->settingButton());
            window->conditionsDialog()->confirmButton()->click();
        } else {
            // Has to differ from the interval already chosen: a combo box signals a change only
            // when the current entry really changes, and without the signal no question would
            // come.
            studiedAs<Exp20101>()->intervalChooser()->setCurrentText(QStringLiteral("500ms"));
        }
        DialogDriver::deliverPosted();
    }
    // Every reading the window shows: its tables and curves.
    QString heldReadings() const
    {
        // Takes both tables and curves, since the windows differ in where they show a run. Curves
        // enter with their number of points alone, so a run repeated with as many points is told
        // apart by its table cells.
        QStringList parts;
        for (const QTableWidget *table : studied->findChildren<QTableWidget *>())
            parts << tableText(table);
        for (const QCustomPlot *plot : studied->findChildren<QCustomPlot *>())
            for (int graph = 0; graph < plot->graphCount(); ++graph)
                parts << QString::number(plot->graph(graph)->dataCount());
        return parts.join(QLatin1Char(';'));
    }
    template <class Window>
    Window *studiedAs() const
    {
        // The cast is not checked at run time. Window must be the very class that openStudies()
        // created for the value of Studies in use.
        return static_cast<Window *>(studied.get());
    }

    std::unique_ptr<QWidget> studied;
    // Goes on counting through all cases of a test, as SetUp() does not reset it. Tests may
    // therefore rely on readings being different, but not on their exact values.
    int recorded = 0; // runs recorded: each run's readings differ
};

// For each last run and each command, the question exactly where recorded
// points would go; cancelled, the command does nothing and every point
// stays; discarded, it goes on. The cart's clear asks its own question
// ("是否清除所有数据") whatever the run, and cancelled keeps every point.
TEST_F(UnsavedExperimentPoints, AQuestionExactlyWherePointsWouldGoAndCancelKeepsThem)
{
    const QString plainClear = QStringLiteral("提示|是否清除所有数据");
    for (Last last : {Last::Empty, Last::Unsaved, Last::Saved}) {
        for (Command command : {Command::KitStart, Command::CartStart, Command::CartStartDrop,
                                 Command::CartWholeStart, Command::CartClear, Command::CartClearClose,
                                 Command::PageClearClose, Command::OtherPageClearClose, Command::TakenClose,
                                 Command::CurveStart, Command::BridgeClose, Command::StudyClear}) {
            SCOPED_TRACE(std::string(nameOf(last)) + " run, " + nameOf(command));
            TearDown();
            SetUp();
            prepare(last, command);
            // Four commands ask no save question over an unsaved run: a second cart run leaves the
            // first on the plot, the cart's clear has its own question, and after the two
            // completed clears nothing is left. OtherPageClearClose is not among them, because the
            // disc page keeps its run.
            const bool asks = last == Last::Unsaved && command != Command::CartStart && command != Command::CartClear
                              && command != Command::CartClearClose && command != Command::PageClearClose;
            // The cart's clear asks in every state of the run, the empty one included, so its box
            // is expected where the others expect none.
            const QStringList otherwise = command == Command::CartClear ? QStringList{plainClear} : QStringList();
            const QString before = held(command);
            // Kept outside the block because it is needed after the answerer is gone, to decide
            // whether the discarding half can be run at all.
            QStringList asked;
            {
                MessageBoxAnswerer cancel(QStringLiteral("取消"));
                const bool wentOn = perform(command);
                asked = cancel.texts();
                EXPECT_EQ(asked, asks ? QStringList{kQuestion} : otherwise);
                // Answered with 取消, the cart's clear does not go on in any state, although the
                // save question is not involved.
                EXPECT_EQ(wentOn, !asks && command != Command::CartClear);
            }
            if (command == Command::CartStart || command == Command::CartClear) {
                // The cart's Start did go on, so this shows that the earlier run survived beside
                // the new one. For the clear it shows that cancelling kept the curves.
                EXPECT_EQ(holdsPoints(command), last != Last::Empty) << "the run before is kept";
            }
            if (!asks)
                continue;
            EXPECT_EQ(held(command), before) << "cancelled, every point stays";
            if (command == Command::TakenClose || command == Command::BridgeClose) {
                EXPECT_TRUE((command == Command::TakenClose ? static_cast<QWidget *>(resistance.get()) : bridge.get())->isVisible());
            }
            if (command == Command::OtherPageClearClose) {
                EXPECT_TRUE(cart->isVisible());
            }
            // Without the question there is nothing to discard (another box
            // would wait for a button it lacks).
            if (asked != QStringList{kQuestion})
                continue;
            MessageBoxAnswerer discard(QStringLiteral("不保存"));
            EXPECT_TRUE(perform(command)) << "discarded, it goes on";
            EXPECT_EQ(discard.texts(), QStringList{kQuestion});
        }
    }
}

// A study cleared or its row deleted: where that took the last reading the
// window held, its close asks nothing; where another study still holds one,
// the close asks. A clear over readings not saved asks first (answered 不保存
// here), one that throws none away asks nothing; a clear the window asks
// about in its own question (answered 确定) asks no second time. The Ampère
// summary's rows count as the studies' do.
TEST_F(UnsavedExperimentPoints, AClearOfTheLastReadingsLeavesNothingToAskAbout)
{
    using A = AmpereForce::AmpereForceExp;
    enum Step { Record, Clear, DeleteRow, ClearAskedByTheWindow };
    struct Case
    {
        const char *name;
        Studies window;
        std::vector<std::pair<Step, int>> steps; // each with its study
        // Counts only the save question. A question that the window puts in its own words is
        // checked separately and not counted here.
        int clearsAsked;                         // the kit's questions on the way
        // True when a reading not saved is still held after the last step.
        bool closeAsks;
    };
    // Three cases show the rules. Bridge studies 0 and 1 recorded and 0 cleared: one question, and
    // the close asks for study 1. A friction trial recorded twice: the second Start asks once, and
    // its new reading makes the close ask. An empty resistance study cleared beside a filled one:
    // no question, but the close asks. Deleting a row in a table of clicked readings asks nothing,
    // while deleting a condition of the reaction or the enzyme window asks once.
    const Case cases[] = {
        {"bridge, one study cleared", Studies::Bridge, {{Record, 0}, {Clear, 0}}, 1, false},
        {"bridge, torque study cleared", Studies::Bridge, {{Record, 2}, {Clear, 2}}, 1, false},
        {"bridge, its row deleted", Studies::Bridge, {{Record, 1}, {DeleteRow, 1}}, 0, false},
        {"bridge, one of two studies cleared", Studies::Bridge, {{Record, 0}, {Record, 1}, {Clear, 0}}, 1, true},
        {"Ampère force, one study cleared", Studies::Ampere, {{Record, A::currentStudy}, {Clear, A::currentStudy}}, 1,
         false},
        {"Ampère force, its row deleted", Studies::Ampere, {{Record, A::angleStudy}, {DeleteRow, A::angleStudy}}, 0,
         false},
        {"Ampère force, the summary", Studies::Ampere, {{Record, A::formulaStudy}}, 0, true},
        {"Ampère force, the summary cleared", Studies::Ampere, {{Record, A::formulaStudy}, {Clear, A::formulaStudy}}, 1,
         false},
        {"Ampère force, the summary's row deleted", Studies::Ampere,
         {{Record, A::formulaStudy}, {DeleteRow, A::formulaStudy}}, 0, false},
        {"Ampère force, a study cleared beside the summary", Studies::Ampere,
         {{Record, A::formulaStudy}, {Record, A::lengthStudy}, {Clear, A::lengthStudy}}, 1, true},
        {"Ampère force, the summary cleared beside a study", Studies::Ampere,
         {{Record, A::formulaStudy}, {Record, A::lengthStudy}, {Clear, A::formulaStudy}}, 1, true},
        {"suspension bridge, one study cleared", Studies::Suspension, {{Record, 1}, {Clear, 1}}, 1, false},
        {"suspension bridge, its row deleted", Studies::Suspension, {{Record, 0}, {DeleteRow, 0}}, 0, false},
        {"suspension bridge, one of two studies cleared", Studies::Suspension,
         {{Record, 0}, {Record, 1}, {Clear, 1}}, 1, true},
        {"second law, one table cleared", Studies::SecondLaw, {{Record, 0}, {Clear, 0}}, 1, false},
        {"second law, one of two tables cleared", Studies::SecondLaw, {{Record, 0}, {Record, 1}, {Clear, 1}}, 1, true},
        {"resistance, one study cleared", Studies::Resistance, {{Record, 0}, {Clear, 0}}, 1, false},
        {"resistance, its row deleted", Studies::Resistance, {{Record, 1}, {DeleteRow, 1}}, 0, false},
        {"resistance, one of two studies cleared", Studies::Resistance, {{Record, 0}, {Record, 1}, {Clear, 1}}, 1,
         true},
        {"resistance, an empty study cleared", Studies::Resistance, {{Record, 0}, {Clear, 1}}, 0, true},
        {"friction trials cleared", Studies::Friction, {{Record, 0}, {Record, 1}, {Clear, 0}}, 1, false},
        {"friction trials, new conditions", Studies::Friction, {{Record, 0}, {ClearAskedByTheWindow, 0}}, 0, false},
        {"friction trials, a trial recorded again", Studies::Friction, {{Record, 0}, {Record, 0}}, 1, true},
        {"friction trials, the next condition", Studies::Friction, {{Record, 0}, {Record, 1}}, 0, true},
        {"senior friction, its run cleared", Studies::SeniorFriction, {{Record, 1}, {Clear, 1}}, 1, false},
        {"senior friction, one of two runs cleared", Studies::SeniorFriction, {{Record, 1}, {Record, 4}, {Clear, 4}},
         1, true},
        {"senior friction, an empty run cleared", Studies::SeniorFriction, {{Record, 1}, {Clear, 2}}, 0, true},
        {"senior friction, its first run recorded again", Studies::SeniorFriction, {{Record, 1}, {Record, 1}}, 1, true},
        {"senior friction, a second run", Studies::SeniorFriction, {{Record, 1}, {Record, 4}}, 0, true},
        {"reaction rate, its run cleared", Studies::Reaction, {{Record, 1}, {Record, 2}, {Clear, 1}}, 1, false},
        {"reaction rate, a condition deleted", Studies::Reaction, {{Record, 1}, {DeleteRow, 1}}, 1, false},
        {"reaction rate, one of two conditions deleted", Studies::Reaction,
         {{Record, 1}, {Record, 2}, {DeleteRow, 2}}, 1, true},
        {"reaction rate, a condition recorded again", Studies::Reaction, {{Record, 1}, {Record, 1}}, 1, true},
        {"reaction rate, a second condition", Studies::Reaction, {{Record, 1}, {Record, 2}}, 0, true},
        {"gas pressure cleared", Studies::Gas, {{Record, 1}, {Record, 2}, {Clear, 1}}, 1, false},
        {"gas pressure, another interval", Studies::Gas, {{Record, 1}, {ClearAskedByTheWindow, 0}}, 0, false},
        {"enzyme activity cleared", Studies::Enzyme, {{Record, 0}, {Clear, 0}}, 1, false},
        {"enzyme activity, its condition deleted", Studies::Enzyme, {{Record, 0}, {DeleteRow, 0}}, 1, false},
        {"buoyancy, its weights deleted", Studies::Buoyancy, {{Record, 0}, {DeleteRow, 0}}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        openStudies(c.window);
        {
            // Both are alive during the steps, since either kind of box may come up. The save
            // question has to end up in the first list and the window's own question in the
            // second, which shows which of them was asked.
            MessageBoxAnswerer discard(QStringLiteral("不保存"));
            MessageBoxAnswerer confirm(QStringLiteral("确定"));
            for (const auto &[step, study] : c.steps) {
                const QString before = heldReadings();
                switch (step) {
                case Record:
                    recordIn(c.window, study);
                    // Stops the test if nothing was recorded. Otherwise a close that asks nothing
                    // would look right for the wrong reason.
                    ASSERT_NE(heldReadings(), before) << "recorded";
                    break;
                case Clear:
                case DeleteRow:
                    clearIn(c.window, study, step == DeleteRow);
                    break;
                case ClearAskedByTheWindow:
                    clearAskedByTheWindow(c.window);
                    // The list covers the whole case, and the cases contain at most one such step,
                    // so a size of 1 means that this step asked exactly once.
                    EXPECT_EQ(confirm.texts().size(), 1) << "the window's own question";
                    break;
                }
            }
            // Builds a list with clearsAsked copies of the question. Zero gives an empty list, so
            // a question too many fails here as well.
            EXPECT_EQ(discard.texts(), QStringList(c.clearsAsked, kQuestion));
        }
        // Created only after the other two are gone, so that the question at closing is cancelled
        // and not discarded. A close that asks must then return false.
        MessageBoxAnswerer cancel(QStringLiteral("取消"));
        EXPECT_EQ(studied->close(), !c.closeAsks);
        EXPECT_EQ(cancel.texts(), c.closeAsks ? QStringList{kQuestion} : QStringList());
    }
}

// A clear over readings not saved asks first; cancelled, every reading
// stays; discarded, they go: the Ampère summary, a study of the resistance
// window, the friction trials, a run of the senior friction window, a run
// and a condition of the reaction window, the gas window, the enzyme
// window's condition and its whole plot.
TEST_F(UnsavedExperimentPoints, AClearOverUnsavedReadingsAsksAndCancelKeepsThem)
{
    struct Case
    {
        const char *name;
        Studies window;
        int study;
        // Passed to clearIn() as firstRowOnly: true removes one condition, false clears the study
        // or the run.
        bool deleteOnly;
    };
    const Case cases[] = {
        {"the Ampère summary", Studies::Ampere, AmpereForce::AmpereForceExp::formulaStudy, false},
        {"the resistance window", Studies::Resistance, 1, false},
        {"the friction trials", Studies::Friction, 0, false},
        {"the senior friction window", Studies::SeniorFriction, 4, false},
        {"the reaction window's run", Studies::Reaction, 1, false},
        {"the reaction window's condition", Studies::Reaction, 1, true},
        {"the gas window", Studies::Gas, 1, false},
        {"the enzyme window's condition", Studies::Enzyme, 0, true},
        {"the enzyme window", Studies::Enzyme, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        openStudies(c.window);
        // One recording is enough. It asks nothing itself, as the window was just opened and holds
        // no readings yet.
        recordIn(c.window, c.study);
        const QString before = heldReadings();
        {
            // Ends with the block, so that the second clear meets only the answerer that presses
            // 不保存. The same clear is then repeated over the same readings.
            MessageBoxAnswerer cancel(QStringLiteral("取消"));
            clearIn(c.window, c.study, c.deleteOnly);
            EXPECT_EQ(cancel.texts(), QStringList{kQuestion});
        }
        EXPECT_EQ(heldReadings(), before) << "cancelled, every reading stays";
        MessageBoxAnswerer discard(QStringLiteral("不保存"));
        clearIn(c.window, c.study, c.deleteOnly);
        EXPECT_EQ(discard.texts(), QStringList{kQuestion});
        // Tests for a change and not for an empty text, because heldReadings() still returns
        // separators and zero counts for a window whose readings are gone.
        EXPECT_NE(heldReadings(), before) << "discarded, they go";
    }
}

} // namespace
