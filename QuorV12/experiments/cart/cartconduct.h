#pragma once

// The common conduct of the cart experiment windows (4006 to 4012, 5001 to
// 5006): what every window does the same way, so that a window is its own
// layout, run logic and arithmetic. A window has only the parts it uses.
//
// - Look (here): toolbars and their buttons with icons that say whether a
//   button can act (buttons are never disabled: their slots check flags),
//   tables, live-value bars, inputs, plots and graphs, page switches, the
//   painted table corner; shown numbers (cut toward zero, then the program's
//   locale); the warning and information boxes.
// - cartRun (cartrun.h): the flags of one run (idle, collecting, selecting,
//   selectionAllowed, clearAllowed, refreshing), Start and Stop, the
//   area selection, the icons of all of them, and the 100 ms replot and
//   500 ms live-value chains of a run.
// - cartDataSets (cartdatasets.h): a table's data sets, one per column or
//   row, with their taken flags; take, delete, clear.
// - cartSensor (cartsensor.h): the kept record of one needed sensor.
// - cartTrailer (carttrailer.h): the motor trailer's panel, the logger's
//   reported settings and the commands that set and run the trailer.
// - frictionBalancer (frictionbalancer.h): the friction dialog run with its
//   two position gates.
// - forceZero (forcezero.h): the zero calibration of the force sensor.
// - The first-show set-up (here): each window's acquisition words, force
//   range and live display by id, and the one sequence that sends them.
// - The straight-line fit of an evaluation plot (here).
// - In the base: refusedWithoutLogger, clearingConfirmed, takeFirstShow.

#include <QColor>
#include <QMargins>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

class CustomPlotEx;
class QAbstractButton;
class QEvent;
class QHBoxLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QObject;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class SmoothGraph;
class experimentWidget;
struct QCPRange;
struct connectedSensorInfo;

// ---- Look ----

// The widget, named (the windows name their parts as the experiment text
// does, so tests and screenshots find them).
template <typename W>
W *cartNamed(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The interface family at the point size, kept in "InitFontPointSize"
// for the window's rescaling.
void setCartFont(QWidget *widget, int points);
// The icon ":/new/movira/<name>" (names ending in "_normal" mark a button
// that can act).
void setCartIcon(QAbstractButton *button, const QString &name);

// A toolbar with a transparent background, the next page of the window's
// toolbar stack: its row, which the window fills.
QHBoxLayout *addCartToolbar(QStackedWidget *stack, int spacing, const QMargins &margins = {});
// A toolbar button: the caption under a 60 × 60 icon, white, borderless.
QToolButton *cartToolButton(const QString &caption, const QString &icon);
// A text-only page switch of a plot stack, and its look when its page is
// shown or not.
QToolButton *cartSwitchButton(const QString &caption, int points);
QString cartSwitchStyle(bool selected);

// A window's column of a plot stack under its row of page switches.
QWidget *cartPlotColumn(QLayout *switches, QWidget *stack);

QLabel *cartLabel(const QString &text, int points, Qt::Alignment alignment, const QString &style = {});
// A typed-in value: placeholder, centred. What is typed stays as it is
// typed; the window reads it as typedNumberOrNone does and refuses, in its
// field's message, a text that is not the number it wants.
QLineEdit *cartInput(const QString &placeholder, int points);
// A number above 0 typed into the field (a radius, a limit); nullopt for any
// other text.
std::optional<double> cartPositiveNumber(const QLineEdit *field);
// A mass typed into the field in whole grams, from 0 to the most an int
// holds ("280", "2.8e2"); nullopt for any other text ("", "-5", "280.5").
std::optional<double> cartMass(const QLineEdit *field);
// The field is emptied when its editing finishes with a zero or a leading
// zero (0, 00, 05, -0; 0.5 and -05 stay); a text that is no number stays,
// for the window to refuse. Connected before any other handler of its
// editingFinished, it runs first.
void dropZeroWhenFinished(QLineEdit *field);

// A live value with its caption and unit on the light blue panel; the field
// is read-only and shows 0 with two decimals.
struct cartLiveBar
{
    QWidget *panel;
    QLabel *caption;
    QLineEdit *value;
    QLabel *unit;
};
cartLiveBar makeCartLiveBar(const QString &caption, const QString &unit, int captionStretch, const QMargins &margins);

// The tables' look: white-bordered header sections on #146698 at least 50
// high, light blue rows alternating, no grid, stretched sections, read-only,
// one selection at a time; cells 12 pt, headers 13 pt.
void styleCartTable(QTableWidget *table);
// The rows of a cart table whose caption (the cell of column 0) has two
// lines take the height of their lines; the other rows share the rest.
void fitCaptionRows(QTableWidget *table);
// The table's corner button, captioned; `painter` (the window) draws it in
// its eventFilter with paintCornerButton.
QAbstractButton *cartCornerButton(QTableWidget *table, const QString &caption, QObject *painter);
// A paint event of the table's corner button drawn as a header section with
// its caption centred; true when it was (the event is then consumed).
bool paintCornerButton(const QTableWidget *table, QObject *watched, QEvent *event);

// Result tables whose cells keep the number they show (item data
// Qt::UserRole), so a window computes with the number, not the text read
// back. Every cell is an empty centred item in black that cannot be
// selected or edited; the total rows get the light orange (245, 192, 157).
void fillCartCells(QTableWidget *table, std::initializer_list<int> totalRows = {});
// The value cut toward zero to `decimals`, shown in the program's locale.
void setCartCell(QTableWidget *table, int row, int column, double value, int decimals);
// The number a cell shows; none for an empty cell.
std::optional<double> cartCellNumber(const QTableWidget *table, int row, int column);
// Every cell emptied.
void clearCartCells(QTableWidget *table);

// Axis labels at 18 pt, tick labels at 12 pt (kept for the rescaling), and
// the starting ranges.
void styleCartPlot(CustomPlotEx *plot, const QString &keyLabel, const QString &valueLabel, const QCPRange &keys,
                   const QCPRange &values);
// The yellow of the speed curves (and of the second cart's) and the green
// of the displacement curves: deep enough to be seen on the plots' white.
extern const QColor kCartYellow;
extern const QColor kCartGreen;
// A graph of width 1 in the colour: a line, discs of size 4 or both; in the
// legend under `name`, not in it without one.
enum class cartGraphStyle { LineAndDiscs, Discs, Line };
SmoothGraph *addCartGraph(CustomPlotEx *plot, const QColor &colour, cartGraphStyle style,
                          const QString &name = {});
// A run's point appended to the graph; the axes widen to take it.
void addRunPoint(CustomPlotEx *plot, int graph, double key, double value);
// The graph drawn beneath the plot's other graphs (a previous run in grey).
void placeBeneath(CustomPlotEx *plot, SmoothGraph *graph);
// At a Start: the previous run's points move from its graph into the grey
// graph, replacing the run before it.
void keepAsPrevious(CustomPlotEx *plot, int runGraph, int greyGraph);
// A cleared window's plot: every graph emptied, the starting ranges, redrawn.
void clearCartPlot(CustomPlotEx *plot, const QCPRange &keys, const QCPRange &values);

// A number as the windows show it: cut toward zero to `decimals`, then in
// the program's locale with that many decimals.
QString cartNumber(double value, int decimals);

// The warning of the windows: no parent, the window's title as caption, OK.
void cartWarning(const QWidget *window, const QString &text);
// An information box on the window, caption "提示", OK.
void cartInformation(QWidget *window, const QString &text);

// ---- The straight-line fit of an evaluation plot ----

// Graph 0's points (one per key, the later one kept) fitted by least
// squares into graph 1, from the smallest key less 5000 key spans to the
// largest plus 5000, so the line crosses the whole plot (or from 0.8 times
// the smallest key to 1.2 times the largest); graph 1 is emptied first. A
// fit that is no finite line warns "拟合失败,请正确取值". The slope of a
// drawn line goes to `slope`. The plot is not redrawn.
enum class cartFit { TooFewPoints, Failed, Drawn };
enum class cartFitReach { AcrossThePlot, NearThePoints };
cartFit fitStraightLine(QWidget *window, CustomPlotEx *plot, int minimumPoints,
                        cartFitReach reach = cartFitReach::AcrossThePlot, double *slope = nullptr);

// ---- The first show: measuring set-up ----

// What a window sends to the cart once its sensors are known and it is
// shown: the eight acquisition words (the last four are switch bytes), the
// force range of a cart force sensor (type 147), ±1, ±10 or ±50 N, 0 for none,
// and whether the live display follows 800 ms later.
struct cartSetup
{
    int id = 0;
    std::array<int32_t, 8> words{};
    int forceRange = 0;
    bool liveAfter = true;
};
std::optional<cartSetup> cartSetupOf(int id);
// Zeroes the channels, sends the words to every cart, switches the force
// sensor when the set-up names a range, and starts the live display 800 ms
// later when it says so: one chain of the window (runPreparation), which a
// Start waits for until the zeroing and the words are sent and then cuts.
// Nothing while a run records: the zeroing stops the logger, so a sensor
// lost and found again during a run would end it.
void prepareCart(experimentWidget *window, const cartSetup &setup, const std::vector<int> &channels,
                 const connectedSensorInfo *force);
