// The role switch confirmation: the QR code carries the number to type.
#include "authenticationbox.h"

#include "dialogdriver.h"
#include "kitenvironment.h"
#include "qtprinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The text of the QR code on the box, read by zbarimg from a screenshot of it.
QString decodeQrCode(QWidget *box)
{
    QLabel *qr = nullptr;
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            qr = label;
    }
    if (!qr)
        return QStringLiteral("no QR code shown");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("qr.png"));
    qr->pixmap().save(file);
    QProcess zbar;
    zbar.start(QStandardPaths::findExecutable(QStringLiteral("zbarimg")), {"--raw", "-q", file});
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return QStringLiteral("zbarimg failed: ") + QString::fromLocal8Bit(zbar.readAllStandardError());
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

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
    KitEnvironment environment;
    QStringList codes;
    for (int run = 0; run < 2; ++run) {
        QString code;
        QStringList stillOpen;
        QPointer<QWidget> shown;
        DialogDriver driver;
        driver
            .then(QStringLiteral("AuthenticationBox"),
                  [&](QWidget *box) {
                      shown = box;
                      code = decodeQrCode(box);
                      type(box, code.left(5));
                  })
            .then(QStringLiteral("AuthenticationBox"),
                  [&](QWidget *box) {
                      stillOpen << QStringLiteral("five digits");
                      type(box, QString::number((code.toInt() - 100000 + 1) % 900000 + 100000));
                  })
            .then(QStringLiteral("AuthenticationBox"),
                  [&](QWidget *box) {
                      stillOpen << QStringLiteral("wrong digits");
                      type(box, QStringLiteral("12a456"));
                  })
            .then(QStringLiteral("AuthenticationBox"), [&](QWidget *box) {
                stillOpen << QStringLiteral("not a number");
                type(box, code);
            });
        EXPECT_TRUE(AuthenticationBox::exec(nullptr));
        EXPECT_TRUE(driver.finished()) << driver.report();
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
        type(box, QStringLiteral("123"));
        DialogDriver::pressButton(box, QStringLiteral("closeButton"));
    });
    EXPECT_FALSE(AuthenticationBox::exec(nullptr));
    EXPECT_TRUE(driver.finished()) << driver.report();
}
