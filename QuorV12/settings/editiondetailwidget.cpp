/*
 * Shows one release: getDetailInfo() puts its name in the heading and each line of its detail in a
 * list row. The widgets are built once, and the list is emptied before it is filled, so nothing of
 * the release shown before remains.
 */
#include "editiondetailwidget.h"

#include "shell/base/sharedtables.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

editionDetailWidget::editionDetailWidget(QWidget *parent)
    : QWidget(parent), m_heading(new QLabel), m_list(new QListWidget)
{
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("headingStrip"));
    // Makes the strip paint the background its style sheet gives; the object name in the selector
    // keeps that rule off the label inside.
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("QWidget#headingStrip{background-color:#4B5BB0;border-radius:10px;}"));
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_heading->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    m_heading->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    auto *stripLayout = new QVBoxLayout(strip);
    stripLayout->addWidget(m_heading);

    auto *contain = new QWidget;
    contain->setObjectName(QStringLiteral("contain"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setViewMode(QListView::ListMode);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    // Hovered and selected rows look like the others, so a click leaves no visible mark.
    m_list->setStyleSheet(QStringLiteral("QListWidget#list{background:transparent;border:none;color:white;}"
                                         "QListWidget#list::item:hover,QListWidget#list::item:selected"
                                         "{background:transparent;color:white;}"));
    auto *containLayout = new QVBoxLayout(contain);
    containLayout->setContentsMargins(0, 0, 0, 0);
    containLayout->addWidget(m_list);

    auto *layout = new QVBoxLayout(this);
    // The width is read once, here; the margins do not follow a resize.
    const int margin = width() / 20;
    layout->setContentsMargins(margin, 10, margin, 0);
    layout->addWidget(strip, 1);
    layout->addWidget(contain, 9);
}

void editionDetailWidget::getDetailInfo(infoList info)
{
    m_list->clear();
    m_heading->setText(info.name);
    // as_const keeps the loop from detaching the implicitly shared list.
    for (const QString &line : std::as_const(info.detail)) {
        auto *item = new QListWidgetItem(line, m_list);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    }
}
