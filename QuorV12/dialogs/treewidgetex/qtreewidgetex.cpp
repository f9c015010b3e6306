/*
 * Keeps a two-level item model together with two indexes, m_devices and m_sensors, that find its
 * items by key. The model owns the items and the indexes hold bare pointers, so code that deletes
 * rows must also drop their entries. State goes into item roles or the delegate, which paints from
 * them; the pulse timers, for instance, only change ButtonPercentRole. Clicks on row buttons and
 * on the header's refresh button leave as the signals click and refurbish.
 */
#include "qtreewidgetex.h"

#include "headerviewex.h"
#include "itemdelegate.h"
#include "qtoolbuttonex.h"
#include "treeroles.h"

#include "dialogs/dialogslog.h"

#include <QMutexLocker>
#include <QScroller>
#include <QStandardItemModel>
#include <QTimer>
#include <QTimerEvent>

namespace TreeWidgetEx {

namespace {

constexpr int pulseMs = 20;
constexpr int pulseStep = 5;
constexpr int pulseLowest = 10;
constexpr int fullSize = 100;
constexpr int pulseResetDelayMs = 100;

// Until a colour is set the delegate's own background shows.
void setRowBackground(QStandardItem *item, const QColor &color)
{
    if (color.isValid())
        item->setBackground(color);
    else
        item->setData(QVariant(), Qt::BackgroundRole);
}

} // namespace

QTreeWidgetEx::QTreeWidgetEx(QWidget *parent)
    : QTreeView(parent),
      m_header(new headerViewEx(Qt::Horizontal, this)),
      m_model(std::make_unique<QStandardItemModel>(0, 1)),
      m_delegate(new ItemDelegate(this))
{
    m_header->setSectionResizeMode(QHeaderView::Stretch);
    setHeader(m_header);
    setModel(m_model.get());
    setItemDelegate(m_delegate);
    // Queued, so receivers run after the delegate's event handling has returned and may change
    // rows without pulling the item from under it.
    connect(m_delegate, &ItemDelegate::pushButtonClick, this, &QTreeWidgetEx::click, Qt::QueuedConnection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(false);
    // No indentation or branch decoration: the delegate draws the expand triangle itself, inside
    // the full row rectangle.
    setIndentation(0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setExpandsOnDoubleClick(false);
    connect(m_header, &headerViewEx::refurbish, this, &QTreeWidgetEx::refurbish);
    setAttribute(Qt::WA_AcceptTouchEvents);
    QScroller::grabGesture(this, QScroller::TouchGesture);
}

QTreeWidgetEx::~QTreeWidgetEx()
{
    // The view lets go of the model before the model goes.
    setModel(nullptr);
}

QStandardItem *QTreeWidgetEx::addDeviceItem(const QString &text, const QString &key)
{
    QMutexLocker lock(&m_mutex);
    if (QStandardItem *listed = m_devices.value(key)) {
        listed->setText(text);
        return listed;
    }
    auto *item = new QStandardItem(text);
    item->setData(key, KeyRole);
    // Only the height counts here; the single column gets its width from the stretched header
    // section.
    item->setSizeHint(QSize(0, m_rowHeight));
    if (m_selectedColor.isValid())
        item->setData(m_selectedColor, SelectedColorRole);
    setRowBackground(item, m_deviceBackground);
    m_model->appendRow(item);
    // Until this role is set to true, removeDisconnectedDevices takes the row out and
    // sortConnectedFirst leaves it behind the connected ones.
    item->setData(false, ConnectedRole);
    m_devices.insert(key, item);
    return item;
}

QStandardItem *QTreeWidgetEx::addSensorItem(QStandardItem *device, int sortKey, const QString &text, int decimals,
                                            const QString &unit, const QString &key, const QVariant &sensor)
{
    QMutexLocker lock(&m_mutex);
    // Counting the smaller or equal keys gives the insert position because the children are
    // already in key order. With keys 1, 2, 2, 5 a new 2 gets position 3, after its equals and
    // before the 5.
    int position = 0;
    for (int row = 0; row < device->rowCount(); ++row) {
        if (device->child(row)->data(SortKeyRole).toInt() <= sortKey)
            ++position;
    }
    auto *item = new QStandardItem(text);
    item->setData(0, ValueRole);
    item->setData(decimals, DecimalsRole);
    item->setData(unit, UnitRole);
    item->setData(key, KeyRole);
    item->setData(sensor, SensorRole);
    item->setData(sortKey, SortKeyRole);
    item->setSizeHint(QSize(0, m_rowHeight));
    if (m_selectedColor.isValid())
        item->setData(m_selectedColor, SelectedColorRole);
    setRowBackground(item, m_sensorBackground);
    if (position < device->rowCount())
        device->insertRow(position, item);
    else
        device->appendRow(item);
    // A key that is already listed now points to this newer item; the older row stays in the
    // model.
    m_sensors.insert(key, item);
    return item;
}

void QTreeWidgetEx::clearSensorItems()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *device = m_model->item(row);
        device->removeRows(0, device->rowCount());
    }
    // removeRows has deleted the items, so the index must be emptied too, or findItemByName would
    // return dangling pointers.
    m_sensors.clear();
}

// Runs while removeDisconnectedDevices holds m_mutex, which is not recursive, so it must not lock
// it again. The children must still exist, as their keys are read from them.
void QTreeWidgetEx::forgetSensorsOf(QStandardItem *device)
{
    for (int row = 0; row < device->rowCount(); ++row) {
        QStandardItem *sensor = device->child(row);
        const QString key = sensor->data(KeyRole).toString();
        // The same key may have been added again under another device; its entry then belongs to
        // that newer row and has to stay.
        if (m_sensors.value(key) == sensor)
            m_sensors.remove(key);
    }
}

void QTreeWidgetEx::removeDisconnectedDevices()
{
    QMutexLocker lock(&m_mutex);
    int row = 0;
    // The row number advances only past a kept row. After a removal the next row moves up into the
    // same number, so advancing there would skip it.
    while (row < m_model->rowCount()) {
        QStandardItem *device = m_model->item(row);
        const bool connected = device->data(ConnectedRole).toBool();
        if (connected) {
            qCDebug(lcDialogs).noquote() << "refurbishTest-" + device->text() + ":" << connected;
            ++row;
            continue;
        }
        // The key, the sensor entries and the text are dealt with before removeRow, which deletes
        // the device item and its children.
        const QString key = device->data(KeyRole).toString();
        if (m_devices.value(key) == device)
            m_devices.remove(key);
        forgetSensorsOf(device);
        const QString text = device->text();
        const bool removed = m_model->removeRow(row);
        qCDebug(lcDialogs).noquote() << "refurbishTest-" + text + ":" << connected << removed;
    }
}

QList<QStandardItem *> QTreeWidgetEx::deviceItems() const
{
    return m_devices.values();
}

QStandardItem *QTreeWidgetEx::findItemByName(const QString &key) const
{
    if (QStandardItem *device = m_devices.value(key))
        return device;
    return m_sensors.value(key);
}

void QTreeWidgetEx::sortConnectedFirst()
{
    // Rows before connectedRows are connected and in their old order, so it is also the target of
    // the next move. For off A, on B, off C, on D the order becomes B A C D, then B D A C. Moving
    // a row up shifts only rows already visited, so the scan misses none. takeRow hands the items
    // over without deleting them, which keeps the pointers in both indexes valid.
    int connectedRows = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->item(row)->data(ConnectedRole).toBool())
            continue;
        if (row != connectedRows)
            m_model->insertRow(connectedRows, m_model->takeRow(row));
        ++connectedRows;
    }
    viewport()->update();
}

void QTreeWidgetEx::setRefreshing(bool on)
{
    if (on)
        m_header->refreshButton()->startTurning();
    else
        m_header->refreshButton()->stopTurning();
}

void QTreeWidgetEx::startButtonPulse(const QString &key)
{
    // An earlier pulse of this key is ended first, which leaves at most one timer per key;
    // stopButtonPulse relies on that when it looks up a single id.
    for (auto it = m_pulses.begin(); it != m_pulses.end();) {
        if (it.value() == key) {
            killTimer(it.key());
            it = m_pulses.erase(it);
        } else {
            ++it;
        }
    }
    if (QStandardItem *device = m_devices.value(key))
        device->setData(fullSize, ButtonPercentRole);
    // The timer starts even if no device has the key; timerEvent then ends it on its first tick.
    m_pulses.insert(startTimer(pulseMs), key);
}

void QTreeWidgetEx::stopButtonPulse(const QString &key)
{
    // 0 can stand for "no pulse" because a running timer never has that id.
    const int timerId = m_pulses.key(key, 0);
    if (!timerId)
        return;
    killTimer(timerId);
    m_pulses.remove(timerId);
    // The lambda keeps the key, not the item, since the row may be removed during the delay. With
    // this as context the call is dropped if the widget is destroyed first.
    QTimer::singleShot(pulseResetDelayMs, this, [this, key] {
        if (QStandardItem *device = m_devices.value(key))
            device->setData(fullSize, ButtonPercentRole);
    });
}

void QTreeWidgetEx::timerEvent(QTimerEvent *event)
{
    // The base class has timers of its own, so it gets each event first; ids that are not in
    // m_pulses are left to it.
    QTreeView::timerEvent(event);
    const auto pulse = m_pulses.constFind(event->timerId());
    if (pulse == m_pulses.cend())
        return;
    QStandardItem *device = m_devices.value(pulse.value());
    // The device row was removed while its button pulsed, so the timer ends here.
    if (!device) {
        killTimer(pulse.key());
        m_pulses.erase(pulse);
        return;
    }
    // The size runs 100, 95, down to 10; the next value, 5, is below the lowest and becomes 100
    // again. A cycle is thus 19 ticks, about 380 ms. A row without the role reads as 0 and also
    // starts at 100.
    const int next = device->data(ButtonPercentRole).toInt() - pulseStep;
    device->setData(next < pulseLowest ? fullSize : next, ButtonPercentRole);
    viewport()->update();
}

void QTreeWidgetEx::setDeviceBackground(const QColor &color)
{
    // Kept for rows added later; the loop recolours the present ones. An invalid colour clears
    // their background role.
    m_deviceBackground = color;
    for (int row = 0; row < m_model->rowCount(); ++row)
        setRowBackground(m_model->item(row), color);
}

void QTreeWidgetEx::setSensorBackground(const QColor &color)
{
    m_sensorBackground = color;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *device = m_model->item(row);
        for (int child = 0; child < device->rowCount(); ++child)
            setRowBackground(device->child(child), color);
    }
}

void QTreeWidgetEx::setTextColor(const QColor &color)
{
    // The colour lives in the delegate and no item changes, so the view has to be told to repaint.
    m_delegate->setTextColor(color);
    viewport()->update();
}

void QTreeWidgetEx::setLineColor(const QColor &color)
{
    m_delegate->setLineColor(color);
    viewport()->update();
}

void QTreeWidgetEx::setRowHeight(int height)
{
    m_rowHeight = height;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *device = m_model->item(row);
        device->setSizeHint(QSize(0, height));
        for (int child = 0; child < device->rowCount(); ++child)
            device->child(child)->setSizeHint(QSize(0, height));
    }
}

void QTreeWidgetEx::setHeaderText(const QString &text)
{
    // The model takes ownership of the new header item and deletes the one it replaces.
    m_model->setHorizontalHeaderItem(0, new QStandardItem(text));
}

void QTreeWidgetEx::setHeaderHeight(int height)
{
    m_header->setDefaultSectionSize(height);
    m_header->setMinimumHeight(height);
}

void QTreeWidgetEx::setHeaderBackground(const QColor &color)
{
    m_header->setBackground(QBrush(color, Qt::SolidPattern));
}

void QTreeWidgetEx::setHeaderTextColor(const QColor &color)
{
    m_header->setTextColor(color);
}

void QTreeWidgetEx::setHeaderFont(const QFont &font)
{
    m_header->setFont(font);
}

void QTreeWidgetEx::setRefreshHidden(bool hidden)
{
    // Hiding does not end a turn in progress; only setRefreshing does that here.
    m_header->refreshButton()->setHidden(hidden);
}

} // namespace TreeWidgetEx
