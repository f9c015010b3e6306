// The earthworm experiment 10203 on the facade's recording boundary: the
// run timed between the two gates' restoring edges, the speeds and means
// read back in the locale that wrote them, the run selection and its walk,
// the gates' loss during a run, the custom surfaces.
#include "support/juniorfixture.h"

#include "experiments/junior/exp10203.h"

#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>

namespace {

class Earthworm : public JuniorWindowFixture<Exp10203::Exp10203>
{
protected:
    void TearDown() override
    {
        QLocale::setDefault(before);
        JuniorWindowFixture<Exp10203::Exp10203>::TearDown();
    }
    void connectGates() { reportSensors({{1, sensorOf(97, 1, "A")}, {2, sensorOf(97, 2, "B")}}); }
    QString cell(int row, int column) const { return window->table()->item(row, column)->text(); }
    void typeLength(int row, double length)
    {
        window->table()->item(row, 1)->setText(QLocale().toString(length));
        DialogDriver::deliverPosted();
    }
    // The selected cells as (row, column), in column order.
    std::vector<std::pair<int, int>> selected() const
    {
        std::vector<std::pair<int, int>> cells;
        for (const QTableWidgetItem *item : window->table()->selectedItems())
            cells.emplace_back(item->row(), item->column());
        std::sort(cells.begin(), cells.end());
        return cells;
    }
    using cells = std::vector<std::pair<int, int>>;

    const QLocale before;
};

TEST_F(Earthworm, TheRunIsTimedBetweenTheGatesRestoringEdges)
{
    struct Case
    {
        const char *name;
        QLocale locale;
        const char *time;
        const char *speed;
    };
    const Case cases[] = {
        {"point", QLocale(QLocale::Chinese, QLocale::China), "2.50", "0.0400"},
        {"comma", QLocale(QLocale::German, QLocale::Germany), "2,50", "0,0400"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        reportSensors({});
        window = std::make_unique<Exp10203::Exp10203>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        DialogDriver::deliverPosted();
        EXPECT_EQ(window->timeLabel()->text(), QStringLiteral("无传感器"));
        EXPECT_FALSE(window->startButton()->isEnabled());
        connectGates();
        EXPECT_TRUE(window->startButton()->isEnabled());
        typeLength(2, 0.1);

        // Nothing is timed before Start.
        reportData(gateEdges("A", {{100.0, false}}, 1));
        reportData(gateEdges("B", {{200.0, false}}, 2));
        EXPECT_EQ(cell(2, 2), QString());

        click(window->startButton());
        EXPECT_TRUE(window->isRunning());
        EXPECT_TRUE(window->stopButton()->isEnabled());
        reportData(gateEdges("A", {{900.0, true}, {1000.0, false}}, 1));
        // The worm backs into gate A again: the run starts anew at 1500 ms.
        reportData(gateEdges("A", {{1200.0, true}, {1500.0, false}}, 1));
        // Blocking edges and readings of other variables time nothing.
        dataLoggerDataMap derived = gateEdges("A-time", {{3000.0, false}}, 3);
        reportData(derived);
        reportData(gateEdges("B", {{3900.0, true}}, 2));
        EXPECT_TRUE(window->isRunning());
        reportData(gateEdges("B", {{4000.0, false}, {4500.0, false}}, 2));
        EXPECT_FALSE(window->isRunning()) << "the first completed run stops the timing";
        EXPECT_TRUE(window->startButton()->isEnabled());
        EXPECT_FALSE(window->stopButton()->isEnabled());
        EXPECT_EQ(window->timeLabel()->text(), QLatin1String(c.time));
        EXPECT_EQ(cell(2, 2), QLatin1String(c.time));
        EXPECT_EQ(cell(2, 3), QLatin1String(c.speed));
        EXPECT_EQ(selected(), (cells{{2, 4}, {2, 5}}));
        window.reset();
    }
}

TEST_F(Earthworm, SpeedsMeansAndTheWalkOfTheSelectedRun)
{
    connectGates();
    // Without a length only the time is taken; the speed follows the length.
    window->applyRunTime(2.5);
    EXPECT_EQ(cell(2, 2), QStringLiteral("2.50"));
    EXPECT_EQ(cell(2, 3), QString());
    typeLength(2, 0.1);
    EXPECT_EQ(cell(2, 3), QStringLiteral("0.0400"));
    EXPECT_EQ(cell(2, 8), QString()) << "one speed is no mean";
    // A time of 0.00 gives no speed.
    window->applyRunTime(0.001);
    EXPECT_EQ(cell(2, 4), QStringLiteral("0.00"));
    EXPECT_EQ(cell(2, 5), QString());
    window->applyRunTime(5.0);
    EXPECT_EQ(cell(2, 7), QStringLiteral("0.0200"));
    EXPECT_EQ(cell(2, 8), QStringLiteral("0.0300"));
    // After the row's third run, the first of the next row.
    EXPECT_EQ(selected(), (cells{{3, 2}, {3, 3}}));

    // A new length recomputes every measured run and the mean; one that is
    // no number is refused in a message and gives no speeds.
    typeLength(2, 0.2);
    EXPECT_EQ(cell(2, 3), QStringLiteral("0.0800"));
    EXPECT_EQ(cell(2, 7), QStringLiteral("0.0400"));
    EXPECT_EQ(cell(2, 8), QStringLiteral("0.0600"));
    const QString shown = DialogDriver::messageOf(
        [&] {
            window->table()->item(2, 1)->setText(QStringLiteral("abc"));
            DialogDriver::deliverPosted();
        },
        QStringLiteral("typedNumberRefusal"));
    EXPECT_TRUE(shown.contains(QStringLiteral("“abc”"))) << shown.toStdString();
    EXPECT_EQ(window->table()->item(2, 1)->text(), QStringLiteral("abc"));
    EXPECT_EQ(cell(2, 3), QString());
    EXPECT_EQ(cell(2, 8), QString());

    // The last shown row's third run keeps the selection where it is.
    for (int run = 0; run < 4; ++run)
        window->applyRunTime(1.0 + run);
    EXPECT_EQ(cell(3, 6), QStringLiteral("4.00"));
    EXPECT_EQ(selected(), (cells{{3, 6}, {3, 7}}));

    // Selecting something that is no run keeps the run selected; choosing a
    // speed selects its time with it.
    window->table()->clearSelection();
    DialogDriver::deliverPosted();
    EXPECT_EQ(selected(), (cells{{3, 6}, {3, 7}}));
    window->table()->setCurrentCell(2, 5);
    DialogDriver::deliverPosted();
    EXPECT_EQ(selected(), (cells{{2, 4}, {2, 5}}));

    // Delete empties the selected run, Clear the measurements; names stay.
    typeLength(2, 0.1);
    window->table()->setCurrentCell(2, 2);
    DialogDriver::deliverPosted();
    click(window->deleteButton());
    EXPECT_EQ(cell(2, 2), QString());
    EXPECT_EQ(cell(2, 8), QString());
    click(window->clearButton());
    EXPECT_EQ(cell(3, 6), QString());
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_EQ(cell(2, 0), QStringLiteral("粗糙"));
}

TEST_F(Earthworm, LosingTheGatesStopsTheTiming)
{
    connectGates();
    EXPECT_EQ(window->timeLabel()->text(), QStringLiteral("0.00"));
    click(window->startButton());
    reportData(gateEdges("A", {{1000.0, false}}, 1));
    reportSensors({});
    EXPECT_FALSE(window->isRunning());
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    EXPECT_EQ(window->timeLabel()->text(), QStringLiteral("无传感器"));
    // Back again: the earlier edge does not arm the next run.
    connectGates();
    click(window->startButton());
    reportData(gateEdges("B", {{3000.0, false}}, 2));
    EXPECT_TRUE(window->isRunning());
    EXPECT_EQ(cell(2, 2), QString());
}

TEST_F(Earthworm, ThreeCustomSurfacesAtMost)
{
    QTableWidget *table = window->table();
    for (int row = 4; row <= 6; ++row)
        EXPECT_TRUE(table->isRowHidden(row)) << row;
    for (int click = 1; click <= 3; ++click) {
        window->addButton()->click();
        DialogDriver::deliverPosted();
        EXPECT_FALSE(table->isRowHidden(3 + click)) << click;
        EXPECT_EQ(window->addButton()->isVisible(), click < 3) << click;
    }
    EXPECT_EQ(cell(6, 0), QStringLiteral("自定义三"));
}

} // namespace
