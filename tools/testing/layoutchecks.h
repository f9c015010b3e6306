#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

class QWidget;

// Checks of a shown window's layout, read from its own widgets. Each returns
// one line per fault: the widget (its path of object names or classes, and
// its text) and what is wrong; empty when all is well.

// The visible widgets of `window` that do not lie wholly inside `area` (the
// screen's work area, in screen co-ordinates) or inside the widget they sit
// in. Widgets scrolled inside a scroll area's viewport are left out.
QStringList widgetsOutside(QWidget *window, const QRect &area);

// The visible widgets of `window` that a layout places over another one it
// places beside them (a fixed size wider than its cell, say): each pair of
// overlapping siblings of one layout, the layout's own rows and columns
// included. Widgets placed by hand over others (a busy spinner, a marker)
// are no layout's and are left out.
QStringList overlappingWidgets(QWidget *window);

// The visible labels, buttons, line edits (their text, or their placeholder
// while empty), header sections and item view cells of `window` whose text,
// at the widget's font, is wider than the room the widget gives it or has
// ink beyond its top or bottom: the room is its contents rectangle, less the
// icon of a button and the margins the style keeps (the text wrapped where
// the widget wraps it, placed by its alignment). A view whose items show
// their texts as tool tips (its property "itemToolTips" true) may elide a
// text, never a number nor a text ending in its unit in brackets, and clips
// none above or below. Also the buttons whose icon is larger than the
// button.
QStringList cutTexts(QWidget *window);

// The visible labels and button captions of `window` whose text comes
// nearer than a few pixels to a widget beside it in its row (one of the same
// parent; of two buttons side by side, each sets its caption on a face of
// its own), or to that widget's own text: "Interval" touching its
// drop-down, "Count" and "Duration" read as one word.
QStringList textsRunningIntoNeighbours(QWidget *window);

// The visible labels and button captions of `window` whose text's ink lies
// under a widget drawn after it (a later sibling of it or of a widget it lies
// in) that paints over it: a caption hidden under the picture placed beside it.
QStringList textsUnderWidgets(QWidget *window);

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

// A text colour on a ground colour that texts keep below the contrast they
// need, because the program's own design names both colours for some texts:
// `where` says which. The pair holds only `within` them: a text is kept when
// it, or a widget it lies in up to its window, is of one of these classes (a
// base class naming its family) or has one of these object names. The same
// colours anywhere else are read as any text.
struct keptColourPair
{
    QColor text;
    QColor ground;
    QList<const char *> within;
    const char *where;
};
// The pairs of the program's design so kept, each named and placed.
const QList<keptColourPair> &keptColourPairs();

// The texts of `window` that stand out from their ground by less than the
// contrast ratio `minimum`, read as unreadableTexts reads them (a progress
// bar's empty and full too): nearly invisible. A text drawn in one of the
// `kept` pairs within its place is left out.
QStringList faintTexts(QWidget *window, double minimum, const QList<keptColourPair> &kept = keptColourPairs());
// The graphs of the visible plots of `window` whose pen stands out from the
// plot's background by less than the contrast ratio `minimum`.
QStringList faintCurves(QWidget *window, double minimum);

// The visible plots of `window` whose neighbouring tick labels overlap on an
// axis, or whose legend lies under one of the labels the plot holds.
QStringList crowdedPlots(QWidget *window);

// The visible icon-only buttons of `window` without an accessible name, also
// those in a scroll area's contents that are wholly in sight.
QStringList unnamedIconButtons(QWidget *window);

// The visible labels of `window` in a cell of an item view (a table's row
// caption) that show a picture in place of a text: its type is drawn at the
// size the cell squeezes the picture to, and a screen reader reads nothing.
QStringList picturesInPlaceOfTexts(QWidget *window);

// The visible buttons of `window` whose icon was given a picture that does
// not load or draws nothing at the button's icon size (an empty square where
// the icon should be), and the visible widgets whose own style sheet names a
// picture that does not load.
QStringList missingPictures(QWidget *window);

// The texts the visible widgets of `window` paint (a view's items through
// their delegate, a widget's own painting) whose ink the painter cuts: beyond
// the clip the text is drawn in (a rectangle given to drawText), or, drawn
// without one, beyond its widget; a text drawn without one that the edge of
// a viewport cuts where its contents scroll is a part scrolled out of sight.
// Each widget is painted alone, without its children, onto a device that
// records the text runs.
QStringList cutPaintedTexts(QWidget *window);

// Waits until the window manager has framed `window` (a popup or a
// frameless window, which it does not frame, until it is exposed) and the
// frame holds still: nothing of it changes while the events of ten passes
// run. False when that takes
// longer than `timeoutMs`. With `laidOut`, the passes count only while it
// holds (a window's own deferred layout steps have run).
bool framedAndStill(QWidget *window, int timeoutMs, const std::function<bool()> &laidOut = {});

// The fault of a shown top-level window whose client, or the title bar the
// window manager put above it, leaves `area` (the screen's work area): a
// maximized frame may keep its outer border beyond the screen's edge. Empty
// when it lies inside.
QStringList frameOutside(QWidget *window, const QRect &area);

// Every check above on a shown part of a window (or a window, then with
// frameOutside on the screen's work area), texts and curves below the
// contrast ratio `minimum` counted as nearly invisible, smallTexts below the
// smallest body size, kSmallestBodyPoints (10 points), unreadableTexts with
// the kept pairs of the program's design, and namelessToReaders.
QStringList layoutFaults(QWidget *part, double minimum);

// The texts of `window` drawn in a font smaller than `minimumPixels` (its
// pixel size): the visible labels (each part of a rich text too), button
// captions, line edits (a placeholder too), drop-downs, tabs and header
// sections, every text the other visible widgets paint themselves (an item
// view's cells through its delegate, in the delegate's own font, a widget's
// own texts), and the axis titles, tick labels and legends of its plots.
QStringList smallTexts(QWidget *window, int minimumPixels);
// The same texts of `window` drawn in another face than the interface's
// `family` is drawn in (a family the system lacks, replaced by another).
QStringList textsInOtherFaces(QWidget *window, const QString &family);
// The pixel size of the smallest body size, kSmallestBodyPoints, in the
// family of the widget's font.
int smallestBodyPixels(const QWidget *widget);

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

// The texts of `window` a pupil cannot read on their ground: every text the
// visible enabled widgets paint (labels, captions, line edits, header
// sections and cells, a widget's own texts, a plot's titles and labels), the
// colour it is drawn in against the colour most pixels around its ink show in
// the window's picture, below kTextContrast (kLargeTextContrast at
// kLargeTextPoints or more). A progress bar's text is read at the bar's
// value and again with the bar empty and full: it must read on both parts.
// A text drawn in one of the `kept` pairs within its place is left out.
QStringList unreadableTexts(QWidget *window, const QList<keptColourPair> &kept = keptColourPairs());

// What a screen reader cannot name or reach in `window`, read from the
// accessibility tree as a reader reads it, from the window's interface down
// through its children: a button, check or radio button, tab, menu item, or
// a row of a list or tree without a name; a widget that takes clicks as a
// button does (it has a button's clicked, pressed or toggled signal) whose
// interface offers no action to press or toggle; a command shown (a button,
// drop-down, typed field, spin box, slider or a widget taking clicks) that
// the tree does not hold (a widget set in an item view's row: the reader
// finds the row, not the widget; a widget in a table's cell is left out:
// Qt's table offers its cells only, and a reader meets such a field where
// the keyboard focus takes it); a number alone on a picture (a badge) whose
// name says not what it counts; and, for a popup, that it has no name, or
// that a reader is not told of it: it is no menu (Qt tells of a menu) and
// the keyboard focus stays outside it.
QStringList namelessToReaders(QWidget *window);
