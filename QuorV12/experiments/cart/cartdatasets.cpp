/*
 * Turns a set number and a cell number into a row and column of the QTableWidget, whichever way
 * the sets run. Values and taken flags live only in the table's own items, so item() is the one
 * path to both. The constructor has to fill every cell first, because the other methods use the
 * item pointers without checking them.
 */
#include "cartdatasets.h"

#include <QTableWidget>

cartDataSets::cartDataSets(QTableWidget *table, Qt::Orientation sets, int first, int count)
    : m_table(table), m_sets(sets), m_first(first), m_count(count)
{
    for (int set = 0; set < m_count; ++set) {
        for (int cell = 0; cell < cellsPerSet(); ++cell) {
            // The table owns the item from setItem on and deletes whatever item stood in that
            // cell.
            auto *created = new QTableWidgetItem;
            created->setTextAlignment(Qt::AlignCenter);
            if (m_sets == Qt::Horizontal)
                m_table->setItem(cell, m_first + set, created);
            else
                m_table->setItem(m_first + set, cell, created);
        }
        item(set, 0)->setData(kTakenRole, false);
    }
}

int cartDataSets::cellsPerSet() const
{
    return m_sets == Qt::Horizontal ? m_table->rowCount() : m_table->columnCount();
}

QTableWidgetItem *cartDataSets::item(int set, int cell) const
{
    return m_sets == Qt::Horizontal ? m_table->item(cell, m_first + set) : m_table->item(m_first + set, cell);
}

int cartDataSets::take()
{
    int set = 0;
    // Stops one short of the end: with 3 sets all taken it ends at 2, whose old texts stay until
    // setText replaces them.
    while (set < m_count - 1 && taken(set))
        ++set;
    item(set, 0)->setData(kTakenRole, true);
    return set;
}

bool cartDataSets::taken(int set) const
{
    return item(set, 0)->data(kTakenRole).toBool();
}

int cartDataSets::currentSet() const
{
    const int line = m_sets == Qt::Horizontal ? m_table->currentColumn() : m_table->currentRow();
    const int set = line - m_first;
    return set >= 0 && set < m_count ? set : -1;
}

void cartDataSets::release(int set)
{
    for (int cell = 0; cell < cellsPerSet(); ++cell)
        item(set, cell)->setText(QString());
    item(set, 0)->setData(kTakenRole, false);
}

void cartDataSets::releaseCurrent()
{
    if (const int set = currentSet(); set >= 0)
        release(set);
}

void cartDataSets::releaseAll()
{
    for (int set = 0; set < m_count; ++set)
        release(set);
}

void cartDataSets::setText(int set, int cell, const QString &text)
{
    item(set, cell)->setText(text);
}

QString cartDataSets::text(int set, int cell) const
{
    return item(set, cell)->text();
}
