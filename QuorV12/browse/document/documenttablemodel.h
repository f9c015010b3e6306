#pragma once

// The data table of a document as a model over its columns: a first column
// of row numbers ("1", "2", ... in the system's locale), then one column a
// variable, its cells centred. Each column's heading carries its variable
// under Qt::UserRole ("index" for the row numbers). A column shorter than
// the longest leaves its last cells empty. A column of numbers is shown as
// its texts, made for the cells shown only.

#include "collection/document/experimentdocument.h"

#include <QAbstractTableModel>
#include <QLocale>

class DocumentTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    DocumentTableModel(const QList<DocumentColumn> &columns, const QString &indexHeading, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<DocumentColumn> m_columns;
    QString m_indexHeading;
    QLocale m_locale = QLocale::system();
    int m_rows = 0;
};
