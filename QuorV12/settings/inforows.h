#pragma once

#include <QString>

class QListWidget;
class QListWidgetItem;
class QWidget;

// The rows of the software-information lists: a transparent row with a
// centred white label on the left and `trailing` (the next arrow when null)
// near the right end, set as the item's widget; its height is one tenth of
// the list's.
QListWidgetItem *addInfoRow(QListWidget *list, const QString &text, QWidget *trailing = nullptr);
// Gives every row the height of one tenth of the list.
void fitInfoRows(QListWidget *list);
// The look of both lists.
void styleInfoList(QListWidget *list);
