#pragma once

// The widgets that the senior electromagnetism windows build alike: the
// teal reading panels, the white data tables, the plot frames and axes, and
// the text command buttons.

#include <QString>
#include <QStringList>

class CustomPlotEx;
class QFont;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class QWidget;

// A teal rounded panel (object name `name`) with one row: the caption, the
// reading label (white, rounded, centred) and the unit.
QWidget *seniorReadingPanel(const char *name, const QString &caption, QLabel *reading, const QString &unit,
                            const QFont &font);
// A cell of the senior tables: white, black text, centred.
QTableWidgetItem *seniorCell(const QString &text = QString());
// A table of fixed rows under `headers`: vertical header hidden, columns
// stretched, not editable, no focus; every cell made.
void seniorDataTable(QTableWidget *table, const QStringList &headers, const QFont &font);
// The rows and the header one `parts`-th of the table's height, the header
// at least two lines high.
void fitSeniorRows(QTableWidget *table, int parts);
// The plot in a white rounded frame (object name `name`) with `margin` pixels around it.
QWidget *seniorPlotFrame(const char *name, CustomPlotEx *plot, int margin);
// The axis labels, in `font` for labels and tick labels.
void seniorAxes(CustomPlotEx *plot, const QString &xLabel, const QString &yLabel, const QFont &font);
// A text-only command button in `font` that grows with its layout.
void seniorTextButton(QToolButton *button, const QString &text, const QFont &font);
