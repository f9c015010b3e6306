/*
 * Scales an icon to the label and picks the font size of the text from it; each resize redoes
 * both, starting from the full-size picture kept in a property of the inner label.
 */
#include "labelex.h"

#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPixmap>
#include <QResizeEvent>

LabelEx::LabelEx(QWidget *parent)
    : QLabel(parent), iconLabel(new QLabel(this)), opacityEffect(new QGraphicsOpacityEffect(iconLabel))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(iconLabel);
    iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    opacityEffect->setOpacity(1);
    iconLabel->setGraphicsEffect(opacityEffect);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("color:white;"));
}

void LabelEx::setIcon(const QString &path)
{
    iconLabel->setProperty("Icon", QPixmap(path));
    showIcon();
}

void LabelEx::showIcon()
{
    // Scaling starts from the stored original, so repeated resizes don't blur it, and a path that
    // fails to load leaves the shown picture as it was.
    const QPixmap pixmap = iconLabel->property("Icon").value<QPixmap>();
    if (!pixmap.isNull())
        iconLabel->setPixmap(pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

int LabelEx::fittedPointSize(QFont font, const QSize &iconSize)
{
    // Whole-number division comes first: a width of 57 gives 5 * 9 = 45, and below 10 the limit is
    // 0, so size 1 is returned.
    const int widthLimit = iconSize.width() / 10 * 9;
    const int heightLimit = iconSize.height() / 10 * 9;
    int size = 1;
    for (; size < 49; ++size) {
        font.setPointSize(size);
        const QRect bounds = QFontMetrics(font).boundingRect(QStringLiteral("99"));
        if (bounds.width() >= widthLimit || bounds.height() >= heightLimit)
            break;
    }
    return size;
}

void LabelEx::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showIcon();
    QFont font(uiFontFamily, 24);
    font.setPointSize(fittedPointSize(font, iconLabel->size()));
    setFont(font);
}
