/*
 * Shows a long table through a small grid: the texts live in m_rows, and the grid holds items for
 * the visible rows alone. The scroll bar's value is the index of the stored row in the top grid
 * row, and getBarValue() copies texts from there into the items. Writing a cell changes the store
 * first, then the bar's range, then the grid. m_rowsMutex guards the store, and the code gives it
 * up before calling anything that may come back to getBarValue().
 */
#include "qcellstablewidget.h"

#include "qcellstablescrollbar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMutexLocker>
#include <QTableWidget>
#include <QWheelEvent>

QCellsTableWidget::QCellsTableWidget(QWidget *parent)
    : QWidget(parent), m_scrollBar(new QCellsTableScrollBar(this)), m_tableWidget(new QTableWidget(this)),
      m_layout(new QHBoxLayout(this))
{
    m_tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tableWidget->verticalHeader()->hide();

    m_scrollBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_scrollBar->setRange(0, 0);
    m_scrollBar->setValue(0);

    m_layout->addWidget(m_tableWidget);
    m_layout->addWidget(m_scrollBar, 0);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    connect(m_scrollBar, &QScrollBar::valueChanged, this, &QCellsTableWidget::getBarValue);
    // Wheel events over the cells reach the table's viewport, not this widget, hence the filter.
    m_tableWidget->viewport()->installEventFilter(this);
}

void QCellsTableWidget::setColumnCount(int count)
{
    m_column = count;
    m_tableWidget->setColumnCount(count);
    fillMissingItems();
}

void QCellsTableWidget::setVisibleRowCount(int count)
{
    m_visibleRow = count;
    m_scrollBar->setPageStep(count);
    m_tableWidget->setRowCount(count);
    // The items must exist before getBarValue() runs, as it uses them without a null check.
    fillMissingItems();
    updateRange();
    getBarValue(m_scrollBar->value());
}

void QCellsTableWidget::fillMissingItems()
{
    for (int j = 0; j < m_visibleRow; ++j)
        for (int k = 0; k < m_column; ++k)
            if (!m_tableWidget->item(j, k)) {
                // The table takes ownership of the item; cells that already have one keep it with
                // its text.
                auto *item = new QTableWidgetItem(QString());
                item->setTextAlignment(Qt::AlignCenter);
                m_tableWidget->setItem(j, k, item);
            }
}

// Neither index may be negative. A write beyond the stored data pads with single blanks: with 3
// rows stored, a text for row 5, column 2 appends blank rows 3 and 4, then a row of two blanks and
// the text.
void QCellsTableWidget::setCellText(int row, int column, const QString &text)
{
    {
        // Held for this block only, since updateRange() and getBarValue() lock the same mutex
        // themselves.
        QMutexLocker lock(&m_rowsMutex);
        if (row < m_rows.size()) {
            QStringList &stored = m_rows[row];
            if (column < stored.size()) {
                stored[column] = text;
            } else {
                while (stored.size() < column)
                    stored.append(QStringLiteral(" "));
                stored.append(text);
            }
        } else {
            while (m_rows.size() < row)
                m_rows.append(QStringList(m_column, QStringLiteral(" ")));
            QStringList added(column, QStringLiteral(" "));
            added.append(text);
            m_rows.append(added);
        }
    }
    updateRange();
    getBarValue(m_scrollBar->value());
}

void QCellsTableWidget::updateRange()
{
    int maximum;
    {
        QMutexLocker lock(&m_rowsMutex);
        maximum = std::max(0, int(m_rows.size()) - m_visibleRow);
    }
    // Lowering the maximum below the current value moves the bar and calls getBarValue(), so the
    // lock is released by now. With 30 rows stored and 10 visible the maximum is 20, which shows
    // rows 20 to 29.
    m_scrollBar->setMaximum(maximum);
}

int QCellsTableWidget::dataRowCount() const
{
    // Counts stored rows, the blank padding rows included, whatever the grid shows.
    QMutexLocker lock(&m_rowsMutex);
    return int(m_rows.size());
}

void QCellsTableWidget::getBarValue(int value)
{
    QMutexLocker lock(&m_rowsMutex);
    // Stops at the end of the data as well as of the grid; a stored row can be shorter than the
    // column count, so its length bounds the inner loop too.
    for (int j = 0; j < m_visibleRow && value + j < m_rows.size(); ++j) {
        const QStringList &stored = m_rows[value + j];
        for (int k = 0; k < m_column && k < stored.size(); ++k)
            m_tableWidget->item(j, k)->setText(stored[k]);
    }
}

void QCellsTableWidget::clearCells()
{
    // The bar is reset before locking, because a changed value runs getBarValue(), which takes the
    // lock.
    m_scrollBar->setRange(0, 0);
    m_scrollBar->setValue(0);
    QMutexLocker lock(&m_rowsMutex);
    m_rows.clear();
    for (int j = 0; j < m_visibleRow; ++j)
        for (int k = 0; k < m_column; ++k)
            m_tableWidget->item(j, k)->setText(QString());
}

void QCellsTableWidget::scrollToBottom()
{
    // Rows appended later do not move the view; this has to be called again to follow them.
    m_scrollBar->setValue(m_scrollBar->maximum());
}

void QCellsTableWidget::wheelEvent(QWheelEvent *event)
{
    m_scrollBar->wheelEvent(event);
}

bool QCellsTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tableWidget->viewport() && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        // Marks the event as handled, so the inner table does not scroll by itself as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QHeaderView *QCellsTableWidget::horizontalHeader() const
{
    return m_tableWidget->horizontalHeader();
}

QHeaderView *QCellsTableWidget::verticalHeader() const
{
    return m_tableWidget->verticalHeader();
}

void QCellsTableWidget::setHorizontalHeaderLabels(const QStringList &labels)
{
    m_tableWidget->setHorizontalHeaderLabels(labels);
}

void QCellsTableWidget::setShowGrid(bool show)
{
    m_tableWidget->setShowGrid(show);
}

void QCellsTableWidget::setAlternatingRowColors(bool enable)
{
    m_tableWidget->setAlternatingRowColors(enable);
}

void QCellsTableWidget::disableEditing()
{
    m_tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void QCellsTableWidget::setTableFont(const QFont &font)
{
    m_tableWidget->setFont(font);
}
