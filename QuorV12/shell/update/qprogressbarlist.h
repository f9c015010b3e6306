#pragma once

#include <QMap>
#include <QMutex>
#include <QWidget>

class QLabel;
class QListView;
class QProgressBar;
class QStandardItemModel;

// A small panel listing running downloads by name, each with a thin progress
// bar. Shown by the first addItem, hidden again when its last item finishes.
class QProgressBarList : public QWidget
{
    Q_OBJECT

public:
    explicit QProgressBarList(QWidget *parent = nullptr);

    // Ids count 1, 2, ... until the list is empty again.
    int addItem(QString name);
    void setProgress(int id, int percent);
    void setItemText(int id, QString text);
    void finishItem(int id);

private:
    QMap<int, QProgressBar *> m_bars;
    QStandardItemModel *m_model = nullptr;
    QListView *m_listView = nullptr;
    QLabel *m_icon = nullptr;
    int m_nextId = 0;
    QMutex m_lock;
};
