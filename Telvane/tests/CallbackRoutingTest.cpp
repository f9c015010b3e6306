// The library's results by connection kind: which transport manager gets a
// packet or a device fact, and which facade signal a result becomes.

#include "LinkFixture.h"

#include <QSignalSpy>

#include <variant>

namespace {

// Lies outside the connection kinds 0 to 3 used in the table, and choose tests for it before
// casting to CONNECTTYPE.
constexpr int fullSupport = 100; // stands for "USB and Bluetooth together"

DataLoggerInfo loggerD1()
{
    DataLoggerInfo info;
    info.deviceMac = "D1";
    info.deviceType = 14;
    return info;
}

attachmentParameter attachmentOfD1()
{
    attachmentParameter attachment;
    attachment.deviceMac = "D1";
    return attachment;
}

using Payload = std::variant<DataLoggerInfo, std::vector<CMDINFO>, dataLoggerParameterInfo, setNameInfo,
                             attachmentParameter, std::string>;

// The three bytes reappear in the expected log lines as "A2 02 A4" after the address.
Payload packets()
{
    return std::vector<CMDINFO>{{"D1", {0xA2, 0x02, 0xA4}}};
}

// One result and the manager calls it must lead to. The kind is a connection kind, fullSupport, or
// -1 for none chosen.
struct Row {
    const char *name;
    int kind;
    // Matters to packets under full support: they go to USB if it holds D1 and to Bluetooth if
    // not.
    bool usbHoldsD1;
    CALLBACKTYPE type;
    // Must hold the structure that belongs to the row's type, since deliver hands on its address
    // whatever it is. For packets that is a vector of CMDINFO, for a BLE name a setNameInfo.
    Payload payload;
    // Compared as a whole and in order. An empty list means that no manager may be called.
    QStringList expected;
};

// Under full support a packet goes to one manager, while a device fact goes to both, USB first.
// The serial manager differs from the other two: it gets the family id and the device bytes
// through calls of other names, and parameters not at all. A BLE name goes to Bluetooth even when
// the kind is serial or none is chosen.
const Row routingRows[] = {
    {"packets, USB", 0, false, CALLBACKTYPE_sendCommandPackets, packets(), {"usb.sendData D1 A2 02 A4"}},
    {"packets, serial", 1, false, CALLBACKTYPE_sendCommandPackets, packets(), {"serial.sendData D1 A2 02 A4"}},
    {"packets, BLE", 2, false, CALLBACKTYPE_sendCommandPackets, packets(), {"bt.sendData D1 A2 02 A4"}},
    {"packets, classic Bluetooth", 3, false, CALLBACKTYPE_sendCommandPackets, packets(), {"bt.sendData D1 A2 02 A4"}},
    {"packets, no kind chosen", -1, false, CALLBACKTYPE_sendCommandPackets, packets(), {}},
    {"packets, full support, held by USB", fullSupport, true, CALLBACKTYPE_sendCommandPackets, packets(),
     {"usb.sendData D1 A2 02 A4"}},
    {"packets, full support, not held by USB", fullSupport, false, CALLBACKTYPE_sendCommandPackets, packets(),
     {"bt.sendData D1 A2 02 A4"}},
    {"family id, USB", 0, false, CALLBACKTYPE_updateDeviceType, loggerD1(), {"usb.updateDeviceInfo D1"}},
    {"family id, serial", 1, false, CALLBACKTYPE_updateDeviceType, loggerD1(), {"serial.updateDeviceType D1"}},
    {"family id, BLE", 2, false, CALLBACKTYPE_updateDeviceType, loggerD1(), {"bt.updateDeviceInfo D1"}},
    {"family id, full support", fullSupport, false, CALLBACKTYPE_updateDeviceType, loggerD1(),
     {"usb.updateDeviceInfo D1", "bt.updateDeviceInfo D1"}},
    {"family id, no kind chosen", -1, false, CALLBACKTYPE_updateDeviceType, loggerD1(), {}},
    {"device bytes, USB", 0, false, CALLBACKTYPE_updateDeviceBytes, loggerD1(), {"usb.updateDeviceBytes D1"}},
    {"device bytes, serial", 1, false, CALLBACKTYPE_updateDeviceBytes, loggerD1(), {"serial.setDeviceType D1"}},
    {"device bytes, classic Bluetooth", 3, false, CALLBACKTYPE_updateDeviceBytes, loggerD1(),
     {"bt.sendDataToDevice D1"}},
    {"parameter, USB", 0, false, CALLBACKTYPE_updateDataLoggerParameter, dataLoggerParameterInfo{loggerD1(), {}},
     {"usb.updateDeviceParameter D1"}},
    {"parameter, serial", 1, false, CALLBACKTYPE_updateDataLoggerParameter, dataLoggerParameterInfo{loggerD1(), {}},
     {}},
    {"parameter, full support", fullSupport, false, CALLBACKTYPE_updateDataLoggerParameter,
     dataLoggerParameterInfo{loggerD1(), {}}, {"usb.updateDeviceParameter D1", "bt.updateDeviceParameter D1"}},
    {"BLE name, serial", 1, false, CALLBACKTYPE_updateDataLoggerBLEName, setNameInfo{"Lab", "D1"},
     {"bt.updateBleName D1"}},
    {"BLE name, no kind chosen", -1, false, CALLBACKTYPE_updateDataLoggerBLEName, setNameInfo{"Lab", "D1"},
     {"bt.updateBleName D1"}},
    {"BLE name, USB", 0, false, CALLBACKTYPE_updateDataLoggerBLEName, setNameInfo{"Lab", "D1"},
     {"usb.updateBleName D1"}},
    {"attachment, serial", 1, false, CALLBACKTYPE_attachment, attachmentOfD1(),
     {"serial.updateAttachmentParameter D1"}},
    {"attachment, BLE", 2, false, CALLBACKTYPE_attachment, attachmentOfD1(),
     {"bt.updateAttachmentParameter D1"}},
    {"unknown value 5", 0, false, CALLBACKTYPE_reserved5, loggerD1(), {}},
    {"firmware restart 49", fullSupport, true, CALLBACKTYPE_firmwareUpgradeRestart, std::string("D1"), {}},
};

// A test chooses a kind, delivers a result through the static callback, and reads from the log
// which manager was called. Choosing clears the log, so it has to come before delivering.
class CallbackRouting : public LinkFixture
{
protected:
    // With -1 no kind is set on the manager; only the log is cleared.
    void choose(int kind)
    {
        if (kind == fullSupport) {
            manager->setCommTypeFullSupport();
            // Full support starts USB again a moment later.
            ASSERT_TRUE(spinUntil([&] { return log.lines().contains("usb.StartManage"); }));
        } else if (kind >= 0) {
            manager->setCommType(CONNECTTYPE(kind));
        }
        // Choosing a kind may itself call the managers; those lines are not part of what a row
        // expects.
        log.clear();
    }

    // Takes the payload by value: the table's rows are const, while the callback gets the address
    // of a value it may write to. That address is valid only until deliver returns.
    void deliver(CALLBACKTYPE type, Payload payload)
    {
        std::visit([type](auto &value) { CommunicationsManagement::dataLoggerCallback(type, &value); }, payload);
    }
};

} // namespace

TEST_F(CallbackRouting, DeviceBoundResultsGoToTheTransportsOfTheKind)
{
    for (const Row &row : routingRows) {
        SCOPED_TRACE(row.name);
        // Rows must not inherit the kind of the row before. The one with no kind chosen follows a
        // classic Bluetooth row and would otherwise still reach that manager.
        rebuild(false);
        if (row.usbHoldsD1)
            usb->held.insert("D1");
        choose(row.kind);
        deliver(row.type, row.payload);
        // Read without running the event loop, so the managers are called within the callback
        // itself.
        EXPECT_EQ(log.lines(), row.expected);
    }
}

// Sends null with the values 1 to 54. Full support is chosen because facts then go to both USB and
// Bluetooth, which gives a wrong call the most ways to show in the log.
TEST_F(CallbackRouting, ANullPayloadDoesNothing)
{
    choose(fullSupport);
    QSignalSpy status(facade, &Telvane::updateDataLoggerOnlineSuccess_SIGNAL);
    for (int value = 1; value <= 54; ++value)
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE(value), nullptr);
    EXPECT_TRUE(log.lines().isEmpty());
    // A logger's record after them: its signal comes after any of theirs.
    DataLoggerInfo logger = loggerD1();
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerOnlineSuccess, &logger);
    ASSERT_TRUE(spinUntil([&] { return status.count() > 0; }));
    // Exactly one: the same type was among the null calls, and a signal from it would make this
    // two.
    EXPECT_EQ(status.count(), 1);
}

// Serial is chosen, and a parameter block still becomes a facade signal although the routing table
// shows that the serial manager isn't given it.
TEST_F(CallbackRouting, ResultsBecomeTheirFacadeSignals)
{
    choose(CONNECTTYPE_SERIAL);
    QSignalSpy parameter(facade, &Telvane::updateDataLoggerParameter_SIGNAL);
    QSignalSpy highSpeed(facade, &Telvane::updateDataLoggerHighSpeedCollectionChannelResults_SIGNAL);
    QSignalSpy sensitivity(facade, &Telvane::sensitivityCalibrationResult_SIGNAL);
    QSignalSpy storage(facade, &Telvane::zephyraEnterStorageModeResult_SIGNAL);
    QSignalSpy stopped(facade, &Telvane::updateDataLoggerStopCollectionSuccess_SIGNAL);
    QSignalSpy ota(facade, &Telvane::otaProgress_SIGNAL);

    // The payloads are locals of the test and so outlive the wait below, during which the signals
    // are delivered.
    dataLoggerParameterInfo block{loggerD1(), {}};
    block.parameter.electricity = "80%";
    DataLoggerInfo logger = loggerD1();
    firmwareProgress progress{"D1", 37.5};
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerParameter, &block);
    // The True and the False result share one signal and differ in its second argument. They are
    // sent in this order, and the checks below rely on it.
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue,
                                                 &logger);
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse,
                                                 &logger);
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_sensitivityCalibrationResultFalse, &logger);
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_ZephyraEnterStorageModeResultTrue, &logger);
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerStopCollectionSuccess, &logger);
    CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_otaProgress, &progress);
    // Waits until the six signals have come, the high-speed one twice; stopping at the first would
    // leave the others unchecked.
    ASSERT_TRUE(spinUntil([&] {
        return parameter.count() && highSpeed.count() == 2 && sensitivity.count() && storage.count() &&
               stopped.count() && ota.count();
    }));

    // The counts are asserted before the arguments are read, because at(0) on an empty spy is out
    // of range.
    ASSERT_EQ(parameter.count(), 1);
    EXPECT_EQ(parameter.at(0).at(0).value<dpInfo>(), block);
    ASSERT_EQ(highSpeed.count(), 2);
    EXPECT_TRUE(highSpeed.at(0).at(1).toBool());
    EXPECT_FALSE(highSpeed.at(1).at(1).toBool());
    ASSERT_EQ(sensitivity.count(), 1);
    EXPECT_EQ(sensitivity.at(0).at(0).toString(), "D1");
    EXPECT_FALSE(sensitivity.at(0).at(1).toBool());
    ASSERT_EQ(storage.count(), 1);
    EXPECT_TRUE(storage.at(0).at(1).toBool());
    ASSERT_EQ(stopped.count(), 1);
    // This signal carries the whole logger record, whereas the calibration and update-progress
    // signals carry only the address as text and a value.
    EXPECT_EQ(stopped.at(0).at(0).value<dInfo>(), logger);
    ASSERT_EQ(ota.count(), 1);
    EXPECT_EQ(ota.at(0).at(0).toString(), "D1");
    EXPECT_DOUBLE_EQ(ota.at(0).at(1).toDouble(), 37.5);
}
