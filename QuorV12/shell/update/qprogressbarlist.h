#pragma once

#include <QMap>
#include <QMutex>
#include <QWidget>

class QLabel;
class QListView;
class QProgressBar;
class QStandardItem;
class QStandardItemModel;

// A small panel listing running downloads by name, each with a progress bar
// whose text is at the interface's body size. Shown by the first addItem, hidden again when its last item finishes.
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
    static constexpr int kNameRole = Qt::UserRole + 1; // the download's name, on its bar's row

    // The row the bar is set in, or null.
    QStandardItem *rowOf(const QProgressBar *bar) const;
    // The name of the bar's row for a screen reader: the download's name and
    // what the bar says.
    void tellReaders(const QProgressBar *bar);

    QMap<int, QProgressBar *> m_bars;
    QStandardItemModel *m_model = nullptr;
    QListView *m_listView = nullptr;
    QLabel *m_icon = nullptr;
    int m_nextId = 0;
    QMutex m_lock;
};
