/*
 * Presents a document's columns as one flat table as high as its longest column, measured once in
 * the constructor; model column 0 holds the row numbers, so document column n stands at model
 * column n + 1 in each lookup.
 */
#include "documenttablemodel.h"

#include <algorithm>

DocumentTableModel::DocumentTableModel(const QList<DocumentColumn> &columns, const QString &indexHeading,
                                       QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns), m_indexHeading(indexHeading)
{
    for (const DocumentColumn &column : columns)
        m_rows = std::max(m_rows, int(column.size()));
}

int DocumentTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_rows;
}

int DocumentTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QVariant DocumentTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    // With columns of 3 and 5 cells the table has 5 rows: rows 3 and 4 of the shorter one stop
    // here, before cell() is asked beyond its end.
    if (index.column() > 0 && row >= m_columns.at(index.column() - 1).size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? m_locale.toString(row + 1) : m_columns.at(index.column() - 1).cell(row);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant DocumentTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // One section more than there are columns is valid: two columns give sections 0 to 2.
    if (orientation != Qt::Horizontal || section < 0 || section > int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return section == 0 ? m_indexHeading : m_columns.at(section - 1).name;
    case Qt::UserRole:
        return section == 0 ? QStringLiteral("index") : m_columns.at(section - 1).var;
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}
