// The device registry: registration by connection state, copies handed out,
// offline experiment objects and per-channel values.

#include "dataLoggerDeviceManage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Model 3 is the default, so a test can pass another number to tell a replaced record from the
// first one.
DataLoggerInfo logger(const std::string& deviceMac, int32_t state, int64_t model = 3)
{
    DataLoggerInfo info;
    info.deviceMac = deviceMac;
    info.connectState = state;
    info.deviceType = model;
    return info;
}

} // namespace

TEST(DeviceRegistry, ConnectionStateRegistersReplacesOrRemoves)
{
    dataLoggerDeviceManage* registry = dataLoggerDeviceManage::getInstance();
    struct Step {
        DataLoggerInfo record;
        bool registeredAfter;
        int64_t modelAfter;
    };
    // The order matters: each step starts from what the one before it left for device "a". The
    // last step leaves the device unregistered.
    const Step steps[] = {
        {logger("a", 1), false, 0},     // connecting: nothing
        {logger("a", 2), true, 3},      // connected: registered
        {logger("a", 2, 17), true, 17}, // connected again: replaced
        {logger("a", 1), true, 17},     // other state: unchanged
        {logger("a", 0), false, 0},     // disconnected: removed
        {logger("a", 0), false, 0},     // unknown device: ignored
    };
    for (const Step& s : steps) {
        registry->updateDataLogger(s.record);
        // Looking up an unknown device gives an empty record, so an empty deviceMac tells that it
        // is missing, and its model is 0.
        const DataLoggerInfo stored = registry->getDataLoggerInfo("a");
        EXPECT_EQ(!stored.deviceMac.empty(), s.registeredAfter);
        EXPECT_EQ(stored.deviceType, s.modelAfter);
    }
}

TEST(DeviceRegistry, AllDevicesComeInKeyOrder)
{
    dataLoggerDeviceManage* registry = dataLoggerDeviceManage::getInstance();
    registry->updateDataLogger(logger("b", 2));
    registry->updateDataLogger(logger("B", 2));
    registry->updateDataLogger(logger("a", 2));
    std::string order;
    for (const auto& [id, info] : registry->getAllDataLoggerInfo())
        order += id;
    // Keys compare by character code, so "B" stands before "a" and "b" whatever the order of
    // registration. The exact string also requires that no other device is registered at this
    // point.
    EXPECT_EQ(order, "Bab");
}

TEST(DeviceRegistry, OfflineObjectsKeepTheFirstAndMoveOutWhole)
{
    dataLoggerDeviceManage* registry = dataLoggerDeviceManage::getInstance();
    // Starts as true, so that the check proves that the call itself sets it to false.
    bool found = true;
    // The result is not null even for an unknown device but points to a default object, so callers
    // must look at the found flag instead of the pointer.
    offlineExpData* empty = registry->getOffLineExpObject("dev", &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(*empty, offlineExpData{});

    completeOffLineExpInfo entry{logger("dev", 2), {7, "2024-3-5 8:07:09", "0:10:00", 6, 42, "d"}};
    registry->createDataLoggerOffLineExpObjectA(entry);
    // A second object for the same device is ignored, so the model checked below is still 3 and
    // not 99.
    registry->createDataLoggerOffLineExpObject(logger("dev", 2, 99)); // the first stays

    offlineExpData* object = registry->getOffLineExpObject("dev", &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(object->expNumber, 7);
    EXPECT_EQ(object->createTime, "2024-3-5 8:07:09");
    EXPECT_EQ(object->infoText1, "0:10:00");
    EXPECT_EQ(object->frrequency, 6);
    EXPECT_EQ(object->reserveValue, 42);
    EXPECT_EQ(object->dataLoggerInfo.deviceType, 3);

    // Taking hands ownership to the caller and ends the registration: a second take gives null,
    // and a removal finds 0 objects.
    std::unique_ptr<offlineExpData> taken = registry->takeOffLineExpObject("dev");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->expNumber, 7);
    EXPECT_FALSE(registry->hasOffLineExpObject("dev"));
    EXPECT_EQ(registry->takeOffLineExpObject("dev"), nullptr);
    EXPECT_EQ(registry->removeOffLineExpObject("dev"), 0u);
}

TEST(DeviceRegistry, ChannelValuesDefaultToZero)
{
    dataLoggerDeviceManage* registry = dataLoggerDeviceManage::getInstance();
    EXPECT_EQ(registry->getChannelValue("dev", 1), 0.0);
    registry->setChannelValue("dev", 1, 2.5);
    // The value belongs to the pair of device and channel, so neither channel 2 of "dev" nor
    // channel 1 of "other" sees the 2.5.
    EXPECT_EQ(registry->getChannelValue("dev", 1), 2.5);
    EXPECT_EQ(registry->getChannelValue("dev", 2), 0.0);
    EXPECT_EQ(registry->getChannelValue("other", 1), 0.0);
}
