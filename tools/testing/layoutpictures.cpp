/*
 * Goes through the widgets that shownWidgets returns, scrolled contents included when wholly in
 * sight, and words each picture that replaces a text, fails to load or draws nothing as one line
 * through fault.
 */
#include "layoutpictures.h"

#include "layoutshared.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>

using namespace layoutkit;

QStringList picturesInPlaceOfTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        const QWidget *viewport = widget->parentWidget();
        // An item view parents its cell widgets to its viewport, so the view is the label's
        // grandparent; a label nested deeper in a cell widget does not match.
        if (label && label->text().isEmpty() && !label->pixmap().isNull() && viewport
            && qobject_cast<const QAbstractItemView *>(viewport->parentWidget()))
            faults << fault(label, window, QStringLiteral("shows a picture in place of its cell's text"));
    }
    return faults;
}

QStringList missingPictures(QWidget *window)
{
    static const QRegularExpression image(QStringLiteral("url\\(\\s*['\"]?([^'\")]+?)['\"]?\\s*\\)"));
    // A picture that loads and draws something: a pixel not wholly transparent.
    const auto drawn = [](const QImage &picture) {
        // A picture that failed to load has no rows, so the loop is skipped and it counts as not
        // drawn.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        // An icon given a file (a key of its own) whose picture does not load
        // or draws nothing at the button's icon size: a blank button.
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
            button && button->icon().cacheKey() != 0 && !drawn(button->icon().pixmap(button->iconSize()).toImage()))
            faults << fault(widget, window, QStringLiteral("shows no icon: its picture does not load or draws nothing"));
        // Takes every url(...) in the sheet, without its quotes: url( 'a.png' ) gives a.png. A
        // sheet naming two unreadable files yields two lines.
        for (auto match = image.globalMatch(widget->styleSheet()); match.hasNext();) {
            const QString file = match.next().captured(1).trimmed();
            if (!QImageReader(file).canRead())
                faults << fault(widget, window, QStringLiteral("its style sheet's picture %1 does not load").arg(file));
        }
    }
    return faults;
}
