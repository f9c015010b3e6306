#include "layoutcontrast.h"

#include "layoutpaintedtexts.h"
#include "layoutshared.h"
#include "screenshotchecks.h"

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QRegion>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace layoutkit;

namespace {

// The part of a button's picture that shows its caption (all of it without
// one), in the picture's pixels.
QRect captionArea(const QAbstractButton *button, qreal ratio)
{
    const QRect area = showsCaption(button) ? captionRoom(button) : button->rect();
    return QRect(area.topLeft() * ratio, area.size() * ratio);
}

} // namespace

QStringList buttonsLookingEnabledWhenDisabled(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window)) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!button || button->isEnabled() || !button->parentWidget()->isEnabled())
            continue;
        const qreal ratio = button->devicePixelRatioF();
        const QRect area = captionArea(button, ratio) & QRect(QPoint(), button->size() * ratio);
        if (area.isEmpty())
            continue;
        const QImage disabled = pictureOf(button).copy(area);
        button->setEnabled(true);
        const QImage enabled = pictureOf(button).copy(area);
        button->setEnabled(false);
        if (differingShare(disabled, enabled) < 0.01)
            faults << fault(button, window, QStringLiteral("looks the same enabled"));
    }
    return faults;
}

QStringList faintCurves(QWidget *window, double minimum)
{
    QStringList faults;
    for (QCustomPlot *plot : window->findChildren<QCustomPlot *>()) {
        if (!plot->isVisibleTo(window))
            continue;
        const QColor background = plot->axisRect() && plot->axisRect()->backgroundBrush().style() != Qt::NoBrush
                                      ? plot->axisRect()->backgroundBrush().color()
                                      : plot->background().toImage().isNull() ? QColor(Qt::white)
                                                                              : QColor(plot->background().toImage().pixel(0, 0));
        for (int n = 0; n < plot->graphCount(); ++n) {
            const QCPGraph *graph = plot->graph(n);
            const double contrast = contrastRatio(graph->pen().color(), background);
            if (graph->visible() && graph->pen().style() != Qt::NoPen && contrast < minimum)
                faults << QStringLiteral("%1 graph %2 \"%3\": %4 on %5, contrast %6")
                              .arg(pathOf(plot, window))
                              .arg(n)
                              .arg(graph->name(), graph->pen().color().name(), background.name())
                              .arg(contrast, 0, 'f', 2);
        }
    }
    return faults;
}

namespace {

// The contrast of the ink a text adds to `area` of a picture: the pixels
// that differ from the picture drawn without the text, each against its
// pixel there; 1 when the text adds no ink.
double inkContrast(const QImage &withText, const QImage &withoutText)
{
    double best = 1;
    for (int y = 0; y < std::min(withText.height(), withoutText.height()); ++y)
        for (int x = 0; x < std::min(withText.width(), withoutText.width()); ++x)
            if (const QRgb ink = withText.pixel(x, y), behind = withoutText.pixel(x, y); ink != behind)
                best = std::max(best, contrastRatio(QColor(ink), QColor(behind)));
    return best;
}

} // namespace

namespace {

// A text a widget paints, with the colour it is drawn in and the colour of
// the ground around its ink in the window's picture.
struct textOnGround
{
    const QWidget *widget;
    QString what; // the text, or the cell it is painted in
    QColor pen;   // as asked for
    QColor ink;   // as drawn: the pen laid over the ground by its alpha
    QColor ground;
    double points;
    double contrast;
};

// The colour the most pixels of `area` of the picture show, those wholly
// in the colour `ink` and those of `skipped` left out: the ground a text of
// that colour lies on (its glyphs may outnumber any one colour of a gradient
// behind them; the edges of its glyphs are mixtures of many colours).
QColor groundAround(const QImage &picture, const QRect &area, const QColor &ink, const QRegion &skipped)
{
    const QRgb glyph = ink.alpha() == 255 ? ink.rgb() : 0;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb pixel = picture.pixel(x, y);
                (pixel != glyph || ink.alpha() != 255) && !skipped.contains(QPoint(x, y)))
                ++counts[pixel];
    if (counts.isEmpty())
        return ink; // nothing but the ink: the text has no ground to stand out from
    QRgb most = 0;
    int highest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > highest) {
            most = it.key();
            highest = it.value();
        }
    return QColor(most);
}

QColor laidOver(const QColor &pen, const QColor &ground)
{
    const double a = pen.alphaF();
    return QColor::fromRgbF(float(pen.redF() * a + ground.redF() * (1 - a)),
                            float(pen.greenF() * a + ground.greenF() * (1 - a)),
                            float(pen.blueF() * a + ground.blueF() * (1 - a)));
}

// The band of `widget` a focus ring covers when the widget shows the
// keyboard's focus (the focused widget, or the viewport of a focused view,
// then with the band along its current item too), in the picture's pixels
// of `top`; none on another widget.
QRegion focusRingBand(const QWidget *widget, const QWidget *top, qreal ratio)
{
    const QWidget *focused = QApplication::focusWidget();
    const auto *scrolled = qobject_cast<const QAbstractScrollArea *>(focused);
    if (!focused || widget != (scrolled ? scrolled->viewport() : focused))
        return {};
    const auto band = [](const QRect &edge) {
        return QRegion(edge).subtracted(QRegion(edge.adjusted(kFocusRingBand, kFocusRingBand, -kFocusRingBand,
                                                              -kFocusRingBand)));
    };
    QRegion ring = band(widget->rect());
    if (const auto *view = qobject_cast<const QAbstractItemView *>(focused); view && view->currentIndex().isValid())
        ring += band(view->visualRect(view->currentIndex()) & widget->rect());
    QRegion pixels;
    for (const QRect &part : ring) {
        const QRect inTop(widget->mapTo(top, part.topLeft()), part.size());
        pixels += QRect(inTop.topLeft() * ratio, inTop.size() * ratio);
    }
    return pixels;
}

// The texts `widget` paints in a part in sight, each against the colour most
// of the pixels within 4 pixels of its ink show in `picture`, the picture
// of the whole top-level window `top` (a transparent widget's text shows on
// what lies behind it), those of a focus ring left out (the ground is the
// widget's own painting); `state` follows what each text is.
void readOnTheirGround(QWidget *widget, QWidget *top, const QImage &picture, const QString &state,
                       QList<textOnGround> &texts)
{
    const qreal ratio = picture.devicePixelRatio();
    const auto *view = qobject_cast<const QAbstractItemView *>(widget->parentWidget());
    const bool cells = view && widget == view->viewport() && !qobject_cast<const QHeaderView *>(view);
    const QRegion ring = focusRingBand(widget, top, ratio);
    for (const paintedRun &run : paintedRuns(widget)) {
        const QRect ink = run.ink.toAlignedRect() & run.room.toAlignedRect() & widget->rect();
        if (!run.inSight || ink.isEmpty())
            continue;
        const QRect around = ink.adjusted(-4, -4, 4, 4) & widget->rect();
        const QRect inTop(widget->mapTo(top, around.topLeft()), around.size());
        const QRect pixels = QRect(inTop.topLeft() * ratio, inTop.size() * ratio) & picture.rect();
        if (pixels.isEmpty())
            continue;
        // A text whose ink reaches into the ring is read on the ring.
        const QRect inkInTop(widget->mapTo(top, ink.topLeft()), ink.size());
        const QRect inkPixels(inkInTop.topLeft() * ratio, inkInTop.size() * ratio);
        const QColor ground = groundAround(picture, pixels, run.colour, ring.intersects(inkPixels) ? QRegion() : ring);
        const QColor drawn = laidOver(run.colour, ground);
        QString what = QStringLiteral("\"%1\"").arg(run.text.simplified().left(40));
        if (cells) {
            const QModelIndex index = view->indexAt(run.ink.center().toPoint());
            if (index.isValid() && !(index.flags() & Qt::ItemIsEnabled))
                continue; // a disabled row is meant to be fainter too
            what = QStringLiteral("cell %1,%2 \"%3\"").arg(index.row()).arg(index.column()).arg(index.data().toString().simplified().left(40));
        }
        texts.append({cells ? view : widget, what + state, run.colour, drawn, ground, QFontInfo(run.font).pointSizeF(),
                      contrastRatio(drawn, ground)});
    }
}

// Every text the visible enabled widgets of `window` paint (a disabled
// text is meant to be fainter) in a part in sight, on its ground. A
// progress bar's text moves between its empty and its filled part as the
// bar fills, so it is read at the bar's value and again with the bar empty
// and full (set for one picture each, its signals blocked, and put back).
QList<textOnGround> textsOnTheirGround(QWidget *window)
{
    QList<textOnGround> texts;
    QWidget *top = window->window();
    const QImage picture = pictureOf(top);
    for (QWidget *widget : shownWidgets(window, true)) {
        if (!widget->isEnabled())
            continue;
        readOnTheirGround(widget, top, picture, QString(), texts);
        auto *bar = qobject_cast<QProgressBar *>(widget);
        if (!bar || !bar->isTextVisible() || bar->minimum() == bar->maximum())
            continue;
        const int value = bar->value();
        for (const auto &[end, state] : {std::pair{bar->minimum(), " (the bar empty)"}, std::pair{bar->maximum(), " (the bar full)"}}) {
            if (end == value)
                continue;
            const QSignalBlocker quiet(bar);
            bar->setValue(end);
            readOnTheirGround(bar, top, pictureOf(top), QString::fromLatin1(state), texts);
            if (value < bar->minimum())
                bar->reset(); // a bar that was never set
            else
                bar->setValue(value);
        }
    }
    return texts;
}

QString contrastFault(const textOnGround &text, const QWidget *window, double needed)
{
    const QString pen = text.pen.alpha() == 255 ? text.pen.name()
                                                : QStringLiteral("%1 at %2 %").arg(text.pen.name()).arg(text.pen.alpha() * 100 / 255);
    return QStringLiteral("%1 %2: %3 on %4, contrast %5 (%6 needed)")
        .arg(pathOf(text.widget, window), text.what, pen, text.ground.name())
        .arg(text.contrast, 0, 'f', 2)
        .arg(needed, 0, 'f', 1);
}

} // namespace

namespace {

bool inKeptPair(const textOnGround &text, const QList<keptColourPair> &kept)
{
    return std::any_of(kept.cbegin(), kept.cend(), [&](const keptColourPair &pair) {
        return pair.text.rgb() == text.pen.rgb() && pair.ground.rgb() == text.ground.rgb()
               && liesWithin(text.widget, pair.within);
    });
}

} // namespace

QStringList textsFaintOnWhatIsBehind(QWidget *window, double minimum, double disabledMinimum,
                                     const QList<keptColourPair> &kept)
{
    QStringList faults;
    QList<std::pair<QWidget *, double>> faint; // each text below its floor, with its contrast
    const QImage picture = pictureOf(window);
    const qreal ratio = picture.devicePixelRatio();
    for (QWidget *widget : shownWidgets(window, true)) {
        auto *label = qobject_cast<QLabel *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (label && (label->text().trimmed().isEmpty() || label->pixmap().toImage().width() > 0))
            continue;
        if (!label && (!button || !showsCaption(button)))
            continue;
        const QString text = label ? label->text() : button->text();
        const QRect room = label ? label->contentsRect() : captionRoom(button);
        const QRect inWindow(widget->mapTo(window, room.topLeft()), room.size());
        const QRect area = QRect(inWindow.topLeft() * ratio, inWindow.size() * ratio) & picture.rect();
        if (area.isEmpty())
            continue;
        // The text taken away for one picture and put back before any event
        // is delivered, so nothing is laid out anew.
        label ? label->setText(QString()) : button->setText(QString());
        const QImage behind = pictureOf(window).copy(area);
        label ? label->setText(text) : button->setText(text);
        const double contrast = inkContrast(picture.copy(area), behind);
        if (contrast < (widget->isEnabled() ? minimum : disabledMinimum))
            faint.append({widget, contrast});
    }
    if (faint.isEmpty())
        return faults;
    // A text in the colours of a pair the design keeps: every run it paints.
    QHash<const QWidget *, bool> allKept;
    for (const textOnGround &text : textsOnTheirGround(window)) {
        auto it = allKept.find(text.widget);
        const bool inPair = inKeptPair(text, kept);
        if (it == allKept.end())
            allKept.insert(text.widget, inPair);
        else
            *it = *it && inPair;
    }
    for (const auto &[widget, contrast] : faint)
        if (!allKept.value(widget, false))
            faults << fault(widget, window,
                            QStringLiteral("%1contrast %2 with what is behind it")
                                .arg(widget->isEnabled() ? QString() : QStringLiteral("disabled, "))
                                .arg(contrast, 0, 'f', 2));
    return faults;
}

QStringList faintIcons(QWidget *window, const QList<keptColourPair> &kept)
{
    QStringList faults;
    // Read in the whole window's picture: a transparent button shows what
    // lies behind it.
    QWidget *top = window->window();
    for (QWidget *widget : shownWidgets(window, true)) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!button || !button->isEnabled() || button->icon().isNull() || showsCaption(button))
            continue;
        const QRect inTop(button->mapTo(top, QPoint()), button->size());
        // The icon taken away for one picture and put back before any event
        // is delivered, so nothing is laid out anew.
        const QImage with = top->grab(inTop).toImage().convertToFormat(QImage::Format_RGB32);
        const QIcon icon = button->icon();
        button->setIcon(QIcon());
        const QImage without = top->grab(inTop).toImage().convertToFormat(QImage::Format_RGB32);
        button->setIcon(icon);
        // Each pixel the icon changes, with what it shows and what is behind it.
        QList<std::pair<QRgb, QRgb>> changed;
        QHash<QRgb, int> shown;
        for (int y = 0; y < std::min(with.height(), without.height()); ++y)
            for (int x = 0; x < std::min(with.width(), without.width()); ++x)
                if (const QRgb ink = with.pixel(x, y), ground = without.pixel(x, y); ink != ground) {
                    changed.append({ink, ground});
                    ++shown[ink];
                }
        if (changed.isEmpty())
            continue; // drawing nothing is missingPictures' fault
        // The icon's own colour: the one most of its pixels show (a disc a
        // glyph is drawn on).
        const QRgb own = std::max_element(shown.cbegin(), shown.cend()).key();
        // The contrast a twentieth of the icon's pixels reach against what is
        // behind them, or against the icon's own colour: its mark (a cross
        // on a faint disc, a glyph on a disc of its own) reads; a shape all in
        // a colour near its ground, its edges blended, does not.
        const auto reached = [&](const std::function<QRgb(const std::pair<QRgb, QRgb> &)> &against,
                               QRgb *ink, QRgb *ground) {
            QList<std::tuple<double, QRgb, QRgb>> contrasts;
            for (const auto &pixel : changed)
                contrasts.append({contrastRatio(QColor(pixel.first), QColor(against(pixel))), pixel.first, against(pixel)});
            const auto mark = contrasts.begin() + contrasts.size() / 20;
            std::nth_element(contrasts.begin(), mark, contrasts.end(), std::greater<>());
            *ink = std::get<1>(*mark);
            *ground = std::get<2>(*mark);
            return std::get<0>(*mark);
        };
        QRgb ink = 0, ground = 0, glyph = 0, disc = 0;
        const double onGround = reached([](const auto &pixel) { return pixel.second; }, &ink, &ground);
        const double onItsOwn = reached([own](const auto &) { return own; }, &glyph, &disc);
        const bool inPair = std::any_of(kept.cbegin(), kept.cend(), [&](const keptColourPair &pair) {
            return pair.text.rgb() == QColor(ink).rgb() && pair.ground.rgb() == QColor(ground).rgb()
                   && liesWithin(button, pair.within);
        });
        if (std::max(onGround, onItsOwn) < kIconContrast && !inPair)
            faults << fault(button, window,
                            QStringLiteral("its icon %1 on %2, contrast %3 (%4 needed)")
                                .arg(QColor(ink).name(), QColor(ground).name())
                                .arg(onGround, 0, 'f', 2)
                                .arg(kIconContrast, 0, 'f', 1));
    }
    return faults;
}

QStringList faintTexts(QWidget *window, double minimum, const QList<keptColourPair> &kept)
{
    QStringList faults;
    for (const textOnGround &text : textsOnTheirGround(window))
        if (text.contrast < minimum && !inKeptPair(text, kept))
            faults << contrastFault(text, window, minimum);
    faults.removeDuplicates();
    return faults;
}

QStringList unreadableTexts(QWidget *window, const QList<keptColourPair> &kept)
{
    QStringList faults;
    for (const textOnGround &text : textsOnTheirGround(window)) {
        const double needed = text.points >= kLargeTextPoints ? kLargeTextContrast : kTextContrast;
        if (text.contrast < needed && !inKeptPair(text, kept))
            faults << contrastFault(text, window, needed);
    }
    // A text painted in runs (of its scripts, of its lines) is one fault.
    faults.removeDuplicates();
    return faults;
}
