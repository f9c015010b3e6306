// The start-up's reading of the main program's settings, end to end: the
// state file in the main program's configuration folder (not one in this
// program's own), config.ini of the working folder, the application font.
// One scenario: the settings are read once per run.

#include "settings.h"
#include "startup.h"
#include "windowtesting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

TEST(StartUp, TakesTheMainProgramsStateFileAndTheProgramFoldersFactors)
{
    ProgramFolders folders;
    ProgramFolders::writeFile(folders.mainProgramConfigFolder() + "/StateStorage.ini",
                              "[font]\nZoomFactorIndex=4\nFamily=Noto Sans CJK SC\n[LanguageConfig]\nLanguage=en\n");
    // A file of the same name in this program's own configuration folder is not read.
    ProgramFolders::writeFile(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/StateStorage.ini",
                              "[font]\nZoomFactorIndex=0\nFamily=Wrong\n");
    ProgramFolders::writeFile(folders.programFolder() + "/config.ini",
                              "[font]\nZoomFactor1=0.6\nZoomFactor3=0.8\nZoomFactor5=1.5\n");

    EXPECT_EQ(stateStoragePath(), folders.mainProgramConfigFolder() + "/StateStorage.ini");
    configureInterface(*QCoreApplication::instance());
    EXPECT_EQ(uiFontFamily, "Noto Sans CJK SC");
    EXPECT_DOUBLE_EQ(m_FontSizemagnification, 1.5);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 18.0);
    EXPECT_EQ(QApplication::font().family(), "Noto Sans CJK SC");
    EXPECT_EQ(savedLanguage(), "en");
}
