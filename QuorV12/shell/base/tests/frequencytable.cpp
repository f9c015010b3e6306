// The built-in sampling-rate tables: every row of the six resources, the
// lookups by point count and by duration, the locale texts and load errors.
#include "shell/base/frequencytable.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/sharedtables.h"
#include "testing/isolatedfolders.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// One expected interval. Number and unit stay apart so that the same row serves all three
// languages: the number is kept and the unit is swapped, as in "1" with "h" giving "1h" or "1год".
// The milliseconds are compared separately, independent of the text.
struct interval
{
    const char *number;
    const char *unit; // "ms", "s", "min" or "h"
    double milliseconds;
};

// Keyed by interval code. Codes do not rise with length: 19 is one hour while 20 is 1 ms, so a
// code must never be compared to find the longer interval. Codes 22 and 23 do not exist, which
// leaves 31 entries for 0 to 32.
const std::map<int, interval> kIntervals = {
    {0, {"1.25", "ms", 1.25}},   {1, {"2.5", "ms", 2.5}},       {2, {"5", "ms", 5}},
    {3, {"10", "ms", 10}},       {4, {"20", "ms", 20}},         {5, {"50", "ms", 50}},
    {6, {"100", "ms", 100}},     {7, {"200", "ms", 200}},       {8, {"500", "ms", 500}},
    {9, {"1", "s", 1000}},       {10, {"2", "s", 2000}},        {11, {"5", "s", 5000}},
    {12, {"10", "s", 10000}},    {13, {"20", "s", 20000}},      {14, {"1", "min", 60000}},
    {15, {"2", "min", 120000}},  {16, {"5", "min", 300000}},    {17, {"10", "min", 600000}},
    {18, {"20", "min", 1200000}}, {19, {"1", "h", 3600000}},    {20, {"1", "ms", 1}},
    {21, {"0.5", "ms", 0.5}},    {24, {"0.2", "ms", 0.2}},      {25, {"2", "ms", 2}},
    {26, {"0.1", "ms", 0.1}},    {27, {"0.05", "ms", 0.05}},    {28, {"0.02", "ms", 0.02}},
    {29, {"0.01", "ms", 0.01}},  {30, {"0.125", "ms", 0.125}},  {31, {"0.0625", "ms", 0.0625}},
    {32, {"0.03125", "ms", 0.03125}},
};

// Maps the unit names used in kIntervals to the texts of one language. Each of the four units
// needs an entry, because the lookup uses at(), which throws on a missing key.
struct language
{
    const char *code;
    std::map<std::string, const char *> units;
};

// The order matters: the index of a language here is also its index into the texts of a timeRow,
// so a language added or moved here must be added or moved there too.
const language kLanguages[] = {
    {"zh", {{"ms", "ms"}, {"s", "s"}, {"min", "min"}, {"h", "h"}}},
    {"ru", {{"ms", "мс"}, {"s", "с"}, {"min", "мин"}, {"h", "Часы"}}},
    {"uk", {{"ms", "мсек"}, {"s", "сек"}, {"min", "хв"}, {"h", "год"}}},
};

struct timeRow
{
    const char *texts[3]; // default, ru, uk
    // In milliseconds and 64 bits wide, because the last row, 2592000000 (30 days), is above the
    // 32-bit signed maximum of 2147483647.
    qint64 duration;
    // Compared position by position with the loaded list, so the order counts and not just the set
    // of codes.
    std::vector<int> codes;
};

const timeRow kTimeRows[] = {
    {{"1s", "1с", "1сек"}, 1000, {29, 28, 32, 27, 31, 26, 30, 24, 21, 0, 20, 1, 2, 3, 4, 5, 6}},
    {{"2s", "2с", "2сек"}, 2000, {29, 28, 32, 27, 31, 26, 30, 24, 21, 20, 0, 25, 1, 2, 3, 4, 5, 6, 7}},
    {{"5s", "5с", "5сек"}, 5000, {26, 24, 21, 20, 0, 25, 1, 2, 3, 4, 5, 6, 7, 8}},
    {{"10s", "10с", "10сек"}, 10000, {24, 21, 20, 0, 25, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {{"20s", "20с", "20сек"}, 20000, {20, 0, 25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {{"30s", "30с", "30сек"}, 30000, {20, 0, 25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {{"1min", "1мин", "1хв"}, 60000, {20, 0, 25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {{"2min", "2мин", "2хв"}, 120000, {4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {{"5min", "5мин", "5хв"}, 300000, {5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {{"10min", "10мин", "10хв"}, 600000, {6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {{"20min", "20мин", "20хв"}, 1200000, {7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {{"30min", "30мин", "30хв"}, 1800000, {8, 9, 10, 11, 12, 13, 14, 15}},
    {{"1h", "1Часы", "1год"}, 3600000, {8, 9, 10, 11, 12, 13, 14, 15, 16}},
    {{"12h", "12Часы", "12год"}, 43200000, {8, 9, 10, 11, 12, 13, 14, 15, 16}},
    {{"不限", "Без ограничений", "Без обмежень"}, 2592000000LL, {16, 17, 18, 19}},
};

// Point count and the first code offered for it; the row then runs through code 19. For 10 points
// that is 6 to 19, 14 intervals from 100 ms to 1 h, and for 1000 points 0 to 19, 20 intervals.
const std::pair<qint64, int> kPointRows[] = {{10, 6},  {20, 5},   {50, 4},   {100, 3},  {200, 2},
                                             {500, 1}, {1000, 0}, {2000, 0}, {5000, 0}, {8000, 0}};

class FrequencyTableTest : public ::testing::Test
{
protected:
    // Interval texts take the decimal sign of the default locale. With the C locale "1.25ms" keeps
    // its point, so the expected texts hold on a machine whose system locale uses a comma.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // Also undoes the German locale that one test sets, even when that test stops early on a
    // failed assertion.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Compares one loaded list with the expected codes: the code itself, its length in
    // milliseconds and its text in the given language. Both table tests end here, so a change to
    // the text format shows up in every row.
    static void expectIntervals(const QList<frequenceStrcut> &offered, const std::vector<int> &codes,
                                const language &lang)
    {
        // Must come before the loop, which indexes codes by the size of the loaded list. A failure
        // leaves only this helper; the calling test goes on with its next row.
        ASSERT_EQ(offered.size(), int(codes.size()));
        for (int i = 0; i < offered.size(); ++i) {
            const interval &expected = kIntervals.at(codes[i]);
            EXPECT_EQ(offered[i].value, codes[i]) << i;
            EXPECT_DOUBLE_EQ(offered[i].frequency, expected.milliseconds) << codes[i];
            EXPECT_EQ(offered[i].text, QString::fromUtf8(expected.number)
                                           + QString::fromUtf8(lang.units.at(expected.unit)))
                << codes[i];
        }
    }
};

TEST_F(FrequencyTableTest, EveryPointTableRowLoads)
{
    for (const language &lang : kLanguages) {
        SCOPED_TRACE(lang.code);
        frequencyTable table;
        table.loadPointFrequencyTable(QString::fromLatin1(lang.code));
        // Stops the test before the loop, since kPointRows is indexed by the loaded row number and
        // a longer table would run past its end.
        ASSERT_EQ(table.limits().size(), int(std::size(kPointRows)));
        for (int row = 0; row < table.limits().size(); ++row) {
            const auto [count, firstCode] = kPointRows[row];
            EXPECT_EQ(table.limits()[row].limit, count);
            std::vector<int> codes;
            // Relies on codes 0 to 19 being in order of length, from 1.25 ms to 1 h. The codes
            // from 20 up break that order and do not occur in the point tables.
            for (int code = firstCode; code <= 19; ++code)
                codes.push_back(code);
            expectIntervals(table.entry(count), codes, lang);
        }
    }
}

TEST_F(FrequencyTableTest, EveryTimeTableRowLoads)
{
    // The index is needed twice, for the language and for its column in the row texts, so a range
    // loop over kLanguages would not do.
    for (int l = 0; l < 3; ++l) {
        const language &lang = kLanguages[l];
        SCOPED_TRACE(lang.code);
        frequencyTable table;
        table.loadTimeFrequencyTable(QString::fromLatin1(lang.code));
        ASSERT_EQ(table.limits().size(), int(std::size(kTimeRows)));
        for (int row = 0; row < table.limits().size(); ++row) {
            EXPECT_EQ(table.limits()[row].text, QString::fromUtf8(kTimeRows[row].texts[l]));
            EXPECT_EQ(table.limits()[row].limit, kTimeRows[row].duration);
            // The duration is the key, not the row number or its text: the row "1min" is found
            // under 60000.
            expectIntervals(table.entry(kTimeRows[row].duration), kTimeRows[row].codes, lang);
        }
    }
}

TEST_F(FrequencyTableTest, LookupsAreExact)
{
    frequencyTable time;
    time.loadTimeFrequencyTable(QStringLiteral("zh"));
    QStringList unlimited;
    // The four codes of this row are 16 to 19, which give the texts from 5 minutes to 1 hour.
    for (const frequenceStrcut &f : time.entry(2592000000LL)) // beyond 32 bits
        unlimited << f.text;
    EXPECT_EQ(unlimited, (QStringList{QStringLiteral("5min"), QStringLiteral("10min"),
                                      QStringLiteral("20min"), QStringLiteral("1h")}));
    // 2592000000 - 4294967296 = -1702967296 is what the duration would become if cut to 32 signed
    // bits. Finding nothing there shows that the key keeps its full width.
    EXPECT_TRUE(time.entry(2592000000LL - (qint64(1) << 32)).isEmpty());
    // A duration between two rows, here between 1 s and 2 s, gets an empty list; there is no
    // rounding to the nearest row.
    EXPECT_TRUE(time.entry(1500).isEmpty());

    frequencyTable points;
    points.loadPointFrequencyTable(QStringLiteral("zh"));
    EXPECT_TRUE(points.entry(300).isEmpty());
    EXPECT_EQ(points.entry(1000).size(), 20);
}

TEST_F(FrequencyTableTest, LanguageChoosesTheResource)
{
    EXPECT_EQ(frequencyTable::resourcePath(frequencyTable::Kind::PointCount, QStringLiteral("uk")),
              QStringLiteral(":/new/xml/PointFrequence_uk.xml"));
    EXPECT_EQ(frequencyTable::resourcePath(frequencyTable::Kind::Duration, QStringLiteral("ru")),
              QStringLiteral(":/new/xml/TimeFrequence_ru.xml"));
    // A language without its own resource gets the file with no suffix, so an English user sees
    // the same units as a Chinese one.
    EXPECT_EQ(frequencyTable::resourcePath(frequencyTable::Kind::Duration, QStringLiteral("en")),
              QStringLiteral(":/new/xml/TimeFrequence.xml"));

    frequencyTable uk;
    uk.loadPointFrequencyTable(QStringLiteral("uk"));
    // The last interval of the row is code 19, one hour, here with the Ukrainian unit from the
    // suffixed file.
    EXPECT_EQ(uk.entry(10).last().text, QStringLiteral("1год"));
}

TEST_F(FrequencyTableTest, TextsFollowTheLocale)
{
    // Set before any table is loaded. TearDown puts the system locale back, so the comma does not
    // reach later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case
    {
        const char *text;
        const char *shown;
    };
    const Case cases[] = {
        {"0.03125ms", "0,03125ms"}, {"1.25ms", "1,25ms"}, {"100ms", "100ms"}, {"5s", "5s"},
        {"2min", "2min"},           {"1h", "1h"},         {"1мсек", "1мсек"}, {"不限", "不限"},
    };
    // Only a decimal point inside the number changes. Whole numbers, Cyrillic units and a text
    // with no number at all come back as they were.
    for (const Case &c : cases)
        EXPECT_EQ(localizeIntervalText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;

    frequencyTable time;
    time.loadTimeFrequencyTable(QStringLiteral("zh"));
    // Position 2 of the 1 s row holds code 32, after 29 and 28. The comma shows that entries of a
    // loaded table are localized too, not just texts passed to the function directly.
    EXPECT_EQ(time.entry(1000).at(2).text, QStringLiteral("0,03125ms"));
}

TEST_F(FrequencyTableTest, BrokenFilesLeaveTheTableEmpty)
{
    IsolatedFolders folders;
    // The first content is well-formed XML, but its root is color instead of dict. The second has
    // the right root and a valid start of a row, then ends with both elements open, so a half-read
    // row must not remain in the table.
    const QByteArray contents[] = {
        "<color><array pointCount=\"10\"><string value=\"6\" frequency=\"100\">100ms</string></array></color>",
        "<dict><array pointCount=\"10\">",
    };
    for (const QByteArray &content : contents) {
        const QString file = folders.root() + QStringLiteral("/table.xml");
        IsolatedFolders::writeFile(file, content);
        frequencyTable table;
        table.load(frequencyTable::Kind::PointCount, file);
        EXPECT_TRUE(table.limits().isEmpty());
        EXPECT_TRUE(table.entry(10).isEmpty());
    }
    frequencyTable missing;
    // A path that does not exist ends like a broken file: an empty table, with no exception to
    // handle.
    missing.load(frequencyTable::Kind::Duration, folders.root() + QStringLiteral("/none.xml"));
    EXPECT_TRUE(missing.limits().isEmpty());
}

// Limits are a list and entries a map by limit, so the two can differ in length. Two rows for 1000
// ms give two limits, while the lookup returns only the second list, with code 5 in place of code
// 6.
TEST_F(FrequencyTableTest, RepeatedLimitReplacesItsListButKeepsBothLimits)
{
    IsolatedFolders folders;
    const QString file = folders.root() + QStringLiteral("/table.xml");
    // The key and other elements around the rows check that unknown siblings are passed over
    // without ending the load or adding a limit.
    IsolatedFolders::writeFile(file, "<dict><key>x</key>"
                                     "<array text=\"1s\" duration=\"1000\"><string value=\"6\" frequency=\"100\">100ms</string></array>"
                                     "<other/>"
                                     "<array text=\"1s\" duration=\"1000\"><string value=\"5\" frequency=\"50\">50ms</string></array>"
                                     "</dict>");
    frequencyTable table;
    table.load(frequencyTable::Kind::Duration, file);
    EXPECT_EQ(table.limits().size(), 2);
    ASSERT_EQ(table.entry(1000).size(), 1);
    EXPECT_EQ(table.entry(1000).first().value, 5);
}

// The codes of the sampling-rate tables, the interval texts of the global
// state and the interval seconds of the shared tables describe the same
// intervals.
TEST_F(FrequencyTableTest, AgreesWithTheIntervalTextsAndSeconds)
{
    // Has to exist before the next line, because globalControl reads the stored role when it is
    // created and should find the isolated settings folder.
    IsolatedFolders folders;
    globalControl::instance();
    // Equal sizes, together with a match for each code below, prove that both tables hold exactly
    // the same codes.
    ASSERT_EQ(samplingIntervalTexts.size(), int(kIntervals.size()));
    for (const auto &[code, expected] : kIntervals) {
        EXPECT_EQ(samplingIntervalTexts.value(code),
                  QString::fromUtf8(expected.number) + QString::fromUtf8(expected.unit)) << code;
        // The seconds table may leave codes out; only those it has are compared. For code 0 it
        // must hold 0.00125, which times 1000 gives 1.25 ms.
        if (samplingIntervalSeconds.contains(code)) {
            EXPECT_DOUBLE_EQ(samplingIntervalSeconds.value(code) * 1000, expected.milliseconds) << code;
        }
    }
}

TEST_F(FrequencyTableTest, ProcessWideTablesAreLoaded)
{
    IsolatedFolders folders;
    EXPECT_EQ(pointFrequencyTable().limits().size(), 10);
    EXPECT_EQ(timeFrequencyTable().limits().size(), 15);
    // Compares addresses: both calls must return the same object, so the table is shared and not
    // built anew for each caller.
    EXPECT_EQ(&pointFrequencyTable(), &pointFrequencyTable());
}

} // namespace
