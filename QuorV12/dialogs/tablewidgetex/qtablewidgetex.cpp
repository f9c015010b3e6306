/*
 * Shows recorded values by time and variable in two views of one model: the table itself and
 * m_frozen, laid over its left edge, which keeps the row number and time in sight while the rest
 * scrolls sideways. The views share the selection and mirror each other's vertical scrolling, so
 * their row heights and scroll units must stay equal. The model holds which columns are shown;
 * syncColumns() carries that to both views, then fitColumns() sets one width for the columns and
 * updateFrozenGeometry() fits the overlay to it. Recorded values enter through appendRowValues(),
 * where rowOfTime() finds or makes the row.
 */
#include "qtablewidgetex.h"

#include "headerviewex.h"
#include "itemdelegate.h"
#include "tablemodel.h"

#include "DataRecordTypes.h"
#include "dialogs/dialogstyle.h"
#include "dialogs/textroom.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace TableWidgetEx {

namespace {

constexpr int rowNumberColumn = 0;
constexpr int timeColumn = 1;
// The row number and the time. Columns from this index on hold the variables, which can be hidden
// and reordered; these two keep their places.
constexpr int frozenColumns = 2;
constexpr int defaultRowHeight = 80;
constexpr int defaultColumnWidth = 200;
constexpr int mostTimeDecimals = 9;

const QString headerSheet = QStringLiteral(
    "QHeaderView::section{border-style: solid; border-width: 2px;border-color:#3F4D9B;background-color:#3F4D9B;"
    "color: white;};");

// Times compare as the texts they are written as.
qint64 timeKey(double time, int decimals)
{
    // With 2 decimals, 1.231 and 1.234 both give 123 and so share a row. Negative decimals count
    // as 0 and more than 9 as 9, which keeps the product within qint64 for times up to about
    // 9.2e9.
    return std::llround(time * std::pow(10.0, std::clamp(decimals, 0, mostTimeDecimals)));
}

void setUpHeader(QHeaderView *header, int minimumHeight)
{
    header->setStyleSheet(headerSheet);
    header->setMinimumHeight(minimumHeight);
    header->setFont(dialogStyle::uiFont(12));
}

} // namespace

QTableWidgetEx::QTableWidgetEx(QWidget *parent)
    : QTableView(parent), m_model(new tableModel(this)), m_delegate(new ItemDelegate(this)),
      m_frozen(new QTableView(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    // Tab goes on to the next control (the arrows move between cells); the
    // frozen column is part of this table, not a stop of its own.
    setTabKeyNavigation(false);
    m_frozen->setFocusPolicy(Qt::NoFocus);
    auto *header = new headerViewEx(Qt::Horizontal, this);
    setHorizontalHeader(header);
    setUpHeader(header, m_headerHeight);
    verticalHeader()->hide();

    auto *frozenHeader = new headerViewEx(Qt::Horizontal, m_frozen);
    m_frozen->setHorizontalHeader(frozenHeader);
    m_frozen->setModel(m_model);
    // Must follow setModel() on both views: the table's call creates the shared selection model,
    // and the frozen view's own call would replace it with a separate one.
    m_frozen->setSelectionModel(selectionModel());
    setUpHeader(frozenHeader, m_headerHeight);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *frozenDelegate = new ItemDelegate(m_frozen);
    m_frozen->setItemDelegate(frozenDelegate);
    m_frozen->setShowGrid(false);
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    frozenHeader->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setStyleSheet(QStringLiteral("QTableView { border: none;}"));
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both are children of the table, so without this order the table's cells could cover the
    // frozen view.
    viewport()->stackUnder(m_frozen);

    for (QTableView *view : {static_cast<QTableView *>(this), m_frozen}) {
        // The scroll bars hand each other plain values, so both views have to count in the same
        // unit. bringOutFromUnderFrozen() also calculates in pixels.
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->verticalHeader()->setDefaultSectionSize(defaultRowHeight);
        view->horizontalHeader()->setDefaultSectionSize(defaultColumnWidth);
    }
    // The two connections do not chase each other: a bar emits valueChanged only when its value
    // really changes.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // A view that learns of new rows later than the other catches up.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::rangeChanged, this,
            [this] { m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &QTableWidgetEx::updateSectionWidth);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &QTableWidgetEx::updateSectionHeight);
    connect(m_model, &tableModel::cellEdited, this, &QTableWidgetEx::itemChanged);
    // Only the frozen view's delegate is connected, since that view lies over the row-number
    // column and receives the clicks on its delete buttons.
    connect(frozenDelegate, &ItemDelegate::deleteIndex, this, &QTableWidgetEx::deleteIndex);
    // Connected after both views took the model, so their headers already know a new column when
    // syncColumns() hides or sizes it: Qt calls slots in the order of connection.
    connect(m_model, &tableModel::columnsInserted, this, &QTableWidgetEx::syncColumns);
    // A header's words set the columns' least width.
    connect(m_model, &tableModel::headerDataChanged, this, &QTableWidgetEx::fitColumns);
    connect(m_model, &tableModel::columnsRemoved, this, &QTableWidgetEx::syncColumns);
    connect(m_model, &tableModel::columnsMoved, this, &QTableWidgetEx::syncColumns);

    m_frozen->show();
    updateFrozenGeometry();
}

// The frozen view goes first: its scroll bar still tells the table of its
// range while it is taken down.
QTableWidgetEx::~QTableWidgetEx()
{
    delete m_frozen;
}

// Columns

int QTableWidgetEx::addColumn(const QString &headerText, const QString &key, bool shown, const QVariant &varInfo)
{
    int column = m_model->columnOfKey(key);
    if (column < 0) {
        column = m_model->appendColumn(headerText, key, shown);
    } else {
        // A key that is already there keeps its column and gets the new header text. With `shown`
        // false its visibility stays as it was.
        m_model->setHeaderData(column, Qt::Horizontal, headerText);
        if (shown)
            m_model->setColumnShown(column, true);
    }
    if (varInfo.isValid())
        m_model->setHeaderData(column, Qt::Horizontal, varInfo, HeaderVarInfoRole);
    // Needed for a known key too: nothing is inserted then, so its changed visibility reaches the
    // views through this call.
    syncColumns();
    return column;
}

void QTableWidgetEx::setColumnChecked(const QString &key, bool checked)
{
    const int column = m_model->columnOfKey(key);
    if (column < 0)
        return;
    m_model->setColumnShown(column, checked);
    // A checked variable moves behind the other shown ones, so the columns stand in the order they
    // were checked. The frozen columns never move.
    if (checked && column >= frozenColumns)
        moveAfterShown(column);
    syncColumns();
}

void QTableWidgetEx::hideVariableColumn(const QString &key)
{
    setColumnChecked(key, false);
}

void QTableWidgetEx::setCheckedColumns(const QStringList &keys)
{
    // Everything is hidden first, so that moveAfterShown() lines the keys up in list order. With A
    // in column 2 and B in column 3, the keys B, A put B into column 2 and A into column 3.
    // Unknown keys are passed over.
    for (int column = frozenColumns; column < m_model->columnCount(); ++column)
        m_model->setColumnShown(column, false);
    for (const QString &key : keys)
        setColumnChecked(key, true);
    // With an empty list, or only unknown keys, no setColumnChecked() call reaches its own sync,
    // and the hiding above takes effect here.
    syncColumns();
}

// Finds the last shown variable, leaving out `column` itself, whose flag the caller has already
// set. Without another shown variable the target is the first place after the frozen columns.
void QTableWidgetEx::moveAfterShown(int column)
{
    int lastShown = frozenColumns - 1;
    for (int other = frozenColumns; other < m_model->columnCount(); ++other) {
        if (other != column && m_model->isColumnShown(other))
            lastShown = other;
    }
    // The destination counts in positions before the move: column 2 with the last shown at 4 goes
    // to 5 and ends up at 4. Qt refuses a move onto the column's own place, hence the test; the
    // place just behind it cannot come up, as the column is not counted in lastShown.
    if (column != lastShown + 1)
        m_model->moveColumns(QModelIndex(), column, 1, QModelIndex(), lastShown + 1);
}

int QTableWidgetEx::columnOfVariable(const QString &key) const
{
    return m_model->columnOfKey(key);
}

bool QTableWidgetEx::isColumnChecked(const QString &key) const
{
    return m_model->isColumnShown(m_model->columnOfKey(key));
}

bool QTableWidgetEx::isColumnShown(int column) const
{
    return m_model->isColumnShown(column);
}

QString QTableWidgetEx::headerText(int column) const
{
    return m_model->headerData(column, Qt::Horizontal).toString();
}

void QTableWidgetEx::setHeaderHidden(bool hidden)
{
    horizontalHeader()->setHidden(hidden);
    m_frozen->horizontalHeader()->setHidden(hidden);
    updateFrozenGeometry();
}

void QTableWidgetEx::syncColumns()
{
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const bool shown = m_model->isColumnShown(column);
        setColumnHidden(column, !shown);
        // The frozen view has the whole model, so every variable column must be hidden in it,
        // including newly added ones.
        m_frozen->setColumnHidden(column, column >= frozenColumns || !shown);
    }
    // Comes after the hiding, because the width depends on how many columns are visible. The
    // frozen widths and geometry then follow from the result.
    fitColumns();
    for (int column = 0; column < qMin(frozenColumns, m_model->columnCount()); ++column)
        m_frozen->setColumnWidth(column, columnWidth(column));
    updateFrozenGeometry();
}

// Rows and cells

int QTableWidgetEx::rowCount() const
{
    return m_model->storedRows();
}

int QTableWidgetEx::timedRows() const
{
    int rows = m_model->storedRows();
    // Only rows at the end are left out: of 5 stored rows whose last two have no time, 3 remain,
    // and rowOfTime() puts the next later time into row 3 instead of behind the blanks.
    while (rows > 0 && m_model->isEmpty(rows - 1, timeColumn))
        --rows;
    return rows;
}

// Not a mere lookup: a time without a row gets one, inserted in time order or placed after the
// last timed row. Times that are equal at `decimals` places share a row.
int QTableWidgetEx::rowOfTime(double time, int decimals)
{
    const int timed = timedRows();
    const qint64 key = timeKey(time, decimals);
    const auto keyOf = [&](int row) { return timeKey(m_model->number(row, timeColumn).value_or(0.0), decimals); };
    if (timed > 0) {
        // The last time is compared first, so several variables recorded at one time land in the
        // same row without a search.
        const qint64 last = keyOf(timed - 1);
        if (key == last)
            return timed - 1;
        if (key < last) {
            // The rows stand in time order: the first row at or after the time.
            int low = 0;
            // The last timed row is known to lie after the time, so the search always ends on a
            // row at or after it. For 1.5 among 0.5, 1.0 and 2.0 it ends at row 2, and the new row
            // goes in there.
            int high = timed - 1;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (keyOf(middle) < key)
                    low = middle + 1;
                else
                    high = middle;
            }
            if (keyOf(low) == key)
                return low;
            m_model->insertRows(low, 1);
            m_model->setNumber(low, timeColumn, time, decimals);
            // The rows behind the new one have moved down by one and need new numbers: in that
            // example 2.0 is now in row 3 and gets number 4. Rows without a number stay without,
            // except the new row itself.
            for (int row = low; row < m_model->storedRows(); ++row) {
                if (row == low || !m_model->isEmpty(row, rowNumberColumn))
                    m_model->setNumber(row, rowNumberColumn, row + 1, 0);
            }
            return low;
        }
    }
    // Reached when no row has a time yet or the time is later than all of them. The first row, 0,
    // gets number 1.
    m_model->setNumber(timed, rowNumberColumn, timed + 1, 0);
    m_model->setNumber(timed, timeColumn, time, decimals);
    return timed;
}

int QTableWidgetEx::appendRowValues(double time, int timeDecimals, const QString &varName, double value,
                                    int valueDecimals)
{
    const int column = m_model->columnOfKey(varName);
    // Tested before rowOfTime(), so an unknown variable does not leave behind a row with nothing
    // but a time.
    if (column < 0)
        return -1;
    const int row = rowOfTime(time, timeDecimals);
    // Negative decimals stand for the column's own number of decimals, in setColumnValue() too.
    m_model->setNumber(row, column, value, valueDecimals < 0 ? m_model->decimalsOf(column) : valueDecimals);
    return row;
}

bool QTableWidgetEx::setData(const QString &varName, double value, int row)
{
    const int column = m_model->columnOfKey(varName);
    // Also turns away the -1 that appendRowValues() returns for an unknown variable.
    if (column < 0 || row < 0)
        return false;
    m_model->setNumber(row, column, value, m_model->decimalsOf(column));
    return true;
}

void QTableWidgetEx::setColumnValue(int column, int row, double value, int decimals)
{
    m_model->setNumber(row, column, value, decimals < 0 ? m_model->decimalsOf(column) : decimals);
}

void QTableWidgetEx::setCellText(int row, int column, const QString &text)
{
    m_model->setText(row, column, text);
}

QVariant QTableWidgetEx::cellData(int row, int column, int role) const
{
    return m_model->cellData(row, column, role);
}

void QTableWidgetEx::setCellData(int row, int column, const QVariant &value, int role)
{
    // Display and edit values are one text in the model; other roles are stored beside it.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        m_model->setText(row, column, value.toString());
    else
        m_model->setExtra(row, column, role, value);
}

std::optional<double> QTableWidgetEx::cellNumber(int row, int column) const
{
    return m_model->number(row, column);
}

QMap<QString, double> QTableWidgetEx::rowValues(int row) const
{
    QMap<QString, double> values;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QVariant info = m_model->headerData(column, Qt::Horizontal, HeaderVarInfoRole);
        // Only columns given a varNameInfo through addColumn() are reported, hidden ones included.
        // An empty cell is reported as 0.0; cellNumber() can tell it from a real zero.
        if (info.canConvert<varNameInfo>())
            values.insert(QString::fromStdString(info.value<varNameInfo>().varName),
                          m_model->number(row, column).value_or(0.0));
    }
    return values;
}

void QTableWidgetEx::clearRows()
{
    if (m_model->storedRows() > 0)
        m_model->removeRows(0, m_model->storedRows());
}

void QTableWidgetEx::setEditable(bool editable)
{
    m_model->setEditable(editable);
}

// Look

void QTableWidgetEx::setColumnWidth(int width)
{
    m_leastColumnWidth = width;
    fitColumns();
}

// Columns narrower than the table would leave its right part empty, with the
// scroll bar far from the data.
void QTableWidgetEx::fitColumns()
{
    // A least width of 0 or below switches the fitting off and leaves the column widths alone.
    if (m_leastColumnWidth <= 0)
        return;
    int shown = 0;
    for (int column = 0; column < m_model->columnCount(); ++column)
        shown += isColumnHidden(column) ? 0 : 1;
    // The scroll bar's width is always taken off, shown or not, so the columns do not change width
    // when it appears.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    // No column narrower than the longest word of a header (its lines break
    // between words, never in one): the table scrolls instead.
    const QFontMetrics metrics(horizontalHeader()->font());
    int longestWord = 0;
    for (int column = 0; column < m_model->columnCount(); ++column)
        if (!isColumnHidden(column))
            longestWord = std::max(
                longestWord, widestUnbrokenWidth(m_model->headerData(column, Qt::Horizontal).toString(), metrics));
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
    // The largest of three widths wins. With a least width of 150, a longest word of 190 with
    // margins and room for 1000, 4 columns get 250 each; 8 columns would get 125, so they take 190
    // and the table scrolls.
    const int width = std::max({m_leastColumnWidth, longestWord + margins, shown > 0 ? room / shown : 0});
    // The frozen header goes first: resizing the table's own sections calls updateSectionWidth(),
    // and the width it passes on would be held to the frozen header's old limits. Equal least and
    // greatest sizes also keep the columns from being dragged to another width.
    for (QHeaderView *header : {m_frozen->horizontalHeader(), horizontalHeader()}) {
        header->setMaximumSectionSize(width);
        header->setMinimumSectionSize(width);
        header->setDefaultSectionSize(width);
    }
    updateFrozenGeometry();
}

void QTableWidgetEx::setRowHeight(int height)
{
    // Both views need the same height, or their rows drift apart as they scroll.
    m_frozen->verticalHeader()->setDefaultSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

void QTableWidgetEx::setHeaderStyleSheet(const QString &styleSheet)
{
    horizontalHeader()->setStyleSheet(styleSheet);
    m_frozen->horizontalHeader()->setStyleSheet(styleSheet);
}

void QTableWidgetEx::setHeaderPalette(const QPalette &palette)
{
    horizontalHeader()->setPalette(palette);
    m_frozen->horizontalHeader()->setPalette(palette);
}

void QTableWidgetEx::setCellBackground(const QColor &color)
{
    m_model->setCellBackground(color);
}

void QTableWidgetEx::setCellForeground(const QColor &color)
{
    m_model->setCellForeground(color);
}

void QTableWidgetEx::setPalette(const QPalette &palette)
{
    QTableView::setPalette(palette);
    m_frozen->setPalette(palette);
}

void QTableWidgetEx::setSpan(int row, int column, int rowSpanCount, int columnSpanCount)
{
    // Publishing comes before the spans are set, and in scrollToBottom() before the jump; keep
    // that order. Each view keeps its own spans, so both are told.
    m_model->publish();
    QTableView::setSpan(row, column, rowSpanCount, columnSpanCount);
    m_frozen->setSpan(row, column, rowSpanCount, columnSpanCount);
}

void QTableWidgetEx::scrollToBottom()
{
    m_model->publish();
    QTableView::scrollToBottom();
}

// Frozen columns

int QTableWidgetEx::frozenWidth() const
{
    int width = 0;
    // A hidden column has width 0 and adds nothing; a model that has no columns yet gives 0.
    for (int column = 0; column < qMin(frozenColumns, m_model->columnCount()); ++column)
        width += columnWidth(column);
    return width;
}

void QTableWidgetEx::updateFrozenGeometry()
{
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    // Covers the header and the viewport but not the horizontal scroll bar, which stays reachable
    // below it.
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                          header + viewport()->height());
    // Has to follow each change of the frozen widths. Two columns of 200 make the table's own
    // delegate paint nothing left of 400, where the overlay lies.
    m_delegate->setCoveredWidth(frozenWidth());
}

void QTableWidgetEx::updateSectionWidth(int logicalIndex, int, int newSize)
{
    // Variable columns are hidden in the frozen view and need no width there.
    if (logicalIndex >= frozenColumns)
        return;
    m_frozen->setColumnWidth(logicalIndex, newSize);
    updateFrozenGeometry();
}

void QTableWidgetEx::updateSectionHeight(int logicalIndex, int, int newSize)
{
    m_frozen->setRowHeight(logicalIndex, newSize);
}

void QTableWidgetEx::resizeEvent(QResizeEvent *event)
{
    // The base class comes first, so that the viewport has its new size when the overlay is
    // measured against it.
    QTableView::resizeEvent(event);
    fitColumns();
    updateFrozenGeometry();
}

void QTableWidgetEx::updateGeometries()
{
    // The base class lays out the headers here, and the overlay's height depends on them, so it is
    // placed afterwards.
    QTableView::updateGeometries();
    updateFrozenGeometry();
}

void QTableWidgetEx::bringOutFromUnderFrozen(const QModelIndex &index)
{
    const int left = visualRect(index).left();
    // A cell whose left edge is at 350 under a frozen width of 400 lowers the scroll value by 50,
    // which moves the cell right to 400.
    if (left < frozenWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozenWidth());
}

void QTableWidgetEx::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.column() < frozenColumns) {
        // The frozen columns are always in view; only the rows scroll.
        const int horizontal = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        // The base class may have scrolled sideways to reach the table's own copy of the column;
        // restoring the value keeps the variables the user was looking at.
        horizontalScrollBar()->setValue(horizontal);
        return;
    }
    QTableView::scrollTo(index, hint);
    bringOutFromUnderFrozen(index);
}

QModelIndex QTableWidgetEx::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // The base class knows nothing of the overlay, so a step left can end on a cell beneath it. An
    // invalid index has column -1 and is left alone.
    if (cursorAction == MoveLeft && current.column() >= frozenColumns)
        bringOutFromUnderFrozen(current);
    return current;
}

} // namespace TableWidgetEx
