// The settings window and its pages offscreen, on the test folders' own
// StateStorage.ini, config.ini and edtionInfo.json.
#include "settings/documentwidget.h"
#include "settings/editiondetailwidget.h"
#include "settings/editionlistwidget.h"
#include "settings/fontsetwidget.h"
#include "settings/localsetwidget.h"
#include "settings/sensorinfolistwidget.h"
#include "settings/sensorinfowidget.h"
#include "settings/sensorupdatewidget.h"
#include "settings/setwidget.h"
#include "settings/tests/support/sharingfixture.h"
#include "settings/tests/support/urlcapture.h"

#include "devices/connectinfowidget.h"
#include "dialogs/deferredstack.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qrcodereading.h"
#include "testing/qtprinters.h"
#include "testing/updatestandin.h"

#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/update/softwareupdate.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The settings caches are read once a process: values go in through them.
void setFontState(const QString &family, const QString &index)
{
    // The index is kept as text, so a case can also store what is no step at all, such as "x" or
    // "7".
    setStateStorageconfigValue(QStringLiteral("font"), QStringLiteral("Family"), family);
    setStateStorageconfigValue(QStringLiteral("font"), QStringLiteral("ZoomFactorIndex"), index);
}

// Presses the middle of the widget in its own coordinates, so the widget needs its final size
// before the call.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Scrolls first, because visualItemRect answers in viewport coordinates and a row out of view
// would lie outside the part that can be pressed. The press goes to the viewport, which is the
// widget that takes an item view's mouse events.
void clickRow(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

// Answers the information box `name` with OK and keeps its text.
// The next notice in the program's own message box: its title and text, as
// "title|text", then its OK pressed.
DialogDriver &answer(DialogDriver &driver, QStringList &texts)
{
    // One call queues one expected box, so two calls answer two notices in turn. `texts` is
    // captured by reference and has to outlive the driver, which is why the tests declare it
    // first.
    return driver.then(QStringLiteral("MyMessageBox"), [&texts](QWidget *box) {
        QStringList shown;
        // Labels without text are left out, so they add no empty part between the bars.
        for (const QLabel *label : box->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                shown << label->text();
        texts << shown.join(QLatin1Char('|'));
        // Looked up in the message box's own translation context; without a translation the source
        // text itself comes back.
        DialogDriver::pressButton(box, QCoreApplication::translate("MyMessageBox", "确定"));
    });
}

// The text is read from the label inside the row's item widget, not from the list item. The row
// must exist and have such a widget with a "rowText" label.
QString rowText(QListWidget *list, int row)
{
    return list->itemWidget(list->item(row))->findChild<QLabel *>(QStringLiteral("rowText"))->text();
}

// Top to bottom, so a single comparison with the expected list covers order, count and duplicates.
QStringList rowTexts(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << rowText(list, row);
    return texts;
}

// Folders and discovery options are set once for the suite, while the environment member is made
// anew for each test, since gtest creates a fixture object per test.
class SettingsPages : public ::testing::Test
{
protected:
    // Runs before the first fixture object, so the isolated folders and the loopback discovery are
    // in place before a test makes a window.
    static void SetUpTestSuite()
    {
        sharedFolders();
        useLoopbackDiscovery();
    }
    KitEnvironment environment;
};

// Menu rows and stacked pages share one numbering: row 4 of the menu has to lead to page 4 of the
// stack. The test checks that pairing, then the sizes derived from the window, then the choice by
// mouse.
TEST_F(SettingsPages, RowsShowTheirPagesAndTheMenuFollowsTheWindowSize)
{
    setWidget window;
    QListWidget *menu = window.menu();
    ASSERT_EQ(menu->objectName(), "menu1");
    ASSERT_EQ(window.pages()->objectName(), "setArea");
    const QStringList texts = {"字体设置", "软件信息", "软件更新", "已连接设备信息", "帮助文档", "本机设置"};
    ASSERT_EQ(menu->count(), texts.size());
    ASSERT_EQ(window.pages()->count(), texts.size());
    for (int row = 0; row < menu->count(); ++row)
        EXPECT_EQ(menu->item(row)->text(), texts.at(row));
    DeferredStack *pages = window.pages();
    // Built with the window: the first page and the connected devices, whose
    // list must hear every logger from the start; the others when chosen.
    for (int row = 0; row < pages->count(); ++row)
        EXPECT_EQ(pages->isBuilt(row), row == 0 || row == 3) << row;
    // page() builds a page that is not there yet, so these calls come after the isBuilt loop;
    // ahead of it they would make the rows count as built.
    EXPECT_TRUE(qobject_cast<FontSetWidget *>(pages->page(0)));
    EXPECT_TRUE(qobject_cast<sensorInfoWidget *>(pages->page(1)));
    EXPECT_TRUE(qobject_cast<sensorUpdateWidget *>(pages->page(2)));
    EXPECT_TRUE(qobject_cast<connectInfoWidget *>(pages->page(3)));
    EXPECT_TRUE(qobject_cast<documentWidget *>(pages->page(4)));
    EXPECT_TRUE(qobject_cast<LocalSetWidget *>(pages->page(5)));
    EXPECT_EQ(pages->widget(4), pages->page(4)) << "a built page takes its placeholder's place";
    EXPECT_EQ(menu->currentRow(), 0);
    EXPECT_EQ(pages->currentIndex(), 0);
    // Half the text height in whole pixels: a first row text 21 pixels high gives icons of 10 by
    // 10.
    const int iconSide = menu->fontMetrics().boundingRect(texts.at(0)).height() / 2;
    EXPECT_EQ(menu->iconSize(), QSize(iconSide, iconSide));

    // Grows from 1600 to 1900 and then shrinks to 1700, so the menu has to follow in both
    // directions: 1600 / 6 gives a width of 266, 1900 / 6 gives 316 and 1700 / 6 gives 283.
    for (const QSize size : {QSize(1600, 900), QSize(1900, 1020), QSize(1700, 960)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Size changes may still wait as posted events; they are delivered before the sizes are
        // read.
        DialogDriver::deliverPosted();
        // The expected widths are computed from `size`, so the loop stops here if the window did
        // not take that size.
        ASSERT_EQ(window.size(), size);
        EXPECT_EQ(window.menuContainer()->width(), size.width() / 6);
        const int rowHeight = window.menuContainer()->height() / 10;
        // A container without height would make every expected row height 0, and the comparison
        // below would then prove nothing.
        EXPECT_GT(rowHeight, 0);
        for (int row = 0; row < menu->count(); ++row)
            EXPECT_EQ(menu->item(row)->sizeHint(), QSize(0, rowHeight)) << row;
    }

    // Every row by mouse, then the current one again.
    for (int row : {4, 1, 5, 2, 3, 0, 0}) {
        // The list ends with row 0 twice: the second press changes no current row, and the page
        // must stay.
        clickRow(menu, row);
        EXPECT_EQ(menu->currentRow(), row);
        EXPECT_EQ(pages->currentIndex(), row);
    }
    // The page last chosen is still shown after the window was away.
    clickRow(menu, 4);
    window.hide();
    window.show();
    EXPECT_EQ(pages->currentIndex(), 4);
}

// Each case stores a family and a step, opens a page on them, plays its presses, and then compares
// the marks, the preview, the notice and the ini file. What was not pressed keeps its stored
// value: with "Arial" stored and only step 2 pressed, the file ends with "Arial" and "2".
TEST_F(SettingsPages, TheFontPageStoresExactlyThePressedChoices)
{
    // The fifth step has no factor.
    const char *factors[] = {"0.8", "1", "1.25", "1.5", ""};
    // Keys count from 1 and steps from 0, so step 3 takes its factor from ZoomFactor4, which is
    // 1.5.
    for (int i = 0; i < 5; ++i)
        setConfigValue(QStringLiteral("font"), QStringLiteral("ZoomFactor%1").arg(i + 1), QString::fromLatin1(factors[i]));
    // One list of numbers holds three kinds of press: 0 to 2 are family buttons, 10 to 14 are
    // steps, and 99 is the Apply button.
    enum : int { YaHei = 0, Times = 1, Other = 2, Apply = 99 };
    // step(3) is 13, which the press loop turns back into button 3 by taking 10 away.
    const auto step = [](int i) { return 10 + i; };
    const struct Case
    {
        const char *name;
        QString family;
        QString index;
        int shownFamily; // -1: none selected
        // A stored index that is no step shows step 2, as the cases with "x" and "7" expect.
        int shownStep;
        std::vector<int> presses;
        // The expected sizes fit a base of 18 points: step 2 gives 18 × 1.25 = 22.5, cut to 22,
        // and step 3 gives 18 × 1.5 = 27.
        int previewPoints; // -1: the running size
        // Empty means the preview keeps the family it had when the page opened.
        QString previewFamily;
        // Whether Apply is followed by the success notice. It is false only for the case that
        // presses nothing else, where there is nothing to store.
        bool message;
        QString storedFamily;
        QString storedIndex;
    } cases[] = {
        {"nothing pressed", "Times New Roman", "3", Times, 3, {Apply}, -1, {}, false, "Times New Roman", "3"},
        {"only a family", "Microsoft YaHei", "1", YaHei, 1, {Times, Apply}, -1, "Times New Roman", true,
         "Times New Roman", "1"},
        {"the third family", "", "0", YaHei, 0, {Other, Apply}, -1, {}, true, "", "0"},
        {"a family not offered", "Arial", "x", -1, 2, {step(2), Apply}, 22, {}, true, "Arial", "2"},
        {"only the last step", "Times New Roman", "7", Times, 2, {step(0), step(3), Apply}, 27, {}, true,
         "Times New Roman", "3"},
        {"a step without a factor", "", "1", YaHei, 1, {step(4), Apply}, -1, {}, true, "", "4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the page is made, because the page takes its first marks from the
        // stored values.
        setFontState(c.family, c.index);
        FontSetWidget page;
        page.resize(1200, 900);
        page.show();
        // A shownFamily of -1 equals no button number, so for "Arial" all three buttons must be
        // unmarked.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(FontSetWidget::isFamilySelected(page.familyButtons().at(i)), i == c.shownFamily) << i;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(FontSetWidget::isStepSelected(page.stepButtons().at(i)), i == c.shownStep) << i;
        // Taken before the first press as the baseline; opening a page with step 3 stored must not
        // enlarge the bubbles by itself.
        const QFont running = page.questionBubble()->font();
        EXPECT_EQ(running.pointSize(), int(uiPointSize(18)));

        QStringList messages;
        DialogDriver driver;
        if (c.message)
            answer(driver, messages);
        // Starts from the step shown at opening, since a case that presses no step has to keep
        // that mark.
        int lastStep = c.shownStep;
        for (int press : c.presses) {
            if (press == Apply)
                click(page.applyButton());
            else if (press >= 10)
                click(page.stepButtons().at(press - 10));
            else
                click(page.familyButtons().at(press));
            // Step 4 has an empty factor here, so pressing it moves no mark: in the last case step
            // 1 stays marked although "4" is stored.
            if (press >= 10 && press < Apply && press - 10 != 4)
                lastStep = press - 10;
        }
        EXPECT_TRUE(driver.finished()) << driver.report();
        // Title and text are compared whole, and a case without a message must leave the list
        // empty.
        EXPECT_EQ(messages, c.message ? QStringList{"字体设置|字体设置成功，请重启软件!"} : QStringList());
        EXPECT_EQ(page.questionBubble()->font().pointSize(), c.previewPoints < 0 ? running.pointSize() : c.previewPoints);
        EXPECT_EQ(page.answerBubble()->font().pointSize(), page.questionBubble()->font().pointSize());
        EXPECT_EQ(page.questionBubble()->font().family(), c.previewFamily.isEmpty() ? running.family() : c.previewFamily);
        // A step says it is the chosen one, as its icon shows.
        const QStringList steps{"超小号", "小号", "中号", "大号", "超大号"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(FontSetWidget::isStepSelected(page.stepButtons().at(i)), i == lastStep) << i;
            EXPECT_EQ(page.stepButtons().at(i)->accessibleName(), i == lastStep ? steps.at(i) + "，已选中" : steps.at(i))
                << i;
        }

        // Opened on the ini path instead of asking the settings accessors, so the comparison is
        // with what was filed and not with the cache.
        const QSettings stored(stateStoragePath(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("font/Family").toString(), c.storedFamily);
        EXPECT_EQ(stored.value("font/ZoomFactorIndex").toString(), c.storedIndex);
    }
    // An empty family reads as the first one at the next start.
    setFontState(QString(), QStringLiteral("2"));
    FontSetWidget next;
    EXPECT_TRUE(FontSetWidget::isFamilySelected(next.familyButtons().at(0)));
}

// Writes into the current directory. A folder of the same name has to be removed first, as a file
// cannot be written over it.
void writeReleases(const QByteArray &json)
{
    IsolatedFolders::writeFile(QDir::currentPath() + QStringLiteral("/edtionInfo.json"), json);
}

// Writes the keys from highest to lowest, so the order in the file is the reverse of the one
// expected in the list. numberedReleases(2) gives key "1" and then key "0". The count must be at
// least 1, because the closing brace is added together with key 0.
QByteArray numberedReleases(int count)
{
    QByteArray json = "{";
    for (int key = count - 1; key >= 0; --key) {
        // arg() replaces every %1 at once, so the single number fills the key, the name and both
        // detail lines.
        json += QStringLiteral("\"%1\":{\"name\":\"v%1\",\"detail\":[\"fix %1\",\"change %1\"]}").arg(key).toUtf8();
        json += key > 0 ? "," : "}";
    }
    return json;
}

// A release-notes file there that gives no releases (0 bytes, no JSON, no
// object, a folder) is said once the list is first shown; a missing one is
// not (the notes are delivered beside the program, not always).
TEST_F(SettingsPages, TheReleaseListIsReadInNumericOrderEachTimeWithoutDuplicates)
{
    const QString path = QDir::currentPath() + QStringLiteral("/edtionInfo.json");
    const struct
    {
        const char *name;
        // A null array ({}) means that no file is written, while QByteArray("") is empty but not
        // null and gives a file of 0 bytes.
        QByteArray json;
        QStringList rows;
        // Whether the notice about unreadable notes is expected.
        bool said = false;
        // Puts a folder at the path of the file; `json` is not used then.
        bool folder = false;
    } files[] = {
        {"three releases", numberedReleases(3), {"v0", "v1", "v2"}},
        {"eleven releases", numberedReleases(11), {"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10"}},
        {"a release that is no object", R"({"1":"text","0":{"name":"v0"}})", {"v0", ""}},
        {"invalid JSON", R"({"0":)", {}, true},
        {"0 bytes", QByteArray(""), {}, true},
        {"an array", R"([{"name":"v0"}])", {}, true},
        {"a folder", {}, {}, true, true},
        {"no file", {}, {}},
    };
    const QString said = QStringLiteral("无法读取版本说明 %1（文件为空或已损坏），版本信息不显示任何版本。请重新安装本软件。")
                             .arg(QDir::toNativeSeparators(path));
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        // The case before may have left a file or a folder. QFile::remove takes away the first and
        // removeRecursively the second, so each case starts with nothing at the path.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (file.folder)
            QDir().mkpath(path);
        else if (!file.json.isNull())
            writeReleases(file.json);
        // A new page for each file, so that the one notice allowed is counted from zero.
        sensorInfoWidget page;
        page.resize(1000, 800);
        page.show();
        QListWidget *first = page.firstList()->list();
        clickRow(first, 0); // "功能介绍" leads nowhere
        EXPECT_EQ(page.pages()->currentIndex(), 0);
        EXPECT_FALSE(page.backButton()->isVisible());
        // The second visit shows that the list is refilled and not added to: three releases must
        // still give three rows, not six. It also gives a repeated notice the chance to appear.
        for (int visit = 0; visit < 2; ++visit) {
            clickRow(first, 1);
            EXPECT_EQ(page.pages()->currentIndex(), 1);
            EXPECT_EQ(rowTexts(page.releaseList()->list()), file.rows);
            click(page.backButton());
        }
        int notices = 0;
        // No driver answers here. The notice stays open while the clicks go on, so it is found
        // among the top-level windows afterwards.
        for (QWidget *box : QApplication::topLevelWidgets()) {
            if (box->objectName() != QLatin1String("MyMessageBox") || !box->isVisible())
                continue;
            ++notices;
            // The bar after the sentence marks the end of its label, so a label with further text
            // behind it would not match.
            EXPECT_TRUE(DialogDriver::labelTexts(box).contains(said + '|')) << DialogDriver::labelTexts(box).toStdString();
            // Closed so that the next case does not count this box again.
            box->close();
        }
        EXPECT_EQ(notices, file.said ? 1 : 0) << "said once, or not at all";
    }
    QDir(path).removeRecursively();

    writeReleases(numberedReleases(11));
    sensorInfoWidget page;
    page.resize(1000, 800);
    page.show();
    clickRow(page.firstList()->list(), 1);
    EXPECT_EQ(page.title()->text(), "版本信息");
    // With eleven releases, row 10 is "v10" only in numeric order; sorted as text, "10" would come
    // right after "1" and row 10 would be "v9".
    clickRow(page.releaseList()->list(), 10);
    ASSERT_EQ(page.pages()->currentIndex(), 2);
    EXPECT_EQ(page.releaseDetail()->heading()->text(), "v10");
    QListWidget *changes = page.releaseDetail()->list();
    ASSERT_EQ(changes->count(), 2);
    EXPECT_EQ(changes->item(0)->text(), "fix 10");
    EXPECT_EQ(changes->item(1)->text(), "change 10");
    EXPECT_EQ(page.title()->text(), "版本信息");
    EXPECT_TRUE(page.backButton()->isVisible());

    // Back goes up one level per press, from the detail (2) to the releases (1) to the first list
    // (0), and the button disappears only at the top.
    click(page.backButton());
    EXPECT_EQ(page.pages()->currentIndex(), 1);
    EXPECT_EQ(page.title()->text(), "版本信息");
    EXPECT_TRUE(page.backButton()->isVisible());
    click(page.backButton());
    EXPECT_EQ(page.pages()->currentIndex(), 0);
    EXPECT_EQ(page.title()->text(), "软件信息");
    EXPECT_FALSE(page.backButton()->isVisible());
}

// First opens the page on five stored codes and chooses the entry already shown, then makes one
// real change. Codes are matched with their case: "EN" falls back to the same entry as the
// unlisted "fr".
TEST_F(SettingsPages, TheLanguageBoxShowsTheCurrentLanguageAndStoresAnotherOnce)
{
    const struct
    {
        const char *stored;
        const char *shown;
    } cases[] = {{"ru", "English"}, {"vi", "Tiếng Việt"}, {"pl", "Polski"}, {"fr", "简体中文"}, {"EN", "简体中文"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        setSavedLanguage(QString::fromLatin1(c.stored));
        // Nothing is queued, and the driver exists before the page, so a message during
        // construction would fall into its time as well.
        DialogDriver quiet;
        sensorInfoListWidget page;
        EXPECT_EQ(page.languageBox()->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(page.languageBox()->count(), 7);
        // The entry already current: no message, nothing stored.
        page.languageBox()->setCurrentIndex(page.languageBox()->currentIndex());
        EXPECT_TRUE(quiet.finished()) << quiet.report();
        // The code is still the one stored at the start: showing "English" for "ru" must not
        // replace "ru" in the file.
        EXPECT_EQ(QSettings(stateStoragePath(), QSettings::IniFormat).value("LanguageConfig/Language").toString(),
                  c.stored);
    }
    QStringList messages;
    DialogDriver driver;
    answer(driver, messages);
    sensorInfoListWidget page;
    // The loop left "EN" stored, which shows another entry, so index 5 is a real change.
    page.languageBox()->setCurrentIndex(5);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(messages, QStringList{"提示|选定语言,下次重启后生效"});
    EXPECT_EQ(QSettings(stateStoragePath(), QSettings::IniFormat).value("LanguageConfig/Language").toString(), "bg");
    // The cache has to agree with the file that was just read.
    EXPECT_EQ(savedLanguage(), "bg");
}

TEST_F(SettingsPages, HelpLinksOpenTheirAddressesAndBackReturnsToTheList)
{
    // The & and the < > have a meaning in HTML, so this address arrives unchanged only if the page
    // escapes it in the link text.
    const QString platform = QStringLiteral("https://lab.example/manual?a=1&b=<2>");
    setConfigValue(QStringLiteral("IP"), QStringLiteral("LabManualURL"), platform);
    UrlCapture browser({QStringLiteral("https"), QStringLiteral("http")});
    documentWidget page;
    page.resize(1000, 800);
    page.show();
    // The link is hit by its position, so the page has to be laid out and on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *back = page.findChild<QToolButton *>(QStringLiteral("backButton"));
    // In the order of the rows: row 0 opens page 1, row 1 page 2 and row 2 page 3, because page 0
    // is the list itself.
    const QString fixed[] = {documentWidget::userManualUrl(), documentWidget::tutorialVideoUrl(), platform};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        clickRow(page.entries(), row);
        ASSERT_EQ(page.pages()->currentIndex(), row + 1);
        EXPECT_TRUE(back->isVisible());
        QWidget *shown = page.pages()->currentWidget();
        auto *link = shown->findChild<QLabel *>(QStringLiteral("link"));
        // Rendering the label's HTML to plain text gives the address as a user reads it, with its
        // escapes resolved.
        QTextDocument rendered;
        rendered.setHtml(link->text());
        if (fixed[row].isEmpty()) {
            EXPECT_EQ(link->text(), "未设置链接地址");
        } else {
            EXPECT_EQ(rendered.toPlainText(), fixed[row]);
            const int before = browser.opened.size();
            // Aims five characters into the text and half way down. The middle of the label may
            // lie beyond the end of a short address, where there is no link to hit.
            QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier,
                              QPoint(link->fontMetrics().horizontalAdvance(fixed[row].left(5)), link->height() / 2));
            ASSERT_EQ(browser.opened.size(), before + 1);
            EXPECT_EQ(browser.opened.last(), QUrl(fixed[row]));
            EXPECT_EQ(page.pages()->currentIndex(), row + 1);
        }
        auto *qr = shown->findChild<QLabel *>(QStringLiteral("qrCode"));
        // The first two entries have a picture and the third has none, so the encoding of the
        // third address is checked by itself after the loop.
        EXPECT_EQ(qr != nullptr, row < 2);
        if (qr && !fixed[row].isEmpty()) {
            EXPECT_EQ(decodeQrCode(qr->pixmap()), fixed[row]);
        }
        click(back);
        EXPECT_EQ(page.pages()->currentIndex(), 0);
        EXPECT_FALSE(back->isVisible());
    }
    // The pictures encode the address they are made from.
    EXPECT_EQ(decodeQrCode(documentWidget::qrCodePicture(platform)), platform);
}

TEST_F(SettingsPages, ACheckWithoutAnUpdateServiceSaysSo)
{
    setConfigValue(QStringLiteral("UpdateService"), QStringLiteral("URL"), QString());
    // With an address left over, the check would go out to a service instead of giving the notice.
    ASSERT_TRUE(updateServiceAddress().isEmpty()) << "a build with an update service";
    setWidget window;
    window.resize(1200, 800);
    window.show();
    // Asking for page 2 builds it before its row is chosen, so its button is at hand.
    auto *page = qobject_cast<sensorUpdateWidget *>(window.pages()->page(2));
    clickRow(window.menu(), 2);
    QStringList messages;
    DialogDriver driver;
    answer(driver, messages);
    click(page->checkButton());
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(messages, QStringList({"版本信息|未设置软件更新服务地址，无法检查更新！"}));
}

// Two checks with the page in view must each give a notice. A third is answered while another page
// shows, and a fourth comes from a different update object; neither may open a box.
TEST_F(SettingsPages, TheLatestVersionIsToldOnlyWhileTheUpdatePageShows)
{
    // The main window's own update object, made before the settings window.
    softwareUpdate mainWindowsOwn;
    UpdateService service;
    if (!service.start(sharedFolders().root()))
        GTEST_SKIP() << "openssl is needed to make the test certificates";
    const QString offered = QStringLiteral("20250101120000");
    service.offer(offered, QStringLiteral("QuorV12_20250101.zip"));
    // The installed date is the very time stamp on offer, so the service has nothing newer and the
    // answer is "latest version".
    const qint64 installed = QDateTime::fromString(offered, QStringLiteral("yyyyMMddhhmmss")).toMSecsSinceEpoch();
    setConfigValue(QStringLiteral("UpdateService"), QStringLiteral("URL"), service.address());
    setConfigValue(QStringLiteral("UpdateService"), QStringLiteral("AccessKeyTemplate"), QStringLiteral("QV-%1-key"));
    setConfigValue(QStringLiteral("VersionDate"), QStringLiteral("time"), installed);

    setWidget window;
    window.resize(1200, 800);
    window.show();
    auto *page = qobject_cast<sensorUpdateWidget *>(window.pages()->page(2));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("versionLabel"))->text(), "当前软件版本:V12.0_3.5.1");
    // Counts each answer of the shared instance, also those for which no notice is shown.
    QSignalSpy latest(softwareUpdate::instance(), &softwareUpdate::isLatestVersion);
    clickRow(window.menu(), 2);

    QStringList messages;
    {
        // Lives in a block of its own, so it is gone before the quiet driver below starts to
        // watch.
        DialogDriver driver(15000);
        answer(driver, messages);
        answer(driver, messages);
        click(page->checkButton());
        // Waits until the first notice is answered, so that the second press starts a check of its
        // own.
        ASSERT_TRUE(waitFor([&] { return messages.size() == 1; }, 15000)) << driver.report();
        click(page->checkButton());
        ASSERT_TRUE(waitFor([&] { return messages.size() == 2; }, 15000)) << driver.report();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    EXPECT_EQ(messages, QStringList({"版本信息|当前是最新版本！", "版本信息|当前是最新版本！"}));
    // One request for each check.
    EXPECT_EQ(service.requests.size(), 2);

    // The answer comes after the user went on to another page; and the main
    // window's own check is not this page's.
    DialogDriver quiet(3000);
    // The page is left right after the press, before the event loop has run for the answer.
    click(page->checkButton());
    clickRow(window.menu(), 0);
    // The third answer did arrive, after the two above, so the missing notice is not just a
    // missing answer.
    ASSERT_TRUE(waitFor([&] { return latest.size() == 3; }, 15000));
    clickRow(window.menu(), 2);
    QSignalSpy ownLatest(&mainWindowsOwn, &softwareUpdate::isLatestVersion);
    mainWindowsOwn.requestVersionInfo();
    ASSERT_TRUE(waitFor([&] { return ownLatest.size() == 1; }, 15000));
    DialogDriver::deliverPosted();
    // Still 3: the answer to the other object must not come out of the shared instance.
    EXPECT_EQ(latest.size(), 3);
    EXPECT_TRUE(quiet.finished()) << quiet.report();
    EXPECT_EQ(messages.size(), 2);
}

} // namespace
