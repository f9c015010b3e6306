#pragma once

#include <QSize>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QWidget;

// Look, sizes and check-box rules that the plot dialogs share.
namespace plotDialogStyle {

// The quantity and device drop-downs: theme colour 12 border and text on
// colour 11, a flat arrow and a thin scroll bar; `itemViewPadding` adds the
// item view's zero padding.
QString comboBoxSheet(bool itemViewPadding);
// Check boxes with the kit's check images at `indicatorSize` pixels.
QString checkBoxSheet(int indicatorSize);

// The size of the range and layout dialogs of `owner`: 630 x 488 on a
// 2048 x 1536 screen, in proportion on others (the screen of `owner`'s
// window, ownerScreen).
QSize rangeDialogSize(const QWidget *owner);

// The points and lines boxes of a curve choice (ids 1 and 2, not exclusive)
// and the axis boxes (ids 1 and 2, exclusive).
QButtonGroup *styleGroup(QWidget *owner, QCheckBox *points, QCheckBox *lines);
QButtonGroup *axisGroup(QWidget *owner, QCheckBox *y1, QCheckBox *partner);
// After box `id` of the style group was clicked: the other box is enabled
// exactly when this one is checked, so one of them always stays checked.
void keepOneStyleChecked(QButtonGroup *styles, int id);

} // namespace plotDialogStyle
