// A logger pulled out in the middle of a run, in the real main window with
// the real logger link and loggersim on a pseudo-terminal behind a fixed
// path: for each view of the collection page that records a run, the pupil
// is told which logger was lost, the run ends with its points, the saved
// document says where it was cut and, opened in the data browser, says so
// under the view's part (the mixed view's points stay in its web page), and
// once the logger is back a new run records.
#include "collection/currencywidget.h"

#include "collection/datawidget.h"
#include "collection/mixedwidget.h"
#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "collection/qwebview.h"
#include "devices/sensorpanellist.h"

#include "collection/document/experimentdocumentfile.h"
#include "collection/plotwidget.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "dialogs/tablewidgetex/tablemodel.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/sortedsensormap.h"
#include "shell/base/storagefolders.h"
#include "collection/document/experimentdocument.h"
#include "shell/base/themecolors.h"
#include "shell/mainwindow.h"
#include "shell/telvaneloggerlink.h"

#include "LoggersimOnSerial.h"
#include "shell/tests/support/mainwindowonloggersim.h"
#include "testing/dialogdriver.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <set>


namespace {

class LoggerLossEndToEnd : public MainWindowOnLoggersim
{
protected:
    void SetUp() override
    {
        MainWindowOnLoggersim::SetUp();
        if (HasFatalFailure())
            return;
        seen.watch(facade);
        ASSERT_TRUE(awaitSensors());
    }

    // One logger behind a fixed path, which the test pulls out and plugs back.
    bool startLoggers() override
    {
        return startPluggableLoggersim({"--model", "41", "--sensors", "30,7", "--waveform", "sine,ramp"})
               && nameSerialPorts({pluggedPath});
    }

    // The logger is listed with both its sensors, and the page's views have
    // them (the digital display shows the temperature).
    bool awaitSensors()
    {
        return waitUntil(
            [&] {
                return !variableOf(30).isEmpty() && !variableOf(7).isEmpty()
                       && page->dataView()->panels()->panel(variableOf(30)) != nullptr;
            },
            20000);
    }
};

QList<QPointF> pointsOf(const lineTypeChartWidget *chart)
{
    QList<QPointF> points;
    for (const QString &key : chart->curveKeys())
        if (const SampledCurve *curve = chart->curve(key)) {
            const auto kept = curve->points();
            for (auto p = kept->constBegin(); p != kept->constEnd(); ++p)
                points << QPointF(p->key, p->value);
        }
    return points;
}

// A collecting view of the collection page, as a pupil drives it.
struct CollectingView
{
    const char *name;
    // Shows the view and chooses what it records (a curve, the columns).
    std::function<void(LoggerLossEndToEnd &)> prepare;
    std::function<void(LoggerLossEndToEnd &)> start;
    std::function<void(LoggerLossEndToEnd &)> stop;
    std::function<bool(LoggerLossEndToEnd &)> recording;
    // The view lists the logger's sensors (a Start may go).
    std::function<bool(LoggerLossEndToEnd &)> ready;
    // The points the view shows of its last run.
    std::function<int(LoggerLossEndToEnd &)> points;
    // The view's part of a saved document: its mark and its points; none
    // for a view whose points are in its web page.
    std::function<std::optional<DocumentCut>(const ExperimentDocument &)> savedCut;
    std::function<int(const ExperimentDocument &)> savedPoints;
    // The heading under which the document viewer says the part was cut.
    std::function<QString(const ExperimentDocument &)> cutHeading;
};

class LoggerLossInView : public LoggerLossEndToEnd, public ::testing::WithParamInterface<CollectingView>
{
public:
    lineTypeWidget *lines() const { return page->lineView(); }
    plotTableWidget *table() const { return page->plotView()->tableView(); }
    void drawLine()
    {
        page->lineClicked();
        lineTypeUnitWidget *binder = lines()->page(0);
        binder->setProperty("isFast", true); // no quick curve choice
        drawInfo choice;
        choice.xVName = "time";
        choice.yVName = variableOf(30);
        choice.isLine = true;
        choice.isPoint = true;
        choice.isShow = true;
        const std::string mac = facade->getCurrentConnectDevice().front().deviceMac;
        drawStruct request = drawStructFromInfo(
            choice, buildSortedSensorMap(facade->getCurrentAllvarNameInfo(), facade->getCurrentAllSensorInfo(),
                                         {{QString::fromStdString(mac), QColor(Qt::red)}}, Qt::gray));
        request.curveKey.clear();
        binder->drawPlot(0, request);
    }
    int linePoints() const { return int(pointsOf(lines()->page(0)->charts().first()).size()); }
    void checkColumns()
    {
        page->chartClicked();
        ASSERT_TRUE(waitUntil([&] { return table()->variables()->rowCount() >= 2; }, 5000));
        for (int row = 0; row < table()->variables()->rowCount(); ++row) {
            const QModelIndex index = table()->variables()->index(row, 0);
            table()->variables()->setData(index, true, Qt::UserRole + 11);
            table()->listChecked(index, true);
        }
    }
    // The rows of the table's run that hold the temperature.
    int tableRows() const
    {
        const int column = table()->table()->columnOfVariable(variableOf(30).isEmpty() ? temperature : variableOf(30));
        const TableWidgetEx::tableModel *rows = table()->table()->tableData();
        int filled = 0;
        for (int row = 0; column >= 0 && row < rows->rowCount(); ++row)
            filled += rows->text(row, column).isEmpty() ? 0 : 1;
        return filled;
    }
    // The saved document, written through the page's save dialog.
    std::optional<ExperimentDocument> save()
    {
        DialogDriver dialog(10000);
        dialog.then("saveDataInfoMessageBox", [](QWidget *box) {
            box->findChildren<QLineEdit *>().at(0)->setText(QStringLiteral("断开"));
            DialogDriver::pressButton(box, QStringLiteral("确定"));
        });
        page->saveData();
        EXPECT_TRUE(waitUntil([&] { return dialog.finished(); }, 10000)) << dialog.report();
        const QDir documents(storedDataFolder());
        EXPECT_TRUE(waitUntil([&] { return !documents.entryList({"*.sorv"}, QDir::Files).isEmpty(); }, 10000));
        const QStringList files = documents.entryList({"*.sorv"}, QDir::Files);
        if (files.isEmpty())
            return std::nullopt;
        savedFile = documents.filePath(files.first());
        return readExperimentDocument(savedFile).document;
    }
    // The headings and cut notes of the saved document as the data browser
    // shows it, in their order; the collection page is shown again after.
    QStringList browsedHeadings()
    {
        window->dataButtonClick();
        auto *browser = window->findChild<dataBrowseWidget *>();
        if (!browser)
            return {};
        browser->openFile(savedFile);
        QStringList texts;
        if (waitUntil([&] { return browser->viewer() && browser->viewer()->isVisible(); }, 10000))
            for (const QLabel *label : browser->viewer()->findChildren<QLabel *>())
                if (label->objectName() == QLatin1String("subTitle")
                    || label->objectName() == QLatin1String("runCutNote"))
                    texts << label->objectName() + QLatin1Char(':') + label->text();
        window->currencyButtonClick();
        DialogDriver::deliverPosted();
        return texts;
    }

    mixedWidget *mixed() const { return page->mixView(); }
    // The mixed view's page loaded, its variables known and a start allowed.
    bool mixedReady() const { return mixed()->webView()->isStartAllowed() && mixed()->webView()->hasVariables(); }
    void showMixed()
    {
        page->mixClicked();
        ASSERT_TRUE(waitUntil([&] { return mixedReady(); }, 20000)) << "the mixed page allows no start";
    }
    // The points the mixed view's page holds, of every channel.
    int pagePoints() const
    {
        return scriptValue(mixed()->webView(),
                           "Object.keys(series).reduce(function (n, k) { return n + series[k].length; }, 0)")
            .toInt();
    }

    QString temperature; // the temperature's variable while its logger is there
    QString savedFile;
};

const CollectingView kViews[] = {
    {"LineChart",
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).drawLine(); },
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).lines()->startButtonClicked(); },
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).lines()->stopButtonClicked(); },
     [](LoggerLossEndToEnd &f) { return static_cast<LoggerLossInView &>(f).lines()->state().isCollecting; },
     [](LoggerLossEndToEnd &) { return true; },
     [](LoggerLossEndToEnd &f) { return static_cast<LoggerLossInView &>(f).linePoints(); },
     [](const ExperimentDocument &d) { return d.chart ? d.chart->cut : std::nullopt; },
     [](const ExperimentDocument &d) {
         return d.chart && !d.chart->pages.isEmpty() && !d.chart->pages.first().lines.isEmpty()
                    ? int(d.chart->pages.first().lines.first().data.size())
                    : -1;
     },
     [](const ExperimentDocument &d) {
         return d.chart && !d.chart->pages.isEmpty() ? d.chart->pages.first().pageName : QString();
     }},
    {"DataTable",
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).checkColumns(); },
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).table()->startButtonClicked(); },
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).table()->stopButtonClicked(); },
     [](LoggerLossEndToEnd &f) { return static_cast<LoggerLossInView &>(f).table()->isCollecting(); },
     [](LoggerLossEndToEnd &f) { return static_cast<LoggerLossInView &>(f).table()->variables()->rowCount() >= 2; },
     [](LoggerLossEndToEnd &f) { return static_cast<LoggerLossInView &>(f).tableRows(); },
     [](const ExperimentDocument &d) { return d.table ? d.table->cut : std::nullopt; },
     [](const ExperimentDocument &d) {
         if (d.table)
             for (const DocumentColumn &column : d.table->columns)
                 if (column.var.startsWith(QLatin1Char('T'))) {
                     int filled = 0;
                     for (const QString &cell : column.data)
                         filled += cell.isEmpty() ? 0 : 1;
                     return filled;
                 }
         return -1;
     },
     [](const ExperimentDocument &) { return QStringLiteral("数据表格"); }},
    {"MixedView",
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).showMixed(); },
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).mixed()->startButtonClicked(); },
     [](LoggerLossEndToEnd &f) { static_cast<LoggerLossInView &>(f).mixed()->stopButtonClicked(); },
     [](LoggerLossEndToEnd &f) { return static_cast<LoggerLossInView &>(f).mixed()->isRunning(); },
     [](LoggerLossEndToEnd &f) { return static_cast<LoggerLossInView &>(f).mixedReady(); },
     [](LoggerLossEndToEnd &f) { return static_cast<LoggerLossInView &>(f).pagePoints(); },
     {},
     {},
     {}},
};

} // namespace

// The logger pulled out while the view records: within a few seconds the
// pupil is told its name, the run has ended with the points it holds, and
// the saved document has them and says when the run was cut and by which
// logger. Plugged in again, the logger's sensors come back under their
// names, and a new run records.
TEST_P(LoggerLossInView, ARunWhoseLoggerIsPulledOutEndsWithItsPointsAndANewOneRecordsOnceItIsBack)
{
    const CollectingView &view = GetParam();
    temperature = variableOf(30);
    const QString loggerName = QString::fromStdString(facade->getCurrentConnectDevice().front().deviceName);
    view.prepare(*this);
    const QDateTime started = QDateTime::currentDateTime();
    view.start(*this);
    ASSERT_TRUE(waitUntil([&] { return view.points(*this) >= 5; }, 15000)) << view.points(*this);

    QDateTime pulled;
    const QString notice = DialogDriver::laterMessageOf([&] {
        pullLoggersimOut();
        pulled = QDateTime::currentDateTime();
    });
    EXPECT_LT(pulled.msecsTo(QDateTime::currentDateTime()), 8000);
    EXPECT_TRUE(notice.contains(loggerName)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("已断开"))) << notice.toStdString();
    EXPECT_TRUE(waitUntil([&] { return !view.recording(*this) && !globalControl::instance()->isCollecting(); }, 5000))
        << "the run goes on without its logger";
    if (view.recording(*this))
        view.stop(*this); // as the pupil would, to go on
    ASSERT_TRUE(waitUntil([&] { return !globalControl::instance()->isCollecting(); }, 5000));
    const int kept = view.points(*this);
    EXPECT_GE(kept, 5);

    if (view.savedPoints) {
        const std::optional<ExperimentDocument> saved = save();
        ASSERT_TRUE(saved);
        EXPECT_EQ(view.savedPoints(*saved), kept);
        const std::optional<DocumentCut> cut = view.savedCut(*saved);
        EXPECT_TRUE(cut) << "the document does not say the run was cut";
        if (cut) {
            EXPECT_EQ(cut->loggers, QStringList{loggerName});
            const QDateTime cutAt = QDateTime::fromString(cut->time, Qt::ISODate);
            EXPECT_GE(cutAt, started.addSecs(-1));
            EXPECT_LE(cutAt, pulled.addSecs(8));
        }
        // Opened again, the document says under the view's part that its run
        // was cut, and by which logger; the other part says nothing of it.
        const QStringList shown = browsedHeadings();
        const QStringList notes = shown.filter(QRegularExpression(QStringLiteral("^runCutNote:")));
        ASSERT_EQ(notes.size(), 1) << shown.join(' ').toStdString();
        EXPECT_TRUE(notes.first().contains(QStringLiteral("“%1”").arg(loggerName))) << notes.first().toStdString();
        const qsizetype at = shown.indexOf(notes.first());
        EXPECT_EQ(shown.value(at - 1), QStringLiteral("subTitle:") + view.cutHeading(*saved))
            << shown.join(' ').toStdString();
    }

    ASSERT_TRUE(plugLoggersimIn());
    ASSERT_TRUE(awaitSensors());
    EXPECT_EQ(variableOf(30), temperature) << "the sensor came back under another name";
    EXPECT_TRUE(waitUntil([&] { return view.ready(*this); }, 10000)) << "the view does not list the sensors";
    EXPECT_EQ(view.points(*this), kept);
    QStringList refusals; // a Start the view refuses says why
    DialogDriver refused(3000);
    refused.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
        refusals << DialogDriver::labelTexts(box);
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    view.start(*this);
    EXPECT_TRUE(waitUntil([&] { return view.recording(*this) && view.points(*this) >= 5; }, 15000))
        << "a new run on the logger back records " << view.points(*this) << " points " << refusals.join(' ').toStdString();
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(' ').toStdString();
    view.stop(*this);
    ASSERT_TRUE(waitUntil([&] { return !globalControl::instance()->isCollecting(); }, 5000));
    DialogDriver::deliverPosted();
}

INSTANTIATE_TEST_SUITE_P(CollectionPage, LoggerLossInView, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<CollectingView> &info) { return info.param.name; });
