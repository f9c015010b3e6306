/*
 * Each column keeps parallel arrays of values and kinds, and sparse maps hold the few texts and
 * extra roles by row number. Cell writes go through store() or setExtra(), which grow the table
 * through ensureCell() and note the change through touched(); publish() later turns what has
 * gathered into model signals. m_rows counts what is stored and m_published what the views were
 * told, and the two differ between a write and the next publish(). Operations that insert, remove
 * or move rows or columns call publish() first, so that both counts agree and noted positions are
 * reported before they shift.
 */
#include "tablemodel.h"

#include "DataRecordTypes.h"
#include "shell/base/quartergrowth.h"
#include "shell/base/typednumbers.h"

#include <algorithm>
#include <cmath>

namespace TableWidgetEx {

namespace {

// A cell's decimals are stored in its int8_t kind, which ends at 127, so the cap keeps every count
// in range and clear of the negative kinds.
constexpr int mostDecimals = 99;
// Up to this many decimals setNumber() rounds the stored value itself; beyond it the value is kept
// as given.
constexpr int roundedDecimals = 15;

// The number of digits after the decimal point of a number's text.
int decimalsWritten(const QString &text, const QLocale &locale)
{
    // With a decimal point of ".", "1.25" gives 4 - 1 - 1 = 2, and "12" and "5." give 0.
    // Everything after the point is counted, so "1.5e3" gives 3; the comparison in setText() sorts
    // such texts out.
    const qsizetype point = text.indexOf(locale.decimalPoint());
    return point < 0 ? 0 : static_cast<int>(std::min<qsizetype>(text.size() - point - 1, mostDecimals));
}

// Keys above `row` move by `shift` (rows removed below them are gone).
template<typename Map>
void shiftRows(Map &map, int row, int count, int shift)
{
    // Most columns of numbers have nothing here, and inserting or removing rows then costs them no
    // map work.
    if (map.empty())
        return;
    Map moved;
    for (auto &[key, value] : map) {
        // Inserting 2 rows at 3 turns key 3 into 5 and leaves key 2. Removing 2 rows at 3 (shift
        // -2) drops keys 3 and 4, which match no branch, and turns key 5 into 3.
        if (key < row)
            moved.emplace(key, std::move(value));
        else if (shift > 0)
            moved.emplace(key + shift, std::move(value));
        else if (key >= row + count)
            moved.emplace(key + shift, std::move(value));
    }
    map = std::move(moved);
}

} // namespace

tableModel::tableModel(QObject *parent) : QAbstractTableModel(parent) {}

int tableModel::rowCount(const QModelIndex &parent) const
{
    // Rows stored but not yet announced are left out, because a view must not see the count change
    // outside beginInsertRows() and endInsertRows(). A valid parent has no rows, since this is a
    // flat table.
    return parent.isValid() ? 0 : m_published;
}

int tableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

const QLocale &tableModel::locale() const
{
    const QLocale current;
    // The locale is built again only when the application's default locale has changed, or while
    // m_locale still has the default number options, as before its first use. Formatting a cell
    // thus normally reuses the cached one.
    if (current != m_baseLocale || m_locale.numberOptions() == QLocale::DefaultNumberOptions) {
        m_baseLocale = current;
        m_locale = typedNumberLocale();
    }
    return m_locale;
}

QString tableModel::cellText(int8_t kind, double value, const std::map<int, QString> &texts, int row,
                             const QLocale &locale)
{
    // The negative kinds are special cases; any other kind is itself the precision. Kind 2 with
    // value 3.5 reads "3.50" where the decimal point is ".".
    switch (kind) {
    case Empty:
        return {};
    case Text: {
        const auto text = texts.find(row);
        return text == texts.end() ? QString() : text->second;
    }
    case Shortest:
        return locale.toString(value, 'g', QLocale::FloatingPointShortest);
    default:
        return locale.toString(value, 'f', kind);
    }
}

QString tableModel::formatted(const Column &column, int row) const
{
    return cellText(column.kinds[row], column.values[row], column.texts, row, locale());
}

QString tableModel::ColumnCells::text(int row) const
{
    // Uses the locale copied with the cells instead of the model's cached one, which locale() may
    // rewrite. The row must lie within 0 to rows() - 1, as it is not checked here.
    return cellText(m_kinds[size_t(row)], m_values[size_t(row)], m_texts, row, m_locale);
}

tableModel::ColumnCells tableModel::columnCells(int column) const
{
    ColumnCells cells;
    if (column < 0 || column >= columnCount())
        return cells;
    const Column &c = m_columns[size_t(column)];
    // Counts stored rows, so rows the views have not been told of yet are in the copy too. An
    // unknown column has returned before this with no rows.
    const auto rows = std::ptrdiff_t(std::min({std::size_t(m_rows), c.values.size(), c.kinds.size()}));
    cells.m_values.assign(c.values.begin(), c.values.begin() + rows);
    cells.m_kinds.assign(c.kinds.begin(), c.kinds.begin() + rows);
    cells.m_texts = c.texts;
    cells.m_locale = locale();
    return cells;
}

QString tableModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= columnCount())
        return {};
    return formatted(m_columns[column], row);
}

bool tableModel::isEmpty(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= columnCount())
        return true;
    const Column &c = m_columns[column];
    // A cell of kind Text whose text is missing or empty counts as empty as well.
    return c.kinds[row] == Empty || (c.kinds[row] == Text && formatted(c, row).isEmpty());
}

std::optional<double> tableModel::number(int row, int column) const
{
    if (isEmpty(row, column))
        return std::nullopt;
    const Column &c = m_columns[column];
    // Cells of a numeric kind answer from the array without being formatted; only texts have to be
    // parsed.
    if (c.kinds[row] != Text)
        return c.values[row];
    return typedNumber(formatted(c, row));
}

QVariant tableModel::cellData(int row, int column, int role) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= columnCount())
        return {};
    const Column &c = m_columns[column];
    // Alignment and the two colours are the same for the whole table. Roles not named here are
    // looked up in the cell's own map.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return formatted(c, row);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return m_background.isValid() ? QVariant(m_background) : QVariant();
    case Qt::ForegroundRole:
        return m_foreground.isValid() ? QVariant(m_foreground) : QVariant();
    default: {
        const auto roles = c.roles.find(row);
        return roles == c.roles.end() ? QVariant() : roles->second.value(role);
    }
    }
}

QVariant tableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    return cellData(index.row(), index.column(), role);
}

bool tableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Compared with the stored rows, as a valid index can still outlive its row.
    if (!index.isValid() || index.row() >= m_rows)
        return false;
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        setExtra(index.row(), index.column(), role, value);
        return true;
    }
    setText(index.row(), index.column(), value.toString());
    // Published at once, so that the views have heard of the new text before cellEdited reaches
    // its receivers. Other roles, handled above, wait for the queued publish().
    publish();
    emit cellEdited(index);
    return true;
}

Qt::ItemFlags tableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Editing is switched for the whole table, not by cell.
    if (m_editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant tableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers get the base class's answer, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column &c = m_columns[section];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c.header;
    case HeaderKeyRole:
        return c.key;
    case HeaderVarInfoRole:
        return c.varInfo;
    default:
        return c.headerRoles.value(role);
    }
}

bool tableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return false;
    Column &c = m_columns[section];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        c.header = value.toString();
        break;
    case HeaderKeyRole:
        c.key = value.toString();
        // The lookup by key must follow, or columnOfKey() would still find the column under its
        // old key.
        rebuildKeys();
        break;
    case HeaderVarInfoRole:
        c.varInfo = value;
        // The decimals are taken out once here, so that decimalsOf() need not unpack the variant
        // for each number written. A value of another type resets them to -1.
        c.decimals = value.canConvert<varNameInfo>() ? value.value<varNameInfo>().decimalNum : -1;
        break;
    default:
        c.headerRoles.insert(role, value);
    }
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

bool tableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1)
        return false;
    // Rows waiting to be announced must go out first: the signal below speaks of positions the
    // views know, and noted changes would point at the wrong rows after the shift. The upper bound
    // is checked only afterwards, against a count both sides share.
    publish();
    if (row > m_rows)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (Column &c : m_columns) {
        // Each column gets the same empty rows in both arrays, and its sparse maps are moved
        // along, so a row number keeps meaning the same sample everywhere.
        c.values.insert(c.values.begin() + row, count, 0.0);
        c.kinds.insert(c.kinds.begin() + row, count, Empty);
        shiftRows(c.texts, row, count, count);
        shiftRows(c.roles, row, count, count);
    }
    m_rows += count;
    // The views learn of these rows from endInsertRows(), so they count as published and publish()
    // will not announce them again.
    m_published = m_rows;
    endInsertRows();
    return true;
}

bool tableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1)
        return false;
    // As for an insertion, pending rows and changes are reported while their row numbers still
    // hold.
    publish();
    if (row + count > m_rows)
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (Column &c : m_columns) {
        c.values.erase(c.values.begin() + row, c.values.begin() + row + count);
        c.kinds.erase(c.kinds.begin() + row, c.kinds.begin() + row + count);
        shiftRows(c.texts, row, count, -count);
        shiftRows(c.roles, row, count, -count);
    }
    m_rows -= count;
    m_published = m_rows;
    endRemoveRows();
    return true;
}

bool tableModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || column < 0 || count < 1 || column + count > columnCount())
        return false;
    // The noted changes carry column numbers too, which would be out of date after the removal.
    publish();
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    m_columns.erase(m_columns.begin() + column, m_columns.begin() + column + count);
    // Columns to the right have moved left, so the numbers kept in m_keys have to be made anew
    // before the views are told.
    rebuildKeys();
    endRemoveColumns();
    return true;
}

bool tableModel::moveColumns(const QModelIndex &sourceParent, int sourceColumn, int count,
                             const QModelIndex &destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceColumn < 0
        || sourceColumn + count > columnCount() || destinationChild < 0 || destinationChild > columnCount()
        || (destinationChild >= sourceColumn && destinationChild <= sourceColumn + count))
        return false;
    publish();
    if (!beginMoveColumns(QModelIndex(), sourceColumn, sourceColumn + count - 1, QModelIndex(), destinationChild))
        return false;
    const auto first = m_columns.begin() + sourceColumn;
    const auto last = first + count;
    // With columns A B C D, moving column 3 to 1 rotates B C D into D B C, giving A D B C. Moving
    // column 0 to 3 rotates A B C into B C A, giving B C A D.
    if (destinationChild < sourceColumn)
        std::rotate(m_columns.begin() + destinationChild, first, last);
    else
        std::rotate(first, last, m_columns.begin() + destinationChild);
    rebuildKeys();
    endMoveColumns();
    return true;
}

void tableModel::publish()
{
    m_publishQueued = false;
    // The row count before the insertion bounds the change reported below, since the views read
    // newly inserted rows anyway.
    const int known = m_published;
    if (m_published < m_rows) {
        beginInsertRows(QModelIndex(), m_published, m_rows - 1);
        m_published = m_rows;
        endInsertRows();
    }
    if (m_dirtyTop >= 0) {
        const int bottom = std::min(m_dirtyBottom, known - 1);
        if (m_dirtyTop <= bottom)
            emit dataChanged(index(m_dirtyTop, m_dirtyLeft), index(bottom, m_dirtyRight));
        // A top of -1 means that no change is noted, which is what touched() tests.
        m_dirtyTop = m_dirtyBottom = m_dirtyLeft = m_dirtyRight = -1;
    }
}

void tableModel::schedulePublish()
{
    // One queued call covers all writes until it runs. If publish() was called directly in the
    // meantime, the queued call finds nothing left to tell and does nothing.
    if (m_publishQueued)
        return;
    m_publishQueued = true;
    QMetaObject::invokeMethod(this, &tableModel::publish, Qt::QueuedConnection);
}

int tableModel::appendColumn(const QString &header, const QString &key, bool shown)
{
    publish();
    const int column = columnCount();
    beginInsertColumns(QModelIndex(), column, column);
    Column c;
    c.header = header;
    c.key = key;
    c.shown = shown;
    // The new column is as long as the others from the start, because cells are read by row
    // without checking the column's own length.
    c.values.assign(m_rows, 0.0);
    c.kinds.assign(m_rows, Empty);
    m_columns.push_back(std::move(c));
    rebuildKeys();
    endInsertColumns();
    return column;
}

int tableModel::columnOfKey(const QString &key) const
{
    return key.isEmpty() ? -1 : m_keys.value(key, -1);
}

bool tableModel::isColumnShown(int column) const
{
    return column >= 0 && column < columnCount() && m_columns[column].shown;
}

void tableModel::setColumnShown(int column, bool shown)
{
    // Only the flag is kept; no signal goes out, so hiding the section in a view is up to the
    // caller.
    if (column >= 0 && column < columnCount())
        m_columns[column].shown = shown;
}

int tableModel::decimalsOf(int column) const
{
    return column >= 0 && column < columnCount() ? m_columns[column].decimals : -1;
}

void tableModel::rebuildKeys()
{
    m_keys.clear();
    for (int column = 0; column < columnCount(); ++column) {
        const QString &key = m_columns[column].key;
        // When several columns have the same key, the leftmost one is found. Columns without a key
        // are not listed.
        if (!key.isEmpty() && !m_keys.contains(key))
            m_keys.insert(key, column);
    }
}

void tableModel::ensureCell(int row, int column)
{
    // Missing columns come first, so that the loop over the rows lengthens them too.
    // appendColumn() announces each one at once, while new rows wait for publish().
    while (column >= columnCount())
        appendColumn(QString(), QString(), true);
    if (row >= m_rows) {
        const std::size_t rows = std::size_t(row) + 1;
        for (Column &c : m_columns) {
            makeRoomAQuarterAtATime(c.values, rows);
            makeRoomAQuarterAtATime(c.kinds, rows);
            c.values.resize(rows, 0.0);
            c.kinds.resize(rows, Empty);
        }
        // Writing row 9 of a table of 5 rows adds rows 5 to 9, all empty until written.
        m_rows = row + 1;
        schedulePublish();
    }
}

void tableModel::touched(int row, int column)
{
    // A row not yet announced needs no change signal, as its insertion will make the views read
    // it.
    if (row >= m_published)
        return;
    if (m_dirtyTop < 0) {
        m_dirtyTop = m_dirtyBottom = row;
        m_dirtyLeft = m_dirtyRight = column;
    } else {
        // The changes are kept as one rectangle around them all: writes at row 2, column 3 and row
        // 7, column 1 give rows 2 to 7 and columns 1 to 3. Some unchanged cells may be repainted,
        // in return for a single signal.
        m_dirtyTop = std::min(m_dirtyTop, row);
        m_dirtyBottom = std::max(m_dirtyBottom, row);
        m_dirtyLeft = std::min(m_dirtyLeft, column);
        m_dirtyRight = std::max(m_dirtyRight, column);
    }
    schedulePublish();
}

void tableModel::store(int row, int column, int8_t kind, double value, const QString &text)
{
    if (row < 0 || column < 0)
        return;
    // This must come before the reference is taken, since adding a column can move the whole
    // m_columns vector.
    ensureCell(row, column);
    Column &c = m_columns[column];
    c.kinds[row] = kind;
    c.values[row] = value;
    // A number written over a text removes that text, so the map holds entries only for cells of
    // kind Text.
    if (kind == Text)
        c.texts[row] = text;
    else if (!c.texts.empty())
        c.texts.erase(row);
    touched(row, column);
}

void tableModel::setText(int row, int column, const QString &text)
{
    if (text.isEmpty()) {
        store(row, column, Empty, 0.0, QString());
        return;
    }
    bool ok = false;
    const double value = locale().toDouble(text, &ok);
    // The text becomes a number only if formatting it again gives exactly the same characters.
    // With "." as the decimal point, "1.50" is kept as 1.5 with 2 decimals, while "007" would come
    // back as "7" and "1e3" as "1000", so both stay texts and show as typed.
    if (ok && locale().toString(value, 'f', decimalsWritten(text, locale())) == text)
        store(row, column, static_cast<int8_t>(decimalsWritten(text, locale())), value, QString());
    else
        store(row, column, Text, 0.0, text);
}

void tableModel::setNumber(int row, int column, double value, int decimals)
{
    // The cell holds the number it shows.
    if (decimals >= 0 && decimals <= roundedDecimals) {
        // With 2 decimals, 1.23456 becomes 123.456, then 123, then 1.23, so number() returns what
        // the cell displays.
        const double scale = std::pow(10.0, decimals);
        value = std::round(value * scale) / scale;
    }
    const int8_t kind = decimals < 0 ? int8_t(Shortest) : static_cast<int8_t>(std::min(decimals, mostDecimals));
    store(row, column, kind, value, QString());
}

void tableModel::setExtra(int row, int column, int role, const QVariant &value)
{
    if (row < 0 || column < 0)
        return;
    // Runs for an invalid value as well, so even clearing a role beyond the last row adds rows.
    ensureCell(row, column);
    auto &roles = m_columns[column].roles;
    // An invalid value takes the role away, and a row left with no roles loses its entry, which
    // keeps the map to cells that have some.
    if (value.isValid())
        roles[row].insert(role, value);
    else if (const auto it = roles.find(row); it != roles.end()) {
        it->second.remove(role);
        if (it->second.isEmpty())
            roles.erase(it);
    }
    touched(row, column);
}

void tableModel::setEditable(bool editable)
{
    m_editable = editable;
    // The model has no signal for changed flags, so the whole table is reported as changed. The
    // range ends at the published rows, because index() gives an invalid index beyond rowCount().
    if (m_published > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(m_published - 1, columnCount() - 1));
}

void tableModel::setCellBackground(const QColor &color)
{
    // An invalid colour makes cellData() return no background, which leaves the choice to the
    // view. Naming the role in the signal tells the views that the texts have not changed.
    m_background = color;
    if (m_published > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(m_published - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void tableModel::setCellForeground(const QColor &color)
{
    m_foreground = color;
    if (m_published > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(m_published - 1, columnCount() - 1), {Qt::ForegroundRole});
}

} // namespace TableWidgetEx
