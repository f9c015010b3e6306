#pragma once

#include <Qt>

namespace CustomDropDown {

// Data roles of the drop-down's rows, one row per sensor variable.
enum Role : int {
    KeyRole = Qt::UserRole + 1,         // variable name
    CheckedRole = Qt::UserRole + 2,     // bool
    BadgeNumberRole = Qt::UserRole + 3, // the variable's channel
    BadgeColorRole = Qt::UserRole + 4,  // QColor
    BadgeFontRole = Qt::UserRole + 5,   // fitted badge font, cleared on a resize of the pop-up
    NameFontRole = Qt::UserRole + 6,    // fitted name font, cleared on a resize of the pop-up
    RowHeightRole = Qt::UserRole + 7,   // a quarter of the pop-up height
};

} // namespace CustomDropDown
