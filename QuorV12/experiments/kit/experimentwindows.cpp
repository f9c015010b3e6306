/*
 * Holds the shared steps by which experiment windows are sized, shown, styled and tied to the
 * loggers. Fonts and minimum sizes are derived from the work area, and command buttons carry their
 * two icons as properties that a single state switch reads. Logger reports reach a window through
 * queued connections; a helper owned by the window listens after the window's own slots and starts
 * loggers recognised late. State that outlasts a call sits in dynamic properties, in helper
 * objects or in one static list of windows holding smoothing off.
 */
#include "experimentwindows.h"

#include "experimentrun.h"

#include "acquisition/loggerloss.h"
#include "dialogs/screenfit.h"
#include "dialogs/tablekeys.h"
#include "shell/base/commandchain.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "shell/base/queuedconnections.h"
#include "shell/base/sharedtables.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QIcon>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVariant>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

QSize experimentMinimumSize(const QSize &workArea)
{
    const QSize standard(1024, 768);
    // One short side is enough to return the whole work area: 1280 × 720 gives a minimum of 1280 ×
    // 720, not 1024 × 720.
    if (workArea.width() < standard.width() || workArea.height() < standard.height())
        return workArea;
    return standard;
}

QSize experimentMinimumSize()
{
    return experimentMinimumSize(ownerWorkArea().size());
}

double experimentFontScale(const QSize &workArea)
{
    constexpr double kDesignHeight = 1080;
    // An empty work area gives 1.0, so the design sizes stay unshrunk instead of collapsing to
    // zero.
    return workArea.height() > 0 ? std::min(1.0, workArea.height() / kDesignHeight) : 1.0;
}

double scaledBodyPoints(double designPoints, double scale)
{
    return std::max<double>(kSmallestBodyPoints, designPoints * scale);
}

int experimentPoints(double designPoints)
{
    // On a work area 900 high, 20 points scale to 16.67 and are cut to 16, provided the lower
    // limit is not above that.
    return int(scaledBodyPoints(designPoints, experimentFontScale(ownerWorkArea().size())));
}

QFont experimentFont(double designPoints)
{
    return QFont(uiFontFamily, experimentPoints(designPoints));
}

const experimentFactory *findExperiment(std::span<const experimentFactory> table, int id)
{
    for (const experimentFactory &entry : table)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

void adoptExperimentWindow(QObject *manager, QWidget *window, const char *closeSlot)
{
    // Text-based connections are checked only at run time, so a window lacking one of these
    // signals, or a manager lacking the slot, still compiles but stays unconnected.
    QObject::connect(window, SIGNAL(closeSignals()), manager, closeSlot, Qt::QueuedConnection);
    QObject::connect(window, SIGNAL(screenCaptureFinish()), manager, SIGNAL(screenCaptureFinish()),
                     Qt::QueuedConnection);
    window->setMinimumSize(experimentMinimumSize());
    letTabLeaveTables(qApp);
    placeParentlessDialogs(qApp);
}

void showExperimentWindow(QObject *timerOwner, QWidget *window, int fixAfterMs)
{
    Telvane::getDataLoggerCommunication()->setSensorDefaultDataSmooth(false);
    showMaximizedOnScreen(window, qobject_cast<QWidget *>(timerOwner));
    // The timer belongs to timerOwner and can fire after the window is deleted, hence the guarded
    // pointer.
    QPointer<QWidget> shown(window);
    delayCall(timerOwner, fixAfterMs, [shown] {
        if (shown)
            shown->setFixedSize(shown->width(), shown->height());
    });
}

void showOverWindow(QWidget *dialog, const QWidget *window)
{
    if (dialog->isWindow())
        placeOverWindow(dialog, window);
    dialog->raise();
    dialog->show();
}

void holdSmoothingOffWhileOpen(QWidget *window)
{
    // One list serves all callers: with windows A and B held, the end of A leaves B in it and
    // smoothing stays off; the end of B empties it and turns smoothing on.
    static QList<QPointer<QWidget>> held;
    Telvane *facade = Telvane::getDataLoggerCommunication();
    facade->setSensorDefaultDataSmooth(false);
    held.append(window);
    QObject::connect(window, &QObject::destroyed, facade, [facade](QObject *gone) {
        // Entries already cleared are dropped along with the window being destroyed, since a
        // guarded pointer may read null by the time this signal arrives.
        held.removeIf([gone](const QPointer<QWidget> &w) { return w.isNull() || w == gone; });
        if (held.isEmpty())
            facade->setSensorDefaultDataSmooth(true);
    });
}

namespace {

// The number of a widget's deferred layout steps still to run.
constexpr char kDeferredLayouts[] = "deferredLayouts";

void countDeferredLayout(QWidget *window, int change)
{
    // A count is kept instead of a flag because steps can overlap: two deferred steps make 2, and
    // the first to finish leaves 1. A property not yet set reads as 0.
    window->setProperty(kDeferredLayouts, window->property(kDeferredLayouts).toInt() + change);
}

} // namespace

void deferLayout(QWidget *window, int ms, std::function<void()> layout)
{
    countDeferredLayout(window, 1);
    QTimer::singleShot(ms, window, [window, layout = std::move(layout)] {
        layout();
        // Lowered only after the step has run, so a step that defers another goes from 1 to 2 and
        // back to 1, and the layout never looks finished in between.
        countDeferredLayout(window, -1);
    });
}

bool layoutDeferred(const QWidget *window)
{
    if (window->property(kDeferredLayouts).toInt() > 0)
        return true;
    // The search covers descendants at any depth, so a step deferred on a nested widget also
    // counts for its window.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    return std::any_of(widgets.cbegin(), widgets.cend(),
                       [](const QWidget *widget) { return widget->property(kDeferredLayouts).toInt() > 0; });
}

QString headerText(const QString &quantity, const QString &unit)
{
    // Both texts go into one arg() call, so a percent marker inside the quantity is not mistaken
    // for the place of the unit.
    return QCoreApplication::translate("experimentWindows", "%1[%2]", "a quantity and its unit").arg(quantity, unit);
}

QString unitText(const QString &unit)
{
    return QCoreApplication::translate("experimentWindows", "[%1]", "a unit").arg(unit);
}

void setButtonState(QAbstractButton *button, bool on)
{
    if (!button)
        return;
    button->setEnabled(on);
    // The property is read at each change, so replacing its path takes effect at the next call,
    // not at once.
    const QVariant icon = button->property(on ? "status_true" : "status_false");
    if (icon.isValid())
        button->setIcon(QIcon(icon.toString()));
}

namespace {

QString experimentPicture(const char *name)
{
    return QStringLiteral(":/new/ProprietaryExp/%1").arg(QLatin1String(name));
}

} // namespace

QColor disabledCaptionColour()
{
    return QColor(0x80, 0x80, 0x80);
}

QString buttonSheet(const char *type, const QString &rules, const QString &disabledRules)
{
    const QLatin1String name(type);
    // The disabled rules follow the grey, so a colour given in them would override it. With none
    // given, the second part reads "QToolButton:disabled{color:#808080;}".
    return QStringLiteral("%1{%2}%1:disabled{color:%3;%4}").arg(name, rules, disabledCaptionColour().name(), disabledRules);
}

void makeToolButton(QToolButton *button, const QString &text, const QFont &font, const char *icon)
{
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(font);
    button->setStyleSheet(buttonSheet("QToolButton", QStringLiteral("border:none;background:transparent;")));
    button->setIcon(QIcon(experimentPicture(icon)));
}

void makeCommandButton(QToolButton *button, const QString &text, const QFont &font, const char *iconOn,
                       const char *iconOff)
{
    makeToolButton(button, text, font, iconOn);
    // Both properties must be set before setButtonState below, which reads "status_false" to
    // replace the enabled icon that makeToolButton has just put on.
    button->setProperty("status_true", experimentPicture(iconOn));
    button->setProperty("status_false", experimentPicture(iconOff));
    setButtonState(button, false);
}

void addIntervalChoice(QComboBox *chooser, const char *context, const intervalChoice &choice)
{
    chooser->addItem(QCoreApplication::translate(context, choice.text), choice.seconds);
    // addItem appends, so the last index is the entry just added; the code needs a second role
    // because addItem stores only the seconds.
    chooser->setItemData(chooser->count() - 1, choice.code, kIntervalCodeRole);
}

namespace {

// Shows the item's text as a tool tip at `at`; false for an empty text.
bool showItemText(QAbstractItemView *view, const QModelIndex &index, const QPoint &at)
{
    // An invalid index, as over the blank area of a view, yields an empty text and so takes the
    // same path as an empty cell.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    if (auto *table = qobject_cast<QTableWidget *>(view))
        QToolTip::setFont(table->font());
    QToolTip::showText(at, text, view->viewport());
    return true;
}

// Answers the tool-tip events of a view's viewport with the item's text:
// the view's own answer, the item's tool-tip role, is empty and would hide
// the text shown as the cursor entered the item.
class itemToolTipAnswer : public QObject
{
public:
    explicit itemToolTipAnswer(QAbstractItemView *view) : QObject(view), m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || watched != m_view->viewport())
            return false;
        // The event was sent to the viewport, so its position is already in the coordinates
        // indexAt expects.
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!showItemText(m_view, m_view->indexAt(help->pos()), help->globalPos())) {
            QToolTip::hideText();
            event->ignore();
        }
        // The event is consumed even when there is no text, which keeps the view from giving its
        // own answer.
        return true;
    }

private:
    QAbstractItemView *m_view;
};

} // namespace

void installItemToolTip(QObject *owner, QAbstractItemView *view)
{
    // Without mouse tracking the view reports an item as entered only while a mouse button is held
    // down.
    view->setMouseTracking(true);
    view->setProperty(kItemToolTips, true);
    // The view is the parent and deletes the filter with itself, so no pointer is kept here.
    new itemToolTipAnswer(view);
    QObject::connect(view, &QAbstractItemView::entered, owner,
                     [view](const QModelIndex &index) { showItemText(view, index, QCursor::pos()); });
}

bool followLoggerStatus(QSet<QString> &connected, const DataLoggerInfo &logger)
{
    const QString id = QString::fromStdString(logger.deviceMac);
    if (logger.connectState == 2)
        connected.insert(id);
    else
        connected.remove(id);
    // With two loggers connected, losing one still returns true. Repeated reports of the same
    // state change nothing, as the ids form a set.
    return !connected.isEmpty();
}

void stopRunsOnLoggerLoss(QWidget *window, QAbstractButton *stop)
{
    stopRunsOnLoggerLoss(window, QList<QAbstractButton *>{stop});
}

void stopRunsOnLoggerLoss(QWidget *window, const QList<QAbstractButton *> &stops)
{
    // Guarded pointers let a window delete one of its Stop buttons while the watch still exists;
    // such a button is skipped.
    const QList<QPointer<QAbstractButton>> buttons(stops.cbegin(), stops.cend());
    const auto recordingStop = [buttons]() -> QAbstractButton * {
        for (const QPointer<QAbstractButton> &button : buttons)
            if (button && button->isEnabled())
                return button;
        return nullptr;
    };
    new loggerLossWatch(
        window, [recordingStop] { return recordingStop() != nullptr; },
        [recordingStop](const loggerLoss &) {
            // The button is looked up again at the loss, not remembered from the earlier test, and
            // the first enabled one in list order is clicked. Clicking takes the same path as the
            // user's Stop.
            if (QAbstractButton *stop = recordingStop())
                stop->click();
        });
}

void tellLoggerLoss(QWidget *window)
{
    // The condition always holds and the handler is empty, so a loss changes nothing in the window
    // through this call.
    new loggerLossWatch(window, [] { return true; }, [](const loggerLoss &) {});
}

void connectLoggerSignals(Telvane *facade, QObject *window)
{
    connectQueued(facade, window,
                  {
                      {SIGNAL(updateDataLoggerStatus_SIGNAL(dInfo)), SLOT(updateDataLoggerStatus(dInfo))},
                      {SIGNAL(updateDataLoggerSensorInfo_SIGNAL(std::map<int32,RealSensorInfo>)),
                       SLOT(updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo>))},
                      {SIGNAL(updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>)),
                       SLOT(updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>))},
                  },
                  lcQuorExperiments);
    // The type test is what makes the static cast valid; a receiver that is not a widget gets the
    // signals but no run tracking.
    if (window->isWidgetType())
        watchExperimentRuns(facade, static_cast<QWidget *>(window));
}

namespace {

// What startLoggersRecognisedLater keeps for one window: the loggers it knows
// connected, and those of them whose sensors it has not seen reported since
// they were recognised.
class laterLoggers : public QObject
{
public:
    laterLoggers(Telvane *facade, QObject *window) : QObject(window), m_facade(facade), m_window(window)
    {
        for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
            if (logger.connectState == 2)
                m_connected.insert(logger.deviceMac);
        // Loggers start out as waiting and those with a sensor already reported are taken off:
        // with A and B connected and only A in the sensor map, B alone waits.
        m_waiting = m_connected;
        for (const auto &[key, sensor] : facade->getCurrentAllSensorInfo())
            m_waiting.erase(sensor.deviceMac);
        // Queued, and connected after the window's own slots: the window has
        // taken each report before this sees it.
        connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, this, &laterLoggers::takeStatus, Qt::QueuedConnection);
        connect(facade, &Telvane::updateDataLoggerSensorInfo_SIGNAL, this, &laterLoggers::takeSensors,
                Qt::QueuedConnection);
    }

private:
    void takeStatus(const DataLoggerInfo &logger)
    {
        if (logger.connectState != 2) {
            m_connected.erase(logger.deviceMac);
            // Forgetting the logger in both sets makes it wait again when it reconnects, so its
            // sensors are started anew.
            m_waiting.erase(logger.deviceMac);
        } else if (m_connected.insert(logger.deviceMac).second) {
            m_waiting.insert(logger.deviceMac);
        }
    }

    void takeSensors(const std::map<int32, RealSensorInfo> &sensors)
    {
        std::vector<int> keys;
        // Loggers are gathered here and removed after the loop. Removing one at its first sensor
        // would lose the rest: for keys 3 and 4 of one logger, only 3 would be started.
        std::set<std::string> reported;
        for (const auto &[key, sensor] : sensors) {
            if (m_waiting.count(sensor.deviceMac)) {
                keys.push_back(key);
                reported.insert(sensor.deviceMac);
            }
        }
        for (const std::string &logger : reported)
            m_waiting.erase(logger);
        // The loggers have already left the waiting set here, so a pending command chain means
        // this object does not start them at a later report either.
        if (keys.empty() || CommandChain::pendingWithin(m_window))
            return;
        qCDebug(lcQuorExperiments) << "starting the sensors of loggers recognised after the window opened:" << keys.size();
        m_facade->startContinuouslyCollect(keys);
    }

    Telvane *m_facade;
    QObject *m_window;
    std::set<std::string> m_connected;
    std::set<std::string> m_waiting;
};

} // namespace

void startLoggersRecognisedLater(Telvane *facade, QObject *window)
{
    // The window becomes the parent, so the helper and its connections end with it. Call this
    // after the window's own slots are connected, because queued reports are delivered in
    // connection order.
    new laterLoggers(facade, window);
}
