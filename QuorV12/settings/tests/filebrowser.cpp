// The stored-file browser offscreen, over the eight folders the data browser
// registers: what each category offers, the role rule for sending, the own
// address, navigation, new folders, the send limits and the real send window,
// the menus, the one question before deleting, import, save and move.
#include "settings/filebroswerwidget.h"
#include "settings/filesendwidget.h"
#include "settings/fileviews/filesystemmodel.h"
#include "settings/heartbeat.h"
#include "settings/tests/support/sharingfixture.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"
#include "testing/WaitUntil.h"
#include "testing/qtprinters.h"
#include "testing/screenshotchecks.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/receiverecords.h"
#include "shell/base/storagefolders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QCollator>

#include <algorithm>

namespace {

// Drives one file browser over freshly emptied folders on disk, through its public slots and its
// child widgets, and compares what it shows with what the folders then hold. A test writes its
// files, calls open(), which waits for the rows, then select(), and then the slot under test.
// Dialogs and menus are answered by steps queued beforehand, because the slot may not return until
// they are closed. Role, sharing switch, own address and send window are singletons that outlive a
// test, so SetUp() sets the first three again and TearDown() hides the window.
class FileBrowser : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite, so the shared folders and the loopback
    // setting stand before a browser is built.
    static void SetUpTestSuite()
    {
        sharedFolders();
        useLoopbackDiscovery();
    }
    void SetUp() override
    {
        // Files left by the test before would change the row counts that open() waits for, so the
        // storage is emptied first.
        QDir(storageRoot()).removeRecursively();
        // The order of registration gives a folder its category number, so this loop makes root(n)
        // and openCategory(n) mean the same folder. The folder is created before it is registered.
        for (const QString &folder : browserCategoryFolders()) {
            QDir().mkpath(folder);
            browser.addRootPath(folder);
        }
        browser.resize(1280, 800);
        // Role 0 with sharing off is the start of each test. The received files offer sending in
        // that state, so a test of the role rule has to change the role itself.
        globalControl::instance()->setRole(0);
        globalControl::instance()->setFileSharing(false);
        heartBeat::getInstance()->selfIp = QStringLiteral("127.0.5.250");
        // Delivers what the set-up has queued now, so that it does not arrive in the middle of a
        // test's own steps.
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        // A send window left open by one test would still be visible in the next, as there is one
        // instance for the whole program.
        FileSendWidget::getInstance()->hide();
        DialogDriver::deliverPosted();
    }

    // Valid for the numbers that SetUp() registers, 0 to 7. A folder a test adds itself, such as
    // category 8 in the first test, has no entry here and is named by its path.
    QString root(int category) const { return browserCategoryFolders().at(category); }
    // Looks a child up by its objectName and gives null when none has that name and type, so the
    // names used in the tests are tied to those the widget sets.
    template<class T> T *child(const char *name) const { return browser.findChild<T *>(QString::fromLatin1(name)); }
    QListView *list() const { return child<QListView>("listView"); }
    QTableView *table() const { return child<QTableView>("tableView"); }
    // The view on the current page of the stack. The cast relies on the pages being item views.
    // The answer changes with the list and table buttons, so ask again after a switch instead of
    // keeping the pointer.
    QAbstractItemView *view() const
    {
        auto *stack = browser.findChild<QStackedWidget *>();
        return static_cast<QAbstractItemView *>(stack->currentWidget());
    }
    QString pathLabel() const { return child<QLabel>("pathLabel")->text(); }
    // Asks whether the button would be visible if the browser were, which also works in tests that
    // never show the browser.
    bool backShown() const { return child<QPushButton>("backButton")->isVisibleTo(&browser); }

    QStringList shownActions() const
    {
        QStringList texts;
        for (QAction *action : child<QToolBar>("toolBar")->actions()) {
            // Hidden actions and those without a text, such as separators, are left out. The rest
            // keep the tool bar's order, so a comparison with a list checks the order too.
            if (action->isVisible() && !action->text().isEmpty())
                texts << action->text();
        }
        return texts;
    }

    // Opens the category and waits until the view lists `count` items.
    void open(int category, int count = 0)
    {
        // The rows may arrive after openCategory() has returned, hence the wait. The count covers
        // the folder's direct entries, folders included: a folder "a" holding "b", beside one
        // file, makes 2.
        browser.openCategory(category);
        waitForRows(count);
    }
    void waitForRows(int count)
    {
        EXPECT_TRUE(waitFor([&] { return view()->model()->rowCount(view()->rootIndex()) == count; }))
            << view()->model()->rowCount(view()->rootIndex()) << " rows, not " << count;
    }
    QModelIndex indexOf(const QString &path) const { return browser.shownIndex(path); }
    void select(const QStringList &paths)
    {
        // The old selection goes first, because the flags below only add. After select({a, b})
        // both are selected and b is current; an empty list leaves nothing selected.
        view()->clearSelection();
        for (const QString &path : paths) {
            // As a click selects: the item in the list, its whole row in the table.
            const auto rows = view() == table() ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
            view()->selectionModel()->select(indexOf(path), QItemSelectionModel::Select | rows);
            // Makes the item current without touching the selection, so that the paths selected
            // before it stay selected.
            view()->selectionModel()->setCurrentIndex(indexOf(path), QItemSelectionModel::NoUpdate);
        }
    }
    // The texts of the menu that a context-menu request at `pos` opens, or
    // {"none"} when no menu opens.
    QStringList menuAt(QPoint pos, QString *objectName = nullptr, QStringList *disabled = nullptr)
    {
        // "none" stands until a menu is found, so a request without a menu differs from a menu
        // without actions, which gives an empty list.
        QStringList texts{QStringLiteral("none")};
        bool asked = false; // the request answered, without a menu or after it
        bool looked = false;
        // Looks again until the menu is open (in its own loop) or the request
        // was handled without one.
        std::function<void()> look = [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // Neither a menu nor an answer yet, so it looks again in 5 ms. Once `asked` is set and
            // there is still no menu, the search ends and the texts stay "none".
            if (!menu && !asked) {
                QTimer::singleShot(5, look);
                return;
            }
            looked = true;
            if (menu) {
                texts.clear();
                for (QAction *action : menu->actions()) {
                    texts << action->text();
                    // Added to the caller's list, not put in its place: a caller that uses the
                    // same list twice clears it in between.
                    if (disabled && !action->isEnabled())
                        *disabled << action->text();
                }
                if (objectName)
                    *objectName = menu->objectName();
                // Closing picks no action. It also ends the menu's own loop, so that the delivery
                // of posted events below can return and `asked` can be set.
                menu->close();
            }
        };
        // Scheduled before the request is made, since an opening menu keeps control in its own
        // loop and nothing after the request would run until it is closed.
        QTimer::singleShot(0, look);
        emit view()->customContextMenuRequested(pos);
        DialogDriver::deliverPosted(); // the page's queued answer to the request
        asked = true;
        // The pending timer works on locals of this method, so it must have had its last run
        // before the method returns.
        EXPECT_TRUE(waitUntil([&] { return looked; }, 5000));
        return texts;
    }
    QPoint itemPoint(const QString &path) const { return view()->visualRect(indexOf(path)).center(); }
    // A point 5 px inside the lower right corner of the viewport. It is blank as long as the few
    // items of a test do not reach that far.
    QPoint blankPoint() const { return view()->viewport()->rect().bottomRight() - QPoint(5, 5); }

    // Runs `call` and returns the texts of the warnings it showed, each
    // answered with OK.
    QStringList warningsOf(const std::function<void()> &call, int expected)
    {
        QStringList texts;
        DialogDriver driver;
        // The answers are queued before `call` runs, because a warning may hold it up until it is
        // closed. With `expected` 0 there are no steps and the returned list is empty.
        for (int i = 0; i < expected; ++i) {
            driver.then(QStringLiteral("fileBroswerWarning"), [&](QWidget *box) {
                texts << static_cast<QMessageBox *>(box)->text();
                static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
            });
        }
        call();
        EXPECT_TRUE(driver.finished()) << driver.report();
        return texts;
    }

    // Declared before the browser, so it is built first and destroyed last: the widget lives
    // wholly inside this environment.
    KitEnvironment kit;
    fileBroswerWidget browser;
};

TEST_F(FileBrowser, CategoriesFollowTheRegistrationAndOfferWhatTheirRuleSays)
{
    // The name goes into the address text along with the own IP from SetUp(), so both have to be
    // set before a category that shows them is opened.
    setLocalDeviceName(QStringLiteral("实验室-PC"));
    const QString address = QStringLiteral("本机名:实验室-PC(127.0.5.250)");
    QDir().mkpath(storageRoot() + "/Extra");
    // A ninth folder gets the next number, 8, and is expected to offer the plain set of actions:
    // no sending, no import, no address.
    browser.addRootPath(storageRoot() + "/Extra");
    const QStringList normal = {"新建文件夹", "删除", "保存本地", "移动"};
    const QStringList recycle = {"还原", "彻底删除"};
    const struct
    {
        int category;
        QStringList actions;
        bool import;
        QString bottom;
        bool rename;
    } cases[] = {
        {0, normal + QStringList{"发送"}, false, "", true},
        {1, normal + QStringList{"发送"}, true, "", true},
        {2, normal, false, "", true},
        {3, normal + QStringList{"发送", "接收记录"}, false, address, true},
        {4, normal, false, address, true},
        {5, recycle, false, "", false},
        {6, recycle, false, "", false},
        {7, recycle, false, "", false},
        {8, normal, false, "", true},
    };
    // One browser goes through the categories in turn, so leftovers show as well: the import
    // button of 1 must be gone in 2, and the address of 4 cleared in 5.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category);
        browser.openCategory(c.category);
        EXPECT_EQ(browser.currentCategory(), c.category);
        EXPECT_EQ(browser.currentPath(), c.category < 8 ? root(c.category) : storageRoot() + "/Extra");
        EXPECT_EQ(shownActions(), c.actions);
        EXPECT_EQ(child<QPushButton>("importButton")->isVisibleTo(&browser), c.import);
        EXPECT_EQ(child<QLabel>("bottomLabel")->text(), c.bottom);
        // Both views are checked, the hidden one too, because a switch of mode must not bring
        // renaming into a recycle folder. SelectedClicked starts the editor on a click on an item
        // already selected.
        for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(list()), static_cast<QAbstractItemView *>(table())})
            EXPECT_EQ(int(v->editTriggers()),
                      int(c.rename ? QAbstractItemView::SelectedClicked : QAbstractItemView::NoEditTriggers));
        EXPECT_FALSE(backShown());
    }
    browser.openCategory(42);
    EXPECT_EQ(browser.currentCategory(), 8) << "an unregistered number changes nothing";
}

TEST_F(FileBrowser, InTheReceivedFilesAStudentSendsOnlyWhileSharingIsOn)
{
    const struct
    {
        int role;
        bool sharing;
        bool send;
    } cases[] = {{0, false, true}, {0, true, true}, {1, false, false}, {1, true, true}};
    // No posted events are delivered between the setters and the check, so opening the category
    // has to read role and switch itself. The switch matters for role 1 alone: of the four cases
    // only {1, false} hides the action.
    for (const auto &c : cases) {
        globalControl::instance()->setRole(c.role);
        globalControl::instance()->setFileSharing(c.sharing);
        browser.openCategory(3);
        EXPECT_EQ(shownActions().contains("发送"), c.send) << c.role << " " << c.sharing;
    }
    // A change while the category is shown takes effect at once, a remote
    // push of the switch included; in another category it changes nothing.
    globalControl::instance()->setRole(1);
    globalControl::instance()->setFileSharing(false);
    DialogDriver::deliverPosted();
    EXPECT_FALSE(shownActions().contains("发送"));
    globalControl::instance()->setFileSharing(true);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(shownActions().contains("发送"));
    globalControl::instance()->setFileSharing(false);
    DialogDriver::deliverPosted();
    EXPECT_FALSE(shownActions().contains("发送"));
    // The switch is still off here. Category 0 offers sending to role 1 all the same, since the
    // rule belongs to the received files.
    browser.openCategory(0);
    globalControl::instance()->setRole(1);
    DialogDriver::deliverPosted();
    EXPECT_TRUE(shownActions().contains("发送"));
}

TEST_F(FileBrowser, TheOwnAddressIsAskedForEvery500msAndOnlyWhileItsCategoryIsOpen)
{
    setLocalDeviceName(QStringLiteral("desk"));
    // Made before the category opens, so that the retries started there run on this clock and can
    // be counted.
    ManualClock clock;
    auto *label = child<QLabel>("bottomLabel");
    heartBeat::getInstance()->selfIp.clear();
    browser.openCategory(4);
    EXPECT_EQ(label->text(), QString());
    // Tries at 500, 1000 and 1500 ms find no address and each leaves one successor, so one call is
    // pending, not three. The address set next is found by the try at 2000 ms, after which nothing
    // is pending.
    clock.advance(1500);
    EXPECT_EQ(clock.pendingCalls(), 1) << "one retry at a time";
    heartBeat::getInstance()->selfIp = QStringLiteral("127.0.5.250");
    clock.advance(500);
    EXPECT_EQ(label->text(), "本机名:desk(127.0.5.250)");
    EXPECT_EQ(clock.pendingCalls(), 0);

    heartBeat::getInstance()->selfIp.clear();
    // There is no address at this moment, so the text written in category 4 stays while a new
    // retry waits.
    browser.openCategory(3);
    EXPECT_EQ(label->text(), "本机名:desk(127.0.5.250)") << "the label keeps its text";
    browser.openCategory(0);
    EXPECT_EQ(label->text(), QString());
    heartBeat::getInstance()->selfIp = QStringLiteral("127.0.5.250");
    // Time for four retries, with an address to be found. The label of category 0 has to stay
    // empty nevertheless.
    clock.advance(2000);
    EXPECT_EQ(label->text(), QString()) << "a late answer does not reach another category's label";
}

TEST_F(FileBrowser, GoingIntoFoldersAndBackStopsAtTheRoot)
{
    QDir().mkpath(root(1) + "/a/b");
    IsolatedFolders::writeFile(root(1) + "/run.orv", "r");
    // Shown so that the views are laid out: blankPoint() and itemPoint() are worked out from the
    // geometry of viewport and items.
    browser.show();
    open(1, 2);
    QStringList disabled;
    EXPECT_EQ(menuAt(blankPoint(), nullptr, &disabled), (QStringList{"新建文件夹", "返回上级"}));
    EXPECT_EQ(disabled, QStringList{"返回上级"});

    QSignalSpy opened(&browser, &fileBroswerWidget::openFile);
    browser.listDoubleClicked(indexOf(root(1) + "/run.orv"));
    // value() gives an empty default when no signal came, so a missing signal fails the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(opened.value(0).value(0).toString(), root(1) + "/run.orv");
    browser.listDoubleClicked(indexOf(root(1) + "/a"));
    waitForRows(1);
    EXPECT_EQ(pathLabel(), "a");
    EXPECT_TRUE(backShown());
    browser.listDoubleClicked(indexOf(root(1) + "/a/b"));
    EXPECT_EQ(pathLabel(), "a/b");
    // Both views follow into the folder although one is hidden, so a later switch of mode stays in
    // the same place.
    EXPECT_EQ(list()->rootIndex(), indexOf(root(1) + "/a/b"));
    EXPECT_EQ(table()->rootIndex(), indexOf(root(1) + "/a/b"));
    disabled.clear();
    EXPECT_EQ(menuAt(blankPoint(), nullptr, &disabled), (QStringList{"新建文件夹", "返回上级"}));
    EXPECT_TRUE(disabled.isEmpty());

    // The label holds the path below the category's root: "a/b", then "a", then empty at the root,
    // where the back button goes too. A third step back changes nothing.
    browser.backButtonClick();
    EXPECT_EQ(pathLabel(), "a");
    browser.backButtonClick();
    EXPECT_EQ(pathLabel(), QString());
    EXPECT_EQ(browser.currentPath(), root(1));
    EXPECT_FALSE(backShown());
    browser.backButtonClick();
    EXPECT_EQ(browser.currentPath(), root(1)) << "never above the root";

    // Leaves category 1 while inside "a". Coming back through category 0 must forget that place.
    browser.listDoubleClicked(indexOf(root(1) + "/a"));
    browser.openCategory(0);
    browser.openCategory(1);
    EXPECT_EQ(browser.currentPath(), root(1)) << "a category opens at its root";
    EXPECT_EQ(pathLabel(), QString());

    // In a recycle folder a double click does nothing.
    QDir().mkpath(root(6) + "/old");
    open(6, 1);
    browser.listDoubleClicked(indexOf(root(6) + "/old"));
    EXPECT_EQ(browser.currentPath(), root(6));
}

TEST_F(FileBrowser, ANewFolderTakesTheFirstFreeNumberAndOpensItsEditor)
{
    QDir().mkpath(root(0) + "/新建文件夹");
    QDir().mkpath(root(0) + "/新建文件夹(1)");
    // Begins like the next name but is not equal to it, so number 2 still counts as free. The
    // plain name and (1) are taken by folders, which leaves (2) as the first free one.
    IsolatedFolders::writeFile(root(0) + "/新建文件夹(2)x", "not the name");
    browser.show();
    open(0, 3);
    browser.newBuiltFolder();
    EXPECT_TRUE(QFileInfo(root(0) + "/新建文件夹(2)").isDir());
    EXPECT_EQ(view()->currentIndex(), indexOf(root(0) + "/新建文件夹(2)"));
    EXPECT_NE(view()->findChild<QLineEdit *>(), nullptr) << "the name is being edited";

    // A file of the name is not counted: the folder cannot be made.
    IsolatedFolders::writeFile(root(2) + "/新建文件夹", "a file");
    open(2, 1);
    browser.newBuiltFolder();
    EXPECT_TRUE(QFileInfo(root(2) + "/新建文件夹").isFile());
    // The file is still the only entry: neither the plain name nor a numbered one was made beside
    // it.
    EXPECT_EQ(QDir(root(2)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(FileBrowser, SendingHandsOneSmallNonVideoFileToTheRealSendWindow)
{
    const QString folder = root(0);
    const auto sized = [&](const QString &name, qint64 bytes) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the size without writing the content, which keeps the files of 100 MB quick to
        // make.
        file.resize(bytes);
        return file.fileName();
    };
    // 100 * 1024 * 1024 bytes is exactly the limit and may be sent; the next file, one byte
    // larger, is refused.
    const QString exact = sized("exact.dat", 104857600);
    const QString large = sized("large.dat", 104857601);
    const QString video = sized("clip.mp4", 10);
    const QString upper = sized("clip.MP4", 10);
    QDir().mkpath(folder + "/sub");
    browser.show();
    // The five entries are two large files, two clips and "sub". The clips differ in the case of
    // their endings only, so the count needs a file system that tells case apart.
    open(0, 5);
    FileSendWidget *window = FileSendWidget::getInstance();
    const struct
    {
        QStringList selection;
        const char *warning; // null: handed to the send window
    } cases[] = {
        {{}, ""},
        {{exact, upper}, "只能发送一个文件"},
        {{folder + "/sub"}, "请选择文件发送"},
        {{large}, "文件过大,无法发送,最大支持100MB"},
        {{video}, "视频文件无法发送"},
        {{exact}, nullptr},
        {{upper}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selection.join(",").toStdString());
        // Hidden before each case, so that a visible window afterwards was opened by this case and
        // not by an earlier one.
        window->hide();
        select(c.selection);
        const bool warns = c.warning && *c.warning;
        const QStringList warnings = warningsOf([&] { browser.fileSend(); }, warns ? 1 : 0);
        EXPECT_EQ(warnings, warns ? QStringList{c.warning} : QStringList());
        EXPECT_EQ(window->isVisible(), !c.warning);
    }

    // The handed file goes to a PC that the send window lists.
    window->heartBeatStatus(1, QStringLiteral("127.0.5.21"), QStringLiteral("desk"));
    auto *clients = window->findChild<QTableWidget *>(QStringLiteral("clientTable"));
    // The next line goes through the cell of row 0, so the test stops here if the PC was not
    // listed.
    ASSERT_EQ(clients->rowCount(), 1);
    clients->cellWidget(0, 1)->findChild<QPushButton *>()->click();
    const auto waiting = window->manager()->waitingTransfers();
    ASSERT_EQ(waiting.size(), 1);
    // Two files were handed over in the loop, exact.dat and then clip.MP4. One transfer waits, for
    // the later of them.
    EXPECT_EQ(waiting.first().filePath, upper);
    EXPECT_EQ(waiting.first().ip, "127.0.5.21");
}

TEST_F(FileBrowser, MenusDependOnTheCategoryAndTheSelection)
{
    const QString file = root(3) + "/desk/run.orv";
    IsolatedFolders::writeFile(file, "r");
    IsolatedFolders::writeFile(root(3) + "/desk/more.orv", "m");
    IsolatedFolders::writeFile(root(3) + "/top.orv", "t");
    IsolatedFolders::writeFile(root(0) + "/shot.png", "p");
    IsolatedFolders::writeFile(root(5) + "/old.png", "o");
    browser.show();
    const QStringList itemMenu = {"删除", "保存本地", "移动", "重命名"};
    const QStringList withRecord = itemMenu + QStringList{"接收记录"};

    // Two rows: the file top.orv and the folder "desk", which is there because of the two files
    // written into it.
    open(3, 2);
    select({root(3) + "/top.orv"});
    EXPECT_EQ(menuAt(itemPoint(root(3) + "/top.orv")), withRecord);
    select({root(3) + "/desk"});
    EXPECT_EQ(menuAt(itemPoint(root(3) + "/desk")), itemMenu) << "not for a folder";
    // Going into a subfolder stays in category 3, so what takes the record entry away here is the
    // second selected file.
    browser.listDoubleClicked(indexOf(root(3) + "/desk"));
    waitForRows(2);
    select({file, root(3) + "/desk/more.orv"});
    EXPECT_EQ(menuAt(itemPoint(file)), itemMenu) << "not for two files";

    open(0, 1);
    select({root(0) + "/shot.png"});
    EXPECT_EQ(menuAt(itemPoint(root(0) + "/shot.png")), itemMenu);

    open(5, 1);
    QString name;
    EXPECT_EQ(menuAt(itemPoint(root(5) + "/old.png"), &name), (QStringList{"还原", "彻底删除"}));
    EXPECT_EQ(name, "recycleMenu");
    EXPECT_EQ(menuAt(blankPoint()), QStringList{"none"});
}

TEST_F(FileBrowser, TheRecordsOpenForAllFilesOrForTheSelectedOne)
{
    // The two dots tell the two record windows apart. The record of one file drops the last ending
    // and reads "run.v2"; the list of all files cuts at the first dot and adds the size,
    // "run(1Byte)" for the one byte written.
    const QString file = root(3) + "/run.v2.orv";
    IsolatedFolders::writeFile(file, "r");
    addRecord(file, "desk(10.0.0.2)", "2024-05-06 10:15");
    open(3, 1);
    select({file});
    QStringList shown;
    DialogDriver driver;
    const auto readAndClose = [&](QWidget *record) {
        auto *rows = record->findChild<QTableWidget *>(QStringLiteral("recordTable"));
        // One file: four rows of which the second names it; all files: a row each.
        shown << (rows->rowCount() == 4 ? rows->item(1, 1) : rows->item(0, 1))->text();
        DialogDriver::pressButton(record, QStringLiteral("确定"));
    };
    // Two identical steps, one for each call below. The window for the selected file comes first,
    // and `shown` keeps that order.
    driver.then(QStringLiteral("AuthenticationBox"), readAndClose).then(QStringLiteral("AuthenticationBox"), readAndClose);
    browser.receiveRecord();
    browser.receiveRecordAll();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(shown, (QStringList{"run.v2", "run(1Byte)"}));
}

TEST_F(FileBrowser, DeletingAsksOnceForTheWholeSelection)
{
    for (const char *name : {"/a.png", "/b.png"}) {
        IsolatedFolders::writeFile(root(0) + name, "p");
        IsolatedFolders::writeFile(root(5) + name, "p");
    }
    const struct
    {
        int category;
        void (fileBroswerWidget::*slot)();
    } cases[] = {{0, &fileBroswerWidget::deleteFile}, {5, &fileBroswerWidget::completelyDeleteFile}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category);
        open(c.category, 2);
        const QStringList both = {QDir(root(c.category)).filePath("a.png"), QDir(root(c.category)).filePath("b.png")};
        // Cancelling comes first, because it has to leave both files in place for the round that
        // confirms.
        for (const char *answer : {"取消", "确定"}) {
            select(both);
            QString question;
            DialogDriver driver;
            driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *box) {
                // The texts of all labels are joined, so it does not matter which of them carries
                // the number of files.
                for (const QLabel *label : box->findChildren<QLabel *>())
                    question += label->text();
                DialogDriver::pressButton(box, QString::fromUtf8(answer));
            });
            (browser.*c.slot)();
            EXPECT_TRUE(driver.finished()) << driver.report();
            EXPECT_TRUE(question.contains("2")) << question.toStdString();
            const bool kept = QString::fromUtf8(answer) == "取消";
            // Both files are checked after the single question: one answer decides for the whole
            // selection.
            EXPECT_EQ(QFile::exists(both.at(0)), kept);
            EXPECT_EQ(QFile::exists(both.at(1)), kept);
        }
    }
}

TEST_F(FileBrowser, ImportStopsAtTheFirstFileThatExistsAndSaysWhich)
{
    const QString from = sharedFolders().root() + "/usb";
    for (const char *name : {"/a.orv", "/b.orv", "/c.orv"})
        IsolatedFolders::writeFile(from + name, "new");
    // The middle one of the three names is taken, which shows both halves of the rule: a.orv
    // before it is copied, c.orv after it is not reached, and the old b.orv keeps its content.
    IsolatedFolders::writeFile(root(1) + "/b.orv", "old");
    open(1, 1);
    QStringList warnings;
    DialogDriver driver;
    driver
        .then(QStringLiteral("QFileDialog"),
              [&](QWidget *dialog) {
                  auto *files = static_cast<QFileDialog *>(dialog);
                  files->setDirectory(from);
                  // The dialog lists the folder on a thread of its own and
                  // selects the rows the typed names match when the text
                  // changes: type them once every row is there.
                  const auto *listing = files->findChild<QFileSystemModel *>();
                  auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                  ASSERT_TRUE(listing != nullptr && name != nullptr);
                  EXPECT_TRUE(QTest::qWaitFor([&] { return listing->rowCount(listing->index(from)) == 3; }, 5000));
                  name->setText(QStringLiteral("\"a.orv\" \"b.orv\" \"c.orv\""));
                  // accept() is protected in QFileDialog but public in QDialog. The call through
                  // the base still reaches the file dialog's own version, as the method is
                  // virtual.
                  static_cast<QDialog *>(files)->accept();
              })
        .then(QStringLiteral("fileBroswerWarning"), [&](QWidget *box) {
            warnings << static_cast<QMessageBox *>(box)->text();
            static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        });
    browser.importButtonClick();
    EXPECT_TRUE(driver.finished()) << driver.report();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.at(0).contains("b.orv")) << warnings.at(0).toStdString();
    EXPECT_EQ(IsolatedFolders::readFile(root(1) + "/a.orv"), "new");
    EXPECT_EQ(IsolatedFolders::readFile(root(1) + "/b.orv"), "old");
    EXPECT_FALSE(QFile::exists(root(1) + "/c.orv"));
}

TEST_F(FileBrowser, SaveCopiesEachSelectedRowOnceAndMoveShowsTheChosenFolder)
{
    IsolatedFolders::writeFile(root(1) + "/a.sorv", "a");
    const QString usb = sharedFolders().root() + "/usb-save";
    IsolatedFolders::writeFile(usb + "/a.sorv", "there");
    browser.show();
    open(1, 1);
    child<QPushButton>("tableModeButton")->click();
    EXPECT_EQ(view(), table());
    EXPECT_EQ(browser.model()->iconSize, QSize(30, 30));
    select({root(1) + "/a.sorv"});
    // One file selected in the table gives four indexes, one for each column. A copy per index
    // would make four files, so saving has to count rows.
    ASSERT_EQ(table()->selectionModel()->selectedIndexes().size(), 4) << "a whole row";
    const auto chooseFolder = [](const QString &folder, bool accept) {
        return [folder, accept](QWidget *dialog) {
            auto *chooser = static_cast<QFileDialog *>(dialog);
            chooser->setDirectory(folder);
            accept ? static_cast<QDialog *>(chooser)->accept() : chooser->reject();
        };
    };
    // The two steps serve the two calls of saveAsFile() in turn: the first chooser is cancelled,
    // the second accepted.
    DialogDriver save;
    save.then(QStringLiteral("QFileDialog"), chooseFolder(usb, false))
        .then(QStringLiteral("QFileDialog"), chooseFolder(usb, true));
    browser.saveAsFile();
    EXPECT_EQ(QDir(usb).entryList(QDir::Files).size(), 1) << "cancelled: nothing copied";
    browser.saveAsFile();
    EXPECT_TRUE(save.finished()) << save.report();
    // The name a.sorv is taken in the target, so the copy becomes a(1).sorv. The cancelled round
    // added nothing, or there would be a third file.
    EXPECT_EQ(QDir(usb).entryList(QDir::Files), (QStringList{"a(1).sorv", "a.sorv"}));
    EXPECT_EQ(IsolatedFolders::readFile(usb + "/a.sorv"), "there");

    // Move: the chooser opens at the parent of the category's root.
    QDir().mkpath(root(1) + "/shelf");
    // The new folder has to be listed beside a.sorv before the selection is made; the model may
    // notice it with a delay.
    waitForRows(2);
    select({root(1) + "/a.sorv"});
    QString chooserRoot;
    DialogDriver move;
    move.then(QStringLiteral("fileSelectDialog"), [&](QWidget *dialog) {
        auto *tree = dialog->findChild<QTreeView *>();
        auto *model = static_cast<QFileSystemModel *>(tree->model());
        chooserRoot = model->filePath(tree->rootIndex());
        tree->setCurrentIndex(model->index(root(1) + "/shelf"));
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    browser.moveAsFile();
    EXPECT_TRUE(move.finished()) << move.report();
    EXPECT_EQ(chooserRoot, QFileInfo(storedDataFolder()).path());
    EXPECT_EQ(IsolatedFolders::readFile(root(1) + "/shelf/a.sorv"), "a");
    // After the move the browser stands in the folder chosen as the target, one level below the
    // root, so the label names it and the back button is offered.
    EXPECT_EQ(browser.currentPath(), root(1) + "/shelf");
    EXPECT_EQ(pathLabel(), "shelf");
    EXPECT_TRUE(backShown());
    EXPECT_EQ(table()->rootIndex(), indexOf(root(1) + "/shelf"));
}

TEST_F(FileBrowser, AShortcutOpensItsTargetOrGoesWhenTheTargetIsGone)
{
    const QString sent = root(0) + "/shot.png";
    const QString gone = root(0) + "/gone.png";
    IsolatedFolders::writeFile(sent, "p");
    IsolatedFolders::writeFile(gone, "g");
    ASSERT_TRUE(QFile::link(sent, root(4) + "/shot.png.lnk"));
    ASSERT_TRUE(QFile::link(gone, root(4) + "/gone.png.lnk"));
    open(4, 2);
    // Both indexes are taken while both targets exist, so that the dead shortcut is opened from a
    // row already listed.
    const QModelIndex live = indexOf(root(4) + "/shot.png.lnk");
    const QModelIndex dead = indexOf(root(4) + "/gone.png.lnk");
    QFile::remove(gone);
    QSignalSpy opened(&browser, &fileBroswerWidget::openFile);
    EXPECT_TRUE(warningsOf([&] { browser.listDoubleClicked(live); }, 0).isEmpty());
    EXPECT_EQ(opened.value(0).value(0).toString(), sent);
    EXPECT_EQ(warningsOf([&] { browser.listDoubleClicked(dead); }, 1), QStringList{"文件不存在"});
    // Still the one signal from the live shortcut: the dead one gives the warning and no request
    // to open.
    EXPECT_EQ(opened.size(), 1);
    // isSymLink() looks at the link itself. exists() follows it and would say false for a link
    // without a target even if the link were still there.
    EXPECT_FALSE(QFileInfo(root(4) + "/gone.png.lnk").isSymLink());
    EXPECT_TRUE(QFile::exists(sent));
}

TEST_F(FileBrowser, TheDateColumnAlternatesFromItsKeptOrderAndTheModesSwitchViews)
{
    browser.show();
    open(1);
    EXPECT_EQ(view(), list());
    auto *listButton = child<QPushButton>("listModeButton");
    auto *tableButton = child<QPushButton>("tableModeButton");
    EXPECT_TRUE(listButton->styleSheet().contains("#6584EC"));
    tableButton->click();
    EXPECT_TRUE(waitUntil([&] { return view() == table(); }, 5000));
    EXPECT_TRUE(tableButton->styleSheet().contains("#6584EC"));
    EXPECT_FALSE(listButton->styleSheet().contains("#6584EC"));
    QHeaderView *header = table()->horizontalHeader();
    // Section 3 is the date column, and ascending is its order before the first click, so the
    // three clicks below give descending, ascending, descending.
    EXPECT_EQ(header->sortIndicatorSection(), 3);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder, Qt::DescendingOrder}) {
        // Mouse events of a header arrive at its viewport. The point lies 10 px into the section
        // and halfway down, away from the edge that resizes the column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(3) + 10, header->height() / 2));
        DialogDriver::deliverPosted();
        EXPECT_EQ(header->sortIndicatorOrder(), order);
        // The property has to keep step with the arrow: 0 for ascending, 1 for descending.
        EXPECT_EQ(table()->property("sort").toInt(), order == Qt::AscendingOrder ? 0 : 1);
    }
    listButton->click();
    EXPECT_EQ(view(), list());
    EXPECT_EQ(browser.model()->iconSize, QSize(80, 80));
}

// Documents of one day, whose names differ only at their end, stay apart in
// the icon view (every one read "orvExp2027-01-03 …" before), each with its
// whole name in its tool tip.
TEST_F(FileBrowser, TheIconViewKeepsTheEndsThatTellNamesOfOneDayApart)
{
    const QStringList names = {QStringLiteral("orvExp2027-01-03 10-15-30.sorv"),
                               QStringLiteral("orvExp2027-01-03 10-42-07.sorv")};
    for (const QString &name : names) {
        QFile file(root(1) + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    browser.show();
    open(1, int(names.size()));
    ASSERT_EQ(view(), list());
    QStringList shown;
    for (const QString &name : names) {
        const QModelIndex item = indexOf(root(1) + QLatin1Char('/') + name);
        EXPECT_EQ(item.data(Qt::ToolTipRole).toString(), name);
        const QString text =
            QFontMetrics(list()->font()).elidedText(name, list()->textElideMode(), list()->visualRect(item).width());
        ASSERT_NE(text, name) << "the case needs a name longer than its place";
        EXPECT_TRUE(text.endsWith(name.right(4))) << text.toStdString();
        shown << text;
    }
    // Both names end in the same four letters, so the check above does not tell them apart; this
    // one compares the whole shortened texts.
    EXPECT_NE(shown.at(0), shown.at(1));
}

// The title bar's back and import buttons are targets of the bar's height
// (the import button was 11 px high, as high as its icon).
TEST_F(FileBrowser, TheTitleBarsButtonsAreTargetsOfTheBarsHeight)
{
    browser.show();
    for (int category : {0, 1, 2, 3, 4, 5, 6, 7}) {
        // The number of rows does not matter here, so the count the model already gives is the one
        // waited for.
        open(category, browser.model()->rowCount(browser.model()->index(root(category))));
        for (const char *name : {"backButton", "importButton"}) {
            auto *button = child<QPushButton>(name);
            // A category that does not offer the button has nothing to measure.
            if (!button->isVisibleTo(&browser))
                continue;
            SCOPED_TRACE(std::string(name) + " in category " + std::to_string(category));
            EXPECT_GE(button->height(), 44);
            EXPECT_GE(button->width(), 44);
        }
    }
}

// A class's folder after a school year: every document listed, in the order
// by date (ties by name), both ways, and by name once the name column is
// chosen; every row as high as the first.
TEST_F(FileBrowser, AFolderOfManyDocumentsListsEveryNameInTheOrderByDate)
{
    constexpr int count = 300;
    const QDateTime start = QDateTime::currentDateTime().addDays(-200);
    QList<std::pair<QDateTime, QString>> documents;
    for (int n = 0; n < count; ++n) {
        const QString name = QStringLiteral("orvExp%1.sorv").arg(n);
        // Two documents of each minute among the first ones, the rest scattered.
        const QDateTime time = start.addSecs(60 * (n < 20 ? n / 2 : (n * 7919) % count + 20));
        QFile file(root(1) + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
        // The buffered bytes must be written before the time is set, or the write on closing would
        // put the current time in its place.
        file.flush();
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
        documents.append({time, name});
    }
    // The file model's order of names.
    QCollator names;
    // Numbers compare by value, so orvExp2 comes before orvExp10.
    names.setNumericMode(true);
    names.setCaseSensitivity(Qt::CaseInsensitive);
    // No two names are equal, so date and then name give one definite order, and the expected list
    // does not depend on how the sort treats ties.
    std::sort(documents.begin(), documents.end(), [&](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : names.compare(a.second, b.second) < 0;
    });
    QStringList byDate;
    for (const auto &document : documents)
        byDate << document.second;
    QStringList byName = byDate;
    std::sort(byName.begin(), byName.end(), [&](const QString &a, const QString &b) { return names.compare(a, b) < 0; });

    browser.show();
    child<QPushButton>("tableModeButton")->click();
    open(1, count);
    // Reads column 0 under the root the table has at the time of the call, so it can be asked
    // again while the rows are still being sorted.
    const auto shownNames = [&] {
        QStringList names;
        const QModelIndex rootIndex = table()->rootIndex();
        for (int row = 0; row < table()->model()->rowCount(rootIndex); ++row)
            names << table()->model()->index(row, 0, rootIndex).data().toString();
        return names;
    };
    // All 300 rows can be there before they are in their final order, so the order is waited for
    // separately.
    EXPECT_TRUE(waitFor([&] { return shownNames() == byDate; })) << shownNames().join(QLatin1Char(' ')).toStdString();
    QStringList listed;
    for (int row = 0; row < list()->model()->rowCount(list()->rootIndex()); ++row)
        listed << list()->model()->index(row, 0, list()->rootIndex()).data().toString();
    EXPECT_EQ(listed, byDate) << "the list shows the table's order";

    QHeaderView *header = table()->horizontalHeader();
    const auto clickHeader = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 10, header->height() / 2));
        DialogDriver::deliverPosted();
    };
    clickHeader(3);
    // The exact reverse, ties included: orvExp1 and then orvExp0 stand at the end.
    QStringList reversed = byDate;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_TRUE(waitFor([&] { return shownNames() == reversed; })) << shownNames().join(QLatin1Char(' ')).toStdString();
    clickHeader(0);
    // Either direction is accepted on changing to another column, by name here and by date below.
    // What counts is that the order is complete and follows the chosen column.
    EXPECT_TRUE(waitFor([&] { return shownNames() == byName || shownNames() == QStringList(byName.rbegin(), byName.rend()); }))
        << shownNames().join(QLatin1Char(' ')).toStdString();
    clickHeader(3);
    EXPECT_TRUE(waitFor([&] { return shownNames() == byDate || shownNames() == reversed; })) << shownNames().join(QLatin1Char(' ')).toStdString();

    const int firstHeight = table()->rowHeight(0);
    EXPECT_GE(firstHeight, table()->fontMetrics().height());
    EXPECT_GE(firstHeight, 30) << "the decoration's height";
    // Stops at the first row that differs, so a wrong height does not report itself up to 299
    // times.
    for (int row = 1; row < count; ++row)
        ASSERT_EQ(table()->rowHeight(row), firstHeight) << row;
}

} // namespace

TEST_F(FileBrowser, TheToolBarAndTheFileNamesAreReadableOnTheirBackgrounds)
{
    browser.show();
    DialogDriver::deliverPosted();
    auto *bar = child<QToolBar>("toolBar");
    int buttons = 0;
    for (QAction *action : bar->actions()) {
        // Separators and other widgets in the bar are no tool buttons; the cast gives null for
        // them and they are skipped.
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        if (!button || !action->isVisible())
            continue;
        ++buttons;
        // The button drawn on the strip it stands on.
        EXPECT_GE(contrastRatio(button->palette().color(QPalette::ButtonText), mostShownColour(bar)), 4.5)
            << action->text().toStdString();
        // The line before compares the colours the palette names, this one the button as it is
        // drawn, where a style sheet may have the last word.
        EXPECT_GE(drawnContrast(button), 4.5) << action->text().toStdString();
    }
    // Without a lower limit the loop could find no button at all and the test would still pass.
    EXPECT_GE(buttons, 5);
    const QColor page = browser.palette().color(QPalette::Window);
    for (QAbstractItemView *names : std::initializer_list<QAbstractItemView *>{list(), table()})
        EXPECT_GE(contrastRatio(names->palette().color(QPalette::Text), page), 4.5) << names->objectName().toStdString();
}
