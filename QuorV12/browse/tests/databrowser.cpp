// The data browser on the real facade with a recording library boundary:
// its categories, opening files by suffix or from the file browser's list,
// documents that cannot be read, and offline data, which open a document
// only for a replay it asked for.
#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "browse/tests/support/benchbrowser.h"
#include "browse/tests/support/documentfixtures.h"
#include "browse/tests/support/recordframes.h"
#include "charts/customplotex.h"
#include "collection/document/experimentdocumentfile.h"
#include "settings/filebroswerwidget.h"
#include "settings/fileviews/filesystemmodel.h"
#include "shell/base/storagefolders.h"

#include "LinkFixture.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QPointer>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThreadPool>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// The end of a read-out of model 0.
const QByteArray kModel0End = recordframes::hex(recordframes::model0(0xFC, 3)) + '\n';

class DataBrowser : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        folders = std::make_unique<IsolatedFolders>();
        kit = std::make_unique<KitEnvironment>();
        clock = std::make_unique<ManualClock>();
        center->onRequest = [this](INTERFACETYPE code, const void *record) {
            if (code == INTERFACETYPE_receiveDataFlow)
                sent.push_back(*static_cast<const receiveDataFlow *>(record));
        };
        browser = std::make_unique<dataBrowseWidget>();
        browser->setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
        browser->resize(1280, 800);
        browser->show();
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        browser.reset();
        DialogDriver::deliverPosted();
        clock.reset();
        kit.reset();
        folders.reset();
        LinkFixture::TearDown();
    }
    // Opens a document as a click does and waits until it is read.
    void open(const QString &path)
    {
        browser->openFile(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isOpening(); }, 5000)) << "the document was not read";
    }
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = folders->root() + '/' + name;
        IsolatedFolders::writeFile(path, content);
        return path;
    }
    static offlineExpData experiment()
    {
        offlineExpData record;
        record.expNumber = 3;
        record.createTime = "2025-03-15 10:05:30";
        record.interval = 100;
        RealSensorInfo sensor;
        sensor.varName = "F1";
        sensor.name = "力";
        sensor.unit = "N";
        record.sensorList = {sensor};
        for (int i = 0; i < 4; ++i) {
            dataLoggerDataInfo sample;
            sample.vName = "F1";
            sample.channel = 1;
            sample.pointIndex = i;
            sample.value = i * 1.5;
            record.data[1].push_back(sample);
        }
        return record;
    }
    void deliver(const offlineExpData &record)
    {
        emit facade->updateDataLoggerDataOffLine_SIGNAL(record);
        DialogDriver::deliverPosted();
    }
    // The library's part of the last replay: the record's readings reach the
    // replay's sink, its read-out ends, and the experiment comes back
    // without them; its viewer, if any, is shown in a turn of its own.
    void replayEnds(const offlineExpData &record)
    {
        offlineExpData ended = record;
        ended.data.clear();
        const std::shared_ptr<OfflineReadingSink> readings = center->replayReadings();
        ASSERT_NE(readings, nullptr) << "no replay with a sink";
        readings->readingsMade(record.data);
        readings->ended(ended);
        deliver(ended);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isOpening(); }, 5000)) << "the viewer was not shown";
    }
    // Opens a record file as a click does and waits until it is read.
    void openRecord(const QString &path)
    {
        browser->openFile(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isOpening(); }, 5000)) << "the record file was not read";
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<KitEnvironment> kit;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<dataBrowseWidget> browser;
    std::vector<receiveDataFlow> sent;
    QList<QUrl> opened;
};

TEST_F(DataBrowser, CategoriesOpenTheirFoldersInTheFileBrowser)
{
    const QStringList folders = dataBrowseWidget::categoryFolders();
    ASSERT_EQ(folders.size(), 8);
    for (const QString &folder : folders)
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    EXPECT_EQ(folders.at(6), recycledDataFolder());
    fileBroswerWidget *files = browser->fileBrowser();
    EXPECT_EQ(files->currentPath(), folders.at(0));
    EXPECT_EQ(files->findChild<QLabel *>("titleLabel")->text(), QStringLiteral("图片"));

    QTreeWidgetItem *received = browser->tree()->topLevelItem(1)->child(0);
    EXPECT_EQ(received->text(0), QStringLiteral("我的接收"));
    EXPECT_EQ(browser->tree()->topLevelItem(1)->flags(), Qt::ItemIsEnabled);
    browser->tree()->clearSelection();
    received->setSelected(true);
    DialogDriver::deliverPosted();
    EXPECT_EQ(files->currentPath(), folders.at(3));
    EXPECT_EQ(files->findChild<QLabel *>("titleLabel")->text(), QStringLiteral("我的接收"));
    // Nothing selected: the last category stays.
    browser->tree()->clearSelection();
    DialogDriver::deliverPosted();
    EXPECT_TRUE(received->isSelected());
}

// A document opens in a viewer on page 1; its back button returns to the
// file browser and removes it. Videos go to the URL opener; other suffixes
// do nothing.
TEST_F(DataBrowser, FilesOpenBySuffix)
{
    const QString document = write("实验.sorv", QJsonDocument(documentToJson(fixtures::collectionPageDocument())).toJson());
    open(document);
    ASSERT_NE(browser->viewer(), nullptr);
    EXPECT_EQ(browser->stack()->currentIndex(), 1);
    EXPECT_EQ(browser->viewer()->pages().documentName(), QStringLiteral("摩擦力"));
    emit browser->viewer()->closeFile();
    DialogDriver::deliverPosted();
    EXPECT_EQ(browser->stack()->currentIndex(), 0);
    EXPECT_EQ(browser->stack()->count(), 1);

    browser->openFile(write("clip.mp4", "x"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(folders->root() + "/clip.mp4"));
    browser->openFile(write("notes.SORV", "{}"));
    browser->openFile(write("notes.txt", "{}"));
    EXPECT_EQ(browser->stack()->count(), 1);
    EXPECT_TRUE(sent.empty());
}

// A document is read off the window's thread: the click returns at once and
// the viewer comes once the file is read. A second click while the first
// document is still being read shows the second one alone.
TEST_F(DataBrowser, DocumentsAreReadWhileTheWindowAnswers)
{
    ExperimentDocument document = fixtures::collectionPageDocument();
    const QString first = write("甲.sorv", QJsonDocument(documentToJson(document)).toJson());
    document.name = QStringLiteral("乙");
    const QString second = write("乙.sorv", QJsonDocument(documentToJson(document)).toJson());
    browser->openFile(first);
    EXPECT_TRUE(browser->isOpening());
    EXPECT_EQ(browser->viewer(), nullptr) << "read on the window's thread";
    browser->openFile(second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isOpening(); }, 5000));
    DialogDriver::deliverPosted();
    ASSERT_NE(browser->viewer(), nullptr);
    EXPECT_EQ(browser->viewer()->pages().documentName(), QStringLiteral("乙"));
    EXPECT_EQ(browser->findChildren<sOrvView *>().size(), 1) << "one viewer";
}

// A document whose name and notes are each one long word (notes of 300 kB
// kept the window from answering for 5 s, of 1 MB for most of a minute):
// the viewer shows them bounded, the window answers within 100 ms
// throughout the open (counted in the window thread's processor time, which
// the machine's load does not stretch), and the file keeps them whole.
TEST_F(DataBrowser, ALongNameAndNotesAreShownBoundedWhileTheWindowAnswers)
{
    ExperimentDocument document = fixtures::collectionPageDocument();
    document.name = QString(100000, QChar(0x540D));
    document.description = QString(300000, QLatin1Char('x'));
    const QByteArray content = QJsonDocument(documentToJson(document)).toJson();
    const QString path = write("长.sorv", content);
    BenchBrowser bench;
    emit bench.browser.fileBrowser()->openFile(path);
    double busyMs = 0;
    waitAnswering([&] { return bench.painted(); }, &busyMs);
    EXPECT_LT(busyMs, 100);

    const sOrvView *viewer = bench.browser.viewer();
    ASSERT_NE(viewer, nullptr);
    auto *summary = viewer->findChild<QTableWidget *>(QStringLiteral("summaryLabel"));
    const QString notes = qobject_cast<QPlainTextEdit *>(summary->cellWidget(3, 1))->toPlainText();
    EXPECT_EQ(notes, document.description.left(DocumentPages::shownNotesLength) + QStringLiteral("…"));
    const QString name = document.name.left(DocumentPages::shownTitleLength) + QStringLiteral("…");
    EXPECT_EQ(summary->item(2, 1)->text(), name);
    const auto *title = viewer->findChild<QLabel *>(QStringLiteral("mainTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), name);
    EXPECT_EQ(title->toolTip(), name);
    EXPECT_EQ(viewer->pages().documentName(), document.name);
    EXPECT_EQ(IsolatedFolders::readFile(path), content);
}

// A long run's document: its curves come in turns after the viewer, their
// points made off the window's thread, each long curve drawn on its own.
// Every curve of every plot ends with every point of the document, in its
// order, and the table's rows each take the height of the viewer's rows
// (told at once, not row by row). Closing the viewer while its curves are
// still coming, or opening another document then, leaves nothing running
// and shows the later one whole.
TEST_F(DataBrowser, ALongDocumentShowsEveryPointOfEveryCurveAndClosesMidOpen)
{
    const auto longDocument = [](const QString &name, int points) {
        QList<DocumentLine> lines;
        for (const auto &[curve, count] : {std::pair{"甲", points}, {"乙", 40}, {"丙", points / 2}})
            lines.append(fixtures::line(QStringLiteral("0"), QString::fromUtf8(curve), count, 0.01, 2, 1.5));
        ExperimentDocument document = fixtures::document(
            {fixtures::page(QStringLiteral("1"), QStringLiteral("活页夹1"),
                            {fixtures::plot(QStringLiteral("0"), QStringLiteral("时间"), QStringLiteral("力"))}, lines)},
            QStringLiteral("windows10"), points);
        document.name = name;
        return document;
    };
    const ExperimentDocument first = longDocument(QStringLiteral("第一"), 60000);
    const ExperimentDocument second = longDocument(QStringLiteral("第二"), 50000);
    const QString firstPath = writeExperimentDocument(folders->root(), QStringLiteral("第一"), first);
    const QString secondPath = writeExperimentDocument(folders->root(), QStringLiteral("第二"), second);
    ASSERT_FALSE(firstPath.isEmpty());
    ASSERT_FALSE(secondPath.isEmpty());
    const auto openUntilCurvesCome = [this](const QString &path) {
        browser->openFile(path);
        return QTest::qWaitFor([&] { return browser->viewer() && browser->viewer()->pages().curvesPending(); }, 10000);
    };

    ASSERT_TRUE(openUntilCurvesCome(firstPath)) << "no viewer while its curves came";
    QPointer<sOrvView> closed = browser->viewer();
    emit closed->closeFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }, 5000)) << "the viewer was not closed";
    EXPECT_EQ(browser->stack()->currentIndex(), 0);

    ASSERT_TRUE(openUntilCurvesCome(firstPath)) << "no viewer while its curves came";
    QPointer<sOrvView> replaced = browser->viewer();
    browser->openFile(secondPath);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return replaced.isNull() && browser->viewer() && !browser->viewer()->pages().curvesPending(); }, 20000))
        << "the later document was not drawn";
    QThreadPool::globalInstance()->waitForDone();
    DialogDriver::deliverPosted();

    const sOrvView *viewer = browser->viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->pages().documentName(), second.name);
    QList<QList<DocumentLine>> plotLines{second.table->lines};
    for (const DocumentPage &page : second.chart->pages)
        plotLines.append(page.lines);
    const QList<CustomPlotEx *> plots = viewer->pages().plots();
    ASSERT_EQ(plots.size(), plotLines.size());
    for (qsizetype p = 0; p < plots.size(); ++p) {
        ASSERT_EQ(plots.at(p)->graphCount(), plotLines.at(p).size());
        for (int g = 0; g < plots.at(p)->graphCount(); ++g) {
            SCOPED_TRACE("plot " + std::to_string(p) + ", curve " + std::to_string(g));
            const QList<DocumentPoint> &points = plotLines.at(p).at(g).data;
            const QSharedPointer<QCPGraphDataContainer> data = plots.at(p)->graph(g)->data();
            ASSERT_EQ(data->size(), points.size());
            EXPECT_EQ(data->constBegin()->key, points.constFirst().x);
            EXPECT_EQ(data->constBegin()->value, points.constFirst().y);
            EXPECT_EQ((data->constEnd() - 1)->key, points.constLast().x);
            EXPECT_EQ((data->constEnd() - 1)->value, points.constLast().y);
            EXPECT_EQ(plots.at(p)->graph(g)->visible(), true);
        }
    }

    auto *table = viewer->findChild<QTableView *>(QStringLiteral("table"));
    ASSERT_NE(table, nullptr);
    const int rows = table->model()->rowCount();
    ASSERT_EQ(rows, 50000);
    const int height = table->verticalHeader()->defaultSectionSize();
    EXPECT_GT(height, 1);
    EXPECT_EQ(table->verticalHeader()->length(), rows * height);
    for (const int row : {0, 1, rows / 2, rows - 1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table->rowHeight(row), height);
        EXPECT_EQ(table->verticalHeader()->sectionPosition(row), row * height);
    }
    // Scrolled to its end, the view shows the last row whole.
    table->scrollToBottom();
    const int last = table->rowViewportPosition(rows - 1);
    EXPECT_GE(last, 0);
    EXPECT_LE(last + height, table->viewport()->height());
}

// A document double-clicked in the file browser's list of the data
// category opens in a viewer.
TEST_F(DataBrowser, DocumentChosenInTheFileListOpensAViewer)
{
    const QString path = dataBrowseWidget::categoryFolders().at(1) + QStringLiteral("/实验.sorv");
    IsolatedFolders::writeFile(path, QJsonDocument(documentToJson(fixtures::collectionPageDocument())).toJson());
    browser->tree()->clearSelection();
    browser->tree()->topLevelItem(0)->child(1)->setSelected(true);
    DialogDriver::deliverPosted();
    fileBroswerWidget *files = browser->fileBrowser();
    ASSERT_EQ(files->currentCategory(), 1);

    auto *list = files->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }, 5000));
    const QModelIndex item = files->shownIndex(path);
    ASSERT_EQ(item.parent(), list->rootIndex());
    list->scrollTo(item);
    const QPoint centre = list->visualRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->viewer() != nullptr; }, 5000)) << "the document did not open";
    EXPECT_EQ(browser->stack()->currentIndex(), 1);
    EXPECT_EQ(browser->viewer()->pages().documentName(), QStringLiteral("摩擦力"));
}

// Damaged documents. Those whose lists or objects are of another kind than
// the format's, or that are not whole JSON objects, do not open: the message
// names the file and the part. Those with a value out of range open without
// that part, and the message names it (the first, and how many, of several).
// Never is the file changed.
TEST_F(DataBrowser, DamagedDocumentsSayWhichPartOfTheFileIsWrong)
{
    namespace K = DocumentKeys;
    ExperimentDocument good = fixtures::collectionPageDocument();
    good.sensors = {documentSensor(RealSensorInfo{})};
    good.variables = {variableNameInfo{}, variableNameInfo{}};
    good.chart->pages[0].lines.append(fixtures::line("0", "时间-速度", 5));
    const QJsonObject json = documentToJson(good);
    const auto with = [&json](const QList<fixtures::JsonStep> &path, const QJsonValue &value) {
        return QJsonDocument(fixtures::damaged(json, path, value)).toJson();
    };
    const QList<fixtures::JsonStep> page{K::layouts, K::chart, K::pageList, 0};
    const QList<fixtures::JsonStep> firstLine = page + QList<fixtures::JsonStep>{K::lineList, 0};
    const QByteArray whole = QJsonDocument(json).toJson();
    const QByteArray cut = whole.left(whole.size() / 2);
    QJsonParseError cutAt;
    QJsonDocument::fromJson(cut, &cutAt);
    // Twelve more lines whose colours are text: how many, and the first.
    ExperimentDocument many = good;
    for (int i = 0; i < 12; ++i)
        many.chart->pages[0].lines.append(fixtures::line("0", QStringLiteral("坏%1").arg(i), 1));
    QJsonObject twelve = documentToJson(many);
    for (int i = 0; i < 12; ++i)
        twelve = fixtures::damaged(twelve, page + QList<fixtures::JsonStep>{K::lineList, i + 2, K::lineColor}, "红");
    const QString opened = QStringLiteral("无法打开实验文件：broken.sorv\n");
    const QString left = QStringLiteral("实验文件broken.sorv中有损坏的内容：\n");
    const QString lineOne = QStringLiteral("图表页 1“活页夹1”的曲线 1“时间-力”");
    const struct
    {
        const char *name;
        QByteArray content;
        QString message;
        bool opens;
    } cases[] = {
        {"empty", "", opened + "实验文件：是空的", false},
        {"not JSON", "实验数据", opened + "实验文件：不是完整的 JSON 文本（约在第 1 个字节处）", false},
        {"an array", "[{\"name\": \"a\"}]", opened + "实验文件：不是 JSON 对象", false},
        {"whole, nested 100,000 deep", "{\"layouts\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}",
         opened + "实验文件：嵌套层次过深，无法读取", false},
        {"cut in the middle", cut,
         opened + QStringLiteral("实验文件：不是完整的 JSON 文本（约在第 %1 个字节处）").arg(cutAt.offset), false},
        {"the layouts are text", with({K::layouts}, "table"), opened + "版面：不是对象", false},
        {"the table is a list", with({K::layouts, K::table}, QJsonArray{}), opened + "数据表格：不是对象", false},
        {"a column's cells are text", with({K::layouts, K::table, K::tableInfo, 1, K::data}, "1,2"),
         opened + "数据表格的列 2“力(N)”的数据：不是列表", false},
        {"the table chart's lines are an object", with({K::layouts, K::table, K::plotInfo, K::lineList}, QJsonObject{}),
         opened + "图表数据的曲线：不是列表", false},
        {"the pages are an object", with({K::layouts, K::chart, K::pageList}, QJsonObject{{"0", 1}}),
         opened + "图表页：不是列表", false},
        {"a page is a number", with({K::layouts, K::chart, K::pageList}, QJsonArray{1}), opened + "图表页 1：不是对象", false},
        {"a page's plots are text", with(page + QList<fixtures::JsonStep>{K::plotInfoList}, "0"),
         opened + "图表页 1“活页夹1”的图：不是列表", false},
        {"a line's points are text", with(firstLine + QList<fixtures::JsonStep>{K::data}, "1,2,3"),
         opened + lineOne + "的数据点：不是列表", false},
        {"a point is a number", with(firstLine + QList<fixtures::JsonStep>{K::data, 2}, 5),
         opened + lineOne + "的数据点 3：不是对象", false},
        {"a negative page count", with({K::layouts, K::chart, K::pageCount}, -1),
         left + "图表页数：-1 与 1 个图表页不符，已忽略", true},
        {"more pages counted than listed", with({K::layouts, K::chart, K::pageCount}, 3),
         left + "图表页数：3 与 1 个图表页不符，已忽略", true},
        {"a huge page count", with({K::layouts, K::chart, K::pageCount}, 1e15),
         left + "图表页数：1000000000000000 与 1 个图表页不符，已忽略", true},
        {"a page count of text", with({K::layouts, K::chart, K::pageCount}, "1"), left + "图表页数：不是数字，已忽略", true},
        {"a colour beyond any number", with(firstLine + QList<fixtures::JsonStep>{K::lineColor}, 3.37778e+67),
         left + lineOne + "的线条颜色：不是可用的颜色，以黑色显示", true},
        {"a colour of text", with(firstLine + QList<fixtures::JsonStep>{K::pointColor}, "#33aa55"),
         left + lineOne + "的点的颜色：不是可用的颜色，以黑色显示", true},
        {"a line on a plot the page lacks", with(page + QList<fixtures::JsonStep>{K::lineList, 1, K::plotId}, "3"),
         left + "图表页 1“活页夹1”的曲线 2“时间-速度”：所在的图不存在，未显示", true},
        {"the sensors are an object", with({K::sensorList}, QJsonObject{}), left + "传感器列表：不是列表，已略去", true},
        {"a variable is a number", with({K::varList, 1}, 7), left + "变量 2：不是对象，已略去", true},
        {"twelve bad colours", QJsonDocument(twelve).toJson(),
         "实验文件broken.sorv中有 12 处损坏的内容，第一处：\n图表页 1“活页夹1”的曲线 3“坏0”的线条颜色：不是可用的颜色，以黑色显示",
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QStringLiteral("broken.sorv"), c.content);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        const QByteArray before = QCryptographicHash::hash(IsolatedFolders::readFile(path), QCryptographicHash::Sha256);
        const QString shown = DialogDriver::messageOf([&] { open(path); });
        EXPECT_EQ(shown.toStdString(), ("提示|" + c.message + '|').toStdString());
        EXPECT_EQ(browser->viewer() != nullptr, c.opens);
        EXPECT_EQ(browser->stack()->currentIndex(), c.opens ? 1 : 0);
        if (browser->viewer())
            emit browser->viewer()->closeFile();
        DialogDriver::deliverPosted();
        EXPECT_EQ(QCryptographicHash::hash(IsolatedFolders::readFile(path), QCryptographicHash::Sha256), before);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
    }
    // A missing file names itself too; a read-only good one opens.
    EXPECT_EQ(DialogDriver::messageOf([&] { open(folders->root() + "/gone.sorv"); }),
              QStringLiteral("提示|无法打开实验文件：gone.sorv\n实验文件：无法读取|"));
    const QString readOnly = write("ro.sorv", whole);
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    open(readOnly);
    EXPECT_NE(browser->viewer(), nullptr);
}

// A colour refused is drawn black; a line whose plot the page lacks is not
// drawn, nor handed to the play-back.
TEST_F(DataBrowser, PartsLeftOutOfADamagedDocument)
{
    namespace K = DocumentKeys;
    ExperimentDocument good = fixtures::collectionPageDocument();
    good.chart->pages[0].lines.append(fixtures::line("0", "时间-速度", 5));
    QJsonObject json = documentToJson(good);
    const QList<fixtures::JsonStep> lines{K::layouts, K::chart, K::pageList, 0, K::lineList};
    json = fixtures::damaged(json, lines + QList<fixtures::JsonStep>{0, K::lineColor}, 1e300);
    json = fixtures::damaged(json, lines + QList<fixtures::JsonStep>{1, K::plotId}, 2);
    const QString path = write(QStringLiteral("damaged.sorv"), QJsonDocument(json).toJson());
    DialogDriver::messageOf([&] { open(path); });
    ASSERT_NE(browser->viewer(), nullptr);
    const CustomPlotEx *plot = browser->viewer()->pages().plots().last();
    ASSERT_EQ(plot->graphCount(), 1);
    EXPECT_EQ(plot->graph(0)->name(), QStringLiteral("时间-力"));
    EXPECT_EQ(plot->graph(0)->pen().color(), QColor(Qt::black));
    const PlaybackPageData *data = browser->viewer()->playbackData(QStringLiteral("1"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->columns.keys(), (QStringList{"时间", "时间-力_0"}));
}

// A record file goes to the facade as it is; the experiment of that replay,
// once the library has ended its read-out, becomes a document named after
// the file. Offline data nobody here asked for (also while a replay is
// pending), data after the time-out and data while the page is hidden open
// nothing; a later open takes the place of a replay still pending.
TEST_F(DataBrowser, OfflineDataOpenADocumentOnlyForAPendingReplay)
{
    deliver(experiment());
    EXPECT_EQ(browser->viewer(), nullptr) << "data read by the device pages";

    // Model 60's read-out of no record: its start and its end.
    const recordframes::Frame start = recordframes::model60(0x81);
    openRecord(write("pendulum.orv", "Type:VortaplexPro\n" + recordframes::hex(start) + "\r\n" +
                                         recordframes::hex(recordframes::model60(0x82)) + "\r\n"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].dataFlow, start);
    EXPECT_EQ(sent[1].dataLoggerInfo.deviceType, 60);
    EXPECT_TRUE(browser->replayPending());
    deliver(experiment());
    EXPECT_EQ(browser->viewer(), nullptr) << "another read-out's experiment taken for the replay's";
    replayEnds(experiment());
    ASSERT_NE(browser->viewer(), nullptr);
    EXPECT_EQ(browser->viewer()->pages().documentName(), QStringLiteral("pendulum"));
    EXPECT_FALSE(browser->replayPending());
    sOrvView *first = browser->viewer();

    // One replay, one document.
    deliver(experiment());
    EXPECT_EQ(browser->viewer(), first);

    // The time-out ends a replay that never came back, and says so.
    openRecord(write("late.ORV", kModel0End));
    const std::weak_ptr<OfflineReadingSink> late = center->replayReadings();
    const QString shown = DialogDriver::messageOf([&] { clock->advance(dataBrowseWidget::replayTimeoutMs); });
    EXPECT_TRUE(shown.contains(QStringLiteral("late.ORV"))) << shown.toStdString();
    EXPECT_FALSE(browser->replayPending());
    EXPECT_TRUE(late.expired()) << "the replay is still wanted";
    deliver(experiment());
    EXPECT_EQ(browser->viewer(), first);

    openRecord(write("hidden.orv", kModel0End));
    browser->hide();
    replayEnds(experiment());
    browser->show();
    EXPECT_EQ(browser->viewer(), first);

    // A document opened, or another record file, while a replay is pending:
    // the replay is given up, and what was opened last is shown.
    openRecord(write("earlier.orv", kModel0End));
    const std::shared_ptr<OfflineReadingSink> earlier = center->replayReadings();
    open(write("实验.sorv", QJsonDocument(documentToJson(fixtures::collectionPageDocument())).toJson()));
    DialogDriver::deliverPosted();
    EXPECT_FALSE(earlier->wanted());
    EXPECT_FALSE(browser->replayPending());
    sOrvView *document = browser->viewer();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->pages().documentName(), QStringLiteral("摩擦力"));
    openRecord(write("earlier.orv", kModel0End));
    const std::shared_ptr<OfflineReadingSink> replaced = center->replayReadings();
    openRecord(write("later.orv", kModel0End));
    EXPECT_FALSE(replaced->wanted());
    replayEnds(experiment());
    ASSERT_NE(browser->viewer(), document);
    EXPECT_EQ(browser->viewer()->pages().documentName(), QStringLiteral("later"));
}

TEST_F(DataBrowser, UnreadableRecordFileShowsAMessageAndSendsNothing)
{
    const QString shown = DialogDriver::messageOf([&] { openRecord(folders->root() + "/missing.orv"); });
    EXPECT_TRUE(shown.contains(QStringLiteral("missing.orv"))) << shown.toStdString();
    DialogDriver::deliverPosted();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(browser->replayPending());
}

} // namespace
