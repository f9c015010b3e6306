// The download list panel and the round progress indicator.
#include "shell/update/qprogressbarlist.h"
#include "shell/update/updateprocessbar.h"

#include "shell/base/sharedtables.h"
#include "testing/layoutchecks.h"

#include <QAbstractItemView>
#include <QProgressBar>
#include <QTest>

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

// Each state of a download's bar, shown alone, at a new user's font step and
// at the largest: its text at the body size or above, whole in its row, read
// on the empty part and on the fill, the name in the text colour, and the
// bar's row named for a reader with the name and what the bar says.
TEST(QProgressBarList, EachBarsTextReadsWholeAtEveryFontStep)
{
    const double savedZoom = uiZoomFactor;
    const struct
    {
        int percent; // -1: not started
        const char *text; // set after the percentage, or none
        const char *reader;
    } states[] = {
        {-1, nullptr, "Lever: 等待下载. . ."},
        {45, nullptr, "Lever: 45%"},
        {100, "解压完成", "Lever: 解压完成"},
        {0, "下载失败", "Lever: 下载失败"},
        {100, "无法记录", "Lever: 无法记录"},
    };
    for (const double zoom : {0.8, 1.0}) {
        uiZoomFactor = zoom;
        for (const auto &state : states) {
            QProgressBarList list;
            const int id = list.addItem(QStringLiteral("Lever"));
            if (state.percent >= 0)
                list.setProgress(id, state.percent);
            if (state.text)
                list.setItemText(id, QString::fromUtf8(state.text));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
            const std::string where = std::to_string(zoom) + " " + std::to_string(state.percent) + " " + state.reader;
            const QStringList faults = layoutFaults(&list, 2.0);
            EXPECT_TRUE(faults.isEmpty()) << where << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
            const QProgressBar *bar = list.findChild<QProgressBar *>();
            ASSERT_NE(bar, nullptr);
            EXPECT_GE(bar->font().pointSizeF(), uiPointSize(12)) << where;
            const QModelIndex row = list.findChild<QAbstractItemView *>()->model()->index(1, 0);
            EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(state.reader)) << where;
        }
    }
    uiZoomFactor = savedZoom;
}

} // namespace
