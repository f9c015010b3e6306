/*
 * Maps Qt's check role onto one stored true-or-false role and back, so a row holds a single check
 * value; other roles go straight to QStandardItemModel.
 */
#include "checkedrowsmodel.h"

CheckedRowsModel::CheckedRowsModel(int checkedRole, QObject *parent)
    : QStandardItemModel(parent), m_checkedRole(checkedRole)
{
}

QVariant CheckedRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::CheckStateRole)
        return QStandardItemModel::data(index, role);
    // A row where the role was never set reads as unchecked.
    return QStandardItemModel::data(index, m_checkedRole).toBool() ? Qt::Checked : Qt::Unchecked;
}

bool CheckedRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole)
        return QStandardItemModel::setData(index, value, role);
    // Just Qt::Checked stores true; a partial check stores false.
    return QStandardItemModel::setData(index, value.toInt() == Qt::Checked, m_checkedRole);
}

Qt::ItemFlags CheckedRowsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? QStandardItemModel::flags(index) | Qt::ItemIsUserCheckable : QStandardItemModel::flags(index);
}
