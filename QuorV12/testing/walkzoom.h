#pragma once

#include <QString>

// The interface zoom a layout walk's program starts with in `language`: the
// zoom index of the walk's font step ($LAYOUT_FONT_STEP), or without one the
// index a new user's fresh state storage takes in that language, its factor
// in the config.ini at `configFile` (the program folder's, as shipped).
double walkZoomFactor(const QString &language, const QString &configFile);
