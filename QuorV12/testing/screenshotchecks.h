#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// Checks of screenshots taken on a virtual X screen.

// The number of distinct colours of `image` inside `area`: a blank area has
// one or two, drawn text and borders many.
int distinctColours(const QImage &image, const QRect &area);
// The widget's rectangle in screen co-ordinates.
QRect onScreen(const QWidget *widget);
