// The download list panel and the round progress indicator.
#include "shell/update/qprogressbarlist.h"
#include "shell/update/updateprocessbar.h"

#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

TEST(UpdateProcessBar, ValueOutsideTheRange)
{
    updateProcessBar bar;
    const struct {
        int set;
        int shown;
    } steps[] = {{40, 40}, {150, 40}, {100, 100}, {-5, 0}, {0, 0}, {101, 0}};
    for (const auto &step : steps) {
        bar.setValue(step.set);
        EXPECT_EQ(bar.value(), step.shown) << step.set;
    }
    bar.resize(120, 80);
    EXPECT_FALSE(bar.grab().isNull());
}

TEST(QProgressBarList, IdsRestartWhenTheListEmpties)
{
    QProgressBarList list;
    EXPECT_FALSE(list.isVisible());
    const int first = list.addItem(QStringLiteral("a.zip"));
    const int second = list.addItem(QStringLiteral("b.zip"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(list.isVisible());

    list.setProgress(first, 30);
    list.setProgress(99, 30); // unknown: nothing
    list.finishItem(99);
    auto bars = list.findChildren<QProgressBar *>();
    ASSERT_EQ(bars.size(), 2);

    list.finishItem(first);
    EXPECT_TRUE(list.isVisible());
    list.finishItem(second);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.addItem(QStringLiteral("c.zip")), 1);
}

} // namespace
