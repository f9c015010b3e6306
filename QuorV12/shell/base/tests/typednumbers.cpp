// What a field without a message of its own says of a typed text it refuses.
#include "shell/base/typednumbers.h"

#include <gtest/gtest.h>

TEST(TypedNumbers, ARefusalQuotesTheTextAsTyped)
{
    EXPECT_EQ(typedNumberRefusal(QStringLiteral(" 1,5 ")), QStringLiteral("“1,5”不是可以使用的数值，请重新输入。"));
}
