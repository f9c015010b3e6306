#pragma once

// A plottable of the plotting library draws, measures and hit-tests the
// points of its data container. A plottable that keeps its points in another
// form (or draws a thinned set) lends the library a stand-in container for
// the call.

#include <QScopeGuard>
#include <QSharedPointer>

#include <utility>

// Runs f while `container` holds `standIn`, then puts the plottable's own back.
template<typename Container, typename F>
auto withStandIn(QSharedPointer<Container> &container, QSharedPointer<Container> standIn, F f)
{
    const QSharedPointer<Container> own = std::exchange(container, std::move(standIn));
    const auto restore = qScopeGuard([&container, &own] { container = own; });
    return f();
}
