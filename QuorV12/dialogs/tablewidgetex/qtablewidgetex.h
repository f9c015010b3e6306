#pragma once

#include <QColor>
#include <QMap>
#include <QModelIndex>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVariant>

#include <optional>

namespace TableWidgetEx {

class ItemDelegate;
class tableModel;

// The data table of the collection page: one column per variable, one row
// per sample, with a frozen view of the first two columns (row number and
// time) laid over its left edge. Column 0 holds the row numbers and column 1
// the times; the variable columns follow from column 2 on, each with its key
// (the variable name) and its varNameInfo in the header. Rows without a time
// at the end of the table are placeholders that samples fill first.
//
// The cells live in the table's own model (tableModel), which holds a
// million rows in a few bytes a cell and tells the views of appended rows in
// batches; the operations below read and write the cells at once.
class QTableWidgetEx : public QTableView
{
    Q_OBJECT

public:
    explicit QTableWidgetEx(QWidget *parent = nullptr);
    ~QTableWidgetEx() override;

    tableModel *tableData() const { return m_model; }
    QTableView *frozenView() const { return m_frozen; }

    // Columns.
    // A new column, or for a key that is listed already: the header text
    // changes, the column is shown when `shown`, and a valid varInfo
    // replaces the old one. Returns the column.
    int addColumn(const QString &headerText, const QString &key, bool shown, const QVariant &varInfo = QVariant());
    // Checked: shown and moved just after the shown variable columns, so the
    // columns stand in the order they were checked. Unchecked: hidden.
    void setColumnChecked(const QString &key, bool checked);
    void hideVariableColumn(const QString &key);
    // Exactly these variable columns are shown, in this order.
    void setCheckedColumns(const QStringList &keys);
    int columnOfVariable(const QString &key) const;
    bool isColumnChecked(const QString &key) const;
    bool isColumnShown(int column) const;
    QString headerText(int column) const;
    void setHeaderHidden(bool hidden);

    // Rows and cells; writing beyond the last row or column adds them.
    int rowCount() const;
    // The row of that time (written with `timeDecimals`) receives the value
    // in the variable's column: an existing row of the time, else the first
    // placeholder row or a new row at the end (numbered, with the time), or,
    // for a time before the last one, a new row in time order. valueDecimals
    // < 0: the decimals of the column's varNameInfo. -1 when no column has
    // the variable (nothing is written).
    int appendRowValues(double time, int timeDecimals, const QString &varName, double value,
                        int valueDecimals = -1);
    // The value in the variable's column of `row`, with its decimals.
    bool setData(const QString &varName, double value, int row);
    // decimals < 0: those of the column's varNameInfo, or the shortest text.
    void setColumnValue(int column, int row, double value, int decimals = -1);
    void setCellText(int row, int column, const QString &text);
    QVariant cellData(int row, int column, int role = Qt::DisplayRole) const;
    // The display and edit roles take text; other roles are kept as given.
    void setCellData(int row, int column, const QVariant &value, int role);
    // Empty cells give no value; a text that is not a number reads as 0.
    std::optional<double> cellNumber(int row, int column) const;
    // Name of each column's varNameInfo -> the cell as a number (0 when empty).
    QMap<QString, double> rowValues(int row) const;
    // Removes every row.
    void clearRows();
    void setEditable(bool editable);

    // Look, in both views.
    using QTableView::setColumnWidth;
    // Every shown column at least this wide, and as wide as they fill the
    // table between them (less the room of a vertical scroll bar, so that
    // tables of the same width and columns line up): the default, minimum
    // and maximum section size.
    void setColumnWidth(int width);
    using QTableView::setRowHeight;
    void setRowHeight(int height);
    void setHeaderStyleSheet(const QString &styleSheet);
    void setHeaderPalette(const QPalette &palette);
    void setCellBackground(const QColor &color);
    void setCellForeground(const QColor &color);
    void setPalette(const QPalette &palette);
    void setSpan(int row, int column, int rowSpanCount, int columnSpanCount);
    // Also the rows appended since the event loop last ran.
    void scrollToBottom();
    // A cell of the frozen columns scrolls the rows only; other cells come
    // out from under the frozen columns.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

signals:
    void deleteIndex(const QModelIndex &index);
    // A cell was edited (through the cell editor or the model's setData).
    void itemChanged(const QModelIndex &index);

public slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);

protected:
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;

private:
    void updateFrozenGeometry();
    void syncColumns();
    void fitColumns();
    int frozenWidth() const;
    void bringOutFromUnderFrozen(const QModelIndex &index);
    void moveAfterShown(int column);
    int rowOfTime(double time, int decimals);
    int timedRows() const;

    tableModel *m_model;
    ItemDelegate *m_delegate;
    QTableView *m_frozen;
    int m_headerHeight = 90;
    int m_leastColumnWidth = 0; // 0: the header's own sizes
};

} // namespace TableWidgetEx
