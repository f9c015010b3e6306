// Buoyancy 100209 on the facade's recording boundary: the two force slots
// (the cup's sign reversed), the readings at the sensors' decimals, the
// measurement table with its current cell and reminder, the plot page with
// its points and fit, and the third force sensor taking a freed slot.
#include "support/juniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/junior/exp100209.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

class Buoyancy : public JuniorWindowFixture<Exp100209::Exp100209>
{
protected:
    // Both force sensors, at `decimals`.
    void connectBoth(int decimals = 2)
    {
        object = sensorOf(7, 1, "F1", decimals);
        cup = sensorOf(7, 2, "F2", decimals);
        reportSensors({{1, object}, {2, cup}});
    }
    // Readings of both sensors as they come: the cup's sensor reads the
    // negative of what the window shows.
    void readForces(double onObject, double onCup)
    {
        dataLoggerDataMap batch = readingsOfSensor(object, {{0, onObject}});
        batch.merge(readingsOfSensor(cup, {{0, onCup}}));
        reportData(batch);
    }
    // Records and answers the message box that comes with "确定"; its text,
    // or empty when none came.
    QString record(std::function<void()> act = {})
    {
        QString shown;
        DialogDriver driver(2000);
        driver.then(QStringLiteral("Exp100209Message"), [&shown](QWidget *box) {
            shown = static_cast<QMessageBox *>(box)->text();
            DialogDriver::pressButton(box, QStringLiteral("确定"));
        });
        if (act)
            act();
        else
            click(window->recordButton());
        return shown;
    }
    QString cell(int row, int column) const { return window->table()->item(row, column)->text(); }
    QPoint current() const { return QPoint(window->table()->currentColumn(), window->table()->currentRow()); }

    RealSensorInfo object;
    RealSensorInfo cup;
};

TEST_F(Buoyancy, ReadingsAreRoundedToTheSensorsDecimalsAndTheCupsReversed)
{
    EXPECT_EQ(window->readout(0)->text(), QStringLiteral("无传感器"));
    EXPECT_FALSE(window->recordButton()->isEnabled());
    struct Case
    {
        int decimals;
        double onObject;
        double onCup;
        const char *f1;
        const char *f2;
        const char *panel; // of sensor 1, as the panel shows it
    };
    const Case cases[] = {
        {2, 1.23456, 1.23456, "1.23N", "-1.23N", "1.23"},
        {1, 0.25, 0.25, "0.3N", "-0.3N", "0.3"},
        {1, -0.25, -0.25, "-0.3N", "0.3N", "-0.3"},
        {2, 0.001, 0.001, "0.00N", "0.00N", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.decimals);
        connectBoth(c.decimals);
        EXPECT_TRUE(window->recordButton()->isEnabled());
        EXPECT_TRUE(window->calibrateButton()->isEnabled());
        readForces(c.onObject, c.onCup);
        EXPECT_EQ(window->readout(0)->text(), QLatin1String(c.f1));
        EXPECT_EQ(window->readout(1)->text(), QLatin1String(c.f2));
        EXPECT_EQ(window->sensorPanel()->readingLabel()->text(), QLatin1String(c.panel));
        reportSensors({});
    }
}

TEST_F(Buoyancy, RecordingFillsTheRowsAndMovesTheCurrentCell)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectBoth(1);
    EXPECT_EQ(current(), QPoint(1, 1));
    // Nothing recorded before both sensors have read.
    reportData(readingsOfSensor(object, {{0, 2.5}}));
    EXPECT_EQ(record(), QString());
    EXPECT_EQ(cell(1, 1), QString());

    // An immersion before the weights: F测 and G测 all the same, and a reminder.
    window->table()->setCurrentCell(1, 0);
    readForces(1.7, -1.3);
    EXPECT_EQ(record(), QStringLiteral("请记录物重和杯重"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("1.7"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("1.3"));
    EXPECT_EQ(cell(1, 3), QString());
    EXPECT_EQ(cell(1, 6), QString());
    EXPECT_EQ(current(), QPoint(0, 2));
    record();
    EXPECT_EQ(current(), QPoint(0, 3));

    // The weights, while rows 1 and 2 hold F测: on to row 3.
    window->table()->setCurrentCell(1, 4);
    readForces(2.5, -0.5);
    EXPECT_EQ(record(), QString());
    EXPECT_EQ(cell(1, 1), QStringLiteral("2.5"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("0.5"));
    EXPECT_EQ(current(), QPoint(0, 3));

    // Row 1 again: F浮 = G1 − F测 and G排 = G测 − G2.
    window->table()->setCurrentCell(1, 0);
    readForces(1.7, -1.3);
    EXPECT_EQ(record(), QString());
    EXPECT_EQ(cell(1, 3), QStringLiteral("0.8"));
    EXPECT_EQ(cell(1, 6), QStringLiteral("0.8"));
    EXPECT_EQ(current(), QPoint(0, 2));
    // The last row stays current.
    window->table()->setCurrentCell(5, 0);
    record();
    EXPECT_EQ(cell(5, 3), QStringLiteral("0.8"));
    EXPECT_EQ(current(), QPoint(0, 5));

    // Every row with F测, the weights recorded again: no cell stays current,
    // and "记录" then writes nothing.
    for (int row : {3, 4}) {
        window->table()->setCurrentCell(row, 0);
        record();
    }
    window->table()->setCurrentCell(1, 1);
    readForces(2.6, -0.4);
    record();
    EXPECT_EQ(current(), QPoint(-1, -1));
    readForces(1.0, -2.0);
    record();
    EXPECT_EQ(cell(5, 2), QStringLiteral("1.7"));

    // Removing a row, then the weights.
    window->table()->setCurrentCell(2, 0);
    click(window->removeButton());
    for (int column : {2, 3, 5, 6})
        EXPECT_EQ(cell(2, column), QString()) << column;
    EXPECT_EQ(cell(3, 2), QStringLiteral("1.7"));
    window->table()->setCurrentCell(1, 4);
    click(window->removeButton());
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(1, 4), QString());
    click(window->clearButton());
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(cell(3, 0), QStringLiteral("3"));
    EXPECT_EQ(current(), QPoint(1, 1));
}

TEST_F(Buoyancy, ThePlotPageDrawsTheRowsAndFitsALine)
{
    connectBoth(2);
    window->table()->setCurrentCell(1, 1);
    readForces(2.5, -0.5);
    record();
    // Rows 1 to 4: F浮 0.2 ... 0.8, G排 the same; row 5 left out.
    for (int row = 1; row <= 4; ++row) {
        readForces(2.5 - 0.2 * row, -(0.5 + 0.2 * row));
        record();
    }
    click(window->plotTab());
    QTableWidget *points = window->plotTable();
    EXPECT_EQ(points->item(0, 1)->text(), QStringLiteral("0.2"));
    EXPECT_EQ(points->item(1, 4)->text(), QStringLiteral("0.8"));
    EXPECT_EQ(points->item(0, 5)->text(), QString());
    EXPECT_FALSE(window->recordButton()->isVisible());
    EXPECT_TRUE(window->fitButton()->isVisible());

    click(window->describeButton());
    QCPGraph *dots = window->plot()->graph(0);
    ASSERT_EQ(dots->dataCount(), 4);
    // Ten spans of F浮 either way, five of G排: the origin in view.
    const QCPRange x = window->plot()->xAxis->range();
    EXPECT_NEAR(x.lower, 0.2 - 6, 1e-9);
    EXPECT_NEAR(x.upper, 0.8 + 6, 1e-9);
    const QCPRange y = window->plot()->yAxis->range();
    EXPECT_NEAR(y.lower, 0.2 - 3, 1e-9);
    EXPECT_NEAR(y.upper, 0.8 + 3, 1e-9);
    click(window->fitButton());
    QCPGraph *line = window->plot()->graph(1);
    ASSERT_EQ(line->dataCount(), 2);
    const auto first = line->data()->constBegin();
    const auto last = line->data()->constEnd() - 1;
    EXPECT_NEAR((last->value - first->value) / (last->key - first->key), 1.0, 1e-9);
    EXPECT_NEAR(first->value - first->key, 0.0, 1e-9);
    EXPECT_LT(first->key, x.lower);
    EXPECT_GT(last->key, x.upper);

    // Back on the table: rows 1 to 4 all at the same F浮 give no line.
    click(window->tableTab());
    EXPECT_TRUE(window->recordButton()->isVisible());
    for (int row = 1; row <= 4; ++row) {
        window->table()->setCurrentCell(row, 0);
        readForces(2.0, -(0.6 + 0.1 * row));
        record();
    }
    click(window->plotTab());
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 0) << "the plot page starts afresh";
    click(window->describeButton());
    // Points in a line along the y axis keep the x range.
    EXPECT_EQ(window->plot()->xAxis->range(), x);
    EXPECT_EQ(record([this] { click(window->fitButton()); }), QStringLiteral("拟合失败,请正确取值"));
    EXPECT_EQ(window->plot()->graph(1)->dataCount(), 0);
}

TEST_F(Buoyancy, AThirdForceSensorTakesTheSlotFreedInTheSameReport)
{
    connectBoth();
    readForces(1.0, -1.0);
    EXPECT_EQ(window->readout(1)->text(), QStringLiteral("1.00N"));
    const RealSensorInfo third = sensorOf(7, 3, "F3");
    reportSensors({{1, object}, {2, cup}, {3, third}});
    EXPECT_EQ(QString::fromStdString(window->slotSensor(1)->varName), QStringLiteral("F2"));
    reportSensors({{1, object}, {3, third}});
    ASSERT_NE(window->slotSensor(1), nullptr);
    EXPECT_EQ(QString::fromStdString(window->slotSensor(1)->varName), QStringLiteral("F3"));
    // The slot's last reading was the other sensor's: nothing to record, nor
    // to calibrate, before the newcomer reads.
    EXPECT_EQ(window->readout(1)->text(), QStringLiteral("无传感器"));
    EXPECT_TRUE(window->recordButton()->isEnabled());
    window->table()->setCurrentCell(1, 1);
    record();
    EXPECT_EQ(cell(1, 1), QString());
    reportData(readingsOfSensor(third, {{0, -0.75}}));
    EXPECT_EQ(window->readout(1)->text(), QStringLiteral("0.75N"));
    record();
    EXPECT_EQ(cell(1, 4), QStringLiteral("0.75"));

    // The object's sensor gone: the cup's stays where it is.
    reportSensors({{3, third}});
    EXPECT_FALSE(window->recordButton()->isEnabled());
    EXPECT_FALSE(window->calibrateButton()->isEnabled());
    EXPECT_EQ(window->readout(0)->text(), QStringLiteral("无传感器"));
    EXPECT_EQ(window->readout(1)->text(), QStringLiteral("0.75N"));
}

} // namespace
