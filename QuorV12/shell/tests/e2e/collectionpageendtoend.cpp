// The collection page in the real main window on a virtual X screen, with
// the real logger link and loggersim on a pseudo-terminal named in
// SerialPort.ini of a temporary program folder: the digital display's
// preview values, a table run drawn on the graph view's chart, the saved
// document's table, the mixed view's page receiving its calls, and a
// screenshot of each view.
#include "collection/currencywidget.h"

#include "charts/customplotex.h"
#include "collection/datawidget.h"
#include "collection/mixedwidget.h"
#include "collection/plotwidget.h"
#include "collection/qwebview.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "devices/sensorpanellist.h"
#include "devices/sensorpanelview.h"
#include "dialogs/ptforpx.h"
#include "dialogs/tablewidgetex/tablemodel.h"
#include "linechart/graphview/chartwidget.h"
#include "shell/base/storagefolders.h"
#include "shell/base/themecolors.h"
#include "shell/mainwindow.h"
#include "shell/telvaneloggerlink.h"

#include "LoggersimOnSerial.h"
#include "SimulatorOptions.h"
#include "testing/dialogdriver.h"
#include "testing/screenshotchecks.h"

#include "shell/loggerlink.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebEnginePage>

#include <unistd.h>

namespace {

const std::vector<uint32_t> kSensors = {30, 7};

class CollectionPageEndToEnd : public LoggersimOnSerial
{
protected:
    void SetUp() override
    {
        LoggersimOnSerial::SetUp();
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        // The stored documents are below the data location: one of its own too.
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ASSERT_TRUE(startLoggersim({"--model", "41", "--sensors", "30,7", "--waveform", "sine,ramp", "--seed", "5"}));
        QFile ini(folder.filePath("SerialPort.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QString("[SerialPort]\nBaudRate=115200\nDataBits=8\nExtraPorts=%1\n").arg(devicePath).toUtf8());
        ini.close();
        ASSERT_TRUE(QFile::link(QStringLiteral(SENSORS_DB_PATH), folder.filePath("sensors.db")));
        // The colour theme the program folder ships with.
        ASSERT_TRUE(QFile::copy(QStringLiteral(THEME_FILE_PATH), folder.filePath("color_0.xml")));
        QDir::setCurrent(folder.path());
        loadColorTheme(0); // as the program's start does, from its folder
        qputenv("QUORV12_SIMULATED_LOGGER", "1");
        setLoggerLink(&link);
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        window->selectStartPage();
        page = window->findChild<currencyWidget *>();
        ASSERT_NE(page, nullptr);
        facade = Telvane::getDataLoggerCommunication();
        ASSERT_TRUE(waitUntil([&] { return facade->getCurrentAllvarNameInfo().size() >= kSensors.size(); }, 15000))
            << "the logger's variables did not arrive";
        ASSERT_TRUE(waitUntil([&] { return page->dataView()->panels()->panel(variableOf(30)) != nullptr; }, 5000))
            << "no sorted sensor map reached the digital display";
    }
    void TearDown() override
    {
        window.reset();
        qunsetenv("QUORV12_SIMULATED_LOGGER");
        facade = nullptr; // the window's facade is released below
        LoggersimOnSerial::TearDown();
        Telvane::releaseDataLoggerCommunication();
    }

    QString variableOf(uint32_t sensorId) const
    {
        for (const auto &[key, sensor] : facade->getCurrentAllSensorInfo())
            if (sensor.sensorID == sensorId)
                return QString::fromStdString(sensor.varName);
        return {};
    }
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
    QVariant pageValue(const QString &script)
    {
        QVariant result;
        bool done = false;
        page->mixView()->webView()->page()->runJavaScript(script, [&](const QVariant &v) {
            result = v;
            done = true;
        });
        waitUntil([&] { return done; }, 5000);
        return result;
    }
    QStringList pageCalls() { return pageValue("calls.map(function (c) { return c.name; })").toStringList(); }

    QTemporaryDir home;
    TelvaneLoggerLink link;
    std::unique_ptr<MainWindow> window;
    currencyWidget *page = nullptr;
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
    bar->findChildren<QRadioButton *>().at(1)->setChecked(true);
    DialogDriver::deliverPosted();
    QComboBox *limits = bar->findChildren<QComboBox *>().at(1);
    QComboBox *intervals = bar->findChildren<QComboBox *>().at(0);
    limits->setCurrentIndex(limits->findText("20"));
    DialogDriver::deliverPosted();
    intervals->setCurrentIndex(intervals->findText("100ms"));
    DialogDriver::deliverPosted();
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
    QCPGraph *graph = page->plotView()->chartView()->graph("time_" + sine);
    ASSERT_NE(graph, nullptr);
    QMap<double, double> drawn;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        drawn.insert(it->key, it->value);
    ASSERT_EQ(drawn.size(), expected.size());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_NEAR(drawn.value(it.key(), qQNaN()), it.value(), 1e-9) << it.key();
    keepShot("chart");

    // The saved document's table holds the rows.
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
    QFile file(documents.filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray savedSine;
    for (const QJsonValue &column : document["layouts"]["table"]["tableInfo"].toArray())
        if (column["var"].toString() == sine)
            savedSine = column["data"].toArray();
    QStringList savedTexts;
    for (const QJsonValue &v : savedSine)
        savedTexts << v.toString();
    EXPECT_EQ(savedTexts.mid(0, 20), sineTexts);
    EXPECT_EQ(document["layouts"]["table"]["plotInfo"]["lineList"].toArray().size(), 1);

    // The line-chart view shows.
    page->lineClicked();
    keepShot("linechart");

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
