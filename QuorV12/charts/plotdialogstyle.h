#pragma once

#include <QString>

// Style sheets that the curve choice dialogs share.
namespace plotDialogStyle {

// The quantity and device drop-downs: theme colour 12 border and text on
// colour 11, a flat arrow and a thin scroll bar; `itemViewPadding` adds the
// item view's zero padding.
QString comboBoxSheet(bool itemViewPadding);
// Check boxes with the kit's check images at `indicatorSize` pixels.
QString checkBoxSheet(int indicatorSize);

} // namespace plotDialogStyle
