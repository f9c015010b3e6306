/*
 * Stores a curve as a shared, read-only key column and a value column of its own, and builds the
 * library's container afresh for each draw, range query or hit test. The overrides go through
 * withPoints, which lends that container to the SmoothGraph code for one call. Both columns must
 * stay equally long and the keys ascending.
 */
#include "sharedkeygraph.h"

#include "charts/standindata.h"

SharedKeyGraph::SharedKeyGraph(QCPAxis *keyAxis, QCPAxis *valueAxis) : SmoothGraph(keyAxis, valueAxis) {}

void SharedKeyGraph::setPoints(Keys keys, std::vector<double> values)
{
    Q_ASSERT(keys && keys->size() == values.size());
    m_keys = std::move(keys);
    m_values = std::move(values);
    m_values.shrink_to_fit();
}

void SharedKeyGraph::shareKeysOf(const SharedKeyGraph &other)
{
    // Comparing the pointers first spares curves that already share the walk over the keys.
    if (m_keys != other.m_keys && *m_keys == *other.m_keys)
        m_keys = other.m_keys;
}

QSharedPointer<QCPGraphDataContainer> SharedKeyGraph::points() const
{
    QVector<QCPGraphData> rows;
    rows.reserve(qsizetype(m_values.size()));
    for (std::size_t i = 0; i < m_values.size(); ++i)
        rows.append(QCPGraphData((*m_keys)[i], m_values[i]));
    auto container = QSharedPointer<QCPGraphDataContainer>::create();
    // true declares the rows sorted by key, so keys out of order would break the container's
    // binary searches.
    container->set(rows, true);
    return container;
}

void SharedKeyGraph::removeKeysIn(double lower, double upper)
{
    std::vector<double> keys;
    std::vector<double> values;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const double key = (*m_keys)[i];
        // Half-open: of the keys 1, 2, 3, the range 1 to 3 leaves only 3.
        if (key >= lower && key < upper)
            continue;
        keys.push_back(key);
        values.push_back(m_values[i]);
    }
    // With nothing removed, the old column stays and so does its sharing.
    if (values.size() == m_values.size())
        return;
    keys.shrink_to_fit();
    // The old column may serve other curves, so this one gets a new column; shareKeysOf has to
    // join them again.
    setPoints(std::make_shared<const std::vector<double>>(std::move(keys)), std::move(values));
}

template<typename F>
auto SharedKeyGraph::withPoints(F f) const
{
    auto *self = const_cast<SharedKeyGraph *>(this);
    return withStandIn(self->mDataContainer, points(), f);
}

double SharedKeyGraph::selectTest(const QPointF &pos, bool onlySelectable, QVariant *details) const
{
    return withPoints([&] { return SmoothGraph::selectTest(pos, onlySelectable, details); });
}

QCPRange SharedKeyGraph::getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const
{
    return withPoints([&] { return SmoothGraph::getKeyRange(foundRange, inSignDomain); });
}

QCPRange SharedKeyGraph::getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                                       const QCPRange &inKeyRange) const
{
    return withPoints([&] { return SmoothGraph::getValueRange(foundRange, inSignDomain, inKeyRange); });
}

void SharedKeyGraph::draw(QCPPainter *painter)
{
    withPoints([&] {
        SmoothGraph::draw(painter);
        return 0;
    });
}
