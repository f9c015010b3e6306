// Free fall 1002 on the facade's recording boundary: what the window sends
// the loggers, the speeds of a run from its blocking edges, the end of a run
// after six bands, the fit into the result table, the added weight, a fit
// that cannot be made, removing and clearing, and the photogate's loss.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp1002.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Drives the free fall window with made-up sensor reports and gate edges, then reads back its
// tables, labels, chart and the requests sent to the loggers. A test reports a photogate, starts a
// run and feeds edge times in milliseconds; the window turns the gaps between blocking edges into
// speeds. Stop, Points and Fit then take these speeds to graph 0, a line in graph 1 and a row of
// the result table. The helpers keep that order, because Start needs a photogate and Fit needs
// drawn points.
class FreeFall : public SeniorWindowFixture<Exp1002>
{
protected:
    // A photogate "G" on channel 1, and a run started.
    void startRun(const char *grating = "2.0cm")
    {
        reportSensors({{1, sensorOf(97, 1, "G")}});
        // On a combo box that is not editable, setCurrentText changes nothing unless an item has
        // exactly this text, so a misspelt grating would leave the width before in place.
        window->gratingChooser()->setCurrentText(QString::fromUtf8(grating));
        click(window->startToolButton());
    }
    // Bands reaching the gate at these times (ms), each leaving it 5 ms later.
    void bandsAt(const std::vector<double> &times)
    {
        // Bands must lie more than 5 ms apart, or a leaving edge would come after the next
        // blocking edge and the list would run backwards in time.
        std::vector<std::pair<double, bool>> edges;
        for (double t : times) {
            edges.emplace_back(t, true);
            edges.emplace_back(t + 5, false);
        }
        reportData(gateEdges("G", edges));
    }
    QString speedText(int column) const { return window->speeds()->item(1, column)->text(); }
    // The time of a speed, in seconds, sits beside the text under its own role; an invalid
    // QVariant means that the cell holds no speed.
    QVariant speedTime(int column) const { return window->speeds()->item(1, column)->data(Qt::UserRole + 1); }
    QString result(int row, int column) const { return window->results()->item(row, column)->text(); }
    // Needs a run with at least two speeds. The clicks follow the order in which the buttons come
    // on: after Stop, Fit is still off until Points has drawn.
    void fit()
    {
        click(window->stopToolButton());
        click(window->pointsButton());
        click(window->fitButton());
    }
};

TEST_F(FreeFall, TheLoggersStopOutsideARunAndStartAgainAtTheEnd)
{
    // Three stops, and the stop of a sensor report without a photogate.
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "0 stop ", "0 stop ", "0 stop "}));
    EXPECT_FALSE(window->startToolButton()->isEnabled());
    EXPECT_TRUE(window->clearScreenButton()->isEnabled());
    for (QToolButton *button : {window->stopToolButton(), window->pointsButton(), window->fitButton(), window->deleteButton()})
        EXPECT_FALSE(button->isEnabled());
    startRun();
    EXPECT_EQ(takeRequests(), QStringList{"0 start 0"});
    // A sensor report during the run leaves Start off: it would clear the speeds.
    reportSensors({{1, sensorOf(97, 1, "G")}});
    EXPECT_FALSE(window->startToolButton()->isEnabled());
    click(window->stopToolButton());
    EXPECT_EQ(takeRequests(), QStringList{"0 stop "});
    // The requests are recorded outside the window, so what its destructor sends can still be read
    // here.
    window.reset();
    EXPECT_EQ(takeRequests(), QStringList{"0 start 0"});
}

TEST_F(FreeFall, SpeedsOfARunAndTheFitIntoTheResultTable)
{
    startRun();
    reportData(gateEdges("G", {{0, true}, {10, false}, {50, true}, {60, false}, {90, true}}));
    // Grating width over the gap between blocking edges: 20 mm / 50 ms = 0.40 m/s, then 20 mm / 40
    // ms = 0.50 m/s. The edges at 10 and 60 ms play no part.
    EXPECT_EQ(speedText(1), QStringLiteral("0.40"));
    EXPECT_DOUBLE_EQ(speedTime(1).toDouble(), 0.0);
    EXPECT_EQ(speedText(2), QStringLiteral("0.50"));
    // Each speed belongs to the middle of its gap, counted from the first middle: (50 + 90) / 2 -
    // (0 + 50) / 2 = 45 ms.
    EXPECT_NEAR(speedTime(2).toDouble(), 0.045, 1e-12);
    EXPECT_EQ(window->lastSpeed()->text(), QStringLiteral("0.50"));
    // Two edges at one time give no speed.
    reportData(gateEdges("G", {{90, true}}));
    EXPECT_TRUE(speedText(3).isEmpty());

    click(window->stopToolButton());
    EXPECT_TRUE(window->pointsButton()->isEnabled());
    EXPECT_FALSE(window->fitButton()->isEnabled());
    click(window->pointsButton());
    EXPECT_EQ(window->chart()->graph(0)->dataCount(), 2);
    EXPECT_FALSE(window->pointsButton()->isEnabled());
    // The margin is 1.2 times the spread of the points, 0.045 s in x and 0.1 m/s in y.
    EXPECT_NEAR(window->chart()->xAxis->range().lower, -1.2 * 0.045, 1e-12);
    EXPECT_NEAR(window->chart()->yAxis->range().upper, 0.5 + 1.2 * 0.1, 1e-12);
    click(window->fitButton());
    // Column 1 holds the grating width in cm, column 2 the slope: (0.50 - 0.40) / 0.045 s = 2.22.
    EXPECT_EQ(result(1, 1), QStringLiteral("2.00"));
    EXPECT_EQ(result(1, 2), QStringLiteral("2.22"));
    EXPECT_EQ(window->gValue()->text(), QStringLiteral("2.22"));
    EXPECT_EQ(window->fitText()->text(), QStringLiteral("y=2.22x+0.40"));
    EXPECT_TRUE(window->fitText()->isVisible());
    EXPECT_FALSE(window->fitButton()->isEnabled());
    // The line over x = -5n ... |x0 + 5n| + x1.
    const QSharedPointer<QCPGraphDataContainer> line = window->chart()->graph(1)->data();
    ASSERT_EQ(line->size(), 2);
    // With n = 2 points the line runs from -10 to |0 + 10| + 0.045 = 10.045.
    EXPECT_DOUBLE_EQ(line->constBegin()->key, -10);
    EXPECT_NEAR((line->constEnd() - 1)->key, 10.045, 1e-12);
    EXPECT_NEAR((line->constEnd() - 1)->value, 0.4 + 0.1 / 0.045 * 10.045, 1e-9);
}

TEST_F(FreeFall, ARunTakesFiveSpeedsAndEndsAfterTheSixthBand)
{
    const DiscardingUnsavedRuns pointsMayGo;
    startRun("1.6cm");
    // Six bands leave five gaps of 40, 35, 30, 27 and 24 ms, one for each speed column.
    bandsAt({100, 140, 175, 205, 232, 256});
    for (int column = 1; column <= 5; ++column)
        EXPECT_FALSE(speedText(column).isEmpty()) << column;
    EXPECT_EQ(speedText(5), QStringLiteral("0.67")); // 1.6 cm in 24 ms
    const QString last = window->lastSpeed()->text();
    // A seventh band, after the sixth has left the gate, changes nothing.
    bandsAt({270, 280});
    EXPECT_EQ(window->lastSpeed()->text(), last);
    EXPECT_EQ(speedText(5), QStringLiteral("0.67"));
    fit();
    EXPECT_EQ(result(1, 1), QStringLiteral("1.60"));
    EXPECT_EQ(window->chart()->graph(0)->dataCount(), 5);

    // A new run starts with empty speeds.
    click(window->startToolButton());
    for (int column = 1; column <= 5; ++column) {
        EXPECT_TRUE(speedText(column).isEmpty()) << column;
        // The stored time must go together with the text, or an old time could outlive its speed.
        EXPECT_FALSE(speedTime(column).isValid());
    }
    EXPECT_EQ(window->chart()->graph(0)->dataCount(), 0);
    EXPECT_FALSE(window->fitText()->isVisible());
}

TEST_F(FreeFall, SixFitsFillTheResultTableAndTheAddedWeightIsNoted)
{
    const DiscardingUnsavedRuns pointsMayGo;
    startRun();
    // Without leaving edges the speeds are again 0.40 and 0.50, so the slope stays 2.22.
    reportData(gateEdges("G", {{0, true}, {50, true}, {90, true}}));
    fit();
    click(window->weightSwitchButton());
    EXPECT_TRUE(window->weightSwitchButton()->property("status").toBool());
    EXPECT_TRUE(window->weightChooser()->isVisible());
    window->weight20()->setChecked(true);
    // The slot is called directly because a fit turns its button off. Passes 2 to 6 fill rows 2 to
    // 6; the seventh finds no free row.
    for (int n = 2; n <= 7; ++n)
        window->lineFitButtonClicked();
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(result(row, 2), QStringLiteral("2.22")) << row;
    // Row 1 was fitted before the switch went on, and a later weight does not reach back to it.
    EXPECT_TRUE(window->weights()->item(1, 0)->text().isEmpty());
    EXPECT_EQ(window->weights()->item(2, 0)->text(), QStringLiteral("m'20g"));
    // The seventh wrote no row, and nothing past the table.
    EXPECT_EQ(window->results()->rowCount(), 7);

    click(window->weightSwitchButton());
    EXPECT_FALSE(window->weightChooser()->isVisible());
    // Delete empties the row of the current cell and leaves the rows below in place, which makes
    // row 3 the first free one.
    window->results()->setCurrentCell(3, 0);
    click(window->deleteButton());
    EXPECT_TRUE(result(3, 1).isEmpty() && result(3, 2).isEmpty());
    EXPECT_TRUE(window->weights()->item(3, 0)->text().isEmpty());
    window->lineFitButtonClicked();
    EXPECT_EQ(result(3, 2), QStringLiteral("2.22")) << "the first free row";
    EXPECT_TRUE(window->weights()->item(3, 0)->text().isEmpty()) << "the switch is off";

    click(window->clearScreenButton());
    for (int row = 1; row <= 6; ++row)
        EXPECT_TRUE(result(row, 1).isEmpty() && window->weights()->item(row, 0)->text().isEmpty()) << row;
    EXPECT_TRUE(speedText(1).isEmpty());
    EXPECT_EQ(window->lastSpeed()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(window->gValue()->text(), QStringLiteral("拟合自动计算"));
    EXPECT_EQ(window->chart()->graph(1)->dataCount(), 0);
}

TEST_F(FreeFall, OneSpeedCannotBeFitted)
{
    startRun();
    reportData(gateEdges("G", {{0, true}, {50, true}}));
    click(window->stopToolButton());
    EXPECT_FALSE(window->pointsButton()->isEnabled()) << "points need two speeds";
    // Calling the slots directly gets past the disabled buttons, so the fit itself has to refuse a
    // single speed, which has no slope.
    window->drawPointButtonClicked();
    QString warning;
    DialogDriver driver;
    // The answer is set up before the fit is called, since the box opens during that call; its
    // texts are copied while it still exists.
    driver.then(QStringLiteral("exp1002FitFailed"), [&](QWidget *box) {
        warning = box->windowTitle() + QLatin1Char('|') + static_cast<QMessageBox *>(box)->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    window->lineFitButtonClicked();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(warning, window->windowTitle() + QStringLiteral("|拟合失败,请正确取值"));
    EXPECT_TRUE(result(1, 2).isEmpty());
    EXPECT_EQ(window->chart()->graph(1)->dataCount(), 0);
    EXPECT_EQ(window->gValue()->text(), QStringLiteral("拟合自动计算"));
}

TEST_F(FreeFall, LosingThePhotogateStopsTheRun)
{
    startRun();
    // Drops the request of the start, so that the next check sees just what the loss sends.
    takeRequests();
    // A report lists all connected sensors, so one without "G" means that "G" is gone.
    reportSensors({{2, sensorOf(30, 2, "T")}});
    EXPECT_EQ(takeRequests(), QStringList{"0 stop "});
    for (QToolButton *button : {window->startToolButton(), window->stopToolButton(), window->pointsButton(),
                                window->fitButton(), window->deleteButton()})
        EXPECT_FALSE(button->isEnabled());
    // Its edges count no more; another photogate is taken at once.
    reportData(gateEdges("G", {{0, true}, {50, true}}));
    EXPECT_TRUE(speedText(1).isEmpty());
    reportSensors({{1, sensorOf(97, 1, "G")}, {3, sensorOf(150, 3, "H")}});
    EXPECT_TRUE(window->startToolButton()->isEnabled());
    // "G" drops out while "H" stays, so the window moves on to "H" without turning Start off.
    reportSensors({{3, sensorOf(150, 3, "H")}});
    EXPECT_TRUE(window->startToolButton()->isEnabled()) << "the second photogate";
    click(window->startToolButton());
    reportData(gateEdges("H", {{0, true}, {40, true}}, 3));
    // 20 mm / 40 ms = 0.50 m/s, now from the edges of "H" on channel 3.
    EXPECT_EQ(speedText(1), QStringLiteral("0.50"));
}

} // namespace
