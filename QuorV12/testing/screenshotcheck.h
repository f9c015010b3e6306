#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// Helpers of the screenshot programs that run under Xvfb.

// Distinct colours of the image inside the rectangle (a blank area has one).
int distinctColours(const QImage &image, const QRect &area);
// The widget's rectangle in screen coordinates.
QRect screenRect(const QWidget *widget);
// Makes `window` the 1280 × 800 main window in the theme's background colour
// that the program's dialogs darken (the mask overlay covers it), and shows
// it; false when it was not exposed.
bool showThemedMainWindow(QWidget &window);
