// Point-to-pixel conversion by the primary screen's logical resolution. The
// screens of other resolutions are offscreen screens of a child run of this
// test program.
#include "dialogs/ptforpx.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct Row
{
    int dpi;
    int widthOf500;
    int heightOf400;
    int lengthOfMinus7; // truncated toward zero
};

const Row kRows[] = {
    {72, 500, 400, -7},
    {96, 666, 533, -9},
    {120, 833, 666, -11},
};

constexpr char kDpiVariable[] = "PTFORPX_SCREEN_DPI";

} // namespace

TEST(PtForPx, BeforeTheInstanceExistsEveryConversionIsZero)
{
    EXPECT_EQ(PtForPx::ptToPx(100), 0);
    EXPECT_EQ(PtForPx::ptToPxX(100), 0);
    EXPECT_EQ(PtForPx::ptToPxY(100), 0);
}

// Runs only as the child of the next test, on a screen of the given resolution.
TEST(PtForPxOnScreen, ConvertsWithTheScreensResolution)
{
    const int dpi = qEnvironmentVariableIntValue(kDpiVariable);
    if (dpi == 0)
        GTEST_SKIP() << "child run only";
    const Row *row = std::find_if(std::begin(kRows), std::end(kRows), [dpi](const Row &r) { return r.dpi == dpi; });
    ASSERT_NE(row, std::end(kRows));
    PtForPx scaling(qApp);
    EXPECT_EQ(PtForPx::ptToPxX(500), row->widthOf500);
    EXPECT_EQ(PtForPx::ptToPxY(400), row->heightOf400);
    EXPECT_EQ(PtForPx::ptToPx(-7), row->lengthOfMinus7);
    EXPECT_EQ(PtForPx::ptToPx(72), dpi);
}

TEST(PtForPx, ConversionsFollowTheLogicalResolutionOfThePrimaryScreen)
{
    QTemporaryDir folder;
    for (const Row &row : kRows) {
        SCOPED_TRACE(row.dpi);
        const QString config = folder.filePath(QStringLiteral("screen%1.json").arg(row.dpi));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":1600,"height":900,)"
                                  R"("logicalDpi":%1,"logicalBaseDpi":%1,"dpr":1}]})")
                       .arg(row.dpi)
                       .toUtf8());
        file.close();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        environment.insert(QString::fromLatin1(kDpiVariable), QString::number(row.dpi));
        // The programs' own start-up gives the fonts 96 dpi unless the
        // environment names a resolution: here the screen's.
        environment.insert(QStringLiteral("QT_FONT_DPI"), QString::number(row.dpi));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=PtForPxOnScreen.ConvertsWithTheScreensResolution")});
        ASSERT_TRUE(child.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("SKIPPED"))) << output.toStdString();
    }
}
