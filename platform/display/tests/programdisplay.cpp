// On a screen of 144 dpi (Xft.dpi) the programs' fonts keep the size they
// have at 96 dpi, and the screen is drawn at a scale of 1, as on any other.
#include "ProgramDisplay.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ProgramDisplay, FontsKeepTheirSizeOnAScreenOf144Dpi)
{
    QWidget widget;
    widget.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 12));
    widget.show();
    EXPECT_EQ(QFontInfo(widget.font()).pixelSize(), 16); // 24 px before
    EXPECT_EQ(qApp->primaryScreen()->logicalDotsPerInch(), 96);
    EXPECT_EQ(widget.devicePixelRatioF(), 1);
}

int main(int argc, char **argv)
{
    useProgramDisplayDensity();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
