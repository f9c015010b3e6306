// The interface font family when the configured one is not installed.
#include "shell/base/uifontfamily.h"

#include <gtest/gtest.h>

// The wanted family is tried first, then the preferred list, then the Chinese families.
TEST(UiFontFamily, FallsBackToAnInstalledChineseFamily)
{
    const QStringList installed = {"DejaVu Sans", "Noto Sans CJK SC", "Microsoft YaHei", "AR PL UMing CN"};
    const QStringList chinese = {"AR PL UMing CN", "Noto Sans CJK SC"};
    EXPECT_EQ(installedUiFontFamily("Microsoft YaHei", installed, chinese), "Microsoft YaHei");
    // The match ignores case, and the caller's own spelling comes back rather than the installed
    // one.
    EXPECT_EQ(installedUiFontFamily("microsoft yahei", installed, chinese), "microsoft yahei");
    // The preferred list decides before the Chinese list, whose first family here would give AR PL
    // UMing CN.
    EXPECT_EQ(installedUiFontFamily("Missing", installed, chinese), "Noto Sans CJK SC");
    EXPECT_EQ(installedUiFontFamily("Missing", {"DejaVu Sans", "AR PL UMing CN"}, {"AR PL UMing CN"}),
              "AR PL UMing CN");
    EXPECT_EQ(installedUiFontFamily("Missing", {"DejaVu Sans"}, {}), "Missing");
}
