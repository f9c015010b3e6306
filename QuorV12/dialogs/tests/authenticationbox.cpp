// The role switch confirmation: the QR code carries the number to type.
#include "dialogs/authenticationbox.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/qrcodereading.h"
#include "testing/qtprinters.h"

#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the confirmation box for real, twice to acceptance and once to refusal. Because the exec
// call returns only when the box has closed, each test first queues its steps on a DialogDriver
// and then calls exec. The steps read the number out of the painted QR code and type into the
// box's line edit through this helper, which clears the old text first so that entries never add
// up. Locals captured by reference carry what the steps saw back to the checks after exec.
void type(QWidget *box, const QString &text)
{
    auto *entry = box->findChild<QLineEdit *>();
    entry->clear();
    QTest::keyClicks(entry, text);
}

} // namespace

TEST(AuthenticationBox, TypingTheNumberOfTheQrCodeConfirmsAndOtherInputKeepsItOpen)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbarimg (zbar-tools) is installed by scripts/install-deps.sh";
    // Declared before the boxes are made, so it outlives both runs.
    KitEnvironment environment;
    QStringList codes;
    // Two runs, because the last check compares their numbers.
    for (int run = 0; run < 2; ++run) {
        QString code;
        QStringList stillOpen;
        QPointer<QWidget> shown;
        DialogDriver driver;
        driver
            .then(QStringLiteral("AuthenticationBox"),
                  [&](QWidget *box) {
                      shown = box;
                      code = decodeQrCodeOf(box);
                      type(box, code.left(5));
                  })
            .then(QStringLiteral("AuthenticationBox"),
                  [&](QWidget *box) {
                      stillOpen << QStringLiteral("five digits");
                      // Gives a wrong number that still has six digits: 123456 becomes 123457, and
                      // 999999 wraps round to 100000.
                      type(box, QString::number((code.toInt() - 100000 + 1) % 900000 + 100000));
                  })
            .then(QStringLiteral("AuthenticationBox"),
                  [&](QWidget *box) {
                      stillOpen << QStringLiteral("wrong digits");
                      // Six characters long, so the length alone cannot be what keeps the box
                      // open.
                      type(box, QStringLiteral("12a456"));
                  })
            .then(QStringLiteral("AuthenticationBox"), [&](QWidget *box) {
                // Each note is written by the step after the input it names, so it proves that the
                // box survived that input.
                stillOpen << QStringLiteral("not a number");
                type(box, code);
            });
        EXPECT_TRUE(AuthenticationBox::exec(nullptr));
        EXPECT_TRUE(driver.finished()) << driver.report();
        // Stops the test here if no number was read, since the checks below need one.
        ASSERT_EQ(code.size(), 6) << code.toStdString();
        EXPECT_GE(code.toInt(), 100000);
        EXPECT_EQ(stillOpen, QStringList({"five digits", "wrong digits", "not a number"}));
        EXPECT_TRUE(shown.isNull());
        codes << code;
    }
    EXPECT_NE(codes[0], codes[1]) << "each run shows a new number";
}

TEST(AuthenticationBox, ClosingWithoutTheNumberRefuses)
{
    KitEnvironment environment;
    DialogDriver driver;
    driver.then(QStringLiteral("AuthenticationBox"), [](QWidget *box) {
        // Leaves a partial entry behind, so closing is tested with text in the field.
        type(box, QStringLiteral("123"));
        DialogDriver::pressButton(box, QStringLiteral("closeButton"));
    });
    EXPECT_FALSE(AuthenticationBox::exec(nullptr));
    EXPECT_TRUE(driver.finished()) << driver.report();
}
