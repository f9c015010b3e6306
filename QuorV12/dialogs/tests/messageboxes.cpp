// The question box and the save-information box, answered through their
// static runs.
#include "dialogs/maskwidget.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/savedatainfomessagebox.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/layoutchecks.h"
#include "testing/qtprinters.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Runs the message boxes as a caller would and answers them from inside. A modal run blocks until
// the dialog closes, so the steps are handed to a DialogDriver first; they act on the open dialog
// and store what they see in locals, which are compared after the run returns. Boxes that are not
// modal are found and measured directly. QPointers tell whether a dialog was deleted.
QStringList visibleButtonTexts(QWidget *dialog)
{
    QStringList texts;
    for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isVisible())
            texts << button->text();
    }
    // Sorting makes the result independent of the order of the children. QString sorts by code
    // unit, so the expected lists must be written that way too: 不保存, 保存, 取消, and 取消 before 确定.
    texts.sort();
    return texts;
}

} // namespace

TEST(MyMessageBox, AnswersByTheButtonPressed)
{
    KitEnvironment environment;
    // The title bar's close button answers like Cancel: 0 for kinds 0 and 1, even where 确定 is the
    // one button shown, and Keeping for kind 2, so closing the box never counts as a choice to
    // discard.
    const struct
    {
        int buttons;
        QString press;
        QStringList shown;
        int result;
    } cases[] = {
        {0, QStringLiteral("确定"), {QStringLiteral("确定")}, 1},
        {0, QStringLiteral("closeButton"), {QStringLiteral("确定")}, 0},
        {1, QStringLiteral("确定"), {QStringLiteral("取消"), QStringLiteral("确定")}, 1},
        {1, QStringLiteral("取消"), {QStringLiteral("取消"), QStringLiteral("确定")}, 0},
        {1, QStringLiteral("closeButton"), {QStringLiteral("取消"), QStringLiteral("确定")}, 0},
        {2, QStringLiteral("保存"), {QStringLiteral("不保存"), QStringLiteral("保存"), QStringLiteral("取消")},
         MyMessageBox::Saving},
        {2, QStringLiteral("不保存"), {QStringLiteral("不保存"), QStringLiteral("保存"), QStringLiteral("取消")},
         MyMessageBox::Discarding},
        {2, QStringLiteral("取消"), {QStringLiteral("不保存"), QStringLiteral("保存"), QStringLiteral("取消")},
         MyMessageBox::Keeping},
        {2, QStringLiteral("closeButton"), {QStringLiteral("不保存"), QStringLiteral("保存"), QStringLiteral("取消")},
         MyMessageBox::Keeping},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.buttons).arg(c.press).toStdString());
        QPointer<QWidget> box;
        QStringList shown;
        bool overlayShown = false;
        DialogDriver driver;
        // The step must be registered before exec, which does not return until a button is
        // pressed. The overlay's state is noted before the press, as it is gone again once the run
        // ends.
        driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *dialog) {
            box = dialog;
            shown = visibleButtonTexts(dialog);
            overlayShown = MaskWidget::instance()->isVisible();
            DialogDriver::pressButton(dialog, c.press);
        });
        EXPECT_EQ(MyMessageBox::exec(nullptr, QStringLiteral("提示"), QStringLiteral("您还未添加任何线"), 0, c.buttons),
                  c.result);
        // Shows that the step really ran; without it the values compared below would still be
        // their initial ones.
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(overlayShown);
        EXPECT_FALSE(MaskWidget::instance()->isVisible());
        EXPECT_TRUE(box.isNull()) << "the box outlives its run";
    }
}

TEST(MyMessageBox, ANonModalBoxReturnsAtOnceAndGoesWhenClosed)
{
    KitEnvironment environment;
    // With the last argument false there is no answer to wait for, and -1 differs from the plain
    // answers 0 and 1.
    EXPECT_EQ(MyMessageBox::exec(nullptr, QStringLiteral("提示"), QStringLiteral("切换采集模式会清除数据"), 0, 1,
                                 QSize(600, 300), false),
              -1);
    QPointer<QWidget> box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
    ASSERT_FALSE(box.isNull());
    // The box takes its size from the screen and not from the 600 x 300 passed in: 800 / 4 = 200
    // wide and 800 / 8 = 100 high.
    EXPECT_EQ(box->size(), QSize(800 / 4, 800 / 8)) << "a quarter and an eighth of the 800 px test screen";
    ASSERT_TRUE(DialogDriver::pressButton(box, QStringLiteral("确定")));
    DialogDriver::deliverPosted();
    // Qt leaves deleteLater to a running event loop, and the test body has none, so the deferred
    // deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

// A text that needs more lines than the box was designed for makes it
// taller, within the screen's work area, so that all of it shows (a file
// named with its whole path, and what follows from its damage); a short text
// keeps the designed size.
TEST(MyMessageBox, ALongTextShowsWhole)
{
    KitEnvironment environment;
    // The path has no space in it, so breaking lines between words is not enough to fit it into a
    // box 200 px wide.
    const QString path = QStringLiteral("/home/pupil/QuorV12/User/a-pupil-with-a-long-name/ExperimentPageInfo.orv");
    const struct
    {
        const char *name;
        QString text;
        bool designedSize;
    } cases[] = {
        {"short", QStringLiteral("切换采集模式会清除数据"), true},
        {"a path in a Chinese sentence",
         QStringLiteral("无法读取已下载实验的索引 %1（无法打开或已损坏），已下载的实验不会列出，新下载的实验也无法记录。").arg(path),
         false},
        {"a path in an English sentence",
         QStringLiteral("The index of downloaded experiments %1 could not be read (it cannot be opened or is damaged), "
                        "so downloaded experiments are not listed and new downloads cannot be recorded.")
             .arg(path),
         false},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The box is opened without blocking, so it can be measured right here without a driver.
        MyMessageBox::exec(nullptr, QStringLiteral("提示"), c.text, 0, 0, QSize(600, 300), false);
        QPointer<QWidget> box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
        ASSERT_FALSE(box.isNull());
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the texts that are cut.
        EXPECT_EQ(cutTexts(box), QStringList{});
        EXPECT_EQ(widgetsOutside(box, area), QStringList{});
        // The width is the same for all the texts, so a long one can gain room in height alone.
        // How high it gets is left open, as that depends on the font.
        EXPECT_EQ(box->width(), 800 / 4);
        if (c.designedSize) {
            EXPECT_EQ(box->height(), 800 / 8);
        }
        // The box must be gone before the next case, or findVisible could find this one again by
        // the same name.
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull());
    }
}

TEST(SaveDataInfoMessageBox, TheNameIsRequiredAndTheOtherFieldsMayBeEmpty)
{
    KitEnvironment environment;
    bool stayedOpen = false;
    QString hint;
    QPointer<QWidget> box;
    DialogDriver driver;
    // The first step presses OK with the name still empty. The dialog must refuse and stay open,
    // so that the second step finds it, reads the hint and fills it in.
    driver.press(QStringLiteral("saveDataInfoMessageBox"), QStringLiteral("确定"))
        .then(QStringLiteral("saveDataInfoMessageBox"), [&](QWidget *dialog) {
            box = dialog;
            stayedOpen = dialog->isVisible();
            hint = QToolTip::isVisible() ? QToolTip::text() : QString();
            // The fields are told apart by their order among the children: name first, then
            // author. A line edit added to the dialog or moved in it changes what these indexes
            // mean.
            const auto lines = dialog->findChildren<QLineEdit *>();
            ASSERT_EQ(lines.size(), 2);
            lines[0]->setText(QStringLiteral("单摆"));
            dialog->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("第一行\n第二行"));
            DialogDriver::pressButton(dialog, QStringLiteral("确定"));
        });
    // The list keeps a place for the author left empty; a null QString equals an empty one in Qt.
    // The line break in the remarks comes back as typed.
    EXPECT_EQ(saveDataInfoMessageBox::create(nullptr),
              QStringList({QStringLiteral("单摆"), QString(), QStringLiteral("第一行\n第二行")}));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(hint, QStringLiteral("请输入实验名"));
    EXPECT_TRUE(box.isNull());
}

// A text longer than its field takes (the dialog saved 10,000 characters
// of each): OK says so at the field, with the field's bound, and the dialog
// stays open with every text as typed; at the bound the text is taken.
TEST(SaveDataInfoMessageBox, TextsLongerThanTheirFieldAreRefusedAsTyped)
{
    KitEnvironment environment;
    const struct
    {
        // Also the index among the line edits for 0 and 1; 2 stands for the plain text edit.
        int field; // of the result: name, author, remarks
        int length;
        const char *hint;
    } cases[] = {
        {0, saveDataInfoMessageBox::nameLength, "实验名最多 50 个字，现有 51 个字"},
        {1, saveDataInfoMessageBox::authorLength, "作者最多 50 个字，现有 51 个字"},
        {2, saveDataInfoMessageBox::remarksLength, "备注说明最多 2000 个字，现有 2001 个字"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // Each field's text as typed, the name required.
        const auto fill = [&c](QWidget *dialog, const QString &text) {
            const auto lines = dialog->findChildren<QLineEdit *>();
            // The name is filled first so that, in the cases of author and remarks, the hint is
            // about the length and not about a missing name. In the name's own case the next lines
            // overwrite it.
            lines[0]->setText(QStringLiteral("单摆"));
            if (c.field < 2)
                lines[c.field]->setText(text);
            else
                dialog->findChild<QPlainTextEdit *>()->setPlainText(text);
        };
        const auto typed = [&c](QWidget *dialog) {
            return c.field < 2 ? dialog->findChildren<QLineEdit *>()[c.field]->text()
                               : dialog->findChild<QPlainTextEdit *>()->toPlainText();
        };
        // The character takes one UTF-16 unit, so the string's length equals the number of
        // characters in the hint: 50 + 1 = 51 for the name.
        const QString tooLong(c.length + 1, QChar(0x5B57));
        const QString longest(c.length, QChar(0x5B57));
        bool stayedOpen = false;
        QString hint;
        QString kept;
        DialogDriver driver;
        driver
            .then(QStringLiteral("saveDataInfoMessageBox"),
                  [&](QWidget *dialog) {
                      fill(dialog, tooLong);
                      DialogDriver::pressButton(dialog, QStringLiteral("确定"));
                  })
            .then(QStringLiteral("saveDataInfoMessageBox"), [&](QWidget *dialog) {
                stayedOpen = dialog->isVisible();
                hint = QToolTip::isVisible() ? QToolTip::text() : QString();
                // The text is read back before the second fill, which would hide any shortening by
                // the dialog.
                kept = typed(dialog);
                fill(dialog, longest);
                DialogDriver::pressButton(dialog, QStringLiteral("确定"));
            });
        const QStringList result = saveDataInfoMessageBox::create(nullptr);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(hint, QString::fromUtf8(c.hint));
        EXPECT_EQ(kept, tooLong) << "nothing of what was typed is dropped";
        ASSERT_EQ(result.size(), 3);
        EXPECT_EQ(result.at(c.field), longest);
        // A tooltip can stay up after its dialog has closed, and the next case would then read
        // this case's hint.
        QToolTip::hideText();
    }
}

TEST(SaveDataInfoMessageBox, CancelOrTheTitleBarCloseGivesAnEmptyList)
{
    KitEnvironment environment;
    for (const QString &button : {QStringLiteral("取消"), QStringLiteral("closeButton")}) {
        SCOPED_TRACE(button.toStdString());
        DialogDriver driver;
        driver.then(QStringLiteral("saveDataInfoMessageBox"), [&](QWidget *dialog) {
            // With a name filled in, OK would succeed, so the empty list can come from the
            // cancelling alone.
            dialog->findChildren<QLineEdit *>().constFirst()->setText(QStringLiteral("单摆"));
            DialogDriver::pressButton(dialog, button);
        });
        EXPECT_TRUE(saveDataInfoMessageBox::create(nullptr).isEmpty());
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
}
