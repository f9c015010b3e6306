/*
 * Builds a title label and, when given a button, styles it and lays it out inside that label. The
 * strip has no parent, so the caller takes it over; the button becomes the strip's child.
 */
#include "pagetitlestrip.h"

#include "shell/base/sharedtables.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

QLabel *makePageTitleStrip(const QString &title, QToolButton *backButton)
{
    auto *strip = new QLabel(title);
    strip->setStyleSheet(QStringLiteral("background:#3C467E;color:white;"));
    strip->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    strip->setAlignment(Qt::AlignCenter);
    if (!backButton)
        return strip;
    backButton->setObjectName(QStringLiteral("backButton"));
    // Overrides the strip's background, which its sheet would otherwise pass on to the button.
    backButton->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    backButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    backButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/back")));
    backButton->setIconSize(QSize(30, 30));
    backButton->setAccessibleName(QCoreApplication::translate("PageTitleStrip", "返回"));
    backButton->setToolTip(backButton->accessibleName());
    backButton->hide();
    auto *layout = new QHBoxLayout(strip);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The label draws its title itself, so the layout moves only the button. In a strip 1548 wide
    // the shares put it at x 40, 40 wide.
    layout->addStretch(40);
    layout->addWidget(backButton, 40);
    layout->addStretch(1468);
    return strip;
}
