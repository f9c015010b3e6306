// The collection page on the real facade (recording library boundary): view
// switching and its refusal while collecting, the connection indicator, the
// display-module warning's throttle, the camera program's command line, the
// screenshot, and the experiment document with its save failures.
#include "collection/currencywidget.h"
#include "collection/document/experimentdocumentfile.h"

#include "collection/datawidget.h"
#include "collection/labelex.h"
#include "collection/mixedwidget.h"
#include "collection/plotwidget.h"
#include "collection/testing/freecollectionrun.h"
#include "collection/widgets/plottablewidget.h"
#include "linechart/view/linetypewidget.h"

#include "devices/testing/treefixture.h"
#include "dialogs/animationbutton.h"
#include "dialogs/deferredstack.h"
#include "dialogs/savedatainfomessagebox.h"
#include "linechart/graphview/chartwidget.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/WaitUntil.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"

#include <QCryptographicHash>
#include <QCursor>
#include <QPropertyAnimation>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QToolTip>

#include <atomic>
#include <cmath>
#include <utility>

namespace {

// The single-digit month, day, minute and second show the zero padding in the expected texts, such
// as 2024-03-05 14-07-09. The 123 ms appear in the names of saved files, but not in the document's
// create time or in the text hashed for its id.
const QDateTime kSaveTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123));

class CollectionPage : public TreeFixture
{
public:
    // The base fixture comes first because the page works on its facade. The drawStruct type is
    // registered before a curve is emitted, since Qt can carry an argument through a queued
    // connection only when its type is known. The closing takeRequests drops whatever was
    // requested so far, so a test that reads the list sees its own requests.
    void SetUp() override
    {
        TreeFixture::SetUp();
        folders = std::make_unique<IsolatedFolders>();
        qRegisterMetaType<drawStruct>("drawStruct");
        facade->setCommType(CONNECTTYPE_USB);
        page = std::make_unique<currencyWidget>();
        // The page calls back for the time, so assigning clockTime moves its clock at once. This
        // is separate from advance(), which drives the logger requests.
        page->setClock([this] { return clockTime; });
        page->resize(1400, 900);
        takeRequests();
    }
    // Teardown runs in the reverse order of SetUp: the page goes before the folders and the facade
    // under it. The collecting flag sits in a process-wide singleton and the view switching test
    // leaves it true, so it is cleared here or the next test would start as if collecting.
    void TearDown() override
    {
        page.reset();
        globalControl::instance()->setCollecting(false);
        folders.reset();
        TreeFixture::TearDown();
    }

    // The bands' heights once their animations have ended.
    QList<int> settledBands() const
    {
        // The wait needs an animation object in all four buttons, as the pointer is used
        // unchecked. A timeout after 5 s marks the test failed but still returns the heights
        // reached so far.
        EXPECT_TRUE(waitUntil(
            [&] {
                for (int i = 0; i < 4; ++i) {
                    if (page->viewButton(i)->findChild<QPropertyAnimation *>()->state() != QAbstractAnimation::Stopped)
                        return false;
                }
                return true;
            },
            5000));
        return bands();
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
        // The answer is queued before saveData is called, because that call does not return until
        // the dialog is done. The fields are found by position: the first line edit becomes the
        // document's name, the second its author, and the plain text edit its description.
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
    // These accessors build the views that do not exist yet, so they must run after the isBuilt
    // checks above; called earlier, they would make those checks fail.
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
    // Builds the map the page receives: everything under outer key 0, with the position in the
    // list as inner key. Two names thus give the entries [0][0] and [0][1], which should come out
    // as two table rows.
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
    // Confirms that the first map was sent while the graph view did not exist. Otherwise the two
    // rows would show only that a living view is updated, not that a view built later is given the
    // last map.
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
    // Moves the manual clock to 100 ms, so that the requests below have stamps that can be traced:
    // stop at 100 with the click, the frequency 500 ms later at 600, and start at 1100, just
    // reached by the advance of 1000.
    advance(100);
    page->chartClicked();
    EXPECT_EQ(page->views()->currentIndex(), 1);
    EXPECT_TRUE(takeRequests().isEmpty()) << "only the digital display restarts the loggers";
    const QList<int> settled = settledBands();
    // A band at rest is 2 high and that of the chosen view is higher. The heights are compared
    // after the animations, since a value read during one would depend on timing.
    EXPECT_GT(settled.at(1), 2);
    EXPECT_EQ(settled.at(0), 2);

    page->dataClicked();
    EXPECT_EQ(page->views()->currentIndex(), 0);
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"100 stop ", "600 frequency  200", "1100 start 0"}));
    const QList<int> dataShown = settledBands();

    globalControl::instance()->setCollecting(true);
    // The view already shown is tried as well, so a click on it is refused like the others and
    // does not restart the loggers. A new driver is made for each click because the message box
    // blocks the call until its answer is pressed.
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
        EXPECT_EQ(page->views()->currentIndex(), 0);
        EXPECT_EQ(settledBands(), dataShown);
    }
    // A restart takes 1000 ms from stop to start, as seen above, so this advance is long enough to
    // bring out any request a refused click had left pending.
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(CollectionPage, ConnectionIndicatorCountsAndBlinks)
{
    LabelEx *indicator = page->connection();
    // The argument is empty in every call of this test; the number shown follows usb->connected,
    // which is what changes between the calls. With no logger connected the label stays empty
    // instead of showing a zero.
    page->updateDataLoggerStatus({});
    EXPECT_TRUE(indicator->text().isEmpty());
    EXPECT_FALSE(page->isBlinking());

    usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41), logger("usb-2", CONNECTTYPE_USB, 2, 41),
                      logger("usb-3", CONNECTTYPE_USB, 2, 41)};
    page->updateDataLoggerStatus({});
    EXPECT_EQ(indicator->text(), QLocale::system().toString(3));
    EXPECT_TRUE(page->isBlinking());
    // The blinking runs in real time, so the test waits and checks a range: after half a second
    // the opacity must have begun to fall but still be above 0.5. The property holds the phase,
    // and the label's effect must agree with it.
    QTest::qWait(500);
    const double faded = indicator->property("Opacity").toDouble();
    EXPECT_LT(faded, 0.95);
    EXPECT_GT(faded, 0.5);
    EXPECT_DOUBLE_EQ(indicator->opacity()->opacity(), faded);

    // A second report restarts the blinking at full opacity; the phase goes on.
    page->updateDataLoggerStatus({});
    // Right after a report the two values differ on purpose: the effect is back at 1.0 while the
    // property keeps the faded phase. The next 250 ms must lower the property, but by less than
    // 0.25, as a second timer running alongside would make it fall faster.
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
    // For a 60 by 60 icon, the text \"99\" drawn one point below the returned size must stay under
    // 54 in width and height, which is nine tenths of the icon.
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
    // The gap must be more than 2000 ms: 2000 is refused and 2001 shown. From there 4001 is
    // exactly 2000 later and refused, while 4002 is 2001 later and shown. The refused report at
    // 3000 does not restart the interval, or 4002 would come only 1002 ms after it.
    const Step steps[] = {{1999, false}, {2000, false}, {2001, true}, {3000, false}, {4001, false}, {4002, true}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.ms);
        // Qt hides a tooltip with a delay, so the test waits until it is gone. A tip left from the
        // step before would otherwise be taken for a new warning.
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

    // With a path where no program exists, the button's tooltip says so and a click starts
    // nothing. Setting a program that exists must clear the tooltip again.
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
    // The picture's name has a dash before the milliseconds, where the experiment document's name
    // has a dot. The image must be as large as the whole window, not just the page inside it.
    const QString file = folder + QStringLiteral("/2024-03-05 14-07-09-123.png");
    EXPECT_TRUE(QImage(file).size() == page->window()->size()) << file.toStdString();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存成功"));

    // A file where the picture folder should be.
    QDir(folder).removeRecursively();
    // A plain file at the folder's path keeps the folder from being created, so the picture cannot
    // be written. The count of finished signals stays at 1 afterwards: a failure is told by the
    // tooltip and does not emit the signal.
    IsolatedFolders::writeFile(folder, "x");
    page->screenCaptureClicked();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存失败"));
    QToolTip::hideText();
}

// What the save button writes, read back: the dialog's answers and the
// save time, the facade's sensors (in key order) and variables (in name
// order) with every stored member, the table's shown columns, the graph
// view's curve and the line charts as the view has them.
TEST_F(CollectionPage, SavedDocumentHoldsEveryPart)
{
    usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41)};
    RealSensorInfo temperature = sensorOn("usb-1", 1, 1, "T1", 30);
    // These members are given values of their own so that a loss on the way into the document
    // would show. The sensors are then reported with key 1 before key 0, to tell key order from
    // the order of reporting.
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
    // Lets the delayed start requests go out before readings arrive. The two readings then differ
    // in point index, 0 and 1, and in value, and so fill two rows of the column.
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
    // The curve is put together by hand and emitted from the table, so its points are known
    // exactly. The document must return the same pairs, (0, 21.5) and (0.2, 22.25), whatever the
    // table computed itself.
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
    EXPECT_TRUE(written.startsWith("{\n    \"")) << "indented";
    const DocumentReading reading = readExperimentDocument(path);
    ASSERT_TRUE(reading.document);
    EXPECT_TRUE(reading.faults.isEmpty());
    const ExperimentDocument &document = *reading.document;

    // The id is the MD5 of the save time written as two digits each for year, month, day, hour,
    // minute and second. It has no milliseconds, so saves within the same second get the same id.
    EXPECT_EQ(document.id,
              QString::fromLatin1(QCryptographicHash::hash("240305140709", QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(document.name, QStringLiteral("单摆"));
    EXPECT_EQ(document.description, QStringLiteral("第一次"));
    EXPECT_EQ(document.version, QStringLiteral("1.0"));
    EXPECT_EQ(document.system, osProductName());
    EXPECT_EQ(document.author, QStringLiteral("李"));
    EXPECT_EQ(document.createTime, QStringLiteral("2024-03-05 14:07:09"));
    EXPECT_EQ(document.experimentGuide, documentGuideAddress());
    EXPECT_EQ(document.thumbnail, documentGuideAddress());

    ASSERT_EQ(document.sensors.size(), 2u);
    EXPECT_EQ(document.sensors.at(0).varName, "A1") << "key order";
    EXPECT_TRUE(document.sensors.at(1) == documentSensor(temperature));
    EXPECT_EQ(document.sensors.at(1).calLen, 2u);
    EXPECT_TRUE(document.sensors.at(1).isMorePoint);
    EXPECT_EQ(document.sensors.at(1).ranges.size(), 1u);

    ASSERT_EQ(document.variables.size(), 2u);
    EXPECT_TRUE(document.variables.at(0) == formula) << "name order, every member";
    EXPECT_TRUE(document.variables.at(1) == plain);

    ASSERT_TRUE(document.table);
    const QList<DocumentColumn> &columns = document.table->columns;
    ASSERT_EQ(columns.size(), 2);
    // The variable is in the second column, index 1. Its heading joins name and unit, and its
    // cells are saved as the text shown: with two decimals, 21.5 becomes \"21.50\".
    EXPECT_EQ(columns.at(1).var, QStringLiteral("T1"));
    EXPECT_EQ(columns.at(1).name, QStringLiteral("温度(°C)"));
    EXPECT_EQ(columns.at(1).data, (QStringList{"21.50", "22.25"}));
    ASSERT_EQ(document.table->lines.size(), 1);
    const DocumentLine &line = document.table->lines.first();
    EXPECT_EQ(line.data, (QList<DocumentPoint>{{0, 21.5}, {0.2, 22.25}}));
    EXPECT_EQ(line.pageId, DocumentId{QStringLiteral("table_plot")});
    EXPECT_EQ(line.plotId, DocumentId{QStringLiteral("0")});
    EXPECT_FALSE(line.yAxisIndex) << "the graph view's curves have no second axis members";
    EXPECT_FALSE(line.isY2Axis);
    EXPECT_TRUE(document.table->plot == page->plotView()->chartView()->documentPlot());

    ASSERT_TRUE(document.chart);
    EXPECT_TRUE(*document.chart == page->lineView()->documentChart());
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
        // Either state passes: the data folder was never made, or it exists and is empty.
        EXPECT_FALSE(QDir(storedDataFolder()).exists() && !QDir(storedDataFolder()).isEmpty());
    }
    // Two saves in the same millisecond: the second gets its own name.
    for (int save = 0; save < 2; ++save) {
        DialogDriver driver;
        answerSave(driver);
        page->saveData();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    // The clock does not move between the saves, so both ask for the same file name. The second
    // gets the suffix _1 instead of replacing the first, and the count below shows that nothing
    // else is left in the folder.
    const QString second = storedDataFolder() + QStringLiteral("/orvExp2024-03-05 14-07-09.123_1.sorv");
    ASSERT_TRUE(QFile::exists(first));
    ASSERT_TRUE(QFile::exists(second));
    EXPECT_EQ(readExperimentDocument(first).document.value_or(ExperimentDocument()).id,
              readExperimentDocument(second).document.value_or(ExperimentDocument()).id);
    EXPECT_EQ(QDir(storedDataFolder()).entryList(QDir::Files).size(), 2);

    // A folder that cannot be made: the failure is told, no file appears,
    // and the dialog stays with its texts.
    QDir(storedDataFolder()).removeRecursively();
    IsolatedFolders::writeFile(storedDataFolder(), "x");
    // The whole exchange is queued before the save, because saveData returns only after the last
    // answer: the dialog is filled and confirmed, the failure message is confirmed, and the
    // dialog, still holding its texts, is cancelled.
    DialogDriver driver;
    answerSave(driver);
    QStringList texts;
    driver.then(QStringLiteral("MyMessageBox"), [&texts](QWidget *box) {
        for (QLabel *label : box->findChildren<QLabel *>())
            texts << label->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    QString nameKept;
    driver.then(QStringLiteral("saveDataInfoMessageBox"), [&nameKept](QWidget *dialog) {
        nameKept = dialog->findChild<QLineEdit *>()->text();
        DialogDriver::pressButton(dialog, QStringLiteral("取消"));
    });
    page->saveData();
    EXPECT_EQ(nameKept, QStringLiteral("单摆"));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("实验数据保存失败"))) << texts.join('|').toStdString();
    // The file that stood in the folder's place must keep its content; the failed save may not
    // remove or overwrite it to make room.
    EXPECT_EQ(IsolatedFolders::readFile(storedDataFolder()), QByteArray("x"));
}

} // namespace

namespace {

// Every save dialog and message box shown, answered by polling: the first
// dialog filled and confirmed, any later one cancelled, every message box
// confirmed; `whileWriting` runs once, when `writing` has become true.
class SaveAnswers : public QObject
{
public:
    // The flag is held by reference and must outlive this object. It is set on the writing thread
    // and read here by the timer on the window's thread, which is why it is atomic. The timer
    // keeps polling while a modal dialog runs its own event loop.
    SaveAnswers(std::atomic<bool> &writing, std::function<void(QWidget *dialog)> whileWriting)
        : m_writing(writing), m_whileWriting(std::move(whileWriting))
    {
        connect(&m_timer, &QTimer::timeout, this, &SaveAnswers::poll);
        m_timer.start(5);
    }

    QPointer<QWidget> first;
    int laterDialogs = 0;
    QStringList messages;

private:
    void poll()
    {
        // A box can still be visible at the next poll, 5 ms after its button was pressed.
        // Remembering it keeps its text from being recorded twice.
        if (QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox")); box && box != m_pressed) {
            m_pressed = box;
            QStringList texts;
            for (QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            messages << texts.join(QLatin1Char('|'));
            DialogDriver::pressButton(box, QStringLiteral("确定"));
            return;
        }
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() != QLatin1String("saveDataInfoMessageBox") || !window->isVisible())
                continue;
            // A flag of its own is needed, because the guarded pointer to the first dialog turns
            // null once that dialog is deleted. A later dialog would then be taken for the first
            // and be confirmed instead of cancelled.
            if (!m_firstSeen) {
                m_firstSeen = true;
                first = window;
                const QList<QLineEdit *> edits = window->findChildren<QLineEdit *>();
                edits.at(0)->setText(QStringLiteral("单摆"));
                edits.at(1)->setText(QStringLiteral("李"));
                window->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("第一次"));
                DialogDriver::pressButton(window, QStringLiteral("确定"));
            } else if (window == first && m_writing && m_whileWriting) {
                // The callback is taken out of the member before it is called. The writing flag
                // stays true from then on, so each later poll that finds the first dialog would
                // otherwise run it again.
                const auto once = std::exchange(m_whileWriting, nullptr);
                once(window);
            } else if (window != first && window != m_cancelled &&
                       DialogDriver::pressButton(window, QStringLiteral("取消"))) {
                // Reached only when the press succeeded; if not, the next poll tries again.
                // Remembering the dialog keeps one that is slow to close from being counted twice.
                m_cancelled = window;
                ++laterDialogs;
            }
        }
    }

    std::atomic<bool> &m_writing;
    std::function<void(QWidget *dialog)> m_whileWriting;
    bool m_firstSeen = false;
    QTimer m_timer;
    QPointer<QWidget> m_pressed;
    QPointer<QWidget> m_cancelled;
};

} // namespace

// The save writes off the window's thread, from the document the page held
// at the click: the file holds the bytes the window's own writer gave for
// it (Qt's indented JSON of the whole document), lists of several pieces
// included. Meanwhile the window goes on, the dialog takes no answer and
// after a moment says it is saving, and a Start or a second save waits for
// the write: each comes once it is done.
TEST_F(CollectionPage, ASaveIsWrittenOffTheWindowAndAStartOrASecondSaveWaitsForIt)
{
    FreeCollectionRun run;
    run.variables = 2;
    run.rows = 5000;
    // Both variables follow the same sine, shifted by the variable's number: at row 0, V0 reads 0
    // and V1 reads 1. Swapped columns or curves would therefore change the bytes compared.
    run.value = [](int variable, std::int64_t row) { return std::sin(double(row) / 100) * 10 + variable; };
    runFreeCollection(*page, *clock, run);
    drawEachAgainstTime(*page, run);
    takeRequests();
    // Taken before the save, while the page still holds the finished run, since the Start asked
    // for later begins a new one. Time and texts must equal what the page's clock and SaveAnswers
    // supply, or the bytes would differ.
    const QByteArray expected =
        QJsonDocument(documentToJson(page->experimentDocument(kSaveTime, {"单摆", "李", "第一次"})))
            .toJson(QJsonDocument::Indented);

    std::atomic<bool> writing{false};
    QSemaphore release;
    page->setDocumentWriter(
        [&](const QString &folder, const QString &fileName, const ExperimentDocument &document, QString *error) {
            // The exchange returns false for the first call alone, so that one is held and any
            // later one would pass straight through. The limit of 10 s lets the write go on even
            // if the release never comes, so a failed check cannot hang the test.
            if (!writing.exchange(true))
                release.tryAcquire(1, 10000); // the first save's write, held until the checks are made
            return writeExperimentDocument(folder, fileName, document, error);
        });
    // Filled while the write is held and checked after saveData has returned. The flags start at
    // the failing outcome, so the test also fails if the callback never ran.
    struct
    {
        bool okRefused = false;
        QString okText;
        bool busyCursor = false;
        bool closeRefused = false;
        QStringList requests;
        bool secondDialog = true;
    } meanwhile;
    SaveAnswers answers(writing, [&](QWidget *dialog) {
        QPushButton *ok = nullptr;
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("确定") || button->text() == QStringLiteral("保存中…"))
                ok = button;
        meanwhile.okRefused = ok && !ok->isEnabled();
        QElapsedTimer moment;
        moment.start();
        // Events are processed during the wait instead of sleeping, because the change of the
        // button's text and of the cursor comes from the window's own event loop.
        while (moment.elapsed() < saveDataInfoMessageBox::busyMarkDelayMs + 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        meanwhile.okText = ok ? ok->text() : QString();
        meanwhile.busyCursor = QGuiApplication::overrideCursor() &&
                               QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
        dialog->close();
        meanwhile.closeRefused = dialog->isVisible();
        // Both are asked for while the write is still held, and both calls must return without
        // waiting, or the release at the end would not be reached. Posted events are delivered
        // before looking, so that a request or dialog merely queued would be found too.
        page->plotView()->tableView()->startButtonClicked();
        page->saveData();
        DialogDriver::deliverPosted();
        meanwhile.requests = takeRequests();
        int dialogs = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            dialogs += window->objectName() == QLatin1String("saveDataInfoMessageBox") && window->isVisible();
        meanwhile.secondDialog = dialogs > 1;
        // Comes last: once released, the write can finish and the dialog close, and the checks
        // above would no longer see the state during a save.
        release.release();
    });

    page->saveData();
    EXPECT_TRUE(meanwhile.okRefused);
    EXPECT_EQ(meanwhile.okText, QStringLiteral("保存中…"));
    EXPECT_TRUE(meanwhile.busyCursor);
    EXPECT_TRUE(meanwhile.closeRefused) << "the dialog closes once the document is written";
    EXPECT_EQ(meanwhile.requests, QStringList()) << "no Start while the document is written";
    EXPECT_FALSE(meanwhile.secondDialog) << "no second save while the first is written";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    const QString path = storedDataFolder() + QStringLiteral("/orvExp2024-03-05 14-07-09.123.sorv");
    const QByteArray written = IsolatedFolders::readFile(path);
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected) << "the bytes of the window's own writer";

    // Then the Start and the second save, in the order asked for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.laterDialogs == 1; }, 5000)) << "the second save's dialog";
    // The manual clock must move for the start to show: stop, frequency and start follow one
    // another over 1000 ms. The second dialog is awaited in real time instead, as the polling
    // timer answers it.
    advance(1000); // the start's own chain
    bool started = false;
    const QStringList after = takeRequests();
    for (const QString &request : after)
        started = started || request.contains(QLatin1String("start"));
    EXPECT_TRUE(started) << "the Start once the document was written: " << after.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(QLatin1Char('\n')).toStdString();
}
