#pragma once

// The data sets of a cart window's table: each run's values fill one set,
// a column or a row, whose first cell (row 0 of a column, column 0 of a row)
// keeps the set's "taken" flag in the item data role Qt::UserRole + 1.
// Values go into the first set not taken; once all are taken, into the last.
// Deleting a set empties its cells and frees it; clearing frees them all.

#include <QString>
#include <Qt>

class QTableWidget;
class QTableWidgetItem;

class cartDataSets
{
public:
    static constexpr int kTakenRole = Qt::UserRole + 1;

    // Sets along `sets` (Qt::Horizontal: one per column, Qt::Vertical: one
    // per row), `count` of them from the column or row `first`; every cell
    // of the table's sets gets an empty, centred item.
    cartDataSets(QTableWidget *table, Qt::Orientation sets, int first, int count);

    // The set the next values go into, now taken.
    int take();
    bool taken(int set) const;
    // The set of the table's current cell, -1 outside the sets.
    int currentSet() const;
    // Its cells emptied and its flag cleared.
    void release(int set);
    // The set of the current cell released; nothing outside the sets.
    void releaseCurrent();
    void releaseAll();

    void setText(int set, int cell, const QString &text);
    QString text(int set, int cell) const;
    int count() const { return m_count; }

private:
    QTableWidgetItem *item(int set, int cell) const;
    int cellsPerSet() const;

    QTableWidget *m_table;
    Qt::Orientation m_sets;
    int m_first;
    int m_count;
};
