#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace TableWidgetEx {

// Roles of the header sections.
enum HeaderRole : int {
    HeaderKeyRole = Qt::UserRole + 1,     // the column's key (variable name, "index", "time")
    HeaderVarInfoRole = Qt::UserRole + 3, // the column's varNameInfo, when it has one
};

// The cells of the data table, kept column by column so that a long
// recording (a million rows) stays small: a number and its decimals per
// cell, texts and other roles only where a cell has them. Numbers are shown
// in the default locale without group separators.
//
// Rows appended and cells written are told to the views once the event
// loop runs again (or at publish()), in one insertion and one change, so a
// batch of samples costs the views one update. rowCount() is what the views
// were told; storedRows() is what the model holds.
class tableModel : public QAbstractTableModel
{
    Q_OBJECT

    enum Kind : int8_t { Empty = -1, Text = -2, Shortest = -3 }; // 0 and up: a number with that many decimals

public:
    // The cells of a column as they stood when it was taken, read on any
    // thread: their numbers, texts and the locale they are shown in.
    class ColumnCells
    {
    public:
        int rows() const { return int(m_kinds.size()); }
        QString text(int row) const;
        bool isEmpty(int row) const { return m_kinds[size_t(row)] == Empty || (m_kinds[size_t(row)] == Text && text(row).isEmpty()); }

    private:
        friend class tableModel;
        std::vector<double> m_values;
        std::vector<int8_t> m_kinds;
        std::map<int, QString> m_texts;
        QLocale m_locale;
    };

    explicit tableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The display or edit role takes text (a number in the default locale
    // becomes a number with the decimals written) and is reported by
    // cellEdited; other roles are kept as they are given.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool moveColumns(const QModelIndex &sourceParent, int sourceColumn, int count,
                     const QModelIndex &destinationParent, int destinationChild) override;

    int storedRows() const { return m_rows; }
    // Tells the views of the rows appended and the cells written so far.
    void publish();

    // A new column at the end; all its cells empty.
    int appendColumn(const QString &header, const QString &key, bool shown);
    // The column of a non-empty key, or -1.
    int columnOfKey(const QString &key) const;
    bool isColumnShown(int column) const;
    void setColumnShown(int column, bool shown);
    // Decimals of the column's varNameInfo, or -1 when it has none.
    int decimalsOf(int column) const;

    // Writing beyond the last row or column adds rows or columns.
    void setText(int row, int column, const QString &text);
    // decimals < 0: the shortest text that reads back as the value.
    void setNumber(int row, int column, double value, int decimals);
    void setExtra(int row, int column, int role, const QVariant &value);
    QString text(int row, int column) const;
    bool isEmpty(int row, int column) const;
    // The stored rows of a column, copied.
    ColumnCells columnCells(int column) const;
    // Empty: no value; a text that is not a number reads as 0.
    std::optional<double> number(int row, int column) const;
    QVariant cellData(int row, int column, int role) const;

    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    void setCellBackground(const QColor &color);
    void setCellForeground(const QColor &color);

signals:
    // A cell's text was changed through setData (the cell editor).
    void cellEdited(const QModelIndex &index);

private:
    struct Column
    {
        QString header;
        QString key;
        QVariant varInfo;
        int decimals = -1;
        bool shown = true;
        QMap<int, QVariant> headerRoles;
        std::vector<double> values;
        std::vector<int8_t> kinds;
        std::map<int, QString> texts;
        std::map<int, QMap<int, QVariant>> roles;
    };

    void store(int row, int column, int8_t kind, double value, const QString &text);
    void ensureCell(int row, int column);
    void touched(int row, int column);
    void schedulePublish();
    void rebuildKeys();
    const QLocale &locale() const;
    QString formatted(const Column &column, int row) const;
    // The text of a cell of that kind, number and text in the locale.
    static QString cellText(int8_t kind, double value, const std::map<int, QString> &texts, int row,
                            const QLocale &locale);

    std::vector<Column> m_columns;
    QHash<QString, int> m_keys;
    int m_rows = 0;
    int m_published = 0;
    bool m_publishQueued = false;
    int m_dirtyTop = -1;
    int m_dirtyBottom = -1;
    int m_dirtyLeft = -1;
    int m_dirtyRight = -1;
    bool m_editable = false;
    QColor m_background;
    QColor m_foreground{Qt::white};
    mutable QLocale m_baseLocale;
    mutable QLocale m_locale;
};

} // namespace TableWidgetEx
