// GoogleTest entry point for tests that need a Qt application object: the
// event loop, queued connections and widgets work as in the program.
#include <gtest/gtest.h>

#include "ProgramDisplay.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Chromium, under web views, refuses its sandbox for root, which the test
    // machines are, and ends the process; the pages of tests are their own.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The display set-up of the programs, so that a window under test draws
    // its texts as in the program on a screen of any dpi.
    useProgramDisplayDensity();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
