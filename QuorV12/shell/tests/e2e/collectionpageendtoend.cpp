// The collection page in the real main window on a virtual X screen, with
// the real logger link and loggersim on a pseudo-terminal: the digital
// display's preview values, a table run drawn on the graph view's chart, a
// line-chart run, the saved document opened from the data browser's file
// list with its chart page played back, the mixed view's page receiving its
// calls, a screenshot of each view, and the camera button starting the built
// camera program, which ends with the main window; the general page, a line
// chart and the settings window in English on an English system. The layout
// walks of the same window are chartpagelayout.cpp and dialogslayout.cpp.
#include "ProgramDisplay.h"
#include "collectionpagefixture.h"

namespace {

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
    ASSERT_TRUE(waitUntil([&] { return list->model()->rowCount(list->rootIndex()) == 1; }, 5000));
    const QModelIndex item = fileList->shownIndex(documents.filePath(files.first()));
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
    const QImage playedShot = grabbedOnceDrawn(playback, 20);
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
    EXPECT_TRUE(waitUntil([] { return !globalControl::instance()->isCollecting(); }, 5000));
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
    // Its size and its place on the screen follow in the tree: drawn there.
    const QRegularExpressionMatch placed =
        QRegularExpression(cameraWindow.pattern() + QStringLiteral("[^\\n]*\\)\\s+(\\d+)x(\\d+)\\S*\\s+\\+(-?\\d+)\\+(-?\\d+)"))
            .match(windowTree());
    ASSERT_TRUE(placed.hasMatch());
    const QRect camera(placed.captured(3).toInt(), placed.captured(4).toInt(), placed.captured(1).toInt(),
                       placed.captured(2).toInt());
    EXPECT_TRUE(waitUntil([&] { return distinctColours(grabDesktop(camera), QRect(QPoint(), camera.size())) > 20; }, 10000))
        << "the camera window is never drawn";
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
    // The shot shows a stretch of the curve.
    const lineTypeChartWidget *chart = lines->page(0)->charts().first();
    const auto drawn = [&] { return !chart->curveKeys().isEmpty() && pointsOf(chart, chart->curveKeys().first()).size() >= 20; };
    EXPECT_TRUE(waitUntil(drawn, 10000));
    keepShot("en_linechart");
    lines->stopButtonClicked();
    ASSERT_TRUE(waitUntil([] { return !globalControl::instance()->isCollecting(); }, 5000));
    DialogDriver::deliverPosted();

    window->findChild<QToolButton *>(QStringLiteral("setButton"))->click();
    DialogDriver::deliverPosted();
    keepShot("en_settings");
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
    useProgramDisplayDensity();
    QApplication app(argc, argv);
    // As the program's start does: point sizes and the screen size of the
    // dialogs (without it the notices have no width and their buttons no place).
    PtForPx scaling(&app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
