#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QTreeView>
#include <QVariant>

#include <memory>

class QStandardItem;
class QStandardItemModel;

namespace TreeWidgetEx {

class ItemDelegate;
class headerViewEx;

// The two-level device tree of the device panels: a device row per logger
// with a sensor row per sensor variable under it. All row data lives in the
// items' roles (treeroles.h); the delegate paints everything. Keys are the
// logger's identity text (device rows) and the variable name (sensor rows).
class QTreeWidgetEx : public QTreeView
{
    Q_OBJECT

public:
    explicit QTreeWidgetEx(QWidget *parent = nullptr);
    ~QTreeWidgetEx() override;

    QStandardItemModel *itemModel() const { return m_model.get(); }

    // Appends a device row, not connected. A key that is listed already
    // keeps its row (with its sensors and state) and gets the new text.
    QStandardItem *addDeviceItem(const QString &text, const QString &key);
    // Inserts a sensor row under the device row after the sensors with a
    // smaller or equal sort key (the channel number).
    QStandardItem *addSensorItem(QStandardItem *device, int sortKey, const QString &text, int decimals,
                                 const QString &unit, const QString &key, const QVariant &sensor);
    // Removes every sensor row; the device rows stay.
    void clearSensorItems();
    // Removes the device rows that are not connected, with their sensor rows.
    void removeDisconnectedDevices();
    // The device rows in key order.
    QList<QStandardItem *> deviceItems() const;
    // The device row of the key, else the sensor row, else null.
    QStandardItem *findItemByName(const QString &key) const;
    // Moves the connected device rows before the others, keeping the order
    // within both groups.
    void sortConnectedFirst();

    // The header's refresh button turns (30 ms steps) or stops.
    void setRefreshing(bool on);
    // The connect button of that device pulses from 100 % down to 10 % in
    // steps of 5 every 20 ms; a second start restarts it.
    void startButtonPulse(const QString &key);
    // Stops the pulse; 100 ms later the button is back at 100 %.
    void stopButtonPulse(const QString &key);

    void setDeviceBackground(const QColor &color);
    void setSensorBackground(const QColor &color);
    // Text colour (white at first) and top-line colour (theme colour 2 at
    // first) of the rows.
    void setTextColor(const QColor &color);
    void setLineColor(const QColor &color);
    void setRowHeight(int height);
    void setHeaderText(const QString &text);
    void setHeaderHeight(int height);
    void setHeaderBackground(const QColor &color);
    void setHeaderTextColor(const QColor &color);
    void setHeaderFont(const QFont &font);
    void setRefreshHidden(bool hidden);

signals:
    // The button of that row was released on (delivered queued).
    void click(const QModelIndex &index);
    // The header's refresh button was clicked.
    void refurbish();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void forgetSensorsOf(QStandardItem *device);

    headerViewEx *m_header;
    std::unique_ptr<QStandardItemModel> m_model;
    ItemDelegate *m_delegate;
    QColor m_deviceBackground;
    QColor m_sensorBackground;
    QColor m_selectedColor;
    QMap<QString, QStandardItem *> m_devices;
    QMap<QString, QStandardItem *> m_sensors;
    QMutex m_mutex;
    int m_rowHeight = 10;
    QMap<int, QString> m_pulses; // timer id -> device key
};

} // namespace TreeWidgetEx
