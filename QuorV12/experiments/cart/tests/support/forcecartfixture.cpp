/*
 * Opens a cart window by its id and feeds it a connected logger, three sensors and single samples
 * through the reports of the tree fixture below it. Tests open a window first and then call
 * prepare, which connects, reports the sensors and lets the clock run until the window has
 * settled. The remaining helpers press buttons by name and read plots and tables back as plain
 * values.
 */
#include "forcecartfixture.h"

#include "experiments/cart/moviraexpmanagement.h"

#include "charts/customplotex.h"
#include "testing/dialogdriver.h"

#include <QTableWidget>

void ForceCartFixture::SetUp()
{
    TreeFixture::SetUp();
    facade->setCommType(CONNECTTYPE_USB);
}

void ForceCartFixture::TearDown()
{
    // The window goes first, then whatever it left for deferred deletion, all before the base
    // takes the facade down.
    delete window.data();
    DialogDriver::deliverPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TreeFixture::TearDown();
}

experimentWidget *ForceCartFixture::open(int id, bool shown)
{
    // The id must be a registered one: an unknown id yields an empty creator, which cannot be
    // called.
    window = moviraExpManagement::creatorMap().value(id)();
    window->resize(1100, 900);
    if (shown)
        window->show();
    advance(500);
    return window;
}

void ForceCartFixture::connectCart()
{
    reportStatus(logger("A", CONNECTTYPE_USB, 2, 14, "Cart"));
}

// Only type 147 gets the three ranges, with the widest, 50 N either way, in use.
RealSensorInfo cartSensor(int key, int sensorId, const char *varName)
{
    RealSensorInfo s = sensorOn("A", key, key, varName, sensorId, 14);
    s.unit = sensorId == 117 ? "m" : sensorId == 256 ? "m/s" : "N";
    if (sensorId == 147) {
        s.sensorParamList.clear();
        for (double limit : {50.0, 10.0, 1.0}) {
            sensorParam range;
            range.minValue = -limit;
            range.maxValue = limit;
            range.decimal = 2;
            s.sensorParamList.push_back(range);
        }
        s.paramIndex = 0;
    }
    return s;
}

void ForceCartFixture::reportCartSensors(std::map<int32_t, RealSensorInfo> more)
{
    // emplace keeps an existing entry, so a sensor the caller passes under key 1, 2 or 6 replaces
    // the standard one.
    more.emplace(1, cartSensor(1, 117, "x1"));
    more.emplace(2, cartSensor(2, 147, "F1"));
    more.emplace(6, cartSensor(6, 256, "v1"));
    reportSensors(std::move(more));
}

void ForceCartFixture::prepare()
{
    connectCart();
    reportCartSensors();
    advance(2000);
    takeRequests();
}

void ForceCartFixture::sample(const char *varName, int64_t index, double value, int raw)
{
    // Only the first letter counts: x goes to channel 1, F to 2 and anything else to 6.
    const int key = varName[0] == 'x' ? 1 : varName[0] == 'F' ? 2 : 6;
    dataLoggerDataInfo d;
    d.vName = varName;
    d.channel = key;
    d.virtualChannel = key;
    d.pointIndex = index;
    d.value = value;
    d.valueList = {raw};
    reportData({{key, {d}}});
}

void ForceCartFixture::samples(int64_t index, double x, double v, double f)
{
    sample("x1", index, x);
    sample("v1", index, v);
    sample("F1", index, f);
}

void ForceCartFixture::click(const char *name)
{
    child<QAbstractButton>(name)->click();
    DialogDriver::deliverPosted();
}

QList<QPointF> ForceCartFixture::pointsOf(const CustomPlotEx *plot, int graph)
{
    QList<QPointF> points;
    for (const QCPGraphData &d : *plot->graph(graph)->data())
        points << QPointF(d.key, d.value);
    return points;
}

QStringList ForceCartFixture::rowTexts(const QTableWidget *table, int row)
{
    // Column 0 is left out, so the first text returned is that of column 1.
    QStringList texts;
    for (int column = 1; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

QStringList ForceCartFixture::columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}
