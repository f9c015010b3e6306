// The collection page on the real facade (recording library boundary): view
// switching and its refusal while collecting, the connection indicator, the
// display-module warning's throttle, the camera program's command line, the
// screenshot, and the experiment document with its save failures.
#include "collection/currencywidget.h"

#include "collection/datawidget.h"
#include "collection/labelex.h"
#include "collection/mixedwidget.h"
#include "collection/plotwidget.h"
#include "collection/widgets/plottablewidget.h"
#include "linechart/view/linetypewidget.h"

#include "devices/testing/treefixture.h"
#include "dialogs/animationbutton.h"
#include "dialogs/deferredstack.h"
#include "linechart/graphview/chartwidget.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

const QDateTime kSaveTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123));

class CollectionPage : public TreeFixture
{
public:
    void SetUp() override
    {
        TreeFixture::SetUp();
        folders = std::make_unique<IsolatedFolders>();
        qRegisterMetaType<drawStruct>("drawStruct");
        facade->setCommType(CONNECTTYPE_USB);
        page = std::make_unique<currencyWidget>();
        page->setClock([this] { return clockTime; });
        page->resize(1400, 900);
        takeRequests();
    }
    void TearDown() override
    {
        page.reset();
        globalControl::instance()->setCollecting(false);
        folders.reset();
        TreeFixture::TearDown();
    }

    QList<int> bands() const
    {
        QList<int> heights;
        for (int i = 0; i < 4; ++i)
            heights << page->viewButton(i)->backgroundHeight();
        return heights;
    }
    // Fills the save dialog and presses `button`.
    void answerSave(DialogDriver &driver, const QString &button = QStringLiteral("确定"))
    {
        driver.then(QStringLiteral("saveDataInfoMessageBox"), [button](QWidget *dialog) {
            const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>();
            if (edits.size() >= 2) {
                edits.at(0)->setText(QStringLiteral("单摆"));
                edits.at(1)->setText(QStringLiteral("李"));
            }
            if (auto *remarks = dialog->findChild<QPlainTextEdit *>())
                remarks->setPlainText(QStringLiteral("第一次"));
            DialogDriver::pressButton(dialog, button);
        });
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<currencyWidget> page;
    QDateTime clockTime = kSaveTime;
};

TEST_F(CollectionPage, FourViewsInTheirSlots)
{
    DeferredStack *stack = page->views();
    ASSERT_EQ(stack->count(), 4);
    // Only the view shown is built with the page; the others when first
    // asked for, in their own slots.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stack->isBuilt(i), i == 0) << i;
    QWidget *const views[] = {page->dataView(), page->plotView(), page->lineView(), page->mixView()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stack->widget(i), views[i]) << i;
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_FALSE(page->viewButton(3)->isVisibleTo(page.get())) << "the mix button is hidden";
    EXPECT_EQ(page->viewButton(0)->text(), QStringLiteral("数据"));
    EXPECT_EQ(page->viewButton(2)->text(), QStringLiteral("线型"));
}

TEST_F(CollectionPage, AViewBuiltLaterStartsFromTheLastSortedSensorsAndFollowsThem)
{
    const auto sortedOf = [](const QStringList &names) {
        QMap<int, QMap<int, sensorView>> sorted;
        for (int i = 0; i < names.size(); ++i) {
            sensorView view;
            view.sensorInfo.sensorID = 30;
            view.variableInfo.varName = names.at(i).toStdString();
            view.variableInfo.name = view.variableInfo.varName;
            sorted[0][i] = view;
        }
        return sorted;
    };
    page->sensorSortMap(sortedOf({"T1", "T2"}));
    ASSERT_FALSE(page->views()->isBuilt(1));
    QStandardItemModel *variables = page->plotView()->tableView()->variables();
    DialogDriver::deliverPosted(); // the graph view hands the map to its table queued
    EXPECT_EQ(variables->rowCount(), 2);
    page->sensorSortMap(sortedOf({"T1", "T2", "T3"}));
    DialogDriver::deliverPosted();
    EXPECT_EQ(variables->rowCount(), 3);
}

TEST_F(CollectionPage, ViewSwitchingAndItsRefusalWhileCollecting)
{
    page->show();
    advance(100);
    page->chartClicked();
    EXPECT_EQ(page->views()->currentIndex(), 1);
    EXPECT_TRUE(takeRequests().isEmpty()) << "only the digital display restarts the loggers";
    QTest::qWait(300); // the bands' animations
    const QList<int> settled = bands();
    EXPECT_GT(settled.at(1), 2);
    EXPECT_EQ(settled.at(0), 2);

    page->dataClicked();
    EXPECT_EQ(page->views()->currentIndex(), 0);
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"100 stop ", "600 frequency  200", "1100 start 0"}));
    QTest::qWait(300);
    const QList<int> dataShown = bands();

    globalControl::instance()->setCollecting(true);
    for (auto click : {&currencyWidget::lineClicked, &currencyWidget::chartClicked, &currencyWidget::dataClicked,
                       &currencyWidget::mixClicked}) {
        DialogDriver driver;
        QStringList texts;
        driver.then(QStringLiteral("collectingInformation"), [&texts](QWidget *box) {
            texts << box->windowTitle() << static_cast<QMessageBox *>(box)->text();
            DialogDriver::pressButton(box, QStringLiteral("确定"));
        });
        (page.get()->*click)();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(texts, (QStringList{"提示", "数据采集中，请停止采集！"}));
        QTest::qWait(250);
        EXPECT_EQ(page->views()->currentIndex(), 0);
        EXPECT_EQ(bands(), dataShown);
    }
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(CollectionPage, ConnectionIndicatorCountsAndBlinks)
{
    LabelEx *indicator = page->connection();
    page->updateDataLoggerStatus({});
    EXPECT_TRUE(indicator->text().isEmpty());
    EXPECT_FALSE(page->isBlinking());

    usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41), logger("usb-2", CONNECTTYPE_USB, 2, 41),
                      logger("usb-3", CONNECTTYPE_USB, 2, 41)};
    page->updateDataLoggerStatus({});
    EXPECT_EQ(indicator->text(), QLocale::system().toString(3));
    EXPECT_TRUE(page->isBlinking());
    QTest::qWait(500);
    const double faded = indicator->property("Opacity").toDouble();
    EXPECT_LT(faded, 0.95);
    EXPECT_GT(faded, 0.5);
    EXPECT_DOUBLE_EQ(indicator->opacity()->opacity(), faded);

    // A second report restarts the blinking at full opacity; the phase goes on.
    page->updateDataLoggerStatus({});
    EXPECT_DOUBLE_EQ(indicator->opacity()->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(indicator->property("Opacity").toDouble(), faded);
    QTest::qWait(250);
    EXPECT_LT(indicator->property("Opacity").toDouble(), faded) << "one timer, counting on from the phase";
    EXPECT_GT(indicator->property("Opacity").toDouble(), faded - 0.25) << "not two timers";

    usb->connected.clear();
    page->updateDataLoggerStatus({});
    EXPECT_TRUE(indicator->text().isEmpty());
    EXPECT_FALSE(page->isBlinking());
    EXPECT_DOUBLE_EQ(indicator->opacity()->opacity(), 1.0);
}

TEST_F(CollectionPage, LabelFontFitsTheIcon)
{
    QFont font(QStringLiteral("DejaVu Sans"), 24);
    EXPECT_EQ(LabelEx::fittedPointSize(font, QSize(2, 2)), 1) << "too small even for size 1";
    EXPECT_EQ(LabelEx::fittedPointSize(font, QSize(5000, 5000)), 49) << "room beyond 49 points";
    const int middle = LabelEx::fittedPointSize(font, QSize(60, 60));
    font.setPointSize(middle - 1);
    EXPECT_LT(QFontMetrics(font).boundingRect(QStringLiteral("99")).width(), 54);
    EXPECT_LT(QFontMetrics(font).boundingRect(QStringLiteral("99")).height(), 54);
}

TEST_F(CollectionPage, DisplayModuleWarningAtMostEveryTwoSeconds)
{
    const QString warning = QStringLiteral("采集频率超过100Hz会导致鲁莫拉数显断连");
    page->show();
    struct Step
    {
        qint64 ms; // after the page's construction
        bool shown;
    };
    const Step steps[] = {{1999, false}, {2000, false}, {2001, true}, {3000, false}, {4001, false}, {4002, true}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.ms);
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        clockTime = kSaveTime.addMSecs(step.ms);
        page->updateDataLoggerlumoraDisplayConnect({});
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == warning, step.shown);
    }
    QToolTip::hideText();
}

TEST_F(CollectionPage, CameraProgramGetsItsCommandLine)
{
    const QString argumentsFile = folders->root() + QStringLiteral("/camera-arguments");
    const QString stub = folders->root() + QStringLiteral("/QuorV12CameraApp");
    IsolatedFolders::writeFile(stub, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n")
                                         .arg(argumentsFile)
                                         .toUtf8());
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    page->setCameraProgram(folders->root() + QStringLiteral("/missing"));
    EXPECT_EQ(page->camera()->toolTip(), QStringLiteral("相机程序未安装"));
    page->cameraButtonClicked();
    EXPECT_FALSE(QFile::exists(argumentsFile));

    page->setCameraProgram(stub);
    EXPECT_TRUE(page->camera()->toolTip().isEmpty());
    page->cameraButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsolatedFolders::readFile(argumentsFile).endsWith('\n'); }, 5000));
    EXPECT_EQ(QString::fromUtf8(IsolatedFolders::readFile(argumentsFile)).split('\n', Qt::SkipEmptyParts),
              (QStringList{"VideoPath=" + storedVideosFolder(), "ImagePath=" + storedPicturesFolder(),
                           "windowsTitle=" + programTitle(), "language=" + savedLanguage()}));
}

TEST_F(CollectionPage, ScreenshotOfThePageWindowAndItsFailure)
{
    page->show();
    QSignalSpy finished(page.get(), &currencyWidget::screenCaptureFinish);
    page->screenCaptureClicked();
    const QString folder = storedPicturesFolder();
    const QString file = folder + QStringLiteral("/2024-03-05 14-07-09-123.png");
    EXPECT_TRUE(QImage(file).size() == page->window()->size()) << file.toStdString();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存成功"));

    // A file where the picture folder should be.
    QDir(folder).removeRecursively();
    IsolatedFolders::writeFile(folder, "x");
    page->screenCaptureClicked();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存失败"));
    QToolTip::hideText();
}

// The JSON type of every member, by key.
QMap<QString, QString> shape(const QJsonObject &object)
{
    static const char *const names[] = {"null", "bool", "number", "string", "array", "object"};
    QMap<QString, QString> types;
    for (auto it = object.begin(); it != object.end(); ++it)
        types.insert(it.key(), QLatin1String(names[std::min<int>(int(it.value().type()), 5)]));
    return types;
}

QMap<QString, QString> typesOf(std::initializer_list<std::pair<const char *, const char *>> members)
{
    QMap<QString, QString> types;
    for (const auto &[key, type] : members)
        types.insert(QString::fromUtf8(key), QLatin1String(type));
    return types;
}

TEST_F(CollectionPage, SavedDocumentHoldsEveryPartUnderItsKeyAndType)
{
    usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41)};
    RealSensorInfo temperature = sensorOn("usb-1", 1, 1, "T1", 30);
    temperature.calLen = 2;
    temperature.isMorePoint = true;
    reportSensors({{1, temperature}, {0, sensorOn("usb-1", 0, 0, "A1", 12)}});
    variableNameInfo formula;
    formula.varName = "F1";
    formula.name = "两倍";
    formula.formula = "T1*2";
    formula.relatedVariableList = {"T1"};
    formula.beRelatedVariableList = {"G1"};
    variableNameInfo plain;
    plain.varName = "T1";
    reportVariables({{"T1", plain}, {"F1", formula}});

    // One table column with two rows, drawn on the chart.
    plotTableWidget *table = page->plotView()->tableView();
    sensorView t1;
    t1.sensorInfo = temperature;
    t1.variableInfo.varName = "T1";
    t1.variableInfo.name = "温度";
    t1.variableInfo.unit = "°C";
    t1.variableInfo.decimalNum = 2;
    t1.variableInfo.type = 1;
    QMap<int, QMap<int, sensorView>> sorted;
    sorted[0][1] = t1;
    emit page->plotView()->sensorSortMap(sorted);
    DialogDriver::deliverPosted();
    const QModelIndex item = table->variables()->index(0, 0);
    table->variables()->setData(item, true, Qt::UserRole + 11);
    table->listChecked(item, true);
    table->startButtonClicked();
    advance(1000);
    dataLoggerDataInfo a;
    a.vName = "T1";
    a.value = 21.5;
    a.sensorID = 30;
    a.virtualChannel = 1;
    dataLoggerDataInfo b = a;
    b.pointIndex = 1;
    b.value = 22.25;
    reportData({{1, {a, b}}});
    table->stopButtonClicked();
    advance(1000);
    drawStruct curve;
    curve.xVar.varName = "time";
    curve.xVar.name = "时间";
    curve.xVar.unit = "s";
    curve.yVar = t1.variableInfo;
    curve.showLine = true;
    curve.points = {{0, 21.5}, {0.2, 22.25}};
    emit table->drawPlot(curve);
    DialogDriver::deliverPosted();
    EXPECT_EQ(page->plotView()->pages()->currentIndex(), 1) << "a drawn curve brings the chart forward";

    DialogDriver driver;
    answerSave(driver);
    page->saveData();
    ASSERT_TRUE(driver.finished()) << driver.report();
    const QString path = storedDataFolder() + QStringLiteral("/orvExp2024-03-05 14-07-09.123.sorv");
    ASSERT_TRUE(QFile::exists(path));
    const QByteArray written = IsolatedFolders::readFile(path);
    const QJsonObject document = QJsonDocument::fromJson(written).object();

    EXPECT_EQ(shape(document), typesOf({{"ID", "string"}, {"name", "string"}, {"description", "string"},
                                        {"version", "string"}, {"system", "string"}, {"author", "string"},
                                        {"createtime", "string"}, {"experiment-guide", "string"},
                                        {"thumbnail", "string"}, {"sensorlist", "array"}, {"varList", "array"},
                                        {"layouts", "object"}}));
    const QJsonObject top{
        {"ID", QString::fromLatin1(QCryptographicHash::hash("240305140709", QCryptographicHash::Md5).toHex())},
        {"name", QStringLiteral("单摆")},
        {"description", QStringLiteral("第一次")},
        {"version", "1.0"},
        {"system", osProductName()},
        {"author", QStringLiteral("李")},
        {"createtime", "2024-03-05 14:07:09"},
        {"experiment-guide", documentGuideAddress()},
        {"thumbnail", documentGuideAddress()},
    };
    for (auto it = top.begin(); it != top.end(); ++it)
        EXPECT_EQ(document.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_TRUE(written.contains("\n    \"ID\"")) << "indented";

    const QJsonArray sensors = document.value("sensorlist").toArray();
    ASSERT_EQ(sensors.size(), 2);
    EXPECT_EQ(sensors.at(0).toObject().value("varName"), "A1") << "key order";
    const QJsonObject sensor = sensors.at(1).toObject();
    EXPECT_EQ(shape(sensor), typesOf({{"sensorType", "number"}, {"deviceMac", "string"}, {"deviceID", "number"},
                                      {"channel", "number"}, {"virtualChannel", "number"}, {"sensorID", "number"},
                                      {"name", "string"}, {"unit", "string"}, {"varName", "string"},
                                      {"calLen", "number"}, {"isMorePoint", "bool"}, {"sensorParamList", "array"}}));
    EXPECT_EQ(sensor.value("calLen"), 2);
    EXPECT_EQ(sensor.value("isMorePoint"), true);
    const QJsonArray ranges = sensor.value("sensorParamList").toArray();
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(shape(ranges.at(0).toObject()),
              typesOf({{"highAD", "number"}, {"lowAD", "number"}, {"highValue", "number"}, {"lowValue", "number"},
                       {"offset", "number"}, {"maxValue", "number"}, {"minValue", "number"}, {"decimal", "number"},
                       {"multiple", "number"}, {"k", "number"}, {"b", "number"}, {"ismVParam", "bool"}}));

    const QJsonArray variables = document.value("varList").toArray();
    ASSERT_EQ(variables.size(), 2);
    const QJsonObject variable = variables.at(0).toObject();
    EXPECT_EQ(variable.value("varName"), "F1") << "name order";
    EXPECT_EQ(shape(variable),
              typesOf({{"varName", "string"}, {"realName", "string"}, {"name", "string"}, {"varCount", "number"},
                       {"formula", "string"}, {"type", "number"}, {"deviceID", "number"}, {"channel", "number"},
                       {"virtualChannel", "number"}, {"decimalNum", "number"}, {"unit", "string"},
                       {"relatedVariableList", "array"}, {"beRelatedVariableList", "array"}, {"initValue", "number"},
                       {"increment", "number"}, {"reserve1", "number"}, {"reserve2", "number"},
                       {"reserve3", "number"}}));
    EXPECT_EQ(variable.value("relatedVariableList"), QJsonArray{"T1"});
    EXPECT_EQ(variable.value("beRelatedVariableList"), QJsonArray{"G1"});

    const QJsonObject layouts = document.value("layouts").toObject();
    EXPECT_EQ(shape(layouts), typesOf({{"table", "object"}, {"chart", "object"}}));
    const QJsonObject tableLayout = layouts.value("table").toObject();
    EXPECT_EQ(shape(tableLayout), typesOf({{"tableInfo", "array"}, {"plotInfo", "object"}}));
    const QJsonArray columns = tableLayout.value("tableInfo").toArray();
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(shape(columns.at(1).toObject()), typesOf({{"var", "string"}, {"name", "string"}, {"data", "array"}}));
    EXPECT_EQ(columns.at(1).toObject().value("data"), (QJsonArray{"21.50", "22.25"}));
    const QJsonObject plot = tableLayout.value("plotInfo").toObject();
    EXPECT_EQ(shape(plot), typesOf({{"x-AxisTitle", "string"}, {"y-AxisTitle", "string"}, {"x-AxisRangeMin", "number"},
                                    {"x-AxisRangeMax", "number"}, {"y-AxisRangeMin", "number"},
                                    {"y-AxisRangeMax", "number"}, {"lineList", "array"}}));
    const QJsonArray lines = plot.value("lineList").toArray();
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject line = lines.at(0).toObject();
    EXPECT_EQ(shape(line),
              typesOf({{"pageId", "string"}, {"plotId", "string"}, {"lineId", "string"}, {"lineName", "string"},
                       {"lineShowType", "number"}, {"lineKind", "number"}, {"lineStyle", "number"},
                       {"lineColor", "number"}, {"lineSize", "number"}, {"pointStyle", "number"},
                       {"pointColor", "number"}, {"pointSize", "number"}, {"x-axisName", "string"},
                       {"x-axisUnit", "string"}, {"x-axisVarColumn", "string"}, {"y-axisName", "string"},
                       {"y-axisUnit", "string"}, {"y-axisVarColumn", "string"}, {"lineSmoothLevel", "number"},
                       {"data", "array"}}));
    EXPECT_EQ(line.value("data"), (QJsonArray{QJsonObject{{"x", 0}, {"y", 21.5}}, QJsonObject{{"x", 0.2}, {"y", 22.25}}}));
    EXPECT_EQ(line.value("pageId"), "table_plot");

    const QJsonObject chartLayout = layouts.value("chart").toObject();
    EXPECT_EQ(shape(chartLayout), typesOf({{"frqValue", "number"}, {"frqIndex", "number"}, {"pageCount", "number"},
                                           {"pageList", "array"}}));
    EXPECT_EQ(chartLayout, QJsonDocument::fromJson(QJsonDocument(page->lineView()->chartLayoutJson()).toJson()).object());
}

TEST_F(CollectionPage, SaveFailuresLoseNothingAndOverwriteNothing)
{
    const QString first = storedDataFolder() + QStringLiteral("/orvExp2024-03-05 14-07-09.123.sorv");

    // Cancelled: nothing written, nothing said.
    {
        DialogDriver driver;
        answerSave(driver, QStringLiteral("取消"));
        page->saveData();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_FALSE(QDir(storedDataFolder()).exists() && !QDir(storedDataFolder()).isEmpty());
    }
    // Two saves in the same millisecond: the second gets its own name.
    for (int save = 0; save < 2; ++save) {
        DialogDriver driver;
        answerSave(driver);
        page->saveData();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    const QString second = storedDataFolder() + QStringLiteral("/orvExp2024-03-05 14-07-09.123_1.sorv");
    ASSERT_TRUE(QFile::exists(first));
    ASSERT_TRUE(QFile::exists(second));
    EXPECT_EQ(QJsonDocument::fromJson(IsolatedFolders::readFile(first)).object().value("ID"),
              QJsonDocument::fromJson(IsolatedFolders::readFile(second)).object().value("ID"));
    EXPECT_EQ(QDir(storedDataFolder()).entryList(QDir::Files).size(), 2);

    // A folder that cannot be made: the failure is told, no file appears.
    QDir(storedDataFolder()).removeRecursively();
    IsolatedFolders::writeFile(storedDataFolder(), "x");
    DialogDriver driver;
    answerSave(driver);
    QStringList texts;
    driver.then(QStringLiteral("MyMessageBox"), [&texts](QWidget *box) {
        for (QLabel *label : box->findChildren<QLabel *>())
            texts << label->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    page->saveData();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("实验数据保存失败"))) << texts.join('|').toStdString();
    EXPECT_EQ(IsolatedFolders::readFile(storedDataFolder()), QByteArray("x"));
}

} // namespace
