/*
 * Draws and toggles widgets that the calling dialog hands in, keeping no state between calls.
 */
#include "calibrationcard.h"

#include "shell/base/sharedtables.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

void paintCalibrationCard(QWidget *dialog)
{
    QPainter painter(dialog);
    const QRect area = dialog->rect();
    painter.fillRect(area.adjusted(10, 10, -10, -10), Qt::white);
    // A soft shadow: ten frames, darkest at the card's edge.
    for (int k = 0; k < 10; ++k) {
        // The opacity falls with the square root of k: 150 at k = 0, 100 at k = 1, 50 at k = 4 and
        // 0 at k = 9.
        QColor shade(0, 0, 0, std::max(0, int(150 - 50 * std::sqrt(double(k)))));
        painter.setPen(shade);
        const int inset = 10 - k;
        // A one-pixel pen draws one pixel beyond a rectangle's width and height, hence the extra
        // -1 on the right and bottom.
        painter.drawRect(area.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void showCentredTip(QWidget *dialog, const QString &text)
{
    const QFont font(uiFontFamily, 28);
    QToolTip::setFont(font);
    const QRect box = QFontMetrics(font).boundingRect(text);
    QToolTip::showText(dialog->mapToGlobal(QPoint((dialog->width() - box.width()) / 2,
                                                  (dialog->height() - box.height()) / 2)),
                       text, dialog);
}

void showCalibrationBusy(QAbstractButton *confirm, QAbstractButton *cancel, QLabel *spinner, QMovie *movie, bool busy,
                         const QString &idleText)
{
    confirm->setText(busy ? QString() : idleText);
    confirm->setEnabled(!busy);
    cancel->setEnabled(!busy);
    if (busy) {
        // A confirm button 60 px high gets a 40 px spinner. The offsets count from that button's
        // own corner, so they fit a spinner that is its child.
        const int side = confirm->height() * 2 / 3;
        spinner->setGeometry((confirm->width() - side) / 2, (confirm->height() - side) / 2, side, side);
        spinner->raise();
        spinner->show();
        movie->start();
    } else {
        movie->stop();
        spinner->hide();
    }
}
