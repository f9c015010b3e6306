// globalControl takes its role from StateStorage.ini when it is created.
#include "shell/base/globalcontrol.h"
#include "testing/isolatedfolders.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalControlRole, ReadsTheStoredRoleAtCreation)
{
    IsolatedFolders folders;
    IsolatedFolders::writeFile(folders.configFolder() + QStringLiteral("/StateStorage.ini"), "[Native]\nRole=0\n");
    EXPECT_EQ(globalControl::instance()->role(), 0);
}

} // namespace
