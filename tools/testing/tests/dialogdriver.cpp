// The dialog driver's press on dialogs that are slow to be ready, as a busy
// machine shows them: the window first, its button enabled or its page built
// a moment later; and what a mouse press does that its callers rely on.
#include "testing/dialogdriver.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A dialog with a field and an OK that accepts it; `slow` runs once it shows.
class SlowDialog : public QDialog
{
public:
    explicit SlowDialog(const std::function<void(SlowDialog *)> &slow) : m_slow(slow)
    {
        setObjectName(QStringLiteral("slowDialog"));
        auto *layout = new QVBoxLayout(this);
        field = new QLineEdit;
        layout->addWidget(field);
        ok = new QPushButton(QStringLiteral("确定"));
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(field, &QLineEdit::editingFinished, this, [this] { committed = field->text(); });
    }

    QLineEdit *field = nullptr;
    QPushButton *ok = nullptr;
    QString committed;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        // The dialog gets ready a moment after it shows, later than the
        // driver's first look at it.
        QTimer::singleShot(300, this, [this] { m_slow(this); });
    }

private:
    std::function<void(SlowDialog *)> m_slow;
};

struct slowCase
{
    const char *name;
    std::function<void(SlowDialog *)> before; // before it shows
    std::function<void(SlowDialog *)> slow;   // a moment after
};

const slowCase kSlow[] = {
    {"OkEnabledLater", [](SlowDialog *d) { d->ok->setEnabled(false); }, [](SlowDialog *d) { d->ok->setEnabled(true); }},
    {"OkShownLater", [](SlowDialog *d) { d->ok->hide(); }, [](SlowDialog *d) { d->ok->show(); }},
    {"OkMadeLater", [](SlowDialog *d) { d->ok->setText(QStringLiteral("稍候")); },
     [](SlowDialog *d) { d->ok->setText(QStringLiteral("确定")); }},
};

class SlowDialogs : public ::testing::TestWithParam<slowCase>
{
};

// The press waits for the button the window gets and accepts the dialog.
TEST_P(SlowDialogs, APressWaitsForTheButtonToBeReady)
{
    const slowCase &c = GetParam();
    SlowDialog dialog(c.slow);
    c.before(&dialog);
    DialogDriver driver;
    driver.press(QStringLiteral("slowDialog"), QStringLiteral("确定"));
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.finished()) << driver.report();
}

INSTANTIATE_TEST_SUITE_P(Busy, SlowDialogs, ::testing::ValuesIn(kSlow),
                         [](const ::testing::TestParamInfo<slowCase> &info) { return std::string(info.param.name); });

// The press is the mouse's: the field left commits what was typed before OK
// takes it, on a window not yet active too. A button the window does not have is no press, and the driver
// says so and closes the window.
TEST(DialogDriverPress, IsAMouseClickAndABrokenStepClosesTheWindow)
{
    {
        SlowDialog dialog([](SlowDialog *) {});
        DialogDriver driver;
        // Another window is the active one, as a busy machine leaves a dialog
        // just shown: the click makes the dialog active first.
        QWidget other;
        driver.then(QStringLiteral("slowDialog"), [&dialog, &other](QWidget *window) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            dialog.field->setFocus();
            dialog.field->setText(QStringLiteral("单摆"));
            EXPECT_TRUE(DialogDriver::pressButton(window, QStringLiteral("确定")));
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(dialog.committed, QStringLiteral("单摆"));
    }
    {
        SlowDialog dialog([](SlowDialog *) {});
        DialogDriver driver;
        bool pressed = true;
        driver.then(QStringLiteral("slowDialog"),
                    [&pressed](QWidget *window) { pressed = DialogDriver::pressButton(window, QStringLiteral("取消")); });
        driver.press(QStringLiteral("slowDialog"), QStringLiteral("取消"));
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_FALSE(pressed);
        EXPECT_EQ(driver.report(), "slowDialog: no visible enabled button \"取消\"");
    }
}

} // namespace
