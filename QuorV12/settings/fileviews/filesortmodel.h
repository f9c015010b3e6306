#pragma once

#include <QCollator>
#include <QHash>
#include <QSortFilterProxyModel>

class FileSystemModel;

// The order of the stored-file views over the file model. By modification
// date (the date column) it sorts on a key read once for each item, its
// milliseconds since the epoch in UTC, ties by name in natural order: the
// file model's own sort by date compares two local times at each step, each
// a look at the system's time zone, which for a folder of thousands of
// documents held the window for a tenth of a second and more. By name, size
// or type the views keep the file model's own order.
class FileSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int dateColumn = 3;

    explicit FileSortModel(FileSystemModel *files, QObject *parent = nullptr);

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    qint64 dateKey(const QModelIndex &index) const;
    void forget(const QModelIndex &parent, int first, int last);

    FileSystemModel *m_files;
    QCollator m_names;
    // Item of the file model (its internal pointer) -> its date key; an item
    // changed, added or removed is read again.
    mutable QHash<const void *, qint64> m_dateKeys;
};
