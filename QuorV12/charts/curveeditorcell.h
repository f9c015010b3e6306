#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <optional>

class QAbstractItemModel;
class QEvent;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QToolButton;

// What the curve editor's cell delegates share: the roles of a row, the
// measures of a cell and the painting of its background and buttons.
namespace curveEditorCell {

constexpr int kVisibleRole = 257; // column 0: the curve is shown
constexpr int kPointsRole = 258;  // column 4: points shown
constexpr int kLineRole = 259;    // column 4: line shown
constexpr int kKeyRole = 260;     // column 0: the curve key
constexpr int kColorRole = 261;   // column 1: the line colour

// Side of the buttons and their distance from the cell top, by cell height.
int side(const QRect &cell);
int top(const QRect &cell);
// Distance of the first square from the cell's left edge, by cell width.
int left(const QRect &cell);

void paintBackground(QPainter *painter, const QStyleOptionViewItem &option);
void paintButton(QPainter *painter, const QRect &square, bool on, const char *onIcon, QToolButton *styleSource);
// Where a mouse press, move, release or double click happened; nothing for
// other events.
std::optional<QPoint> mousePosition(const QEvent *event);
// Inverts the flag `role` of `index` in the model; the new value.
bool flip(QAbstractItemModel *model, const QModelIndex &index, int role);
// The editor's cell font: the interface family at 16 points times the zoom.
QFont font();

} // namespace curveEditorCell
