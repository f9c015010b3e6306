/*
 * Shows 30 measurement rows under a two-row header that a single QHeaderView cannot give. A second
 * table, a child of this one and not of its viewport, lies over the body's own header and so stays
 * put while the rows scroll. The two stay aligned because they have the same column count, stretch
 * their columns alike and are given the same width and header height after each resize or geometry
 * update.
 */
#include "ampereforcesummarytable.h"

#include "ampereforceitemdelegate.h"

#include "experiments/kit/experimentwindows.h"

#include <QHeaderView>

#include <algorithm>

namespace AmpereForce {

namespace {

// The two heights together, 72 pixels, are also the fixed height of the body's header, so the
// overlay covers it exactly.
constexpr int kGroupRowHeight = 42;
constexpr int kQuantityRowHeight = 30;
constexpr int kHeaderRows = 10; // rows 2 to 9 hidden
constexpr int kShownRows = 9;

} // namespace

TDMSummaryTableWgt::TDMSummaryTableWgt(QWidget *parent) : QTableWidget(parent), header(new QTableWidget(this))
{
    initFrozenHeader();
    initSummaryBody();
    for (QTableWidget *table : {static_cast<QTableWidget *>(this), header}) {
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        installItemToolTip(this, table);
    }
}

void TDMSummaryTableWgt::initFrozenHeader()
{
    header->horizontalHeader()->hide();
    header->verticalHeader()->hide();
    header->setShowGrid(false);
    header->setEditTriggers(QAbstractItemView::NoEditTriggers);
    header->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    header->setFocusPolicy(Qt::NoFocus);
    header->setFrameShape(QFrame::NoFrame);
    header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header->setItemDelegate(new ItemDelegate(ItemDelegate::header, header));

    // Puts the body's viewport beneath the header table; otherwise the viewport could hide it.
    viewport()->stackUnder(header);
    header->setColumnCount(columns);
    header->setRowCount(kHeaderRows);
    header->setRowHeight(0, kGroupRowHeight);
    header->setRowHeight(1, kQuantityRowHeight);
    for (int row = 2; row < kHeaderRows; ++row)
        header->setRowHidden(row, true);
    // Merges columns 1 to 6 of the top row (7 - 1 = 6 columns) into one cell. Only the text at
    // column 1 is shown there, so the other texts of the span are empty.
    header->setSpan(0, turnsColumn, 1, computedColumn - turnsColumn);
    const QString texts[2][columns] = {
        {QString(), tr("测量值"), {}, {}, {}, {}, {}, tr("计算值")},
        {tr("物理量"), tr("n"), headerText(tr("B"), tr("mT")), headerText(tr("I"), tr("A")),
         headerText(tr("L"), tr("m")), headerText(tr("θ"), tr("°")), headerText(tr("F"), tr("N")),
         headerText(tr("F理"), tr("N"))},
    };
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < columns; ++column)
            header->setItem(row, column, new QTableWidgetItem(texts[row][column]));

    updateFrozenHeaderGeometry();
    header->show();
}

void TDMSummaryTableWgt::initSummaryBody()
{
    clearContents();
    setColumnCount(columns);
    setRowCount(kRows);
    horizontalHeader()->show();
    horizontalHeader()->setFixedHeight(kGroupRowHeight + kQuantityRowHeight);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Must match the header table's mode: equal stretching over an equal width is what lines the
    // columns up, with no signals between the two tables.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fitRows();
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new ItemDelegate(ItemDelegate::body, this));
    // Only the number column gets items here; item() gives null for the other cells until
    // something is put into them.
    for (int row = 0; row < kRows; ++row)
        setItem(row, numberColumn, new QTableWidgetItem(QLocale().toString(row + 1)));
    setStyleSheet(QStringLiteral("QTableWidget{background:#ffffff;color:#000000;gridline-color:#D8D8D8;}"));
}

void TDMSummaryTableWgt::updateFrozenHeaderGeometry()
{
    // Takes the viewport's width rather than the table's, so the header ends where the columns end
    // when a vertical scroll bar is showing.
    header->setGeometry(frameWidth(), frameWidth(), viewport()->width(), horizontalHeader()->height());
}

void TDMSummaryTableWgt::fitRows()
{
    // Nine rows fill the space below the header: at a height of 522 that is (522 - 72) / 9 = 50
    // pixels each, and the remaining 21 rows are reached by scrolling. The lower limit of 1 covers
    // a table no taller than its header, where the division would give zero or less.
    verticalHeader()->setDefaultSectionSize(std::max(1, (height() - horizontalHeader()->height()) / kShownRows));
}

void TDMSummaryTableWgt::resizeEvent(QResizeEvent *event)
{
    // The rows first, so that the scroll range is that of their new height.
    fitRows();
    QTableWidget::resizeEvent(event);
    updateFrozenHeaderGeometry();
}

void TDMSummaryTableWgt::updateGeometries()
{
    // The base class goes first, since it settles the viewport and header sizes that the overlay
    // copies.
    QTableWidget::updateGeometries();
    updateFrozenHeaderGeometry();
}

} // namespace AmpereForce
