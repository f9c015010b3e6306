/*
 * Centres a title, with an optional detail line below it, on an empty page.
 */
#include "placeholderpage.h"

#include "sharedtables.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The page must not have a layout yet, because Qt refuses a second one. Labels and layout belong
// to the page.
void buildPlaceholderPage(QWidget *page, const QString &title, const QString &detail)
{
    auto *layout = new QVBoxLayout(page);
    auto *heading = new QLabel(title, page);
    heading->setObjectName(QStringLiteral("placeholderTitle"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(QFont(uiFontFamily, int(24 * uiZoomFactor)));
    layout->addStretch();
    layout->addWidget(heading);
    if (!detail.isEmpty()) {
        auto *text = new QLabel(detail, page);
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(text);
    }
    layout->addStretch();
}
