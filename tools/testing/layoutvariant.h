#pragma once

#include <QString>

#include <optional>

// The screen and font step a layout walk runs at, from its test's
// registration (orv_add_layout_walk in cmake/OrvHelpers.cmake): the X server
// has the screen's size, and the walk applies the font step as its program's
// start-up would after a user chose it on the font page.

// The zoom step of $LAYOUT_FONT_STEP, 0 (the smallest) to 4 (the largest);
// none when it is unset, so the program starts at a new user's step.
std::optional<int> layoutFontStep();

// The walk's font step stored as the font page stores it, under group "font"
// key "ZoomFactorIndex" of the state file `stateStorageFile` (the file's other
// groups kept); nothing is written without a step. The step, or none.
std::optional<int> storeLayoutFontStep(const QString &stateStorageFile);

