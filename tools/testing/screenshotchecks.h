#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QString;
class QWidget;

// Checks of screenshots taken on a virtual X screen.

// The whole primary screen as RGB32, also written to `pngFile`; a null image
// (with the reason on standard error) when the file cannot be written.
QImage grabScreen(const QString &pngFile);
// What the desktop shows at `area` (desktop co-ordinates, as mapToGlobal and
// onScreen give them) as RGB32, from the monitor under its centre: a screen
// grabs in co-ordinates of its own monitor, which on two monitors lies away
// from the desktop's corner.
QImage grabDesktop(const QRect &area);

// The number of distinct colours of `image` inside `area`: a blank area has
// one or two, drawn text and borders many.
int distinctColours(const QImage &image, const QRect &area);
// The screen as grabScreen gives it, once it shows more than `colours`
// distinct colours where `widget` stands (a window draws a moment after it is
// shown or changed, later on a busy machine), waiting up to `ms`; the last
// picture taken when it never did, a null image when the file cannot be
// written.
QImage screenOnceDrawn(const QString &pngFile, const QWidget *widget, int colours, int ms = 10000);
// The widget's picture once it shows more than `colours` distinct colours (a
// window draws once shown, later on a busy machine), waiting up to `ms`; the
// last picture taken when it never did.
QImage grabbedOnceDrawn(QWidget *widget, int colours, int ms = 5000);
// The largest difference of one colour channel (alpha too) between two
// pictures at one place, 0 to 255; -1 where their sizes differ.
int largestColourDifference(const QImage &a, const QImage &b);
// The contrast ratio of two colours (WCAG 2): 1 for one colour, 21 for black
// on white; text wants 4.5 or more to be read.
double contrastRatio(const QColor &a, const QColor &b);
// The colour `widget` shows most, as rendered (its background).
QColor mostShownColour(QWidget *widget);
// How well what `widget` draws (text, icons) stands out from that
// background: the contrast ratio of its most contrasting pixel.
double drawnContrast(QWidget *widget);
// The widget's rectangle in screen co-ordinates.
QRect onScreen(const QWidget *widget);
