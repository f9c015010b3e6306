// The collection page in the real main window on a virtual X screen, with
// the real logger link and loggersim on a pseudo-terminal named in
// SerialPort.ini of a temporary program folder: the digital display's
// preview values, a table run drawn on the graph view's chart, a line-chart
// run, the saved document opened from the data browser's file list with its
// chart page played back, the mixed view's page receiving its calls, a
// screenshot of each view, and the camera button starting the built camera
// program, which ends with the main window. On a classroom laptop's screen
// with a window manager, in Chinese and in English, with two loggers and
// eight curves: the collection table and its run's notice, the chart page
// with its legend and curve tools, the line chart, the digital display, the
// first screen and each page of the navigation bar, read by the layout
// checks.
#include "collection/currencywidget.h"

#include "browse/databrowsewidget.h"
#include "browse/playback/playbackunitwidget.h"
#include "browse/playback/playbackwidget.h"
#include "browse/sorvview.h"
#include "charts/customplotex.h"
#include "charts/fds_listheader.h"
#include "charts/highspeedcollectionchannelselect.h"
#include "collection/document/experimentdocumentfile.h"
#include "collection/datawidget.h"
#include "collection/mixedwidget.h"
#include "collection/plotwidget.h"
#include "collection/qwebview.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "devices/connectinfowidget.h"
#include "devices/devicelistwidget.h"
#include "acquisition/sensorsetbox.h"
#include "acquisition/variableeditwidget.h"
#include "devices/sensorpanellist.h"
#include "devices/usbdevicelistview.h"
#include "devices/sensorpanelview.h"
#include "dialogs/animationbutton.h"
#include "dialogs/colorselectbox.h"
#include "dialogs/deferredstack.h"
#include "dialogs/ptforpx.h"
#include "dialogs/screenfit.h"
#include "dialogs/tablewidgetex/tablemodel.h"
#include "dialogs/treewidgetex/treeroles.h"
#include "collection/widgets/palybacktoolbarwidget.h"
#include "linechart/graphview/chartwidget.h"
#include "linechart/graphview/sharedkeygraph.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/lt_chartsetwidget.h"
#include "linechart/lt_curvesetwidget.h"
#include "linechart/lt_legendwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"
#include "settings/filebroswerwidget.h"
#include "settings/fontsetwidget.h"
#include "settings/sensorinfolistwidget.h"
#include "settings/sensorinfowidget.h"
#include "settings/localsetwidget.h"
#include "settings/sensorupdatewidget.h"
#include "settings/setwidget.h"
#include "settings/fileviews/filesystemmodel.h"
#include "shell/base/frequencytable.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/startupconfig.h"
#include "shell/base/uifontfamily.h"
#include "shell/base/sortedsensormap.h"
#include "shell/base/storagefolders.h"
#include "shell/base/themecolors.h"
#include "shell/mainwindow.h"
#include "shell/telvaneloggerlink.h"

#include "LoggersimOnSerial.h"
#include "shell/tests/support/mainwindowonloggersim.h"
#include "SimulatorOptions.h"
#include "testing/dialogdriver.h"
#include "testing/layoutchecks.h"
#include "testing/qrcodereading.h"
#include "testing/layoutvariant.h"
#include "testing/screenshotchecks.h"

#include "shell/loggerlink.h"
#include "web/qloginwebengineview.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include <unistd.h>

namespace {

const std::vector<uint32_t> kSensors = {30, 7};
// The Lines page's eight curves: four sensors on each of two loggers.
constexpr int kLinesCurves = 8;

class CollectionPageEndToEnd : public MainWindowOnLoggersim
{
protected:
    double lastValueOf(const QString &name) const
    {
        return lastValues.value(name, qQNaN());
    }
    void keepShot(const QString &name)
    {
        DialogDriver::deliverPosted();
        waitUntil([] { return false; }, 600);
        const QImage shot = window->grab().toImage();
        EXPECT_GT(distinctColours(shot, shot.rect()), 20) << name.toStdString() << " looks blank";
        const QString folder = qEnvironmentVariable("COLLECTION_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            shot.save(folder + QStringLiteral("/collection_%1.png").arg(name));
        }
    }
    // What the script gives on the page of the view, once it has run.
    static QVariant scriptValue(QWebEngineView *view, const QString &script)
    {
        QVariant result;
        bool done = false;
        view->page()->runJavaScript(script, [&](const QVariant &v) {
            result = v;
            done = true;
        });
        waitUntil([&] { return done; }, 5000);
        return result;
    }
    QVariant pageValue(const QString &script) { return scriptValue(page->mixView()->webView(), script); }
    QStringList pageCalls() { return pageValue("calls.map(function (c) { return c.name; })").toStringList(); }
    // A run of `limit` points every `interval` on a collection bar.
    static void chooseRun(toolBarWidget *bar, const QString &limit, const QString &interval)
    {
        bar->findChildren<QRadioButton *>().at(1)->setChecked(true);
        DialogDriver::deliverPosted();
        QComboBox *limits = bar->findChildren<QComboBox *>().at(1);
        QComboBox *intervals = bar->findChildren<QComboBox *>().at(0);
        limits->setCurrentIndex(limits->findText(limit));
        DialogDriver::deliverPosted();
        intervals->setCurrentIndex(intervals->findText(interval));
        DialogDriver::deliverPosted();
    }
    static QList<QPointF> pointsOf(const lineTypeChartWidget *chart, const QString &key)
    {
        QList<QPointF> points;
        if (const SampledCurve *curve = chart->curve(key)) {
            const auto kept = curve->points();
            for (auto p = kept->constBegin(); p != kept->constEnd(); ++p)
                points << QPointF(p->key, p->value);
        }
        return points;
    }

    QMap<QString, double> lastValues;
};

TEST_F(CollectionPageEndToEnd, ViewsShowTheSimulatorsData)
{
    // The digital display: the 200 ms preview stream, within half the last decimal.
    QObject context;
    QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &context,
                     [this](std::map<int32, std::vector<dataLoggerDataInfo>> batch) {
                         for (const auto &[channel, samples] : batch)
                             for (const dataLoggerDataInfo &s : samples)
                                 lastValues[QString::fromStdString(s.vName)] = s.value;
                     });
    const QString sine = variableOf(30);
    sensorPanelView *panel = page->dataView()->panels()->panel(sine);
    ASSERT_NE(panel, nullptr);
    const RealSensorInfo sineSensor = [&] {
        for (const auto &[key, sensor] : facade->getCurrentAllSensorInfo())
            if (sensor.sensorID == 30)
                return sensor;
        return RealSensorInfo();
    }();
    const int decimals = sineSensor.sensorParamList.empty() ? 2 : sineSensor.sensorParamList.front().decimal;
    ASSERT_TRUE(waitUntil([&] {
        const double shown = QLocale().toDouble(panel->numberText().section(QLatin1Char('\r'), 0, 0));
        return !qIsNaN(lastValueOf(sine)) && std::abs(shown - lastValueOf(sine)) <= 0.5 * std::pow(10.0, -decimals);
    }, 10000)) << panel->numberText().toStdString() << " against " << lastValueOf(sine);
    keepShot("digital");

    // A table run: 20 points every 100 ms of both variables.
    page->chartClicked();
    plotTableWidget *table = page->plotView()->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->variables()->rowCount() >= int(kSensors.size()); }, 5000));
    for (int row = 0; row < table->variables()->rowCount(); ++row) {
        const QModelIndex index = table->variables()->index(row, 0);
        table->variables()->setData(index, true, Qt::UserRole + 11);
        table->listChecked(index, true);
    }
    toolBarWidget *bar = table->collectionBar();
    chooseRun(bar, "20", "100ms");
    ASSERT_EQ(bar->collectLimit(), 20);
    // The run's end notice is answered; its texts are kept.
    QStringList notices;
    DialogDriver end(30000);
    end.then(QStringLiteral("MyMessageBox"), [&notices](QWidget *box) {
        for (QLabel *label : box->findChildren<QLabel *>())
            notices << label->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    table->startButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return end.finished(); }, 30000)) << end.report();
    EXPECT_TRUE(notices.contains(QStringLiteral("采集完毕"))) << notices.join('|').toStdString();
    ASSERT_TRUE(waitUntil([&] { return !table->isCollecting(); }, 5000));
    const TableWidgetEx::tableModel *rows = table->table()->tableData();
    const int sineColumn = table->table()->columnOfVariable(sine);
    ASSERT_GE(sineColumn, 0);
    QStringList sineTexts;
    QMap<double, double> expected;
    for (int row = 0; row < 20; ++row) {
        sineTexts << rows->text(row, sineColumn);
        expected.insert(rows->text(row, 1).toDouble(), rows->text(row, sineColumn).toDouble());
    }
    ASSERT_FALSE(sineTexts.contains(QString())) << sineTexts.join(',').toStdString();
    keepShot("table");

    // Drawing time against the sine column puts the rows on the chart.
    drawInfo choice;
    choice.xVName = "time";
    choice.yVName = sine;
    choice.graphID = "time_" + sine;
    choice.isLine = true;
    emit table->drawPlot(table->drawRequest(choice));
    ASSERT_TRUE(waitUntil([&] { return page->plotView()->pages()->currentIndex() == 1; }, 3000));
    SharedKeyGraph *graph = page->plotView()->chartView()->graph("time_" + sine);
    ASSERT_NE(graph, nullptr);
    QMap<double, double> drawn;
    const auto points = graph->points();
    for (auto it = points->constBegin(); it != points->constEnd(); ++it)
        drawn.insert(it->key, it->value);
    ASSERT_EQ(drawn.size(), expected.size());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_NEAR(drawn.value(it.key(), qQNaN()), it.value(), 1e-9) << it.key();
    keepShot("chart");

    // A line-chart run: 20 points of the sine against time, every 100 ms.
    page->lineClicked();
    lineTypeWidget *lines = page->lineView();
    lineTypeUnitWidget *binder = lines->page(0);
    binder->setProperty("isFast", true); // no quick curve choice
    const std::string mac = facade->getCurrentConnectDevice().front().deviceMac;
    drawInfo lineChoice;
    lineChoice.xVName = "time";
    lineChoice.yVName = sine;
    lineChoice.isLine = true;
    lineChoice.isPoint = true;
    lineChoice.isShow = true;
    drawStruct lineRequest = drawStructFromInfo(
        lineChoice, buildSortedSensorMap(facade->getCurrentAllvarNameInfo(), facade->getCurrentAllSensorInfo(),
                                         {{QString::fromStdString(mac), QColor(Qt::red)}}, Qt::gray));
    lineRequest.curveKey.clear();
    binder->drawPlot(0, lineRequest);
    const QString lineKey = drawLineChartCurveKey(lineRequest, 0);
    ASSERT_NE(binder->charts().first()->curve(lineKey), nullptr);
    chooseRun(lines->collectionBar(), "20", "100ms");
    ASSERT_EQ(lines->collectionBar()->collectLimit(), 20);
    DialogDriver lineEnd(30000);
    lineEnd.press(QStringLiteral("lineChartMessage"), QStringLiteral("确定"));
    lines->startButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return lineEnd.finished(); }, 30000)) << lineEnd.report();
    ASSERT_TRUE(waitUntil([&] { return lines->collectionBar()->startButton->isEnabled(); }, 5000));
    const QList<QPointF> collected = pointsOf(binder->charts().first(), lineKey);
    ASSERT_EQ(collected.size(), 20);
    keepShot("linechart");

    // The saved document holds the table's rows and both charts' curves.
    DialogDriver save(10000);
    save.then("saveDataInfoMessageBox", [](QWidget *dialog) {
        dialog->findChildren<QLineEdit *>().at(0)->setText(QStringLiteral("正弦"));
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    page->saveData();
    ASSERT_TRUE(save.finished()) << save.report();
    const QDir documents(storedDataFolder());
    const QStringList files = documents.entryList({"*.sorv"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const DocumentReading saved = readExperimentDocument(documents.filePath(files.first()));
    ASSERT_TRUE(saved.document && saved.document->table && saved.document->chart);
    QStringList savedTexts;
    for (const DocumentColumn &column : saved.document->table->columns)
        if (column.var == sine)
            savedTexts = column.data;
    EXPECT_EQ(savedTexts.mid(0, 20), sineTexts);
    EXPECT_EQ(saved.document->table->lines.size(), 1);
    ASSERT_EQ(saved.document->chart->pages.size(), 1);
    ASSERT_EQ(saved.document->chart->pages.first().lines.size(), 1);
    EXPECT_EQ(saved.document->chart->pages.first().lines.first().data.size(), 20);

    // The data browser: the document chosen in its list of data files opens
    // in the viewer; its chart page plays back every collected point.
    window->dataButtonClick();
    auto *browser = window->findChild<dataBrowseWidget *>();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(waitUntil([&] { return browser->isVisible(); }, 5000));
    browser->tree()->clearSelection();
    browser->tree()->topLevelItem(0)->child(1)->setSelected(true);
    DialogDriver::deliverPosted();
    fileBroswerWidget *fileList = browser->fileBrowser();
    auto *list = fileList->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    const QModelIndex item = fileList->model()->index(documents.filePath(files.first()));
    ASSERT_TRUE(waitUntil([&] { return fileList->model()->rowCount(list->rootIndex()) == 1; }, 5000));
    list->scrollTo(item);
    const QPoint centre = list->visualRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(waitUntil([&] { return browser->viewer() != nullptr; }, 5000)) << "the document did not open";
    sOrvView *viewer = browser->viewer();
    EXPECT_EQ(viewer->pages().documentName(), QStringLiteral("正弦"));
    ASSERT_EQ(viewer->pages().plots().size(), 2) << "the table's chart and the line chart's page";
    ASSERT_TRUE(waitUntil([&] { return !viewer->pages().curvesPending(); }, 5000)) << "the curves did not come";
    EXPECT_EQ(viewer->pages().plots().at(1)->graph(0)->dataCount(), 20);
    keepShot("document");
    const QList<QToolButton *> playButtons = viewer->findChildren<QToolButton *>(QStringLiteral("playBackButton"));
    ASSERT_EQ(playButtons.size(), 1);
    playButtons.first()->click();
    ASSERT_TRUE(waitUntil([&] { return viewer->playbackPage() && viewer->playbackPage()->isVisible(); }, 5000));
    playbackWidget *playback = viewer->playbackPage();
    playback->setGeometry(QGuiApplication::primaryScreen()->geometry()); // no window manager maximizes it
    ASSERT_EQ(playback->unitPage()->charts().size(), 1);
    lineTypeChartWidget *played = playback->unitPage()->charts().first();
    ASSERT_EQ(played->curveKeys().size(), 1);
    playback->toolBar()->startButton->click();
    ASSERT_TRUE(waitUntil([&] { return !playback->isPlaying(); }, 15000));
    EXPECT_EQ(pointsOf(played, played->curveKeys().first()), collected);
    DialogDriver::deliverPosted();
    waitUntil([] { return false; }, 300);
    const QImage playedShot = playback->grab().toImage();
    EXPECT_GT(distinctColours(playedShot, playedShot.rect()), 20) << "the play-back page looks blank";
    if (const QString folder = qEnvironmentVariable("COLLECTION_SCREENSHOTS"); !folder.isEmpty())
        playedShot.save(folder + QStringLiteral("/collection_playback.png"));
    playback->onButtonCloseClicked();
    window->currencyButtonClick();
    DialogDriver::deliverPosted();

    // The mixed view: the page gets the system information after loading,
    // allows the start through its bridge, and a run sends it samples.
    page->mixClicked();
    mixedWidget *mixed = page->mixView();
    ASSERT_TRUE(waitUntil([&] { return pageCalls().contains("loadUpSystemInfo"); }, 20000))
        << pageCalls().join(',').toStdString();
    ASSERT_TRUE(waitUntil([&] { return mixed->webView()->isStartAllowed() && mixed->webView()->hasVariables(); },
                          10000));
    mixed->startButtonClicked();
    ASSERT_TRUE(waitUntil([&] { return pageCalls().contains("updateLabData"); }, 10000))
        << pageCalls().join(',').toStdString();
    keepShot("mixed");
    mixed->stopButtonClicked();
    waitUntil([] { return false; }, 800);
}

// The running processes this one started from a program of that name, by
// their command lines.
QMap<QString, QStringList> childProcesses(const QString &name)
{
    QMap<QString, QStringList> children;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        // pid (name cut to 15 characters) state ppid ...
        const QByteArray stat = status.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields[0] == "Z" || fields[1].toLongLong() != getpid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QStringList words;
        for (const QByteArray &word : cmdline.readAll().split('\0'))
            words.append(QString::fromLocal8Bit(word));
        words.removeLast(); // after the last NUL
        if (!words.isEmpty() && QFileInfo(words.first()).fileName() == name)
            children.insert(pid, words);
    }
    return children;
}

QString windowTree()
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished(5000);
    return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

TEST_F(CollectionPageEndToEnd, TheCameraButtonStartsTheCameraProgramAndClosingTheWindowEndsIt)
{
    // The built program beside this one, on the simulated camera, with its
    // single-instance lock in a temporary folder of this test's own.
    const QByteArray previousTmp = qgetenv("TMPDIR");
    ASSERT_TRUE(QDir(home.path()).mkpath("tmp"));
    qputenv("TMPDIR", home.filePath("tmp").toUtf8());
    qputenv("QUORV12_SIMULATED_CAMERA", "1");
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/QuorV12CameraApp");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_TRUE(page->camera()->toolTip().isEmpty());

    QTest::mouseClick(page->camera(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return !childProcesses("QuorV12CameraApp").isEmpty(); }, 10000));
    const QMap<QString, QStringList> started = childProcesses("QuorV12CameraApp");
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.first(), (QStringList{program, "VideoPath=" + storedVideosFolder(),
                                            "ImagePath=" + storedPicturesFolder(), "windowsTitle=" + programTitle(),
                                            "language=" + savedLanguage()}))
        << started.first().join(' ').toStdString();
    // Its top-level window (a child of the root, indented by five).
    const QRegularExpression cameraWindow(QStringLiteral("\n     0x[0-9a-f]+ \"%1\": \\(\"QuorV12CameraApp\"")
                                              .arg(QRegularExpression::escape(programTitle())));
    ASSERT_TRUE(waitUntil([&] { return windowTree().contains(cameraWindow); }, 10000)) << "no camera window";
    waitUntil([] { return false; }, 1000);
    const QString folder = qEnvironmentVariable("COLLECTION_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        const QImage shot = grabScreen(folder + QStringLiteral("/collection_camera_program.png"));
        EXPECT_GT(distinctColours(shot, shot.rect()), 20);
    }

    window->close();
    EXPECT_TRUE(waitUntil([] { return childProcesses("QuorV12CameraApp").isEmpty(); }, 10000))
        << "the camera program outlived the main window";
    EXPECT_TRUE(waitUntil([&] { return !windowTree().contains(cameraWindow); }, 5000));
    qunsetenv("QUORV12_SIMULATED_CAMERA");
    qputenv("TMPDIR", previousTmp);
}

// The program in the system's language (`language()`, from LANG): the
// settings read, the translators installed and the interface font and zoom
// set as the start-up does, from the built program folder, at a new user's
// font step or at the layout walk's (stored as the font page stores it).
class StartedMainWindow : public CollectionPageEndToEnd
{
protected:
    virtual QString language() const = 0;
    void SetUp() override
    {
        // The settings caches read the configuration folder once.
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        loadConfigIni();
        storeLayoutFontStep(stateStoragePath());
        loadStateStorage();
        ASSERT_EQ(currentLanguage(), language());
        translators = installTranslators(nullptr);
        uiFontFamily = installedUiFontFamily(configuredFontFamily());
        uiZoomFactor = configuredZoomFactor();
        QFont font(uiFontFamily);
        font.setPointSizeF(uiPointSize(12));
        QApplication::setFont(font);
        QDir::setCurrent(previous);
        ASSERT_FALSE(translators.isEmpty()) << "build the target quorv12_translations";
        CollectionPageEndToEnd::SetUp();
    }
    void TearDown() override
    {
        CollectionPageEndToEnd::TearDown();
        for (QTranslator *translator : std::as_const(translators)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QList<QTranslator *> translators;
};

// The program in English on an English system (LANG=en_US.UTF-8); the
// general page, the line chart during a collection and the settings window
// are kept as screenshots (checked not blank) to be looked at.
class EnglishMainWindow : public StartedMainWindow
{
protected:
    QString language() const override { return QStringLiteral("en"); }
};

TEST_F(EnglishMainWindow, GeneralPageLineChartDuringACollectionAndSettingsWindow)
{
    auto *general = window->findChild<QToolButton *>(QStringLiteral("currencyButton"));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->text(), QStringLiteral("General"));
    keepShot("en_general");

    // A curve of the sine against time on the line chart, collected continuously.
    page->lineClicked();
    lineTypeWidget *lines = page->lineView();
    const std::string mac = facade->getCurrentConnectDevice().front().deviceMac;
    const sortedSensorMap sensors = buildSortedSensorMap(facade->getCurrentAllvarNameInfo(),
                                                         facade->getCurrentAllSensorInfo(),
                                                         {{QString::fromStdString(mac), QColor(Qt::red)}}, Qt::gray);
    drawInfo info;
    info.xVName = "time";
    info.yVName = variableOf(30);
    info.isLine = true;
    drawStruct plot = drawStructFromInfo(info, sensors);
    plot.curveKey.clear();
    lines->page(0)->drawPlot(0, plot);
    DialogDriver::deliverPosted();
    lines->startButtonClicked();
    ASSERT_TRUE(waitUntil([] { return globalControl::instance()->isCollecting(); }, 5000));
    waitUntil([] { return false; }, 3000);
    keepShot("en_linechart");
    lines->stopButtonClicked();
    ASSERT_TRUE(waitUntil([] { return !globalControl::instance()->isCollecting(); }, 5000));
    DialogDriver::deliverPosted();

    window->findChild<QToolButton *>(QStringLiteral("setButton"))->click();
    DialogDriver::deliverPosted();
    keepShot("en_settings");
}

// The chart page (图表) on a classroom laptop's 1366 × 768 screen with a
// window manager, in the system's language, opened as a pupil opens it: the
// main window maximized, the page's 图表 button, the eight variables of two
// simulated loggers ticked, a table run (its end notice read), the table
// (being edited, with its edit controls off as during a run, its clear's
// question, its statistics shown), and a curve of each variable against time asked for through the
// draw dialog. Then the page, with its legend folded and spread, the curve
// tools dropped down with a curve chosen, their style list opened and their
// colour choice, the line chart with the eight curves and the digital
// display: each read from its own widgets (inside the screen's work area, no
// text cut, also none that a widget paints itself, disabled buttons looking
// disabled, icon buttons named, no picture missing, no nearly invisible text
// or curve, no crowded plot, no text below the smallest body size). The
// same checks read the main window's first screen with its logger list and
// each page of its navigation bar (checkNavigationPages).
// The screens stay as chartpage-<language>-<step>.png in
// $COLLECTION_SCREENSHOTS.
template <class Language>
class ChartPageOnScreen : public Language
{
protected:
    static constexpr int kSettleMs = 10000;
    static constexpr double kVisible = 2.0; // the contrast below which a text is nearly invisible

    // Two loggers of four sensors each, so that eight curves are shown, each
    // reading at about the widest its sensor gives ("-799.9 mV"), falling
    // slowly from there so that no curve is a flat line.
    struct widestReading
    {
        uint32_t sensor;
        double from; // at the start of a run
    };
    static constexpr widestReading kFirstLogger[] = {{9, -799.9}, {18, -799.9}, {1, 629.9}, {30, 129.99}};
    static constexpr widestReading kSecondLogger[] = {{7, -39.99}, {10, -7.99}, {11, -23.99}, {3, -99.99}};

    void SetUp() override
    {
        ASSERT_TRUE(this->home.isValid());
        for (const auto &logger : {std::span(kFirstLogger), std::span(kSecondLogger)})
            for (const widestReading &reading : logger) {
                QFile wave(waveFile(reading.sensor));
                ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
                wave.write(QStringLiteral("0 %1\n1000 %2\n").arg(reading.from).arg(reading.from * 0.9).toUtf8());
            }
        Language::SetUp();
    }
    QString waveFile(uint32_t sensor) const { return this->home.filePath(QStringLiteral("wave%1.txt").arg(sensor)); }
    QList<QStringList> loggers() const override
    {
        QList<QStringList> arguments;
        for (const auto &logger : {std::span(kFirstLogger), std::span(kSecondLogger)}) {
            QStringList ids, waves;
            for (const widestReading &reading : logger) {
                ids << QString::number(reading.sensor);
                waves << QStringLiteral("file:") + waveFile(reading.sensor);
            }
            arguments << QStringList{"--model", "41", "--sensors", ids.join(','), "--waveform", waves.join(',')};
        }
        return arguments;
    }
    std::vector<uint32_t> sensors() const override
    {
        std::vector<uint32_t> ids;
        for (const auto &logger : {std::span(kFirstLogger), std::span(kSecondLogger)})
            for (const widestReading &reading : logger)
                ids.push_back(reading.sensor);
        return ids;
    }

    // `part` (of the page, or a popup) once shown and still: its screen
    // kept as that of `step`, and every fault of it.
    void checkShown(QWidget *part, const QString &step, const char *what)
    {
        ASSERT_TRUE(waitUntil([&] { return part->isVisible(); }, 5000)) << what;
        ASSERT_TRUE(framedAndStill(part->window(), kSettleMs)) << what;
        DialogDriver::deliverPosted();
        if (const QString folder = qEnvironmentVariable("COLLECTION_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            grabScreen(folder + QStringLiteral("/chartpage-%1-%2.png").arg(this->language(), step));
        }
        const QStringList faults = layoutFaults(part, kVisible);
        EXPECT_TRUE(faults.isEmpty()) << what << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
    // A curve of `variable` against time, asked for as a pupil asks: the
    // table's draw button and its dialog.
    void drawAgainstTime(plotTableWidget *table, const QString &variable)
    {
        DialogDriver draw(10000);
        draw.then(QStringLiteral("drawSelectionBox"), [&variable](QWidget *dialog) {
            const QList<QComboBox *> axes = dialog->findChildren<QComboBox *>();
            ASSERT_GE(axes.size(), 2);
            axes.at(0)->setCurrentIndex(axes.at(0)->findData(QStringLiteral("time")));
            axes.at(1)->setCurrentIndex(axes.at(1)->findData(variable));
            DialogDriver::pressButton(dialog, QCoreApplication::translate("drawSelectionBox", "确定"));
        });
        table->drawClicked();
        EXPECT_TRUE(draw.finished()) << draw.report();
    }

    // The collection page's view `index` chosen as a pupil chooses it, once
    // its button shows it chosen (its background grown to its height).
    void chooseView(int index)
    {
        animationButton *button = this->page->viewButton(index);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return button->backgroundHeight() == button->height(); }, 5000)) << index;
    }

    void checkChartPage()
    {
        MainWindow *main = this->window.get();
        showMaximizedOnScreen(main); // as the program shows it
        ASSERT_TRUE(framedAndStill(main, kSettleMs));
        chooseView(1);
        plotWidget *view = this->page->plotView();
        ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }, 5000));

        plotTableWidget *table = view->tableView();
        ASSERT_TRUE(waitUntil([&] { return table->variables()->rowCount() >= int(this->sensors().size()); }, 5000));
        for (int row = 0; row < table->variables()->rowCount(); ++row) {
            const QModelIndex index = table->variables()->index(row, 0);
            table->variables()->setData(index, true, Qt::UserRole + 11);
            table->listChecked(index, true);
        }
        // The collection bar by time, as it starts ("Count" beside "Duration").
        checkShown(table->collectionBar(), QStringLiteral("bar-time"), "the collection bar by time");
        this->chooseRun(table->collectionBar(), QStringLiteral("20"), QStringLiteral("100ms"));
        // The run's end notice is read before it is answered.
        DialogDriver end(30000);
        end.then(QStringLiteral("MyMessageBox"), [this](QWidget *box) {
            checkShown(box, QStringLiteral("notice"), "the run's end notice");
            DialogDriver::pressButton(box, QCoreApplication::translate("MyMessageBox", "确定"));
        });
        table->startButtonClicked();
        ASSERT_TRUE(waitUntil([&] { return end.finished(); }, 30000)) << end.report();
        ASSERT_TRUE(waitUntil([&] { return !table->isCollecting(); }, 5000));
        // The run's stop steps over: its Start offered again (a window gone
        // before that would leave the program collecting for the next test).
        ASSERT_TRUE(waitUntil([&] { return table->collectionBar()->startButton->isEnabled(); }, 5000));
        checkShown(table, QStringLiteral("table"), "the collection table");
        // Its cells being edited, then its edit controls off as a run turns
        // them off, then its statistics shown: each look of the side buttons.
        table->editClicked();
        checkShown(table, QStringLiteral("table-editing"), "the collection table, edited");
        table->editClicked();
        table->setEditControlsEnabled(false);
        checkShown(table, QStringLiteral("table-collecting"), "the collection table's side buttons during a run");
        table->setEditControlsEnabled(true);
        // Its clear asks first: the question is read and declined.
        DialogDriver question(10000);
        question.then(QStringLiteral("MyMessageBox"), [this](QWidget *box) {
            checkShown(box, QStringLiteral("question"), "the table's clear question");
            DialogDriver::pressButton(box, QCoreApplication::translate("MyMessageBox", "取消"));
        });
        table->deleteClicked();
        EXPECT_TRUE(question.finished()) << question.report();
        table->calculateClicked();
        for (const QStringList &faults : {missingPictures(table), unnamedIconButtons(table)})
            EXPECT_TRUE(faults.isEmpty()) << "the collection table with its statistics:\n"
                                          << faults.join(QLatin1Char('\n')).toStdString();
        table->calculateClicked();
        for (uint32_t sensor : this->sensors())
            drawAgainstTime(table, this->variableOf(sensor));
        chartWidget *chart = view->chartView();
        ASSERT_TRUE(waitUntil([&] { return chart->isVisible() && chart->graphKeys().size() == int(this->sensors().size()); },
                              5000));
        const QStringList frame = frameOutside(main, main->screen()->availableGeometry());
        EXPECT_TRUE(frame.isEmpty()) << frame.join(QLatin1Char('\n')).toStdString();
        checkShown(view, QStringLiteral("chart"), "the chart page");

        legendWidget *legend = chart->legendBox();
        QTest::mouseClick(legend->foldButtonWidget(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return legend->isExpanded() && !legend->isAnimating(); }, 5000));
        checkShown(legend, QStringLiteral("legend"), "the spread legend");

        QTest::mouseClick(chart->findChild<QToolButton *>(QStringLiteral("menuButton2")), Qt::LeftButton);
        chartSetWidget *tools = chart->curveSet();
        ASSERT_TRUE(waitUntil([&] { return tools->isVisible(); }, 5000));
        const QModelIndex first = tools->curveModel()->index(0, 0);
        QTest::mouseClick(tools->list()->viewport(), Qt::LeftButton, {},
                          tools->list()->visualRect(first).topLeft() + QPoint(5, 5));
        checkShown(tools, QStringLiteral("tools"), "the curve tools");

        QComboBox *styles = tools->pointEditor()->styles();
        QTest::mouseClick(styles, Qt::LeftButton);
        checkShown(styles->view()->window(), QStringLiteral("styles"), "the style list");
        styles->hidePopup();

        tools->pointEditor()->colorSet();
        QWidget *colours = tools->pointEditor()->colors();
        checkShown(colours, QStringLiteral("colours"), "the colour choice");
        colours->close();
        tools->close();
        checkDigitalDisplay();
    }

    // The digital display of every variable.
    void checkDigitalDisplay()
    {
        chooseView(0);
        ASSERT_TRUE(waitUntil([&] { return this->page->dataView()->isVisible(); }, 5000));
        checkShown(this->page->dataView(), QStringLiteral("digital"), "the digital display");
    }

    // The Lines page (曲线) with eight curves of the two loggers named in
    // SerialPort.ini, reached as a pupil reaches it: the page's button, and
    // its quick curve choice
    // answered with 全选 (every variable against time). Then the page, its
    // spread curve list and the curve tools each read by the checks
    // checkShown runs, and the texts of all three at the body size or more.
    void checkLinesPage()
    {
        QStringList variables;
        ASSERT_TRUE(waitUntil([&] {
            variables.clear();
            for (uint32_t sensor : this->sensors())
                if (const QString variable = this->variableOf(sensor);
                    !variable.isEmpty() && this->page->dataView()->panels()->panel(variable))
                    variables << variable;
            return variables.size() == kLinesCurves;
        }, 20000)) << "the page has " << variables.join(',').toStdString() << " of both loggers' variables";

        MainWindow *main = this->window.get();
        showMaximizedOnScreen(main); // as the program shows it
        ASSERT_TRUE(framedAndStill(main, kSettleMs));
        int listed = 0;
        DialogDriver quick(10000);
        quick.then(QStringLiteral("fastDrawSelectionBox"), [this, &listed](QWidget *dialog) {
            auto *list = dialog->findChild<QListView *>();
            ASSERT_NE(list, nullptr);
            listed = list->model()->rowCount();
            // Its rows read whole or elided with their tool tips, each in
            // sight or reached with its scroll bar.
            checkShown(dialog, QStringLiteral("lines-quickadd"), "the quick curve choice");
            int inSight = 0;
            for (int row = 0; row < listed; ++row)
                inSight += list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
            EXPECT_TRUE(inSight == listed || list->verticalScrollBar()->isVisible())
                << inSight << " of " << listed << " rows in sight, no scroll bar";
            QWidget *all = dialog->findChild<FDS_ListHeader *>();
            ASSERT_NE(all, nullptr);
            if (!all->property("checkState").toBool())
                QTest::mouseClick(all, Qt::LeftButton);
            DialogDriver::deliverPosted();
            EXPECT_TRUE(all->property("checkState").toBool());
            DialogDriver::pressButton(dialog, QCoreApplication::translate("fastDrawSelectionBox", "确定"));
        });
        QTest::mouseClick(this->page->viewButton(2), Qt::LeftButton);
        lineTypeWidget *lines = this->page->lineView();
        ASSERT_TRUE(waitUntil([&] { return quick.finished(); }, 15000)) << quick.report();
        EXPECT_EQ(listed, kLinesCurves);
        lineTypeUnitWidget *binder = lines->page(0);
        lineTypeChartWidget *chart = binder->charts().first();
        ASSERT_TRUE(waitUntil([&] { return chart->curveKeys().size() == kLinesCurves; }, 5000))
            << chart->curveKeys().size() << " curves";
        // The binders with their charts (the collection bar below them is
        // the collection page's, read with it).
        auto *binders = lines->findChild<QTabWidget *>();
        ASSERT_NE(binders, nullptr);
        checkShown(binders, QStringLiteral("lines"), "the Lines page");
        expectBodySize(binders, "the Lines page");
        const QStringList blank = missingPictures(binders);
        EXPECT_TRUE(blank.isEmpty()) << blank.join(QLatin1Char('\n')).toStdString();

        lT_legendWidget *legend = chart->legendWidget();
        QTest::mouseClick(legend->foldButtonWidget(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return legend->isExpanded() && !legend->isAnimating(); }, 5000));
        checkShown(legend, QStringLiteral("lines-curvelist"), "the spread curve list");
        expectBodySize(legend, "the spread curve list");
        expectOpaque(legend, chart->plotWidget());
        expectEveryCurveReachable(legend->findChild<QTableView *>(), "the spread curve list");
        QTest::mouseClick(legend->foldButtonWidget(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !legend->isExpanded() && !legend->isAnimating(); }, 5000));

        QTest::mouseClick(binder->button("menuButton2"), Qt::LeftButton);
        lT_chartSetWidget *tools = binder->curveList();
        ASSERT_TRUE(waitUntil([&] { return tools->isVisible(); }, 5000));
        checkShown(tools, QStringLiteral("lines-tools"), "the curve tools");
        expectEveryCurveReachable(tools->list(), "the curve tools' list");
        expectBodySize(tools, "the curve tools");
        tools->close();
    }
    // Each of the kLinesCurves curves `list` names in sight, or a scroll bar
    // to reach them.
    static void expectEveryCurveReachable(QAbstractItemView *list, const char *what)
    {
        ASSERT_NE(list, nullptr) << what;
        const QAbstractItemModel *model = list->model();
        const QString time = QCoreApplication::translate("fastDrawSelectionBox", "时间"); // each curve's x
        int named = 0;
        int inSight = 0;
        const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < model->rowCount(parent); ++row)
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex cell = model->index(row, column, parent);
                    walk(cell);
                    if (!cell.data(Qt::ToolTipRole).toString().startsWith(time))
                        continue;
                    ++named;
                    inSight += list->viewport()->rect().contains(list->visualRect(cell));
                }
        };
        walk({});
        EXPECT_EQ(named, kLinesCurves) << what;
        EXPECT_TRUE(inSight == named || list->verticalScrollBar()->isVisible())
            << what << ": " << inSight << " of " << named << " curves in sight, no scroll bar";
    }
    // Nothing of `plot` shows through `overlay` over it: the overlay's
    // inside on the screen stays the same while the plot's area under it
    // turns black.
    void expectOpaque(QWidget *overlay, QCustomPlot *plot)
    {
        const auto shot = [](const QRect &area) {
            return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QRect inside = onScreen(overlay).adjusted(12, 12, -12, -12); // within its rounded border
        const QImage before = shot(inside);
        const QRect area = plot->axisRect()->rect();
        const QPoint aside = plot->mapToGlobal(QPoint(area.center().x(), area.bottom() - 5)); // below the overlay
        ASSERT_FALSE(inside.contains(aside));
        plot->axisRect()->setBackground(QBrush(Qt::black));
        plot->replot();
        EXPECT_TRUE(waitUntil([&] { return shot(QRect(aside, QSize(1, 1))).pixel(0, 0) == qRgb(0, 0, 0); }, 5000));
        EXPECT_EQ(shot(inside), before) << "the plot shows through";
        plot->axisRect()->setBackground(Qt::NoBrush);
        plot->replot();
    }
    // No text of `part` below the body size (10 pt).
    void expectBodySize(QWidget *part, const char *what)
    {
        const QStringList small = smallTexts(part, smallestBodyPixels(part));
        EXPECT_TRUE(small.isEmpty()) << what << ":\n" << small.join(QLatin1Char('\n')).toStdString();
    }

    // The main window's first screen, maximized with the logger's variables
    // shown, then each page its navigation bar leads to (the library's login
    // only where the bar offers it, each row of the settings' menu), clicked
    // as a pupil clicks it: each screen read whole from the window's own
    // widgets once its web page, if it has one, has loaded and been drawn.
    // The special-experiments page comes from the built program folder.
    void checkNavigationPages()
    {
        const QDir built(QCoreApplication::applicationDirPath());
        const QDir program(this->folder.path());
        ASSERT_TRUE(program.mkpath(QStringLiteral("html/high_physics")));
        // Two releases for the software information's list.
        QFile releases(program.filePath(QStringLiteral("edtionInfo.json")));
        ASSERT_TRUE(releases.open(QIODevice::WriteOnly));
        releases.write(R"({"1": {"name": "V1.0", "detail": ["First release"]},)"
                       R"( "2": {"name": "V1.1", "detail": ["Line chart"]}})");
        releases.close();
        for (const char *file : {"qwebchannel.js", "html/high_physics/index.html",
                                 "v12ProprietaryExperimentalInformationStatistics.csv"})
            ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(file)), program.filePath(QLatin1String(file)))) << file;

        MainWindow *main = this->window.get();
        showMaximizedOnScreen(main); // as the program shows it
        ASSERT_TRUE(framedAndStill(main, kSettleMs));
        checkShown(main, QStringLiteral("first"), "the first screen");
        auto *pages = main->findChild<QStackedWidget *>(QStringLiteral("mainStackWidget"));
        ASSERT_NE(pages, nullptr);
        // Whether a web page shows what it loaded on the screen: the special
        // experiments' first card drawn (white inside its border on the
        // page's grey), the library's page loaded (offline, its error page).
        const auto listDrawn = [this](QWebEngineView *view) {
            const QVariantList at =
                this->scriptValue(view, QStringLiteral("(function () { var card = document.querySelector('.experiment');"
                                                       " if (!card) return []; var r = card.getBoundingClientRect();"
                                                       " return [r.left + 4, r.top + 4]; })()"))
                    .toList();
            if (at.size() != 2)
                return false;
            const QPoint point = view->mapToGlobal(QPoint(at.at(0).toInt(), at.at(1).toInt()));
            return view->screen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0)
                   == QColor(Qt::white);
        };
        const auto loaded = [this](QWebEngineView *view) {
            return this->scriptValue(view, QStringLiteral("document.readyState")).toString() == QLatin1String("complete");
        };
        const struct
        {
            const char *button;
            int page;
            const char *step;
            std::function<bool(QWebEngineView *)> shown; // for a web page
        } stops[] = {
            {"customizedButton", 1, "special", listDrawn},
            {"dataButton", 2, "data", {}},
            {"loginButton", 3, "login", loaded},
            {"setButton", 4, "settings", {}},
            {"currencyButton", 0, "general", {}},
        };
        for (const auto &stop : stops) {
            auto *button = main->findChild<QToolButton *>(QLatin1String(stop.button));
            ASSERT_NE(button, nullptr) << stop.button;
            if (!button->isVisible())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return pages->currentIndex() == stop.page && pages->currentWidget()->isVisible(); },
                                  5000))
                << stop.step;
            if (stop.shown) {
                QWebEngineView *view = qobject_cast<QWebEngineView *>(pages->currentWidget());
                if (!view)
                    view = pages->currentWidget()->findChild<QWebEngineView *>();
                ASSERT_NE(view, nullptr) << stop.step;
                ASSERT_TRUE(waitUntil([&] { return stop.shown(view); }, 20000)) << stop.step << " was not drawn";
                // Nothing answers at the library's address here: the page says
                // so in the program's own words, over the browser's error page.
                if (auto *library = qobject_cast<QLoginWebEngineView *>(view)) {
                    const QLabel *note = library->unreachableNote();
                    EXPECT_TRUE(note && waitUntil([&] { return note->isVisible(); }, 5000)) << "no note of the program's own";
                    EXPECT_EQ(note ? note->text() : QString(),
                              QCoreApplication::translate("QLoginWebEngineView", "无法连接在线实验库，请检查网络连接后再试。"));
                }
            }
            checkShown(main, QLatin1String(stop.step), stop.step);
            if (auto *browser = qobject_cast<dataBrowseWidget *>(pages->currentWidget()))
                checkDataFolder(main, browser);
            if (auto *settings = qobject_cast<setWidget *>(pages->currentWidget()))
                checkSettingsRows(main, settings);
        }
    }
    // The data browser's data folder holding a document, an offline record
    // and a folder, none chosen, shown as icons and as a table, then the
    // document opened from it and left by its back button.
    void checkDataFolder(MainWindow *main, dataBrowseWidget *browser)
    {
        const QDir data(storedDataFolder());
        ASSERT_TRUE(data.mkpath(QStringLiteral("lesson")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(DOCUMENT_FIXTURE), data.filePath(QStringLiteral("general-collection.sorv"))));
        QFile record(data.filePath(QStringLiteral("run.orv")));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write("AABB\n");
        record.close();
        QTreeWidget *tree = browser->tree();
        QTreeWidgetItem *folder = tree->topLevelItem(0)->child(1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(folder).center());
        fileBroswerWidget *files = browser->fileBrowser();
        auto *icons = files->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(icons, nullptr);
        ASSERT_TRUE(waitUntil([&] { return files->model()->rowCount(icons->rootIndex()) == 3; }, 5000))
            << "the data folder lists " << files->model()->rowCount(icons->rootIndex());
        icons->clearSelection();
        checkShown(main, QStringLiteral("data-files"), "the data folder's icons");
        QTest::mouseClick(files->findChild<QPushButton *>(QStringLiteral("tableModeButton")), Qt::LeftButton);
        auto *table = files->findChild<QTableView *>(QStringLiteral("tableView"));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(waitUntil([&] { return table->isVisible(); }, 5000));
        table->clearSelection();
        checkShown(main, QStringLiteral("data-table"), "the data folder's table");
        QTest::mouseClick(files->findChild<QPushButton *>(QStringLiteral("listModeButton")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return icons->isVisible(); }, 5000));
        const QModelIndex document = files->model()->index(data.filePath(QStringLiteral("general-collection.sorv")));
        const QPoint centre = icons->visualRect(document).center();
        QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(icons->viewport(), Qt::LeftButton, {}, centre);
        ASSERT_TRUE(waitUntil([&] { return browser->viewer() && browser->viewer()->isVisible(); }, 5000))
            << "the document did not open";
        sOrvView *viewer = browser->viewer();
        ASSERT_TRUE(waitUntil([&] { return !viewer->pages().curvesPending(); }, 5000)) << "the curves did not come";
        checkShown(main, QStringLiteral("document"), "the document viewer");
        auto *back = viewer->findChild<QToolButton *>(QStringLiteral("backButton"));
        ASSERT_NE(back, nullptr);
        QTest::mouseClick(back, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return files->isVisible(); }, 5000)) << "the back button left the document open";
    }
    // Each further row of the settings page's menu, clicked as a pupil
    // clicks it, then its first row again.
    void checkSettingsRows(MainWindow *main, setWidget *settings)
    {
        // On a fresh start the font page marks the step in effect.
        auto *font = qobject_cast<FontSetWidget *>(settings->pages()->widget(0));
        ASSERT_NE(font, nullptr);
        QList<QToolButton *> marked = font->stepButtons();
        marked.removeIf([](const QToolButton *step) { return !FontSetWidget::isStepSelected(step); });
        ASSERT_EQ(marked.size(), 1);
        EXPECT_DOUBLE_EQ(marked.first()->property("ZoomFactor").toDouble(), uiZoomFactor)
            << "step " << marked.first()->property("ZoomFactorIndex").toInt() << " marked";
        QListWidget *menu = settings->menu();
        for (int row : {1, 2, 3, 4, 5, 0}) {
            ASSERT_LT(row, menu->count());
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(row)).center());
            ASSERT_TRUE(waitUntil(
                [&] { return settings->pages()->currentIndex() == row && settings->pages()->currentWidget()->isVisible(); },
                5000))
                << "settings row " << row;
            if (row > 0)
                checkShown(main, QStringLiteral("settings-%1").arg(row), qPrintable(menu->item(row)->text()));
            if (auto *about = qobject_cast<sensorInfoWidget *>(settings->pages()->currentWidget()))
                checkReleases(main, about);
            if (auto *loggers = qobject_cast<connectInfoWidget *>(settings->pages()->currentWidget()))
                checkLoggerPage(main, loggers);
        }
    }
    // The software information's list of releases, opened from its row, and
    // its back button.
    void checkReleases(MainWindow *main, sensorInfoWidget *about)
    {
        QListWidget *rows = about->firstList()->list();
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
        ASSERT_TRUE(waitUntil([&] { return about->pages()->currentIndex() == 1 && about->backButton()->isVisible(); }, 5000))
            << "the releases did not open";
        checkShown(main, QStringLiteral("settings-releases"), "the releases");
        QTest::mouseClick(about->backButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return about->pages()->currentIndex() == 0; }, 5000));
    }
    // The first connected logger's page, opened from its row, and its back
    // button.
    void checkLoggerPage(MainWindow *main, connectInfoWidget *loggers)
    {
        QListWidget *rows = loggers->deviceList()->list();
        ASSERT_TRUE(waitUntil([&] { return rows->count() > 0; }, 5000)) << "no logger listed";
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());
        ASSERT_TRUE(waitUntil([&] { return loggers->stack()->currentIndex() == 1 && loggers->backButton()->isVisible(); },
                              5000))
            << "the logger's page did not open";
        checkShown(main, QStringLiteral("settings-logger"), "the logger's page");
        QTest::mouseClick(loggers->backButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return loggers->stack()->currentIndex() == 0; }, 5000));
    }
};

// The dialogs the main window's pages open, each opened as a pupil opens it
// (the button's slot, a row of the device tree, a page's own control) on the
// laptop's screen with a window manager, in the system's language, and read
// by checkShown's checks once framed and still: the sensor settings dialog
// with each page its sensor enables, the photogate set-up, the custom
// variables, the trigger, the plot dialogs of the Lines page, the save
// dialog, the data page's sending window, received files' record, folder
// choice and warning, and the settings pages' dialogs and notices. The
// first logger carries a pH sensor (the two-point page), a temperature and a pressure
// sensor (the one-point page, units) and a photogate; the sensors whose
// loggers no simulator plays (the collection settings' switches, ions and
// titration, an offline logger, the cart's panels, the ambient-temperature
// page) are opened with their records. The screens stay as
// chartpage-<language>-dialog-<step>.png in $COLLECTION_SCREENSHOTS.
template <class Language>
class DialogsOnScreen : public ChartPageOnScreen<Language>
{
protected:
    QList<QStringList> loggers() const override
    {
        return {{"--model", "41", "--sensors", "20,30,1,97"}, {"--model", "41", "--sensors", "7,10,11,3"}};
    }
    std::vector<uint32_t> sensors() const override { return {20, 30, 1, 97, 7, 10, 11, 3}; }

    // Runs `open`, which shows the window `name` (modally or not, from a
    // slot or a queued call), and reads the window once shown as `step`;
    // then `answer` closes it as a pupil does (the window closed without).
    void checkDialog(const QString &name, const QString &step, const std::function<void()> &open,
                     const std::function<void(QWidget *)> &answer = {})
    {
        DialogDriver driver(this->kSettleMs);
        driver.then(name, [&](QWidget *dialog) {
            this->checkShown(dialog, QStringLiteral("dialog-") + step, qPrintable(step));
            if (answer)
                answer(dialog);
            else
                dialog->close();
        });
        open();
        EXPECT_TRUE(waitUntil([&] { return driver.finished() || !driver.failures().isEmpty(); }, 3 * this->kSettleMs))
            << step.toStdString();
        EXPECT_TRUE(driver.finished()) << step.toStdString() << ": " << driver.report();
        DialogDriver::deliverPosted();
    }

    usbDeviceListView *wiredList() const { return this->window->template findChild<usbDeviceListView *>(); }
    // The device tree's row of the sensor of a connected logger.
    QStandardItem *sensorRow(uint32_t sensorId) const
    {
        for (const DataLoggerInfo &device : this->facade->getCurrentConnectDevice()) {
            QStandardItem *logger = wiredList()->loggerRow(QString::fromStdString(device.deviceMac));
            for (int i = 0; logger && i < logger->rowCount(); ++i)
                if (logger->child(i)->data(TreeWidgetEx::SensorRole).template value<RealSensorInfo>().sensorID
                    == sensorId)
                    return logger->child(i);
        }
        return nullptr;
    }

    // Each row of the sensor settings dialog's page list that the sensor
    // enables, clicked as a pupil clicks it, and the dialog read with that
    // page (the offline page with each of its two kinds).
    void checkSensorSettingsPages(QWidget *dialog, const QString &step)
    {
        auto *list = dialog->findChild<QListView *>(QStringLiteral("pageList"));
        auto *pages = dialog->findChild<QStackedWidget *>(QStringLiteral("pages"));
        ASSERT_TRUE(list && pages) << step.toStdString();
        // The first row is chosen once the dialog has shown.
        ASSERT_TRUE(waitUntil([&] { return list->currentIndex().row() == 0; }, 5000)) << step.toStdString();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (!index.flags().testFlag(Qt::ItemIsEnabled))
                continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            DialogDriver::deliverPosted();
            ASSERT_TRUE(waitUntil([&] { return list->currentIndex().row() == row; }, 5000)) << step.toStdString();
            const QString shown = QStringLiteral("%1-%2").arg(step).arg(row);
            this->checkShown(dialog, QStringLiteral("dialog-") + shown, qPrintable(shown));
            // The OK button, when shown, keeps its row below the page.
            const QWidget *ok = dialog->findChild<QWidget *>(QStringLiteral("okButton"));
            EXPECT_FALSE(ok->isVisible() && onScreen(ok).intersects(onScreen(pages)))
                << shown.toStdString() << ": the OK button lies over the page";
            if (pages->currentIndex() == sensorSetBox::OfflinePage) {
                QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("timedExpButton")), Qt::LeftButton);
                DialogDriver::deliverPosted();
                this->checkShown(dialog, QStringLiteral("dialog-") + shown + QStringLiteral("-timed"),
                                 qPrintable(shown + QStringLiteral(" timed")));
            }
        }
    }

    // A sensor whose logger no simulator plays, as its logger reports it.
    struct recordedSensor
    {
        uint32_t id;
        int model;
        const char *zh;
        const char *en;
    };
    RealSensorInfo recordOf(const recordedSensor &sensor) const
    {
        RealSensorInfo s;
        s.deviceMac = "DIALOG:WALK";
        s.deviceID = sensor.model;
        s.channel = 1;
        s.virtualChannel = 1;
        s.sensorID = sensor.id;
        s.name = this->language() == QLatin1String("zh") ? sensor.zh : sensor.en;
        s.varName = "S1";
        sensorParam range;
        range.lowReal = 0;
        range.highReal = 100;
        range.decimal = 2;
        s.sensorParamList = {range};
        return s;
    }

    void checkSensorSettings()
    {
        this->window->showMaximized();
        ASSERT_TRUE(framedAndStill(this->window.get(), this->kSettleMs));
        ASSERT_TRUE(waitUntil([&] { return sensorRow(20) && sensorRow(30) && sensorRow(1); }, 10000))
            << "the device tree's rows";
        for (uint32_t sensor : {20u, 30u, 1u})
            checkDialog(QStringLiteral("sensorSetBox"), QStringLiteral("settings-%1").arg(sensor),
                        [&] { wiredList()->nodeClick(sensorRow(sensor)->index()); },
                        [&](QWidget *dialog) {
                            checkSensorSettingsPages(dialog, QStringLiteral("settings-%1").arg(sensor));
                            dialog->close();
                        });
        const recordedSensor recorded[] = {
            {8, 17, "电压(多量程)", "Voltage (multi-range)"}, // collection settings and offline, on an offline logger
            {36, 41, "传感器 36", "Sensor 36"},               // the sensor switches
            {96, 41, "计数器", "Counter"},                    // the titration switch and the ion list
            {213, 41, "碘离子", "Iodide ion"},                // the high-precision ion list
            {305, 14, "启动按钮", "Start button"},            // Run
            {261, 14, "电机拖车 1", "Motor trailer 1"},       // the trailer panel, exclusive mode
            {306, 14, "风扇", "Fan"},                         // the fan panel
            {307, 14, "电磁弹射器", "Electromagnetic launcher"}, // the launcher panel
            {273, 41, "传感器 273", "Sensor 273"},            // the ambient-temperature calibration
        };
        for (const recordedSensor &sensor : recorded) {
            const QString step = QStringLiteral("settings-%1").arg(sensor.id);
            checkDialog(QStringLiteral("sensorSetBox"), step,
                        [&] { sensorSetBox::exec(wiredList(), recordOf(sensor), -1); },
                        [&](QWidget *dialog) {
                            checkSensorSettingsPages(dialog, step);
                            dialog->close();
                        });
        }
        // A closed dialog lives until the steps it scheduled have run (the
        // collection it stopped restarted), then deletes itself: gone before
        // the logger link it calls.
        const auto dialogs = [] {
            QList<const sensorSetBox *> found;
            for (const QWidget *widget : QApplication::topLevelWidgets())
                if (const auto *dialog = qobject_cast<const sensorSetBox *>(widget))
                    found << dialog;
            return found;
        };
        EXPECT_TRUE(waitUntil(
            [&] {
                const QList<const sensorSetBox *> open = dialogs();
                return std::all_of(open.cbegin(), open.cend(),
                                   [](const sensorSetBox *dialog) { return dialog->pendingSteps() == 0; });
            },
            10000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialogs().isEmpty());
    }

    // The photogate's set-up from its tree row, the custom variables with
    // each kind of variable and their own unit's dialog, the collection
    // table's trigger and curve choice, and the save dialog.
    void checkCollectionDialogs()
    {
        MainWindow *main = this->window.get();
        main->showMaximized();
        ASSERT_TRUE(framedAndStill(main, this->kSettleMs));
        ASSERT_TRUE(waitUntil([&] { return sensorRow(97) != nullptr; }, 10000)) << "the photogate's row";
        // Its page comes from the program folder, as the main program ships it.
        const QDir built(QCoreApplication::applicationDirPath());
        const QDir program(this->folder.path());
        ASSERT_TRUE(program.mkpath(QStringLiteral("html/high_physics")));
        for (const char *file : {"qwebchannel.js", "html/high_physics/index.html"})
            QFile::copy(built.filePath(QLatin1String(file)), program.filePath(QLatin1String(file)));
        // Read once its page has loaded.
        DialogDriver photogate(this->kSettleMs);
        photogate.then(QStringLiteral("GDMConfigWidget"), [&](QWidget *dialog) {
            auto *view = dialog->findChild<QWebEngineView *>();
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(waitUntil(
                [&] {
                    return this->scriptValue(view, QStringLiteral("document.readyState")).toString()
                           == QLatin1String("complete");
                },
                20000))
                << "the photogate's page did not load";
            this->checkShown(dialog, QStringLiteral("dialog-photogate"), "the photogate's set-up");
            dialog->close();
        });
        wiredList()->nodeClick(sensorRow(97)->index());
        EXPECT_TRUE(photogate.finished()) << photogate.report();

        checkDialog(QStringLiteral("customVariableBox"), QStringLiteral("variables"),
                    [&] { QMetaObject::invokeMethod(wiredList(), "varSetClick", Qt::QueuedConnection); },
                    [&](QWidget *dialog) {
                        auto *editor = dialog->findChild<variableEditWidget *>();
                        ASSERT_NE(editor, nullptr);
                        for (int kind = 1; kind < editor->typeBox()->count(); ++kind) {
                            editor->typeBox()->setCurrentIndex(kind);
                            DialogDriver::deliverPosted();
                            this->checkShown(dialog, QStringLiteral("dialog-variables-%1").arg(kind),
                                             qPrintable(QStringLiteral("variables, kind %1").arg(kind)));
                        }
                        checkDialog(QStringLiteral("customUnitDialog"), QStringLiteral("variable-unit"),
                                    [&] { editor->unitBox()->setCurrentIndex(0); });
                        dialog->close();
                    });

        this->chooseView(1);
        plotTableWidget *table = this->page->plotView()->tableView();
        ASSERT_TRUE(waitUntil([&] { return table->isVisible(); }, 5000));
        checkDialog(QStringLiteral("TriggerConfigBox"), QStringLiteral("trigger"),
                    [&] { table->triggerButtonClicked(); });
        checkDialog(QStringLiteral("drawSelectionBox"), QStringLiteral("draw"), [&] { table->drawClicked(); });
        checkDialog(QStringLiteral("saveDataInfoMessageBox"), QStringLiteral("save"), [&] { this->page->saveData(); });
    }

    // The Lines page's dialogs: its quick curve choice, the curve editor
    // with its colour choice, the choice of a curve's data, the choice of
    // the plots and their range once the page holds two, and the channels of
    // a high-speed run.
    void checkLinesDialogs()
    {
        MainWindow *main = this->window.get();
        main->showMaximized();
        ASSERT_TRUE(framedAndStill(main, this->kSettleMs));
        lineTypeWidget *lines = this->page->lineView();
        checkDialog(QStringLiteral("fastDrawSelectionBox"), QStringLiteral("lines-quick"),
                    [&] { QTest::mouseClick(this->page->viewButton(2), Qt::LeftButton); },
                    [](QWidget *dialog) {
                        QWidget *all = dialog->findChild<FDS_ListHeader *>();
                        ASSERT_NE(all, nullptr);
                        if (!all->property("checkState").toBool())
                            QTest::mouseClick(all, Qt::LeftButton);
                        DialogDriver::deliverPosted();
                        DialogDriver::pressButton(dialog, QCoreApplication::translate("fastDrawSelectionBox", "确定"));
                    });
        lineTypeUnitWidget *binder = lines->page(0);
        lineTypeChartWidget *chart = binder->charts().first();
        ASSERT_TRUE(waitUntil([&] { return !chart->curveKeys().isEmpty(); }, 5000)) << "the curves drawn";

        // With curves, the chart's request opens the curve editor.
        checkDialog(QStringLiteral("graphEditBox"), QStringLiteral("lines-editor"), [&] { emit chart->drawRequest(); },
                    [&](QWidget *editor) {
                        checkDialog(QStringLiteral("colorSelectBox"), QStringLiteral("lines-editor-colour"),
                                    [&] { QMetaObject::invokeMethod(editor, "colorSet", Qt::QueuedConnection); });
                        editor->close();
                    });
        checkDialog(QStringLiteral("curveDataViewBox"), QStringLiteral("lines-curve-data"),
                    [&] { binder->readCurveData(chart->curveKeys().first()); });

        binder->chartSubfield();
        ASSERT_TRUE(waitUntil([&] { return binder->charts().size() == 2; }, 5000)) << "a second plot";
        DialogDriver plotsThenRange(this->kSettleMs);
        plotsThenRange
            .then(QStringLiteral("PlotSelectBox"),
                  [&](QWidget *dialog) {
                      this->checkShown(dialog, QStringLiteral("dialog-lines-plots"), "the choice of plots");
                      for (QAbstractButton *choice : dialog->findChildren<QCheckBox *>())
                          choice->setChecked(true);
                      DialogDriver::pressButton(dialog, QCoreApplication::translate("PlotSelectBox", "确定"));
                  })
            .then(QStringLiteral("plotRangSetBox"), [&](QWidget *dialog) {
                this->checkShown(dialog, QStringLiteral("dialog-lines-range"), "the plots' range");
                dialog->close();
            });
        binder->curveOperate1();
        EXPECT_TRUE(waitUntil([&] { return plotsThenRange.finished() || !plotsThenRange.failures().isEmpty(); },
                              3 * this->kSettleMs));
        EXPECT_TRUE(plotsThenRange.finished()) << plotsThenRange.report();

        // A run at the highest rates asks which channels first, as the
        // page asks (no simulated logger offers those rates).
        QList<loggerChannels> loggers;
        for (const DataLoggerInfo &logger : this->facade->getCurrentConnectDevice()) {
            loggerChannels channels{logger, {}};
            for (const auto &[key, sensor] : this->facade->getCurrentAllSensorInfo())
                if (sensor.deviceMac == logger.deviceMac)
                    channels.sensors << sensor;
            loggers << channels;
        }
        std::vector<int> chosen;
        checkDialog(QStringLiteral("highSpeedCollectionChannelSelect"), QStringLiteral("lines-channels"),
                    [&] { highSpeedCollectionChannelSelect::exec(lines, loggers, 3, chosen); });
    }

    // The data page's file browser with a stored document chosen: its
    // sending window, the received files' record, the choice of the folder
    // it moves to, and its warning of a send of two files at once.
    void checkDataDialogs()
    {
        MainWindow *main = this->window.get();
        main->showMaximized();
        ASSERT_TRUE(framedAndStill(main, this->kSettleMs));
        const QDir documents(storedDataFolder());
        ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
        const QStringList names = {QStringLiteral("orvExp a.sorv"), QStringLiteral("orvExp b.sorv")};
        for (const QString &name : names) {
            QFile file(documents.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
        main->dataButtonClick();
        auto *browser = main->findChild<dataBrowseWidget *>();
        ASSERT_NE(browser, nullptr);
        ASSERT_TRUE(waitUntil([&] { return browser->isVisible(); }, 5000));
        browser->tree()->clearSelection();
        browser->tree()->topLevelItem(0)->child(1)->setSelected(true);
        DialogDriver::deliverPosted();
        fileBroswerWidget *files = browser->fileBrowser();
        auto *list = files->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(waitUntil([&] { return files->model()->rowCount(list->rootIndex()) == 2; }, 5000));
        const auto choose = [&](const QStringList &chosen) {
            list->selectionModel()->clearSelection();
            for (const QString &name : chosen)
                list->selectionModel()->select(files->model()->index(documents.filePath(name)),
                                               QItemSelectionModel::Select);
            DialogDriver::deliverPosted();
        };
        choose({names.first()});
        checkDialog(QStringLiteral("FileSendWidget"), QStringLiteral("data-send"), [&] { files->fileSend(); });
        checkDialog(QStringLiteral("AuthenticationBox"), QStringLiteral("data-records"),
                    [&] { files->receiveRecordAll(); });
        checkDialog(QStringLiteral("fileSelectDialog"), QStringLiteral("data-move"), [&] { files->moveAsFile(); });
        choose(names);
        checkDialog(QStringLiteral("fileBroswerWarning"), QStringLiteral("data-send-two"), [&] { files->fileSend(); },
                    [](QWidget *box) { qobject_cast<QMessageBox *>(box)->accept(); });
    }

    // The settings pages' notices in the program's own box, the role
    // switch's password, the choice of the receive folder; the font page's
    // notice once a step is chosen and applied.
    void checkSettingsDialogs()
    {
        MainWindow *main = this->window.get();
        main->showMaximized();
        ASSERT_TRUE(framedAndStill(main, this->kSettleMs));
        main->findChild<QToolButton *>(QStringLiteral("setButton"))->click();
        auto *settings = main->template findChild<setWidget *>();
        ASSERT_NE(settings, nullptr);
        const auto chooseRow = [&](int row) {
            QListWidget *menu = settings->menu();
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(row)).center());
            EXPECT_TRUE(waitUntil(
                [&] { return settings->pages()->currentIndex() == row && settings->pages()->currentWidget()->isVisible(); },
                5000))
                << "settings row " << row;
            return settings->pages()->currentWidget();
        };
        const QString ok = QCoreApplication::translate("MyMessageBox", "确定");
        const auto pressOk = [ok](QWidget *box) { DialogDriver::pressButton(box, ok); };

        auto *font = qobject_cast<FontSetWidget *>(chooseRow(0));
        ASSERT_NE(font, nullptr);
        QTest::mouseClick(font->stepButtons().at(3), Qt::LeftButton);
        checkDialog(QStringLiteral("MyMessageBox"), QStringLiteral("font-notice"),
                    [&] { QTest::mouseClick(font->applyButton(), Qt::LeftButton); }, pressOk);

        auto *language = chooseRow(1)->template findChild<QComboBox *>();
        ASSERT_NE(language, nullptr);
        checkDialog(QStringLiteral("MyMessageBox"), QStringLiteral("language-notice"),
                    [&] { language->setCurrentIndex((language->currentIndex() + 1) % language->count()); }, pressOk);

        auto *update = qobject_cast<sensorUpdateWidget *>(chooseRow(2));
        ASSERT_NE(update, nullptr);
        checkDialog(QStringLiteral("MyMessageBox"), QStringLiteral("update-notice"),
                    [&] { QTest::mouseClick(update->checkButton(), Qt::LeftButton); }, pressOk);

        auto *local = qobject_cast<LocalSetWidget *>(chooseRow(5));
        ASSERT_NE(local, nullptr);
        // The teacher types back the number of the QR code; then chooses
        // the folder received files go to.
        checkDialog(QStringLiteral("AuthenticationBox"), QStringLiteral("role-password"),
                    [&] { QTest::mouseClick(local->roleButton(), Qt::LeftButton); },
                    [](QWidget *box) { QTest::keyClicks(box->findChild<QLineEdit *>(), decodeQrCodeOf(box)); });
        ASSERT_TRUE(waitUntil([&] { return local->changeFolderButton()->isVisible(); }, 5000)) << "a teacher's page";
        checkDialog(QStringLiteral("fileSelectDialog"), QStringLiteral("receive-folder"),
                    [&] { QTest::mouseClick(local->changeFolderButton(), Qt::LeftButton); });
    }
};

// On a Chinese system (LANG=zh_CN.UTF-8).
class ChartPageLayout : public ChartPageOnScreen<StartedMainWindow>
{
protected:
    QString language() const override { return QStringLiteral("zh"); }
};

TEST_F(ChartPageLayout, TheChartPageItsLegendAndItsCurveToolsShowEveryText)
{
    checkChartPage();
}

TEST_F(ChartPageLayout, TheFirstScreenAndEachPageOfTheNavigationBarShowEveryText)
{
    checkNavigationPages();
}

class EnglishChartPageLayout : public ChartPageOnScreen<EnglishMainWindow>
{
};

TEST_F(EnglishChartPageLayout, TheChartPageItsLegendAndItsCurveToolsShowEveryText)
{
    checkChartPage();
}

TEST_F(EnglishChartPageLayout, TheFirstScreenAndEachPageOfTheNavigationBarShowEveryText)
{
    checkNavigationPages();
}

// The Lines page with the eight curves of the page's two loggers.
class LinesPageLayout : public ChartPageLayout
{
};

TEST_F(LinesPageLayout, TheLinesPageWithEightCurvesOfTwoLoggersShowsEveryText)
{
    checkLinesPage();
}

class EnglishLinesPageLayout : public EnglishChartPageLayout
{
};

TEST_F(EnglishLinesPageLayout, TheLinesPageWithEightCurvesOfTwoLoggersShowsEveryText)
{
    checkLinesPage();
}

class DialogsLayout : public DialogsOnScreen<StartedMainWindow>
{
protected:
    QString language() const override { return QStringLiteral("zh"); }
};

TEST_F(DialogsLayout, TheSensorSettingsDialogShowsEveryPageWhole)
{
    checkSensorSettings();
}

TEST_F(DialogsLayout, TheSettingsPagesDialogsAndNoticesShowEveryText)
{
    checkSettingsDialogs();
}

TEST_F(DialogsLayout, TheCollectionPagesDialogsShowEveryText)
{
    checkCollectionDialogs();
}

TEST_F(DialogsLayout, TheLinesPagesDialogsShowEveryText)
{
    checkLinesDialogs();
}

TEST_F(DialogsLayout, TheDataPagesDialogsShowEveryText)
{
    checkDataDialogs();
}

class EnglishDialogsLayout : public DialogsOnScreen<EnglishMainWindow>
{
};

TEST_F(EnglishDialogsLayout, TheSensorSettingsDialogShowsEveryPageWhole)
{
    checkSensorSettings();
}

TEST_F(EnglishDialogsLayout, TheSettingsPagesDialogsAndNoticesShowEveryText)
{
    checkSettingsDialogs();
}

TEST_F(EnglishDialogsLayout, TheCollectionPagesDialogsShowEveryText)
{
    checkCollectionDialogs();
}

TEST_F(EnglishDialogsLayout, TheLinesPagesDialogsShowEveryText)
{
    checkLinesDialogs();
}

TEST_F(EnglishDialogsLayout, TheDataPagesDialogsShowEveryText)
{
    checkDataDialogs();
}

} // namespace

int main(int argc, char **argv)
{
    // Chromium refuses its sandbox for root only.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Software rendering: the virtual screen has no GPU.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // As the program's start does: point sizes and the screen size of the
    // dialogs (without it the notices have no width and their buttons no place).
    PtForPx scaling(&app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

