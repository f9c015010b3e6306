// The question box and the save-information box, answered through their
// static runs.
#include "dialogs/maskwidget.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/savedatainfomessagebox.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qtprinters.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

QStringList visibleButtonTexts(QWidget *dialog)
{
    QStringList texts;
    for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isVisible())
            texts << button->text();
    }
    texts.sort();
    return texts;
}

} // namespace

TEST(MyMessageBox, AnswersByTheButtonPressed)
{
    KitEnvironment environment;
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.buttons).arg(c.press).toStdString());
        QPointer<QWidget> box;
        QStringList shown;
        bool overlayShown = false;
        DialogDriver driver;
        driver.then(QStringLiteral("MyMessageBox"), [&](QWidget *dialog) {
            box = dialog;
            shown = visibleButtonTexts(dialog);
            overlayShown = MaskWidget::instance()->isVisible();
            DialogDriver::pressButton(dialog, c.press);
        });
        EXPECT_EQ(MyMessageBox::exec(nullptr, QStringLiteral("提示"), QStringLiteral("您还未添加任何线"), 0, c.buttons),
                  c.result);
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
    EXPECT_EQ(MyMessageBox::exec(nullptr, QStringLiteral("提示"), QStringLiteral("切换采集模式会清除数据"), 0, 1,
                                 QSize(600, 300), false),
              -1);
    QPointer<QWidget> box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box->size(), QSize(800 / 4, 800 / 8)) << "a quarter and an eighth of the 800 px test screen";
    ASSERT_TRUE(DialogDriver::pressButton(box, QStringLiteral("确定")));
    DialogDriver::deliverPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

TEST(SaveDataInfoMessageBox, TheNameIsRequiredAndTheOtherFieldsMayBeEmpty)
{
    KitEnvironment environment;
    bool stayedOpen = false;
    QString hint;
    QPointer<QWidget> box;
    DialogDriver driver;
    driver.press(QStringLiteral("saveDataInfoMessageBox"), QStringLiteral("确定"))
        .then(QStringLiteral("saveDataInfoMessageBox"), [&](QWidget *dialog) {
            box = dialog;
            stayedOpen = dialog->isVisible();
            hint = QToolTip::isVisible() ? QToolTip::text() : QString();
            const auto lines = dialog->findChildren<QLineEdit *>();
            ASSERT_EQ(lines.size(), 2);
            lines[0]->setText(QStringLiteral("单摆"));
            dialog->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("第一行\n第二行"));
            DialogDriver::pressButton(dialog, QStringLiteral("确定"));
        });
    EXPECT_EQ(saveDataInfoMessageBox::create(nullptr),
              QStringList({QStringLiteral("单摆"), QString(), QStringLiteral("第一行\n第二行")}));
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(hint, QStringLiteral("请输入实验名"));
    EXPECT_TRUE(box.isNull());
}

TEST(SaveDataInfoMessageBox, CancelOrTheTitleBarCloseGivesAnEmptyList)
{
    KitEnvironment environment;
    for (const QString &button : {QStringLiteral("取消"), QStringLiteral("closeButton")}) {
        SCOPED_TRACE(button.toStdString());
        DialogDriver driver;
        driver.then(QStringLiteral("saveDataInfoMessageBox"), [&](QWidget *dialog) {
            dialog->findChildren<QLineEdit *>().constFirst()->setText(QStringLiteral("单摆"));
            DialogDriver::pressButton(dialog, button);
        });
        EXPECT_TRUE(saveDataInfoMessageBox::create(nullptr).isEmpty());
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
}
