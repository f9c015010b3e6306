#pragma once

class QWidget;

// Makes `window` the 1280 × 800 main window in the theme's background colour
// that the program's dialogs darken (the mask overlay covers it), and shows
// it; false when it was not exposed.
bool showThemedMainWindow(QWidget &window);
