#pragma once

// The windows of the cart with its force sensor (4002, 4004) on the trees'
// fixture: made by the registry, shown at the design size, the cart logger
// "A" and its sensors reported as the cart reports them (position x1 on key
// 1, force F1 on key 2 with its ranges ±50, ±10 and ±1 N, velocity v1 on
// key 6), samples scripted by sample index.

#include "devices/testing/treefixture.h"

#include "experiments/cart/experimentwidget.h"

#include <QAbstractButton>
#include <QPointer>

class CustomPlotEx;
class QTableWidget;

class ForceCartFixture : public TreeFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The id's window as the registry makes it, 1100 × 900, shown unless
    // told otherwise; its refresh has run.
    experimentWidget *open(int id, bool shown = true);
    void connectCart();
    // Position, force and velocity, and `more` besides.
    void reportCartSensors(std::map<int32_t, RealSensorInfo> more = {});
    // Connects the cart, reports its sensors and runs the cart's preparation.
    void prepare();

    // One sample of a sensor of the cart (x1, F1 or v1) with its raw value.
    void sample(const char *varName, int64_t index, double value, int raw = 0);
    // Samples of one index: position, velocity, force.
    void samples(int64_t index, double x, double v, double f);

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks the window's button of that name, its queued calls delivered.
    void click(const char *name);
    // The points of a graph as (key, value) pairs in order.
    static QList<QPointF> pointsOf(const CustomPlotEx *plot, int graph);
    // The texts of a table row (or column) from cell 1 on.
    static QStringList rowTexts(const QTableWidget *table, int row);
    static QStringList columnTexts(const QTableWidget *table, int column);

    QPointer<experimentWidget> window;
};

RealSensorInfo cartSensor(int key, int sensorId, const char *varName);
