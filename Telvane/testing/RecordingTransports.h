/*
 * Lets a test stand in for the USB, serial and Bluetooth managers and read afterwards what was
 * asked of them. The recorders hold a reference to a TransportLog made elsewhere, and giving the
 * same one to several of them puts their calls in a single order. Commands append a line, while
 * the device queries answer from public fields and leave no trace in the log. The log locks
 * itself, but those fields have no lock, so fill them before other threads start calling.
 */
#pragma once

// Transport managers that write every call they get into one shared log, as
// "<manager>.<call>[ <argument>]" lines, from whatever thread calls them.

#include "BluetoothTransportManager.h"
#include "SerialTransportManager.h"
#include "UsbTransportManager.h"

#include <QStringList>

#include <mutex>
#include <set>

// The lines in the order in which add() got the lock. Readers receive a copy, so a test can go
// through it while other threads keep adding.
class TransportLog
{
public:
    void add(const QString &line);
    QStringList lines() const;
    void clear();

private:
    // Mutable because lines() is const and still has to lock it.
    mutable std::mutex mutex;
    QStringList log;
};

// The form in which the sendData lines show their packet; a test can build its expected line with
// it.
QString bytesText(const std::vector<uchar> &bytes);

class RecordingUsb final : public UsbTransportManager
{
public:
    // In log(log) the outer name is the member and the inner one the parameter. The log is
    // borrowed, so it has to outlive the recorder.
    explicit RecordingUsb(TransportLog &log) : log(log) {}

    void StartManage() override { log.add("usb.StartManage"); }
    void StopManage() override { log.add("usb.StopManage"); }
    void closeAllDevices() override { log.add("usb.closeAllDevices"); }
    QList<DataLoggerInfo> getCurrentConnectDevice() const override;
    // Answers from held and writes no line, so polling for a device does not clutter the log.
    bool findDevice(const std::string &deviceMac) const override;
    void sendData(const std::string &deviceMac, const std::vector<uchar> &data) override;
    // Only the call's name is recorded here and in the filter setter below; the lists passed in
    // are dropped, so a test cannot check them through the log.
    void setDisableDeviceType(const QList<qint64> &) override { log.add("usb.setDisableDeviceType"); }
    void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &) override { log.add("usb.setVIDPIDFilter"); }
    void setUSBDeviceNameLanguage(const QString &language) override { log.add("usb.setUSBDeviceNameLanguage " + language); }
    void loadDeviceNameInfo(const QString &path) override { log.add("usb.loadDeviceNameInfo " + path); }
    void updateDeviceInfo(const DataLoggerInfo &info) override { logMac("usb.updateDeviceInfo", info.deviceMac); }
    void updateDeviceBytes(const DataLoggerInfo &info) override { logMac("usb.updateDeviceBytes", info.deviceMac); }
    void updateBleName(const setNameInfo &info) override { logMac("usb.updateBleName", info.deviceMac); }
    // The address sits one level deeper in this record, in its dataLoggerInfo; the other records
    // carry it directly.
    void updateDeviceParameter(const dataLoggerParameterInfo &info) override
    {
        logMac("usb.updateDeviceParameter", info.dataLoggerInfo.deviceMac);
    }
    void updateAttachmentParameter(const attachmentParameter &info) override
    {
        logMac("usb.updateAttachmentParameter", info.deviceMac);
    }
    void getBootAppVersion(const std::string &deviceMac) override { logMac("usb.getBootAppVersion", deviceMac); }
    void upgradeFirmware(const std::string &deviceMac, int mode, const std::string &file) override;
    // Does nothing, so the recorder stays usable after the call and its lifetime remains with
    // whoever created it.
    void release() override {}

    std::set<std::string> held; // devices findDevice knows
    // What getCurrentConnectDevice returns. It is independent of held: a device that should be
    // both listed and found has to be put in both.
    QList<DataLoggerInfo> connected;

private:
    // Writes "<call> <address>" for the calls whose line carries nothing but the address.
    void logMac(const char *call, const std::string &deviceMac);
    TransportLog &log;
};

class RecordingSerial final : public SerialTransportManager
{
public:
    explicit RecordingSerial(TransportLog &log) : log(log) {}

    void startScanning() override { log.add("serial.startScanning"); }
    void stopScanning() override { log.add("serial.stopScanning"); }
    void sendData(const std::string &deviceMac, const std::vector<uchar> &data) override;
    void updateDeviceType(const DataLoggerInfo &info) override;
    void setDeviceType(const DataLoggerInfo &info) override;
    void updateAttachmentParameter(const attachmentParameter &info) override;
    QList<DataLoggerInfo> getCurrentConnectDevice() const override { return connected; }
    void release() override {}

    QList<DataLoggerInfo> connected;

private:
    TransportLog &log;
};

class RecordingBluetooth final : public BluetoothTransportManager
{
public:
    explicit RecordingBluetooth(TransportLog &log) : log(log) {}

    void connectDevice(const QString &deviceMac) override { log.add("bt.connectDevice " + deviceMac); }
    void disConnectDevice(const QString &deviceMac) override { log.add("bt.disConnectDevice " + deviceMac); }
    void disconnectAll() override { log.add("bt.disconnectAll"); }
    void startScanDevice() override { log.add("bt.startScanDevice"); }
    void stopScanDevice() override { log.add("bt.stopScanDevice"); }
    // The prefix lets a test tell a name that came from this manager from the address it passed
    // in. The query itself is not logged.
    QString getRealBluetoothName(const QString &deviceMac) const override { return "real " + deviceMac; }
    QList<DataLoggerInfo> getCurrentConnectDevice() const override { return connected; }
    void setBluetoothNameFilterRule(const QList<QString> &) override { log.add("bt.setBluetoothNameFilterRule"); }
    void setBroadcastBluetoothNameFilterRule(const QList<QString> &) override
    {
        log.add("bt.setBroadcastBluetoothNameFilterRule");
    }
    void setDisableDeviceType(const QList<qint64> &) override { log.add("bt.setDisableDeviceType"); }
    void setDeviceNameLanguage(const QString &language) override { log.add("bt.setDeviceNameLanguage " + language); }
    void loadDeviceNameInfo(const QString &exp, const QString &ble) override
    {
        // Both paths go on one line with a single space between them, exp first, so a path that
        // itself holds a space blurs where the second begins.
        log.add("bt.loadDeviceNameInfo " + exp + " " + ble);
    }
    // The second argument is left out of the line; only the address is recorded.
    void startOTA(const QString &deviceMac, const QString &) override { log.add("bt.startOTA " + deviceMac); }
    void sendData(const std::string &deviceMac, const std::vector<uchar> &data) override;
    void updateDeviceInfo(const DataLoggerInfo &info) override;
    void sendDataToDevice(const DataLoggerInfo &info) override;
    void updateBleName(const setNameInfo &info) override;
    void updateDeviceParameter(const dataLoggerParameterInfo &info) override;
    void updateAttachmentParameter(const attachmentParameter &info) override;
    void release() override {}

    QList<DataLoggerInfo> connected;

private:
    TransportLog &log;
};
