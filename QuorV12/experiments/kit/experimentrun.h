#pragma once

// An experiment window's runs as its close sees them: a run begun on the
// window's chain (restartCollection at the run's interval, the cart windows'
// own sequence) holds points once readings come while it records, and keeps
// them after its end until the window's save (its screenshot). Closing a
// window whose run holds points not saved asks first (save, discard,
// cancel: UnsavedRun); cancelling keeps the window and every point. A Start
// or a clear that throws such points away asks the same question first
// (experimentRunMayClear); a Start that only adds a trial asks nothing.

#include <functional>
#include <vector>

class QCustomPlot;
class QObject;
class QTableWidget;
class QWidget;
class Telvane;

// Follows the runs of `window` and asks before its close throws an unsaved
// one away; part of the window's connect step (connectLoggerSignals). A
// window gone while the loggers collect for its run hands them back to the
// preview (handLoggersBack): the run does not outlive its window.
// `save` is the window's ordinary save (true once saved); without one, the
// screenshot of the junior-high, primary-school and senior windows into the
// pictures folder.
void watchExperimentRuns(Telvane *facade, QWidget *window, std::function<bool()> save = {});

// A run of the window around `inside` is begun: its Start was pressed
// (restartCollection at a run's interval). From then until the run's end
// the run counts, though its loggers start only about a second later: its
// Stop is offered, and a sensor report that keeps its sensors leaves it so.
void experimentRunBegins(const QObject *inside);
// Whether a run of the window around `inside` is begun and not ended.
bool experimentRunBegun(const QObject *inside);
// A run of the window around `inside` records from now on (the run's start
// step). Points held before stay unsaved until the window saves: many
// windows keep the runs before (a column, a trial, a tab each), and one that
// clears them at its Start is asked about no less for it.
void experimentRunRecords(const QObject *inside);
// The window around `inside` took points by itself (a reading recorded at a
// click from the steady stream): they are unsaved as a run's are.
void experimentPointsTaken(const QObject *inside);
// The run of the window around `inside` has ended; its points stay.
void experimentRunEnds(const QObject *inside);
// The window around `inside` has saved what it shows.
void experimentRunSaved(const QObject *inside);
// Whether the window around `inside` holds points not saved.
bool experimentRunUnsaved(const QObject *inside);

// What a Start or a clear command of a window throws away: every point the
// window holds, or one part of them (the trial, column, page or study it
// records into again, the run before kept in grey) while the rest stays.
enum class clearedPoints { all, part };
// Before a Start or a clear throws recorded points of the window around
// `inside` away, the question of its close: true to go on (nothing unsaved,
// discarded, or saved by the window's save), false to keep every point (the
// command then does nothing). Gone on over all of them, the window holds
// nothing unsaved until its next points come. True where no window follows
// its runs.
bool experimentRunMayClear(const QObject *inside, clearedPoints cleared = clearedPoints::all);
// A clear the window around `inside` asked about in its own question went
// on: all of its points gone, it holds nothing unsaved until its next points
// come; a part gone, the points it still holds stay as they were.
void experimentPointsCleared(const QObject *inside, clearedPoints cleared);
// After a clear, a deleted row or a deleted column of the window around
// `inside` (asked about in the kit's question, in its own or in none): with
// no reading left anywhere in the window it holds nothing unsaved, as after
// a clear of all; with one left, the points it still holds stay as they
// were.
void experimentReadingsCleared(const QObject *inside, bool readingsLeft);
// Whether a cell of `columns` (every column where none is named) in the rows
// of `table` from `firstRow` on holds a reading: shows a text.
bool tableHoldsReadings(const QTableWidget *table, const std::vector<int> &columns = {}, int firstRow = 0);
// Whether a graph of `plot` (graph `graph` only, where one is named) holds a
// point.
bool plotHoldsReadings(const QCustomPlot *plot, int graph = -1);
