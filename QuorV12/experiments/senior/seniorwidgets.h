#pragma once

// The widgets that the senior electromagnetism windows build alike: the
// teal reading panels, the white data tables, the plot frames and axes, and
// the text command buttons, the duration choices, and how they pick their
// sensors.

#include "DataLoggerTypes.h"
#include "TelvaneTypes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class CustomPlotEx;
class QCustomPlot;
class QCPAxis;
class QCPGraph;
class QColor;
class QComboBox;
class QFont;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class QWidget;

// A rounded panel (object name `name`) in `ground`, the senior windows' teal
// unless a window's design asks for another, with one row: the caption and
// the unit in white, the reading label (white, rounded, centred) between.
QWidget *seniorReadingPanel(const char *name, const QString &caption, QLabel *reading, const QString &unit,
                            const QFont &font, const QString &ground = QStringLiteral("#39C5CD"));
// A cell of the senior tables: white, black text, centred.
QTableWidgetItem *seniorCell(const QString &text = QString());
// A table of fixed rows under `headers`: vertical header hidden, columns
// stretched, not editable, no focus; every cell made.
void seniorDataTable(QTableWidget *table, const QStringList &headers, const QFont &font);
// The style sheet of a senior item view with its own `look`: a chosen row or
// cell in white on the theme's button blue, which it reads on (the style's
// own lighter blue stood 3.7:1).
QString seniorTableSheet(const QString &look);
// The rows and the header one `parts`-th of the table's height, the header
// at least two lines high.
void fitSeniorRows(QTableWidget *table, int parts);
// The plot in a white rounded frame (object name `name`) with `margin` pixels around it.
QWidget *seniorPlotFrame(const char *name, CustomPlotEx *plot, int margin);
// The stack of plots under its row of tab buttons, in the white frame "tempW2"
// with 10 pixels around them.
QWidget *seniorTabbedPlots(QLayout *tabs, QWidget *plotStack);
// The axis labels, in `font` for labels and tick labels.
void seniorAxes(CustomPlotEx *plot, const QString &xLabel, const QString &yLabel, const QFont &font);
// A text-only command button in `font` that grows with its layout.
void seniorTextButton(QToolButton *button, const QString &text, const QFont &font);
// A graph's look: a pen of width 2 in `colour`, with or without its line
// and its discs of size `disc` (0: none).
void seniorStyleGraph(QCPGraph *graph, const QString &name, const QColor &colour, bool line, int disc);
// The chemistry and biology plots grow with a new point: an axis whose range
// it leaves gets an end 5 beyond it (both axes set when either grew).
void widenByFive(QCustomPlot *plot, double key, double value);
// A view tab button: white when its view is shown, grey otherwise, framed
// at the top.
void seniorTabLook(QToolButton *button, bool shown);
// A table cell's number as shown (rounded to its decimals), or none for an
// empty cell; and the cell set to a number with `decimals`, or emptied.
std::optional<double> cellNumber(const QTableWidget *table, int row, int column);
void setCellNumber(QTableWidget *table, int row, int column, std::optional<double> value, int decimals);
// The rows that hold both numbers as the points (key column, value column)
// of graph 0 of the plot, the axes fitted to them and widened by 1.2 times
// their span on each side.
void showTablePoints(CustomPlotEx *plot, const QTableWidget *table, int keyColumn, int valueColumn);

// A tab button of the Ampère force and bridge windows: its text in `font`,
// a grey outline open at the bottom, at least as wide as its text and 20
// pixels more.
void seniorOutlinedTab(QPushButton *tab, const QString &text, const QFont &font);
// A plot of measured points (graph 0, red discs) and a line through them
// (graph 1, red), its axes labelled in `font`, 0 to 2 and 0 to 1 at first.
CustomPlotEx *seniorPointsAndLinePlot(const QString &xLabel, const QString &yLabel, const QFont &font);
// The content of the bridge windows, top to bottom: the main row, a gap,
// the button bars and a gap, in the ratio 786 : 36 : 50 : 26.
void seniorBridgeContent(QWidget *content, QLayout *main, QWidget *bars);

// The points of graph 0 of the plot fitted with a line into its graph 1,
// across the key axis's range and one range width beyond it on each side;
// false, graph 1 unchanged, when no line fits (fewer than two keys).
bool fitLineAcrossKeys(CustomPlotEx *plot);
// A table cell that the pupil types a number into: a centred line edit with
// the placeholder "请输入" in the table's font, the cell's index widget,
// which refuses a text that is no number when its editing finishes; and the
// edit of such a cell.
QLineEdit *addTypedCell(QTableWidget *table, int row, int column, const QString &placeholder);
QLineEdit *typedCell(const QTableWidget *table, int row, int column);

// The sensor of the map (in channel order) that `accepts` takes: the first
// one, or the last one when `lastWins`.
std::optional<RealSensorInfo> pickSensor(const std::map<int32, RealSensorInfo> &sensors,
                                         const std::function<bool(const RealSensorInfo &)> &accepts,
                                         bool lastWins = false);

// An entry of a run's duration choice: its text (marked for translation in
// the window's context) and its seconds, the entry's Qt::UserRole data.
struct durationChoice
{
    const char *text;
    int seconds;
};
void addDurationChoice(QComboBox *chooser, const char *context, const durationChoice &choice);
// The caption of a choice.
QLabel *seniorChoiceCaption(const QString &text, const QFont &font);

// The recording windows keep every point they draw in sight with a fixed
// margin: a key below the x axis's lower bound moves that bound to the key
// minus `keyMargin`, a key above its upper bound moves that one to the key
// plus `keyMargin`, and the value likewise on the y axis with `valueMargin`.
// The ranges only ever widen; both are set again only when one of them
// changed. Returns whether one did.
bool keepPointInSight(QCPAxis *xAxis, QCPAxis *yAxis, double key, double value, double keyMargin,
                      double valueMargin);

// `text` as tool tip at the centre of the window.
void tipAtCentre(QWidget *window, const QString &text);
