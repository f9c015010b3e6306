/*
 * Arranges the sensor panels in a scrolling grid, keeps them in step with the sorted sensor list
 * and passes readings on by variable key. sensorSortMap() creates, refreshes and deletes panels;
 * m_panels finds them by key, m_closedPanels marks the hidden ones and m_rows holds those on show,
 * in order. m_rows and the layout must change together, so panels enter through place() and are
 * taken out before m_rows is cleared. m_enlarged and m_rowScrolling flip together, so the wheel
 * moves rows only while the panels are at normal size.
 */
#include "sensorpanellist.h"

#include "backgroundwidget.h"
#include "deviceslog.h"
#include "dialogs/ptforpx.h"
#include "sensorpanelview.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/themecolors.h"

#include <QGridLayout>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <climits>

namespace {

constexpr int placeholderCount = 110;

void paintPlaceholder(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, themeColor(0));
    palette.setColor(QPalette::WindowText, themeColor(0));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Equal minimum and maximum pin the widget to one size, so the grid can neither stretch nor
// squeeze it.
void setCellSize(QWidget *widget, const QSize &size)
{
    widget->setMinimumSize(size);
    widget->setMaximumSize(size);
}

// Gives null for a negative index or one past the end, an empty list included, so callers test the
// pointer. The sign is checked before the cast, since -1 as size_t would become a huge number.
const sensorParam *rangeAt(const RealSensorInfo &sensor, int index)
{
    if (index < 0 || size_t(index) >= sensor.sensorParamList.size())
        return nullptr;
    return &sensor.sensorParamList[size_t(index)];
}

} // namespace

sensorPanelList::sensorPanelList(QWidget *parent)
    : QScrollArea(parent), m_gridLayout(new QGridLayout), m_background(new backGroundWidget(this)),
      m_spacing(PtForPx::ptToPx(10))
{
    m_gridLayout->setSpacing(m_spacing);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_background->setLayout(m_gridLayout);
    paintPlaceholder(m_background);
    // The scroll area is left non-resizable and does not size the background itself; relayout()
    // and panelEnlarge() do that.
    setWidget(m_background);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < placeholderCount; ++i)
        m_gridLayout->addWidget(placeholder(), i / 2, i % 2);
}

QWidget *sensorPanelList::placeholder()
{
    auto *cell = new QWidget;
    paintPlaceholder(cell);
    return cell;
}

// The whole view when enlarged, otherwise a quarter of it less the spacing: a view of 1010 by 810
// with a spacing of 10 gives 500 by 400.
QSize sensorPanelList::cellSize() const
{
    if (m_enlarged)
        return size();
    return QSize((width() - m_spacing) / 2, (height() - m_spacing) / 2);
}

QMap<int, QStringList> sensorPanelList::rowKeys() const
{
    QMap<int, QStringList> keys;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        for (const QWidget *panel : it.value())
            keys[it.key()] << panel->property("key").toString();
    }
    return keys;
}

// Appends the panel at the next free cell. Keys of m_rows start at 1 and grid rows at 0, so key 2
// lies in grid row 1. After three panels, the fourth joins key 2 at grid row 1, column 1; a fifth
// opens key 3 at grid row 2, column 0.
void sensorPanelList::place(QWidget *panel)
{
    int row = 0;
    int column = 0;
    if (m_rows.isEmpty()) {
        m_rows[1] = {panel};
    } else {
        const int last = m_rows.lastKey();
        if (m_rows[last].size() == 2) {
            m_rows[last + 1] = {panel};
            row = last;
        } else {
            m_rows[last].append(panel);
            row = last - 1;
            column = 1;
        }
    }
    // Whatever stands in the cell is deleted with its widget. This suits placeholders, but a panel
    // still in the grid would be destroyed too, so panels are taken out before the rows are
    // rebuilt.
    if (QLayoutItem *item = m_gridLayout->itemAtPosition(row, column)) {
        m_gridLayout->removeItem(item);
        delete item->widget();
        delete item;
    }
    m_gridLayout->addWidget(panel, row, column, 1, 1);
}

void sensorPanelList::takeOut(QWidget *panel)
{
    m_gridLayout->removeWidget(panel);
}

void sensorPanelList::fillTexts(sensorPanelView *panel, const sensorView &entry, bool isNew)
{
    const RealSensorInfo &s = entry.sensorInfo;
    const varNameInfo &v = entry.variableInfo;
    const QLocale locale;
    if (!s.deviceMac.empty()) {
        const QString name = QString::fromStdString(s.name);
        const QString unit = QString::fromStdString(s.unit);
        const sensorParam *current = rangeAt(s, s.paramIndex);
        const sensorParam *titled = current;
        // Here the title shows the second range if there is one, otherwise the first, whichever
        // range is current. With no ranges the pointer is null and the title stays as it was.
        if (s.sensorID == 82)
            titled = rangeAt(s, s.sensorParamList.size() > 1 ? 1 : 0);
        // The variable's decimals: those of the current range, unless the
        // user chose others in the sensor settings. A title of another range
        // keeps that range's own.
        const int decimals = v.decimalNum;
        if (s.sensorID == 96 || s.sensorID == 97 || s.sensorID == 150) {
            panel->setTitle(name);
        } else if (titled) {
            const int titleDecimals = titled == current ? decimals : titled->decimal;
            // A range of -20 to 110 with one decimal and the unit V reads "(-20.0~110.0V)" in an
            // English locale. It is passed as the tail, so only the name is shortened when room is
            // short.
            panel->setTitle(name, QStringLiteral("   (") + locale.toString(titled->lowReal, 'f', titleDecimals) +
                                      QLatin1Char('~') + locale.toString(titled->highReal, 'f', titleDecimals) +
                                      unit + QLatin1Char(')'));
        }
        panel->setUnit(unit);
        if (current) {
            panel->setRange(current->lowReal, current->maxValue);
            panel->setDecimals(decimals);
        }
    } else {
        panel->setUnit(QString::fromStdString(v.unit));
        // There is no sensor range to use here, so a new dial starts with the full int range; a
        // refresh leaves the range alone.
        if (isNew)
            panel->setRange(double(INT_MIN), double(INT_MAX));
        panel->setDecimals(v.decimalNum);
        panel->setTitle(QString::fromStdString(v.name));
    }
    panel->setVariableName(QString::fromStdString(v.name));
}

// Rebuilds the grid in the order of the list. A key already known keeps its panel, and with it the
// chosen page, curve and lock; keys missing from the list lose theirs at the end.
void sensorPanelList::sensorSortMap(const QList<sensorView> &sensors)
{
    for (const QList<QWidget *> &row : std::as_const(m_rows)) {
        for (QWidget *panel : row)
            takeOut(panel);
    }
    m_rows.clear();
    QMap<QString, sensorPanelView *> unseen = m_panels;
    QStringList autoClosedVariables;
    QStringList autoClosedSensors;
    for (const sensorView &entry : sensors) {
        const RealSensorInfo &s = entry.sensorInfo;
        const QString key = QString::fromStdString(entry.variableInfo.varName);
        if (!s.sensorParamList.empty()) {
            const sensorParam &first = s.sensorParamList.front();
            qCDebug(lcDevices) << "sensorPanelList update Range :" << first.lowReal << "," << first.highReal << ","
                               << QString::fromStdString(s.unit);
        }
        if (entry.variableInfo.type == 2)
            autoClosedVariables << key;
        if (s.sensorType == 4)
            autoClosedSensors << key;
        if (sensorPanelView *panel = m_panels.value(key)) {
            // A type 2 variable is closed automatically only when its panel is new, so one that
            // was reopened stays open on the next sort. Panels of sensorType 4 have no such
            // exemption and are closed again each time.
            autoClosedVariables.removeAll(key);
            unseen.remove(key);
            if (m_closedPanels.contains(key))
                continue;
            panel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
            setCellSize(panel, cellSize());
            fillTexts(panel, entry, false);
            place(panel);
            continue;
        }
        // Modes 1 and 2 give the panel a map page instead of the dial; its chart follows longitude
        // in mode 1 and latitude in mode 2.
        const int mode = s.sensorID == 174 ? 1 : s.sensorID == 175 ? 2 : 0;
        auto *panel = new sensorPanelView(mode);
        // hidePanel() and rowKeys() get from the widget back to its key through this property.
        panel->setProperty("key", key);
        panel->setChannelText(QLocale().toString(entry.variableInfo.channel));
        panel->setFlagColor(entry.color);
        if (s.sensorID == 273)
            panel->setTipText(tr("进行测试前请先标定当下环境温度"));
        fillTexts(panel, entry, true);
        panel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        setCellSize(panel, cellSize());
        connect(panel, &sensorPanelView::enlargeClicked, this, &sensorPanelList::panelEnlarge);
        connect(panel, &sensorPanelView::closeClicked, this, &sensorPanelList::closePanel);
        place(panel);
        m_panels.insert(key, panel);
    }
    m_background->setIsBackground(m_rows.isEmpty());
    // The loop walks a copy, so entries can leave m_panels meanwhile. m_enlargedPanel is a plain
    // pointer that relayout() reads below, so it is cleared before its panel is deleted.
    for (auto it = unseen.cbegin(); it != unseen.cend(); ++it) {
        if (it.value() == m_enlargedPanel)
            m_enlargedPanel = nullptr;
        delete it.value();
        m_panels.remove(it.key());
        m_closedPanels.remove(it.key());
    }
    if (m_panels.isEmpty())
        m_currentRow = 2;
    relayout();
    // Closing waits until the grid is complete, because hidePanel() rebuilds the rows. A key in
    // both lists is closed once, as the second pass finds it in m_closedPanels.
    for (const QString &key : autoClosedVariables + autoClosedSensors) {
        sensorPanelView *panel = m_panels.value(key);
        if (panel && !m_closedPanels.contains(key))
            hidePanel(panel);
    }
}

void sensorPanelList::updatePanelData(const QString &key, double value, const QString &suffix)
{
    // Closed panels miss their readings, so a reopened one shows its old value until the next
    // reading arrives.
    if (m_panels.contains(key) && !m_closedPanels.contains(key))
        m_panels.value(key)->updateValue(value, suffix);
}

void sensorPanelList::updatePanelValue(const QString &key, double longitude, double latitude)
{
    if (m_panels.contains(key) && !m_closedPanels.contains(key))
        m_panels.value(key)->updateGpsValue(longitude, latitude);
}

void sensorPanelList::thermalRadiationResult(const QString &key, const QString &text)
{
    if (m_panels.contains(key) && !m_closedPanels.contains(key))
        m_panels.value(key)->setTipText(text);
}

void sensorPanelList::removePanel(const QString &key)
{
    if (m_panels.contains(key) && !m_closedPanels.contains(key))
        hidePanel(m_panels.value(key));
}

void sensorPanelList::closePanel()
{
    if (auto *panel = qobject_cast<sensorPanelView *>(sender()))
        hidePanel(panel);
}

// Takes the panel out of the grid but keeps it alive for recoverPanel(), and closes the gap by
// placing the remaining panels again in their old order.
void sensorPanelList::hidePanel(sensorPanelView *panel)
{
    if (!panel)
        return;
    const QString key = panel->property("key").toString();
    emit panelCloseNotify(key);
    QList<QWidget *> remaining;
    QWidget *predecessor = nullptr;
    bool found = false;
    for (const QList<QWidget *> &row : std::as_const(m_rows)) {
        for (QWidget *widget : row) {
            takeOut(widget);
            if (widget == panel) {
                m_closedPanels.insert(key, panel);
                found = true;
            } else {
                remaining << widget;
                if (!found)
                    predecessor = widget;
            }
        }
    }
    panel->hide();
    m_rows.clear();
    for (QWidget *widget : std::as_const(remaining)) {
        widget->show();
        setCellSize(widget, cellSize());
        place(widget);
    }
    // Fills the cell after the last panel. When five panels become four, rows 1 and 2 are full and
    // the placeholder goes to grid row 2, column 0, which the fifth had held.
    int row = 0;
    int column = 0;
    if (!m_rows.isEmpty()) {
        const int last = m_rows.lastKey();
        row = m_rows[last].size() == 1 ? last - 1 : last;
        column = m_rows[last].size() == 1 ? 1 : 0;
    }
    m_gridLayout->addWidget(placeholder(), row, column);

    if (m_enlarged && predecessor) {
        ensureWidgetVisible(predecessor, 50, 50);
    } else if (m_rows.size() > 1 && m_rowScrolling) {
        // Closing can leave fewer rows than m_currentRow names, so it is pulled back to the last
        // row key.
        m_currentRow = std::min<int>(m_currentRow, int(m_rows.size()));
        for (QWidget *widget : m_rows.value(m_currentRow - 1))
            ensureWidgetVisible(widget, 0, 0);
    } else {
        m_currentRow = 2;
    }
    m_background->setIsBackground(m_rows.isEmpty());
}

void sensorPanelList::recoverPanel(const QString &key)
{
    qCDebug(lcDevices) << "recoverPanel1";
    sensorPanelView *panel = m_panels.value(key);
    if (!panel)
        return;
    qCDebug(lcDevices) << "recoverPanel2";
    // panelEnlarge() switches icons only for panels in the grid, so a panel closed during a mode
    // change gets the right one here.
    panel->setEnlargeIcon(!m_enlarged);
    setCellSize(panel, cellSize());
    // The panel comes back at the end of the grid; the next sensorSortMap() returns it to its
    // sorted place.
    place(panel);
    panel->show();
    m_closedPanels.remove(key);
    m_background->setIsBackground(m_rows.isEmpty());
    relayout();
}

void sensorPanelList::sizeGridItems(const QSize &size)
{
    for (int i = 0; i < m_gridLayout->count(); ++i) {
        if (QWidget *widget = m_gridLayout->itemAt(i)->widget())
            setCellSize(widget, size);
    }
}

void sensorPanelList::panelEnlarge()
{
    auto *panel = qobject_cast<sensorPanelView *>(sender());
    if (!panel)
        return;
    globalControl::instance()->setAdaptiveLayout(false);
    const bool wasEnlarged = m_enlarged;
    const int gridRows = m_gridLayout->rowCount();
    if (m_enlarged) {
        m_background->resize(width(), (gridRows + 1) / 2 * height());
        sizeGridItems(QSize((width() - m_spacing) / 2, (height() - m_spacing) / 2));
        // The delay lets the layout apply the new sizes first. The list as context drops the call
        // if it is destroyed, and the QPointer turns null if the panel is deleted meanwhile.
        QTimer::singleShot(10, this, [this, panel = QPointer<sensorPanelView>(panel)] {
            if (panel)
                panel->fitNumberFont();
            scrollToCurrentRows();
        });
        m_enlargedPanel = nullptr;
    } else {
        m_background->resize(2 * width() + m_spacing, gridRows * height());
        sizeGridItems(size());
        panel->fitNumberFont();
        QTimer::singleShot(0, this, [this, panel = QPointer<sensorPanelView>(panel)] {
            if (!panel)
                return;
            ensureWidgetVisible(panel, 50, 50);
            m_enlargedPanel = panel;
        });
    }
    globalControl::instance()->setAdaptiveLayout(true);
    // The mode belongs to the whole grid, so every panel in it gets the icon, and with it the
    // status that fitContents() checks.
    for (int i = 0; i < m_gridLayout->count(); ++i) {
        if (auto *view = qobject_cast<sensorPanelView *>(m_gridLayout->itemAt(i)->widget()))
            view->setEnlargeIcon(wasEnlarged);
    }
    m_rowScrolling = !m_rowScrolling;
    m_enlarged = !m_enlarged;
}

// m_currentRow is the key of the lower of the two rows in view. A key without a row yields an
// empty list and scrolls nothing.
void sensorPanelList::scrollToCurrentRows()
{
    for (int key : {m_currentRow - 1, m_currentRow}) {
        for (QWidget *widget : m_rows.value(key))
            ensureWidgetVisible(widget, 0, 0);
    }
}

void sensorPanelList::relayout()
{
    const QSize normal((width() - m_spacing) / 2, (height() - m_spacing) / 2);
    m_gridLayout->setColumnMinimumWidth(0, normal.width());
    m_gridLayout->setColumnMinimumWidth(1, normal.width());
    for (int row = 0; row < m_gridLayout->rowCount(); ++row)
        m_gridLayout->setRowMinimumHeight(row, normal.height());
    const int gridRows = m_gridLayout->rowCount();
    if (m_enlarged) {
        m_background->resize(2 * width() + m_spacing, gridRows * height());
        sizeGridItems(size());
        if (m_enlargedPanel) {
            int index = m_gridLayout->indexOf(m_enlargedPanel);
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            if (index >= 0) {
                m_gridLayout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                const QRect geometry = m_enlargedPanel->geometry();
                const QPoint corner = column == 1 ? geometry.topRight() : geometry.topLeft();
                ensureVisible(corner.x(), corner.y(), 0, 0);
            }
        }
        return;
    }
    // Two grid rows share one view height: 55 rows give (55 + 1) / 2 = 28 views, an odd row being
    // rounded up.
    m_background->resize(width(), (gridRows + 1) / 2 * height());
    for (const QList<QWidget *> &row : std::as_const(m_rows)) {
        for (QWidget *panel : row)
            setCellSize(panel, normal);
    }
    QTimer::singleShot(50, this, &sensorPanelList::scrollToCurrentRows);
}

void sensorPanelList::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (event->size().isValid())
        relayout();
}

void sensorPanelList::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    relayout();
}

void sensorPanelList::wheelEvent(QWheelEvent *event)
{
    // Accepted even when nothing moves, so the wheel does not reach a parent; the base class is
    // not called, so the view moves by whole rows.
    event->accept();
    if (m_rows.size() <= 2 || !m_rowScrolling)
        return;
    const int before = m_currentRow;
    if (event->angleDelta().y() > 0) {
        if (m_currentRow > 2)
            --m_currentRow;
    } else if (m_currentRow < m_rows.size()) {
        // m_currentRow runs from 2 to the number of rows: with five rows the last stop is 5, which
        // shows rows 4 and 5.
        ++m_currentRow;
    }
    if (m_currentRow != before)
        scrollToCurrentRows();
}
