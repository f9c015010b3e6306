/*
 * Divides sorting between this proxy and the file model beneath it, with sort() choosing which one
 * decides the order. Date comparisons use cached keys, filled on demand and dropped when the file
 * model signals a change.
 */
#include "filesortmodel.h"

#include "filesystemmodel.h"

#include <QDateTime>

FileSortModel::FileSortModel(FileSystemModel *files, QObject *parent) : QSortFilterProxyModel(parent), m_files(files)
{
    // As the file model orders names.
    m_names.setNumericMode(true);
    m_names.setCaseSensitivity(Qt::CaseInsensitive);
    // Connected before the source is set: the keys of what changed are
    // forgotten before this model sorts it again.
    connect(files, &QAbstractItemModel::rowsInserted, this, &FileSortModel::forget);
    // Taken before the removal, while forget() can still reach the items; a key left behind could
    // be matched to a new item at the same address.
    connect(files, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FileSortModel::forget);
    connect(files, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                forget(topLeft.parent(), topLeft.row(), bottomRight.row());
            });
    connect(files, &QAbstractItemModel::modelReset, this, [this] { m_dateKeys.clear(); });
    setSourceModel(files);
}

void FileSortModel::sort(int column, Qt::SortOrder order)
{
    if (column == dateColumn) {
        QSortFilterProxyModel::sort(column, order);
        return;
    }
    // Column -1 makes the proxy follow the source order; otherwise an earlier date sort would hide
    // the file model's.
    QSortFilterProxyModel::sort(-1, order);
    m_files->sort(column, order);
}

bool FileSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const qint64 leftKey = dateKey(left);
    const qint64 rightKey = dateKey(right);
    if (leftKey != rightKey)
        return leftKey < rightKey;
    // A descending sort swaps the arguments, so ties reverse too: "file10" before "file2".
    return m_names.compare(m_files->fileName(left.siblingAtColumn(0)), m_files->fileName(right.siblingAtColumn(0))) < 0;
}

qint64 FileSortModel::dateKey(const QModelIndex &index) const
{
    const void *item = index.internalPointer();
    auto key = m_dateKeys.constFind(item);
    if (key == m_dateKeys.constEnd())
        key = m_dateKeys.insert(item, m_files->lastModified(index).toMSecsSinceEpoch());
    return *key;
}

void FileSortModel::forget(const QModelIndex &parent, int first, int last)
{
    if (m_dateKeys.isEmpty())
        return;
    // Column 0 finds the keys stored from date cells, as all columns of a row share one item
    // pointer.
    for (int row = first; row <= last; ++row)
        m_dateKeys.remove(m_files->index(row, 0, parent).internalPointer());
}
