#pragma once

#include "layoutkeptpairs.h"

#include <QStringList>

class QWidget;

// Checks of how the texts and curves of a shown window stand out from their
// ground, read from its own widgets and its picture; one line per fault,
// empty when all is well.

// The visible disabled buttons of `window` whose caption (or, without one,
// whole picture) draws the same when the button is enabled: a disabled
// button must look disabled, whoever disables it. Each is enabled for its
// picture and disabled again.
QStringList buttonsLookingEnabledWhenDisabled(QWidget *window);

// The contrast a text needs against its ground to be read (WCAG 2's AA):
// 4.5:1, and 3:1 for large text, of 18 points or more.
constexpr double kTextContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;
constexpr double kLargeTextPoints = 18;

// The contrast an icon needs against what is behind it where it alone says
// what a command does (WCAG 2's non-text contrast): 3:1.
constexpr double kIconContrast = 3.0;

// The visible enabled buttons of `window` that show an icon and no caption,
// whose icon stands out from what is painted behind it by less than
// kIconContrast: each pixel the icon changes in the window's picture against
// that pixel drawn without the icon (taken away for one picture and put
// back), the contrast a twentieth of them reach counted (the icon's mark, not
// the blended edges of its shape), or each against the colour most of them
// show (a glyph on a disc of the icon's own). An icon whose colour and
// ground there are one of the `kept` pairs within its place is left out.
QStringList faintIcons(QWidget *window, const QList<keptColourPair> &kept = keptColourPairs());

// The texts of `window` that stand out from their ground by less than the
// contrast ratio `minimum`, read as unreadableTexts reads them (a progress
// bar's empty and full too): nearly invisible. A text drawn in one of the
// `kept` pairs within its place is left out.
QStringList faintTexts(QWidget *window, double minimum, const QList<keptColourPair> &kept = keptColourPairs());
// The graphs of the visible plots of `window` whose pen stands out from the
// plot's background by less than the contrast ratio `minimum`.
QStringList faintCurves(QWidget *window, double minimum);

// The visible labels and button captions of `window` whose ink stands out
// from what is painted behind it by less than the contrast ratio `minimum`,
// or `disabledMinimum` for a disabled one (fainter, yet a disabled command
// must still be read): each pixel the text changes in the window's picture
// against that pixel drawn without the text, the most contrasting one
// counted. A picture, a gradient or a sibling painted behind a transparent
// widget counts as its background. An enabled text whose every run is drawn
// in one of the `kept` pairs within its place, as unreadableTexts measures
// its colour and ground, is left out.
QStringList textsFaintOnWhatIsBehind(QWidget *window, double minimum, double disabledMinimum,
                                     const QList<keptColourPair> &kept = keptColourPairs());

// The band along the inner edge of the focused widget (and of a focused
// view's current item) that a focus ring drawn over the widget may cover:
// left out of the ground its texts are read on, which is the widget's own
// painting (a text lying in the band itself is read on the ring).
constexpr int kFocusRingBand = 3;

// The texts of `window` a pupil cannot read on their ground: every text the
// visible enabled widgets paint (labels, captions, line edits, header
// sections and cells, a widget's own texts, a plot's titles and labels), the
// colour it is drawn in against the colour most pixels around its ink show in
// the window's picture, below kTextContrast (kLargeTextContrast at
// kLargeTextPoints or more). A progress bar's text is read at the bar's
// value and again with the bar empty and full: it must read on both parts.
// A text drawn in one of the `kept` pairs within its place is left out.
QStringList unreadableTexts(QWidget *window, const QList<keptColourPair> &kept = keptColourPairs());
