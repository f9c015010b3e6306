#pragma once

#include <QStandardItemModel>

// The rows of a list whose check a delegate of our own draws from a role of
// the program's (a true or false): the model tells that check as Qt's own,
// a checkable row checked or not, which is what a screen reader is told of
// a row (Qt reads no other role for it), and a check set through Qt's role
// sets the program's.
class CheckedRowsModel : public QStandardItemModel
{
public:
    CheckedRowsModel(int checkedRole, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int m_checkedRole;
};
