// The data browser on the real facade with a recording library boundary:
// its categories, opening files by suffix or from the file browser's list,
// documents that cannot be read, and offline data, which open a document
// only for a replay it asked for.
#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "browse/tests/support/documentfixtures.h"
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
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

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
    const QString document = write("实验.sorv", QJsonDocument(fixtures::collectionPageDocument()).toJson());
    browser->openFile(document);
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

// A document double-clicked in the file browser's list of the data
// category opens in a viewer.
TEST_F(DataBrowser, DocumentChosenInTheFileListOpensAViewer)
{
    const QString path = dataBrowseWidget::categoryFolders().at(1) + QStringLiteral("/实验.sorv");
    IsolatedFolders::writeFile(path, QJsonDocument(fixtures::collectionPageDocument()).toJson());
    browser->tree()->clearSelection();
    browser->tree()->topLevelItem(0)->child(1)->setSelected(true);
    DialogDriver::deliverPosted();
    fileBroswerWidget *files = browser->fileBrowser();
    ASSERT_EQ(files->currentCategory(), 1);

    auto *list = files->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(list->rootIndex()) == 1; }, 5000));
    const QModelIndex item = files->model()->index(path);
    ASSERT_EQ(item.parent(), list->rootIndex());
    list->scrollTo(item);
    const QPoint centre = list->visualRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    DialogDriver::deliverPosted();
    ASSERT_NE(browser->viewer(), nullptr);
    EXPECT_EQ(browser->stack()->currentIndex(), 1);
    EXPECT_EQ(browser->viewer()->pages().documentName(), QStringLiteral("摩擦力"));
}

// Documents that cannot be shown: a message naming the file, no viewer, and
// the file as it was.
TEST_F(DataBrowser, BrokenDocumentsShowAMessageAndNoViewer)
{
    QJsonObject wrongTypes = fixtures::collectionPageDocument();
    QJsonObject layouts = wrongTypes["layouts"].toObject();
    QJsonObject chart = layouts["chart"].toObject();
    QJsonObject hugeCount = fixtures::collectionPageDocument();
    QJsonObject hugeLayouts = hugeCount["layouts"].toObject();
    QJsonObject hugeChart = hugeLayouts["chart"].toObject();
    hugeChart["pageCount"] = 1e15;
    hugeLayouts["chart"] = hugeChart;
    hugeCount["layouts"] = hugeLayouts;
    const QByteArray whole = QJsonDocument(fixtures::collectionPageDocument()).toJson();
    const auto withChartMember = [&](const char *key, const QJsonValue &value) {
        QJsonObject d = fixtures::collectionPageDocument();
        QJsonObject l = d["layouts"].toObject();
        QJsonObject c = l["chart"].toObject();
        c[key] = value;
        l["chart"] = c;
        d["layouts"] = l;
        return QJsonDocument(d).toJson();
    };
    QJsonObject badLine = fixtures::collectionPageDocument();
    {
        QJsonObject l = badLine["layouts"].toObject();
        QJsonObject c = l["chart"].toObject();
        QJsonArray pages = c["pageList"].toArray();
        QJsonObject p = pages[0].toObject();
        QJsonArray lines = p["lineList"].toArray();
        QJsonObject line = lines[0].toObject();
        line["data"] = "1,2,3";
        lines[0] = line;
        p["lineList"] = lines;
        pages[0] = p;
        c["pageList"] = pages;
        l["chart"] = c;
        badLine["layouts"] = l;
    }
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "实验数据"},
        {"an array", "[{\"name\": \"a\"}]"},
        {"cut in the middle", whole.left(whole.size() / 2)},
        {"layouts is text", R"({"name": "a", "layouts": "table"})"},
        {"pageList is an object", withChartMember("pageList", QJsonObject{{"0", 1}})},
        {"a page is a number", withChartMember("pageList", QJsonArray{1})},
        {"a line's data is text", QJsonDocument(badLine).toJson()},
        {"huge pageCount", QJsonDocument(hugeCount).toJson()},
        {"pageCount is text", withChartMember("pageCount", "1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QStringLiteral("broken.sorv"), c.content);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        const QByteArray before = QCryptographicHash::hash(IsolatedFolders::readFile(path), QCryptographicHash::Sha256);
        const QString shown = DialogDriver::messageOf([&] { browser->openFile(path); });
        EXPECT_TRUE(shown.contains(QStringLiteral("broken.sorv"))) << shown.toStdString();
        EXPECT_EQ(browser->viewer(), nullptr);
        EXPECT_EQ(browser->stack()->currentIndex(), 0);
        EXPECT_EQ(QCryptographicHash::hash(IsolatedFolders::readFile(path), QCryptographicHash::Sha256), before);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
    }
    // A missing file names itself too; a read-only good one opens.
    EXPECT_TRUE(DialogDriver::messageOf([&] { browser->openFile(folders->root() + "/gone.sorv"); }).contains("gone.sorv"));
    const QString readOnly = write("ro.sorv", whole);
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    browser->openFile(readOnly);
    EXPECT_NE(browser->viewer(), nullptr);
}

// A record file goes to the facade as it is; the experiment that comes back
// while that replay is pending becomes a document named after the file.
// Offline data nobody here asked for, data after the time-out and data while
// the page is hidden open nothing.
TEST_F(DataBrowser, OfflineDataOpenADocumentOnlyForAPendingReplay)
{
    deliver(experiment());
    EXPECT_EQ(browser->viewer(), nullptr) << "data read by the device pages";

    browser->openFile(write("pendulum.orv", "Type:VortaplexPro\nAABB\r\nCC\n"));
    DialogDriver::deliverPosted();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].dataFlow, (std::vector<uint8_t>{0xAA, 0xBB}));
    EXPECT_EQ(sent[1].dataLoggerInfo.deviceType, 60);
    EXPECT_TRUE(browser->replayPending());
    deliver(experiment());
    ASSERT_NE(browser->viewer(), nullptr);
    EXPECT_EQ(browser->viewer()->pages().documentName(), QStringLiteral("pendulum"));
    EXPECT_FALSE(browser->replayPending());
    sOrvView *first = browser->viewer();

    // One replay, one document.
    deliver(experiment());
    EXPECT_EQ(browser->viewer(), first);

    // The time-out ends a replay that never came back, and says so.
    browser->openFile(write("late.ORV", "AA\n"));
    const QString shown = DialogDriver::messageOf([&] { clock->advance(dataBrowseWidget::replayTimeoutMs); });
    EXPECT_TRUE(shown.contains(QStringLiteral("late.ORV"))) << shown.toStdString();
    EXPECT_FALSE(browser->replayPending());
    deliver(experiment());
    EXPECT_EQ(browser->viewer(), first);

    browser->openFile(write("hidden.orv", "AA\n"));
    browser->hide();
    deliver(experiment());
    browser->show();
    EXPECT_EQ(browser->viewer(), first);
}

TEST_F(DataBrowser, UnreadableRecordFileShowsAMessageAndSendsNothing)
{
    const QString shown = DialogDriver::messageOf([&] { browser->openFile(folders->root() + "/missing.orv"); });
    EXPECT_TRUE(shown.contains(QStringLiteral("missing.orv"))) << shown.toStdString();
    DialogDriver::deliverPosted();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(browser->replayPending());
}

} // namespace
