#pragma once

// A curve of the graph view's chart: a graph (smooth where asked) that keeps
// its points as a column of keys and one of values, the keys shared with the
// chart's other curves of the same keys (the curves drawn against one
// column of the table), so a curve of a long run costs little more than its
// values. The plotting library is handed the points only while it draws or
// measures the curve.

#include "charts/smoothgraph.h"

#include <memory>
#include <vector>

class SharedKeyGraph : public SmoothGraph
{
    Q_OBJECT

public:
    using Keys = std::shared_ptr<const std::vector<double>>;

    SharedKeyGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

    // Keys ascending, a value for each.
    void setPoints(Keys keys, std::vector<double> values);
    const Keys &keys() const { return m_keys; }
    const std::vector<double> &values() const { return m_values; }
    // Takes `other`'s keys where they equal its own.
    void shareKeysOf(const SharedKeyGraph &other);

    qsizetype pointCount() const { return qsizetype(m_values.size()); }
    // A copy of the points as the library holds them.
    QSharedPointer<QCPGraphDataContainer> points() const;
    // Removes the points of keys from lower on, below upper.
    void removeKeysIn(double lower, double upper);

    double selectTest(const QPointF &pos, bool onlySelectable, QVariant *details = nullptr) const override;
    QCPRange getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool &foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange &inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter *painter) override;

private:
    // Runs f with the points in the library's container.
    template<typename F>
    auto withPoints(F f) const;

    Keys m_keys = std::make_shared<const std::vector<double>>();
    std::vector<double> m_values;
};
