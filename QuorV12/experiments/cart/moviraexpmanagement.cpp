/*
 * Looks up the creator registered for an experiment id, makes the window with it, prepares it and
 * shows it maximized. One instance relays the windows' closing as its own signal.
 */
#include "moviraexpmanagement.h"

#include "experimentwidget.h"

#include "dialogs/screenfit.h"
#include "dialogs/tablekeys.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/logcategories.h"

#include <QApplication>

moviraExpManagement *moviraExpManagement::getInstance()
{
    static auto *instance = new moviraExpManagement; // lives until the program ends
    return instance;
}

QMap<int, moviraExpManagement::Creator> &moviraExpManagement::creatorMap()
{
    // A local static exists from the first call on, so a registration during static initialisation
    // never meets an unmade map.
    static QMap<int, Creator> creators;
    return creators;
}

void moviraExpManagement::registerExperiment(int id, Creator creator)
{
    creatorMap()[id] = std::move(creator);
}

bool moviraExpManagement::isExperimentRegistered(int id) const
{
    return creatorMap().contains(id);
}

bool moviraExpManagement::enterExperiment(int id)
{
    qCDebug(lcQuorExperiments) << "enterExperiment";
    const auto creator = creatorMap().constFind(id);
    // An unknown id and a creator that returns null both end as false, before anything is
    // connected.
    experimentWidget *window = creator == creatorMap().constEnd() ? nullptr : (*creator)();
    if (!window)
        return false;
    connect(window, &experimentWidget::windowClosed, this, &moviraExpManagement::closeSignals, Qt::QueuedConnection);
    holdSmoothingOffWhileOpen(window);
    letTabLeaveTables(qApp);
    showMaximizedOnScreen(window);
    return true;
}
