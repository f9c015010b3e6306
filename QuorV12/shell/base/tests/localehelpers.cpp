// Locale and text helpers: the list separator, Bluetooth display names.
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "testing/isolatedfolders.h"

#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

// The saved language and the one in use can differ: "ru" stays stored as "ru" but is reported as
// "en", while "uk" and "zh" pass unchanged. Code that needs the user's real choice must therefore
// ask savedLanguage().
TEST(LocaleHelpers, RussianReadsAsEnglishAndUkrainianUsesSemicolons)
{
    // Setting the language stores it, so the isolated folders keep the test away from the user's
    // own settings.
    IsolatedFolders folders;
    const char *const cases[][3] = {{"ru", "en", ","}, {"uk", "uk", ";"}, {"zh", "zh", ","}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        setSavedLanguage(QString::fromLatin1(c[0]));
        EXPECT_EQ(savedLanguage(), QString::fromLatin1(c[0]));
        EXPECT_EQ(currentLanguage(), QString::fromLatin1(c[1]));
        EXPECT_EQ(listSeparator(), QString::fromLatin1(c[2]));
    }
}

TEST(LocaleHelpers, LocalDeviceNameFallsBackToTheHostName)
{
    IsolatedFolders folders;
    // An empty name means "not set", and the getter then answers with the host name instead of an
    // empty string.
    setLocalDeviceName(QString());
    EXPECT_EQ(localDeviceName(), QSysInfo::machineHostName());
    setLocalDeviceName(QStringLiteral("讲台电脑"));
    EXPECT_EQ(localDeviceName(), QStringLiteral("讲台电脑"));
}

TEST(LocaleHelpers, WindowsVersionFromTheProductName)
{
    // The number at the end is compared as a number, so 10 counts as more than 7 or 8.1. The word
    // before it does not matter, as debian12 shows, and a name without a number gives false.
    const std::pair<const char *, bool> cases[] = {
        {"windows7", false}, {"windows8.1", false}, {"windows10", true},
        {"windows11", true}, {"debian12", true},    {"windows", false},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(isWindows10OrLater(QString::fromLatin1(name)), expected) << name;
}

TEST(BluetoothNames, DisplayNamesFromTheBuiltInTable)
{
    loadBluetoothNameTable();
    // A W or C and four digits select the name, and the rest is appended: "W0001AB12" becomes "温度"
    // plus "AB12". A code that is too short, has another first letter or is not in the table
    // returns the input unchanged.
    const char *const cases[][2] = {
        {"W0001AB12", "温度AB12"}, {"W0001", "温度"},  {"C0021X", "光电门X"},
        {"W1036", "离子-滴定计数器"}, {"W001", "W001"}, {"X0001AB", "X0001AB"},
        {"C9999AB", "C9999AB"},     {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bluetoothDisplayName(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

TEST(BluetoothNames, TableLinesLaterWinShortOnesSkipped)
{
    IsolatedFolders folders;
    const QString file = folders.root() + QStringLiteral("/names.ini");
    // The literal is split after the byte order mark because a hex escape would otherwise take in
    // the digits of 0056. The mark must not spoil the first code, the second 0054 line replaces
    // the first, the line with two fields is skipped, and the carriage return at the end does no
    // harm.
    IsolatedFolders::writeFile(file, "\xEF\xBB\xBF" "0056,光照,Light\n0054,旧名,Old\n0055,短\n0054,力,Force\r\n");
    loadBluetoothNameTable(file);
    EXPECT_EQ(bluetoothDisplayName(QStringLiteral("W0054")), QStringLiteral("力"));
    EXPECT_EQ(bluetoothDisplayName(QStringLiteral("W0055")), QStringLiteral("W0055"));
    EXPECT_EQ(bluetoothDisplayName(QStringLiteral("W0056-1")), QStringLiteral("光照-1"));
}

} // namespace
