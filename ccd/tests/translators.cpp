// The translators the start-up installs from "translations/" and the
// application font it makes.

#include "language.h"
#include "startup.h"
#include "windowtesting.h"

#include "MainProgramSettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

// Goes from the file list to the translated text: translationFilesFor names the files,
// installTranslators returns how many it installed.
TEST(Translators, OnlyFilesThatHoldTranslationsAreInstalled)
{
    ProgramFolders folders;
    QDir().mkpath(folders.programFolder() + "/translations");
    QFile::copy(QStringLiteral(CCD_TEST_QM), folders.programFolder() + "/translations/CCD_en.qm");
    ProgramFolders::writeFile(folders.programFolder() + "/translations/qt_en.qm", ""); // empty
    // Of the two English files only the copied one counts; the empty one is passed over.
    EXPECT_EQ(installTranslators(*QCoreApplication::instance(), translationFilesFor("CCD", "en")), 1);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "CCD光分布"), "CCD light distribution");
    // A second context from the same file, so the lookup is not tied to one window.
    EXPECT_EQ(QCoreApplication::translate("guidanceWidget", "实验目的:"), "Purpose:");
    EXPECT_EQ(installTranslators(*QCoreApplication::instance(), {"CCD_xx.qm"}), 0) << "a missing file";
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Without a translator, translate() returns its source text, which proves that the loop left
    // none behind for later tests.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "CCD光分布"), "CCD光分布");
}

TEST(ApplicationFont, TwelvePointsTimesTheMagnification)
{
    // 12 * 1.5 = 18, and 12 * 1.25 = 15 below.
    EXPECT_DOUBLE_EQ(applicationFont("Noto Sans", 1.5).pointSizeF(), 18.0);
    EXPECT_DOUBLE_EQ(applicationFont("Noto Sans", 1.25).pointSizeF(), 15.0);
    EXPECT_EQ(applicationFont("Noto Sans", 1.0).family(), "Noto Sans");
}
