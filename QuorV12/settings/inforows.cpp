/*
 * Builds the list rows from plain widgets and sizes them by the list's height. That height is read
 * once, when a row is added, so fitInfoRows has to run again after the list is resized. Row text
 * goes both to the visible label and to setRowWidget.
 */
#include "inforows.h"

#include "dialogs/accessiblewidgets.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

QListWidgetItem *addInfoRow(QListWidget *list, const QString &text, QWidget *trailing)
{
    auto *row = new QWidget;
    row->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("rowText"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    label->setFont(QFont(uiFontFamily, int(uiPointSize(12))));
    const bool arrow = trailing == nullptr;
    if (arrow) {
        auto *next = new QToolButton;
        next->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
        next->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/next.png")));
        // The arrow takes no clicks of its own; they go on to the row beneath it.
        next->setAttribute(Qt::WA_TransparentForMouseEvents);
        next->setAccessibleName(text); // the row it opens
        trailing = next;
    }
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both variants add up to 127 parts (18+100+6+3 and 18+96+10+3), so labels and right margins
    // line up between rows with an arrow and rows with another widget.
    layout->addWidget(label, 18);
    layout->addStretch(arrow ? 100 : 96);
    layout->addWidget(trailing, arrow ? 6 : 10);
    layout->addStretch(3);

    auto *item = new QListWidgetItem(list);
    item->setSizeHint(QSize(0, list->height() / 10));
    setRowWidget(list, item, row, text);
    return item;
}

void fitInfoRows(QListWidget *list)
{
    // Integer division: a list 605 pixels high gives rows of 60.
    const int height = list->height() / 10;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(0, height));
}

void styleInfoList(QListWidget *list)
{
    // The style rules below select by this object name, so the two must change together.
    list->setObjectName(QStringLiteral("sensorInfo"));
    exposeRowWidgets(list);
    list->setSpacing(10);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::NoFrame);
    list->setStyleSheet(QStringLiteral("QListWidget#sensorInfo{background:transparent;border:none;}"
                                       "QListWidget#sensorInfo::item{background-color:#2A3266;border-radius:10px;}"
                                       "QListWidget#sensorInfo::item:selected{background-color:#4B5BB0;}"));
}
