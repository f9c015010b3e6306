#pragma once

// The run of a cart window (or of one of its sub-experiments): the flags
// that decide which presses its slots serve, Start and Stop with the
// collection they restart, the area selection of its plot, the icons of its
// buttons that show all of this, and the two refresh chains of a run. See
// cartconduct.h for the whole of the common conduct.
//
// | button  | before a run, after Stop    | during a run          |
// |---------|-----------------------------|-----------------------|
// | start   | start_normal                | start_enable          |
// | stop    | stop_enable                 | stop_btn_bg_normal    |
// | clear   | clearBtn_normal             | clearBtn_enable       |
// | select  | zoon_normal after a Stop, zoon_enable at first and after clearing,
// |         | zoon_Selected while the selection is open; zoon_enable in a run   |
// | acquire | SaveToTable_normal while the selection is open (after a Stop    |
// |         | where there is no selection), else SaveToTable_disabled         |

#include <QString>

#include <functional>
#include <vector>

class CustomPlotEx;
class QAbstractButton;
class experimentWidget;

class cartRun
{
public:
    struct Buttons
    {
        QAbstractButton *start = nullptr;
        QAbstractButton *stop = nullptr;
        QAbstractButton *clear = nullptr;
        QAbstractButton *select = nullptr;  // none in windows without an area selection
        QAbstractButton *acquire = nullptr; // none in windows without taking values
    };

    // `plot` carries the area selection; none in windows without one.
    cartRun(experimentWidget *window, Buttons buttons, CustomPlotEx *plot = nullptr);
    cartRun(const cartRun &) = delete; // the window's loss watch holds this run
    cartRun &operator=(const cartRun &) = delete;

    bool idle = false;             // the needed sensors are held and no run collects: Start acts
    bool collecting = false;       // a run collects: Stop acts
    bool selecting = false;        // the area selection is open: taking values acts
    bool selectionAllowed = false; // the selection can be opened (after a Stop, until clearing or Start)
    bool clearAllowed = true;      // clearing acts (not during a run)

    // True from Start to Stop: the refresh chains re-arm themselves.
    bool refreshing() const { return m_refreshing; }

    // Start: the collection of the channels at the rate code; `replot` runs
    // 100 ms later and `showLive` 500 ms later, each again at its interval
    // until Stop (once more after it), either left out when empty; the
    // selection closes; flags and icons of a run. The window has checked the
    // logger and its own flags.
    void start(std::vector<int> channels, int rateCode, std::function<void()> replot,
               std::function<void()> showLive);
    // Stop, only while collecting: the live display again, flags and icons
    // of a stopped run; true when it acted.
    bool stop();
    // The selection opened or closed, only while it is allowed.
    void toggleSelection();
    // After the table and plots were cleared: the selection closed and not
    // allowed until the next Stop.
    void cleared();
    // The icons of the selection and acquire buttons from the flags.
    void showSelection();

private:
    // `step` in `ms`, then again at that interval while this run refreshes.
    void arm(int ms, std::function<void()> step);

    experimentWidget *m_window;
    Buttons m_buttons;
    CustomPlotEx *m_plot;
    bool m_refreshing = false;
    int m_generation = 0; // the chains of an earlier run stop when a new one starts
};
