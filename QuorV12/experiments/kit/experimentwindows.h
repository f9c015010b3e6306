#pragma once

// What every experiment window and manager shares: how a manager shows a
// window, how a window hooks up to the logger link and shows the loggers'
// state, and the rule by which command buttons change their icons.

#include "Telvane.h"
#include "shell/base/sharedtables.h"

#include <QList>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>
#include <span>

class QAbstractButton;
class QAbstractItemView;
class QColor;
class QComboBox;
class QFont;
class QObject;
class QToolButton;
class QWidget;

// The minimum size of an experiment window on a work area of that size:
// 1024 × 768, or the work area itself when it is narrower or lower.
QSize experimentMinimumSize(const QSize &workArea);
// On the work area a new window opens on: that of the active window's
// screen (ownerWorkArea), where the manager shows it.
QSize experimentMinimumSize();

// The junior-high and senior windows are laid out in proportion to their
// size and their fonts given in points, both designed for a work area 1080
// pixels high (the primary-school windows have a grid of their own): on a lower work area the points shrink in
// proportion (the work area's height over 1080), never growing on a higher
// one, so that texts keep the room the layout gives them.
double experimentFontScale(const QSize &workArea);
// An experiment window draws no text below kSmallestBodyPoints
// (shell/base/sharedtables.h), however far its design shrinks.
// A design point size shrunk by `scale`, never below kSmallestBodyPoints
// (a design size below it is raised to it).
double scaledBodyPoints(double designPoints, double scale);
// A design point size on the work area a new window opens on (as
// experimentMinimumSize() takes it): the points
// scaled by experimentFontScale() as scaledBodyPoints scales them, cut to
// a whole number.
int experimentPoints(double designPoints);
// The interface family at experimentPoints(designPoints).
QFont experimentFont(double designPoints);

// A manager's table of the windows it opens, by experiment id.
struct experimentFactory
{
    int id;
    QWidget *(*create)(int id); // a new window without parent
};
// The table's entry of the id, or null.
const experimentFactory *findExperiment(std::span<const experimentFactory> table, int id);

// Makes a new window the manager's: its closeSignals() to the manager's slot
// `closeSlot` (SLOT(...)) and its screenCaptureFinish() to the manager's own
// screenCaptureFinish(), queued and by signature text, the minimum size
// of experimentMinimumSize(); Tab leaves the tables of the windows and
// their dialogs (letTabLeaveTables, dialogs/tablekeys.h), and Qt's dialogs
// opened without a parent open over their window (placeParentlessDialogs).
void adoptExperimentWindow(QObject *manager, QWidget *window, const char *closeSlot);

// How a manager shows an experiment window: default data smoothing off on
// every logger, the window maximized and, `fixAfterMs` later (on a timer of
// `timerOwner`), its size fixed to what it is then, so the maximized layout
// no longer changes. Nothing happens then when the window is gone.
void showExperimentWindow(QObject *timerOwner, QWidget *window, int fixAfterMs = 100);
// How an experiment window shows one of its dialogs that is a window of its
// own (a set-up, a calibration, its conditions): centred over the window, on
// the monitor the window is on (placeOverWindow), and raised. A dialog that
// lies inside the window is only raised and shown.
void showOverWindow(QWidget *dialog, const QWidget *window);
// For a manager that shows its windows itself, each deleted when it closes:
// default data smoothing off on every logger from now until the window is
// gone, and on again once the last window held so is gone.
void holdSmoothingOffWhileOpen(QWidget *window);

// A window's layout step that waits for its widgets to take the size a
// resize gave them: `layout` runs `ms` later on a Qt timer with `window` as
// its context (nothing when the window is gone by then). Until every step so
// deferred has run, layoutDeferred(window) is true: what the window shows
// before then is not yet its layout.
void deferLayout(QWidget *window, int ms, std::function<void()> layout);
// Whether a layout step deferred on the window or one of its widgets is
// still to run.
bool layoutDeferred(const QWidget *window);

// A table or axis header: the translated quantity, "[", the translated unit
// and "]" (时间[s]), as the interface language writes a quantity and its
// unit (Time (s)); a unit alone in the same way ([s], (s)).
QString headerText(const QString &quantity, const QString &unit);
QString unitText(const QString &unit);

// Enables or disables the button; its icon becomes the resource path in its
// dynamic property "status_true" or "status_false" (by `on`) when it has that
// property, otherwise it keeps its icon. A null button is ignored.
void setButtonState(QAbstractButton *button, bool on);
// The grey of a disabled button's caption in every experiment window, light
// or dark: a disabled button must look disabled however it was disabled, and
// its command must still be read (on white, on the primary windows' painted
// hill and on the rotation windows' dark blue).
QColor disabledCaptionColour();
// A button's style sheet: `rules` for the widgets of the class `type` ("QToolButton"),
// and, while one is disabled, its caption in disabledCaptionColour() and the
// `disabledRules` (a grey background, say) over `rules`.
QString buttonSheet(const char *type, const QString &rules, const QString &disabledRules = QString());
// A tool button of an experiment window: text under the icon
// (":/new/ProprietaryExp/<icon>") in `font`, transparent without border,
// its caption grey while disabled.
void makeToolButton(QToolButton *button, const QString &text, const QFont &font, const char *icon);
// The same as a command button, disabled: its icons in the properties
// "status_true" and "status_false" that setButtonState reads.
void makeCommandButton(QToolButton *button, const QString &text, const QFont &font, const char *iconOn,
                       const char *iconOff);

// An entry of a window's interval chooser: its text (marked for translation
// in the window's context), the interval in seconds, and its code in the
// logger's sampling-interval table.
struct intervalChoice
{
    const char *text;
    double seconds;
    int code;
};
// The item data role of an entry's code; its seconds are its Qt::UserRole
// data (currentData()).
constexpr int kIntervalCodeRole = Qt::UserRole + 1;
// The entry at the end of the chooser, its text translated in `context`.
void addIntervalChoice(QComboBox *chooser, const char *context, const intervalChoice &choice);

// Hovering an item of `view` shows the item's text as a tool tip at the
// cursor, as the cursor enters the item and while it rests there (nothing
// for an empty text); over a table widget the tool-tip font
// becomes the table's. `owner` is the receiver context of the connection.
// The view carries the dynamic property kItemToolTips (true): a text it
// must elide can still be read whole.
void installItemToolTip(QObject *owner, QAbstractItemView *view);
constexpr char kItemToolTips[] = "itemToolTips";

// Follows one logger's status report in the set of connected loggers' ids
// (state 2 adds it, any other state removes it); true while the set is not
// empty, so the window shows the linked icon.
bool followLoggerStatus(QSet<QString> &connected, const DataLoggerInfo &logger);

// The facade's status, sensor and data signals, queued and by signature
// text, to the window's slots updateDataLoggerStatus(dInfo),
// updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo>) and
// updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>).
// A connection that cannot be made is named in a warning (quorv12.experiments).
// A window's runs are followed from here on (watchExperimentRuns): its close
// asks before a run not saved is thrown away.
void connectLoggerSignals(Telvane *facade, QObject *window);

// A run of the window whose logger is lost ends as its Stop ends it, by the
// shared loggerLossWatch (acquisition/loggerloss.h): for a window whose Stop
// button is enabled exactly while a run records, the loss presses it and
// the pupil is told which logger went; the run's points stay.
void stopRunsOnLoggerLoss(QWidget *window, QAbstractButton *stop);
// The same for a window with a Stop of each of its runs (a trial, a slit):
// the one enabled is the run that records, and the loss presses it.
void stopRunsOnLoggerLoss(QWidget *window, const QList<QAbstractButton *> &stops);
// A window that takes its readings a point at a time (取值, 记录) has no run
// to end: its loggers collect for it while it is open, and a logger lost is
// told as the loss of a run is; the window's own follow-up of its sensors
// takes nothing more, and its points stay.
void tellLoggerLoss(QWidget *window);
// A registry's factory of a window whose run a lost logger ends: `stop`
// gives its Stop button, or the list of its runs' Stops, as a member of the
// window or a function of it (the registry's file sees the buttons' whole
// class).
template <class Window, auto stop>
QWidget *makeStoppedOnLoggerLoss(int)
{
    auto *window = new Window;
    stopRunsOnLoggerLoss(window, std::invoke(stop, window));
    return window;
}
// A registry's factory of a window that takes its readings a point at a
// time: a logger lost while it is open is told (tellLoggerLoss).
template <class Window>
QWidget *makeToldOfLoggerLoss(int)
{
    auto *window = new Window;
    tellLoggerLoss(window);
    return window;
}

// How a window keeps the loggers between its runs: collecting at the
// preview's interval, as the program keeps them between experiments, or
// stopped (its Start starts every logger).
enum class loggersBetweenRuns { collecting, stopped };

// A logger the window sees recognised after it opened (connected after it,
// or connected without a sensor report yet): the program's recognition stops
// it, sets the preview's interval and asks its sensors, and leaves its start
// to the experiment window while one hides the main window. So, for a window
// that keeps the loggers collecting, that logger's sensors are started once
// they are first reported, after the window's own slot has seen the report,
// and only the logger's own: a run of the others goes on. A command chain of
// the window still under way (CommandChain::pendingWithin) ends with its own
// start of every logger, the new one among them, so nothing is sent then.
void startLoggersRecognisedLater(Telvane *facade, QObject *window);

// The connect step of an experiment window, once its own widgets exist: the
// facade's current sensor map and then each connected logger's record go to
// the window's slots at once, and the facade's signals follow them there; a
// logger recognised later is started as startLoggersRecognisedLater says,
// unless the window keeps the loggers stopped between its runs. Returns the
// facade.
template <class Window>
Telvane *connectDataLoggerOf(Window *window, loggersBetweenRuns between = loggersBetweenRuns::collecting)
{
    Telvane *facade = Telvane::getDataLoggerCommunication();
    window->updateDataLoggerSensorInfo(facade->getCurrentAllSensorInfo());
    for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
        window->updateDataLoggerStatus(logger);
    connectLoggerSignals(facade, window);
    if (between == loggersBetweenRuns::collecting)
        startLoggersRecognisedLater(facade, window);
    return facade;
}
