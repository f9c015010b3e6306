#pragma once

#include <QMutex>
#include <QStringList>
#include <QWidget>

class QCellsTableScrollBar;
class QHeaderView;
class QHBoxLayout;
class QTableWidget;

// The live data table of the cart windows: a fixed grid of visibleRow rows
// by column columns over a store of text rows that grows without bound,
// with a scroll bar of its own that chooses the stored row in the grid's
// top line. The grid shows a stored row as soon as it lies in that window.
class QCellsTableWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int column READ column WRITE setColumnCount)
    Q_PROPERTY(int visibleRow READ visibleRow WRITE setVisibleRowCount)

public:
    explicit QCellsTableWidget(QWidget *parent = nullptr);

    int column() const { return m_column; }
    void setColumnCount(int count);
    int visibleRow() const { return m_visibleRow; }
    void setVisibleRowCount(int count);

    // Stores the text, padding with blank texts as needed.
    void setCellText(int row, int column, const QString &text);
    int dataRowCount() const;
    void clearCells();
    void scrollToBottom();

    QHeaderView *horizontalHeader() const;
    QHeaderView *verticalHeader() const;
    void setHorizontalHeaderLabels(const QStringList &labels);
    void setShowGrid(bool show);
    void setAlternatingRowColors(bool enable);
    void disableEditing();
    void setTableFont(const QFont &font);

    QCellsTableScrollBar *scrollBar() const { return m_scrollBar; }
    QTableWidget *grid() const { return m_tableWidget; }

public slots:
    // Rewrites the grid from stored rows value, value + 1, ...
    void getBarValue(int value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    // The grid keeps no wheel of its own: it goes to the scroll bar.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillMissingItems();
    // The scroll range that the store needs, set outside the lock: a change
    // of the range can move the value, which rewrites the grid under it.
    void updateRange();

    QCellsTableScrollBar *m_scrollBar;
    QTableWidget *m_tableWidget;
    int m_column = 0;
    int m_visibleRow = 0;
    QHBoxLayout *m_layout;
    QList<QStringList> m_rows;
    mutable QMutex m_rowsMutex;
};
