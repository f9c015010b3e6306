/*
 * Follows an experiment window's run through a hidden child object and keeps unsaved points from
 * being lost when the window closes or its points are cleared. The free functions take an object
 * inside the window, find the watch by walking up the parents and pass the step on; without a
 * watch they do nothing or give a harmless default. Two flags carry the run's state, while
 * UnsavedRun keeps whether points wait to be saved, so ending a run does not forget its points.
 * Readings reach the watch through a queued facade signal and count only while the run records.
 */
#include "experimentrun.h"

#include "collectionchain.h"
#include "experimentscreenshot.h"

#include "dialogs/unsavedrun.h"
#include "shell/base/logcategories.h"
#include "shell/base/storagefolders.h"

#include "Telvane.h"

#include <QCloseEvent>
#include <QTableWidget>
#include <QWidget>

#include <qcustomplot.h>

#include <map>
#include <vector>

namespace {

// Kept by the window: whether its run records, and the question at its close.
class runWatch : public QObject
{
public:
    runWatch(QWidget *window, std::function<bool()> save)
        : QObject(window), m_window(window), m_record(new UnsavedRun(this, std::move(save)))
    {
        // around() finds the watch by this name, so the two strings must stay equal. runWatch has
        // no meta-object of its own, and the type alone would not tell it from the window's other
        // children.
        setObjectName(QStringLiteral("experimentRunWatch"));
        window->installEventFilter(this);
    }
    // The window is gone: a run whose loggers collect for it (started while
    // its close asked about the points before, say) does not outlive it.
    ~runWatch() override
    {
        // Needed for a window that goes without ends() having been called; after ends() the
        // loggers are left as they are.
        if (m_recording)
            handLoggersBack();
    }

    // Starts at `inside` itself and takes the nearest watch above it. An object whose parents do
    // not lead to the window, such as a panel without parent, gets null.
    static runWatch *around(const QObject *inside)
    {
        for (const QObject *at = inside; at; at = at->parent())
            if (auto *watch = at->findChild<runWatch *>(QStringLiteral("experimentRunWatch"),
                                                        Qt::FindDirectChildrenOnly))
                return watch;
        return nullptr;
    }

    void begins() { m_begun = true; }
    bool begun() const { return m_begun; }
    void records() { m_recording = true; }
    void taken() { m_record->recorded(m_window); }
    // Leaves m_record alone: points taken in the run stay unsaved until they are saved, discarded
    // or cleared.
    void ends()
    {
        m_begun = false;
        m_recording = false;
    }
    void saved() { m_record->saved(); }
    bool unsaved() const { return m_record->isUnsaved(m_window); }
    bool mayClear(clearedPoints cleared)
    {
        if (!m_record->mayDiscard(m_window)) {
            qCDebug(lcQuorExperiments) << "points kept for an unsaved run";
            return false;
        }
        pointsCleared(cleared);
        return true;
    }
    // Clearing a part leaves the remaining points unsaved, so the question still comes at the
    // close.
    void pointsCleared(clearedPoints cleared)
    {
        if (cleared == clearedPoints::all)
            m_record->cleared(m_window);
    }

    // One channel with a reading is enough to mark the run; a report whose channels are all empty
    // leaves it unmarked. Reports still queued when the run ends are dropped by the flag.
    void updateDataLoggerData(const std::map<int32, std::vector<dataLoggerDataInfo>> &dataInfoMap)
    {
        if (!m_recording)
            return;
        for (const auto &[channel, readings] : dataInfoMap)
            if (!readings.empty()) {
                m_record->recorded(m_window);
                return;
            }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The order matters: mayDiscard() is reached only for a close of this window, not for each
        // event that passes through the filter.
        if (watched != m_window || event->type() != QEvent::Close || m_record->mayDiscard(m_window))
            return QObject::eventFilter(watched, event);
        qCDebug(lcQuorExperiments) << "close kept for an unsaved run";
        // Ignoring the event keeps the window open, and returning true keeps it from the window's
        // own closeEvent().
        event->ignore();
        return true;
    }

private:
    QWidget *m_window;
    UnsavedRun *m_record;
    bool m_begun = false;     // from the Start's press to the run's end
    bool m_recording = false; // from the loggers' start to the run's end
};

// The step of the run of the window around `inside`, where it is followed.
void stepOf(const QObject *inside, void (runWatch::*step)())
{
    if (runWatch *watch = runWatch::around(inside))
        (watch->*step)();
}

} // namespace

void watchExperimentRuns(Telvane *facade, QWidget *window, std::function<bool()> save)
{
    // A second call for the same window, or for a widget inside it, changes nothing: the first
    // `save` stays in use.
    if (runWatch::around(window))
        return;
    if (!save)
        save = [window] {
            if (!saveExperimentScreenshot(window, storedPicturesFolder()))
                return false;
            // Called by name, since a plain QWidget does not declare it; the result is not looked
            // at, so the save counts once the picture is stored.
            QMetaObject::invokeMethod(window, "screenCaptureFinish");
            return true;
        };
    // The window owns the watch, and the connection below ends with it.
    auto *watch = new runWatch(window, std::move(save));
    QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, watch, &runWatch::updateDataLoggerData,
                     Qt::QueuedConnection);
}

void experimentRunBegins(const QObject *inside)
{
    stepOf(inside, &runWatch::begins);
}

bool experimentRunBegun(const QObject *inside)
{
    const runWatch *watch = runWatch::around(inside);
    return watch && watch->begun();
}

void experimentRunRecords(const QObject *inside)
{
    stepOf(inside, &runWatch::records);
}

void experimentPointsTaken(const QObject *inside)
{
    stepOf(inside, &runWatch::taken);
}

void experimentRunEnds(const QObject *inside)
{
    stepOf(inside, &runWatch::ends);
}

void experimentRunSaved(const QObject *inside)
{
    stepOf(inside, &runWatch::saved);
}

bool experimentRunUnsaved(const QObject *inside)
{
    const runWatch *watch = runWatch::around(inside);
    return watch && watch->unsaved();
}

bool experimentRunMayClear(const QObject *inside, clearedPoints cleared)
{
    runWatch *watch = runWatch::around(inside);
    // Without a watch there is nothing to ask about, so clearing is allowed.
    return !watch || watch->mayClear(cleared);
}

void experimentPointsCleared(const QObject *inside, clearedPoints cleared)
{
    if (runWatch *watch = runWatch::around(inside))
        watch->pointsCleared(cleared);
}

void experimentReadingsCleared(const QObject *inside, bool readingsLeft)
{
    experimentPointsCleared(inside, readingsLeft ? clearedPoints::part : clearedPoints::all);
}

// An empty `columns` stands for the whole width of the table. Cells without an item or with empty
// text do not count, and rows above `firstRow` are not looked at.
bool tableHoldsReadings(const QTableWidget *table, const std::vector<int> &columns, int firstRow)
{
    std::vector<int> every;
    for (int column = 0; columns.empty() && column < table->columnCount(); ++column)
        every.push_back(column);
    for (int row = firstRow; row < table->rowCount(); ++row)
        for (int column : columns.empty() ? every : columns)
            if (const QTableWidgetItem *item = table->item(row, column); item && !item->text().isEmpty())
                return true;
    return false;
}

// A negative `graph` looks at each graph of the plot. An index past the last one matches none and
// gives false: with two graphs, 1 tests the second and 2 finds nothing.
bool plotHoldsReadings(const QCustomPlot *plot, int graph)
{
    for (int g = 0; g < plot->graphCount(); ++g)
        if ((graph < 0 || g == graph) && !plot->graph(g)->data()->isEmpty())
            return true;
    return false;
}
