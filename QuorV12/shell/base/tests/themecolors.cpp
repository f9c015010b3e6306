// Theme colours: file format, the five accessors and their fall-backs.
#include "shell/base/themecolors.h"
#include "testing/isolatedfolders.h"
#include "testing/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace {

class ThemeColorsTest : public ::testing::Test
{
protected:
    void writeTheme(int code, const QByteArray &content)
    {
        IsolatedFolders::writeFile(folders.programFolder() + QStringLiteral("/color_%1.xml").arg(code), content);
    }
    IsolatedFolders folders;
};

TEST_F(ThemeColorsTest, ColoursOfTheSkinFile)
{
    writeTheme(0, "<?xml version=\"1.0\"?>\n<color>\n"
                  "  <array><integer>2</integer><string>51,102,204,1</string></array>\n"
                  "  <array><integer>3</integer><string>51,102,204,0</string></array>\n"
                  "  <array><integer>4</integer><string>5,6,7,1</string></array>\n"
                  "  <array><integer>5</integer><string>10,20,30,0.5</string></array>\n"
                  "  <array><integer>6</integer><string>10,x,30</string></array>\n"
                  "  <note>ignored</note>\n"
                  "  <array><a>7</a><b>1,1,1,1</b></array>\n"
                  "  <array><a>7</a><b>9,9,9,1</b></array>\n"
                  "</color>\n");
    loadColorTheme(0);

    struct Case
    {
        int id;
        const char *hex;
        const char *rgba;
    };
    const Case cases[] = {
        {2, "#3366cc", "rgba(51,102,204,255)"},
        {3, "#3366cc", "rgba(51,102,204,0)"},
        {4, "#050607", "rgba(5,6,7,255)"},
        {5, "#0a141e", "rgba(10,20,30,0)"}, // a fractional opacity reads as 0
        {6, "#22314d", "rgba(34,49,77,255)"}, // a value that is no colour: the shipped colour
        {7, "#090909", "rgba(9,9,9,255)"},  // a repeated id replaces the earlier colour
        {99, "#ffffff", "rgba(255,255,255,0)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(themeColorHex(c.id), QString::fromLatin1(c.hex));
        EXPECT_EQ(themeColorRgba(c.id), QString::fromLatin1(c.rgba));
    }
    EXPECT_EQ(themeColor(99), QColor(255, 255, 255, 0));
    EXPECT_EQ(colorThemeRecord(2, 150), QColor(51, 102, 204, 150));
    EXPECT_EQ(colorThemeRecord(99, 150), QColor(255, 255, 255, 0));
    EXPECT_EQ(themeColorRgbaAlpha(2, 150), QStringLiteral("rgba(51,102,204,150)"));
    EXPECT_EQ(themeColorRgbaAlpha(99, 150), QStringLiteral("rgba(255,255,255,0)"));
}

// A skin whose file gives no colours (the window was left black, its texts
// invisible): the shipped skin, built in, takes its place and the caller
// hears of it; the other ids stay as they were.
TEST_F(ThemeColorsTest, ASkinThatGivesNoColoursIsReplacedByTheShippedSkin)
{
    const struct
    {
        const char *name;
        int code;
        const char *content; // null: no file
    } cases[] = {
        {"wrong root", 2, "<colour><array><i>1</i><s>9,9,9,1</s></array></colour>"},
        {"parse error", 3, "<color><array><i>1</i><s>9,9,9,1</s></array>"},
        {"no colour named", 4, "<?xml version=\"1.0\"?>\n<color>\n</color>\n"},
        {"no file", 8, nullptr},
        {"the shipped skin's own file cut short", 0, "<?xml version=\"1.0\"?>\n<color>\n  <array><id>0</id><val"},
    };
    writeTheme(1, "<color><array><i>40</i><s>1,2,3,1</s></array><array><i>1</i><s>5,5,5,1</s></array></color>");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content)
            writeTheme(c.code, c.content);
        ASSERT_TRUE(loadColorTheme(1));
        ASSERT_EQ(themeColorHex(1), QStringLiteral("#050505"));

        EXPECT_FALSE(loadColorTheme(c.code));
        EXPECT_EQ(themeColorRgba(1), QStringLiteral("rgba(34,49,77,255)")) << "the navigation bar's";
        EXPECT_EQ(themeColorHex(10), QStringLiteral("#ecf0f6")) << "the window's";
        EXPECT_EQ(themeColorHex(11), QStringLiteral("#ffffff")) << "the texts'";
        EXPECT_EQ(themeColorHex(40), QStringLiteral("#010203"));
        EXPECT_TRUE(skinReplacedText(c.code).contains(QStringLiteral("color_%1.xml").arg(c.code)));
    }
}

// A skin file that names only some colour ids: every other id takes the
// shipped skin's colour (it was left transparent white, or as an earlier
// theme had it).
TEST_F(ThemeColorsTest, ASkinNamingSomeIdsTakesTheShippedColourOfEveryOther)
{
    QFile shippedFile(QStringLiteral(":/new/xml/color_0.xml"));
    ASSERT_TRUE(shippedFile.open(QIODevice::ReadOnly));
    const QString shipped = QString::fromUtf8(shippedFile.readAll());
    QMap<int, QString> shippedRgba;
    QString elsewhere = QStringLiteral("<color>");
    static const QRegularExpression entry(QStringLiteral("<id>(\\d+)</id><value>(\\d+),(\\d+),(\\d+),([01])</value>"));
    for (auto match = entry.globalMatch(shipped); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        shippedRgba.insert(m.captured(1).toInt(), QStringLiteral("rgba(%1,%2,%3,%4)")
                                                      .arg(m.captured(2), m.captured(3), m.captured(4))
                                                      .arg(m.captured(5).toInt() * 255));
        elsewhere += QStringLiteral("<array><i>%1</i><s>9,9,9,1</s></array>").arg(m.captured(1));
    }
    ASSERT_GE(shippedRgba.size(), 15);
    ASSERT_TRUE(shippedRgba.contains(1));
    // An earlier theme gave every id another colour.
    writeTheme(70, (elsewhere + QStringLiteral("</color>")).toUtf8());
    ASSERT_TRUE(loadColorThemeFile(QStringLiteral("color_70.xml")));

    writeTheme(7, "<color><array><i>1</i><s>5,5,5,1</s></array></color>");
    EXPECT_TRUE(loadColorTheme(7)) << "a sound file of its own";
    EXPECT_EQ(themeColorRgba(1), QStringLiteral("rgba(5,5,5,255)"));
    for (auto it = shippedRgba.cbegin(); it != shippedRgba.cend(); ++it) {
        if (it.key() != 1) {
            EXPECT_EQ(themeColorRgba(it.key()), it.value()) << "id " << it.key();
        }
    }
    EXPECT_EQ(themeColorRgba(999), QStringLiteral("rgba(255,255,255,0)")) << "an id no skin names";
}

// A skin naming every id whose value for one of them is no colour (the main
// window was painted near black and nothing said): that id takes the shipped
// colour, the file's other ids their own, and the caller hears of the damage.
TEST_F(ThemeColorsTest, AValueThatIsNoColourTakesTheShippedColourAndIsTold)
{
    const struct
    {
        const char *value;
        const char *rgba; // null: no colour, the shipped window colour
    } cases[] = {
        {"999,-5,300,1", nullptr},
        {"1,2", nullptr},
        {"", nullptr},
        {"dark blue", nullptr},
        {"1,2,3", nullptr},
        {"1,2,3,1,5", nullptr},
        {"256,0,0,1", nullptr},
        {"1,x,3,1", nullptr},
        {"1,2,3,2", nullptr},
        {"1,2,3,-1", nullptr},
        {"1,2,3,", nullptr},
        {"1,2,3,1", "rgba(1,2,3,255)"},
        {" 1, 2, 3, 0 ", "rgba(1,2,3,0)"},
        {"0,0,0,0.5", "rgba(0,0,0,0)"}, // a fractional opacity reads as transparent
        {"255,255,255,1.0", "rgba(255,255,255,255)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        writeTheme(9, QStringLiteral("<color><array><id>1</id><value>5,5,5,1</value></array>"
                                     "<array><id>10</id><value>%1</value></array>"
                                     "<array><id>11</id><value>7,7,7,1</value></array></color>")
                          .arg(QString::fromUtf8(c.value))
                          .toUtf8());
        EXPECT_EQ(loadColorTheme(9), c.rgba != nullptr);
        EXPECT_EQ(themeColorRgba(10), QString::fromLatin1(c.rgba ? c.rgba : "rgba(236,240,246,255)"));
        EXPECT_EQ(themeColorRgba(1), QStringLiteral("rgba(5,5,5,255)"));
        EXPECT_EQ(themeColorRgba(11), QStringLiteral("rgba(7,7,7,255)"));
    }
    // An id that is no number names no id (it was taken as id 0).
    writeTheme(9, "<color><array><id>nav</id><value>9,9,9,1</value></array></color>");
    EXPECT_FALSE(loadColorTheme(9));
    EXPECT_EQ(themeColorRgba(0), QStringLiteral("rgba(34,49,77,255)"));
}

TEST_F(ThemeColorsTest, ASecondThemeReplacesOnlyTheIdsItNames)
{
    writeTheme(5, "<color><array><i>50</i><s>1,1,1,1</s></array><array><i>51</i><s>2,2,2,1</s></array></color>");
    writeTheme(6, "<color><array><i>51</i><s>3,3,3,1</s></array></color>");
    loadColorTheme(5);
    loadColorTheme(6);
    EXPECT_EQ(themeColorHex(50), QStringLiteral("#010101"));
    EXPECT_EQ(themeColorHex(51), QStringLiteral("#030303"));
}

} // namespace
