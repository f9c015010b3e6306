#pragma once

#include <QMap>
#include <QObject>

#include <functional>

class experimentWidget;

// The one way into a dynamics-cart experiment window: each cart experiment
// id maps to a creator of its window, registered by the experiment's own
// file while the program's static objects are made, before main. Every
// enterExperiment opens a new window; closeSignals follows the close of
// each window it opened, from the event loop.
class moviraExpManagement : public QObject
{
    Q_OBJECT

public:
    using Creator = std::function<experimentWidget *()>;

    static moviraExpManagement *getInstance();
    // Made on first use, also from another file's static registration.
    static QMap<int, Creator> &creatorMap();
    // A later registration of the same id replaces the earlier one.
    static void registerExperiment(int id, Creator creator);

    bool isExperimentRegistered(int id) const;
    // Opens a new window of the id, maximized, with the loggers' default
    // smoothing off until it is gone; true when a window opened.
    bool enterExperiment(int id);

signals:
    void closeSignals();

private:
    moviraExpManagement() = default;
};
