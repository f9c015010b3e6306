// The exported interface: the engine table by exact UUID text, the
// forwarding members with and without an engine, registration, copies,
// release and a second object.

#include "OTAObject.h"
#include "Orv_OTALibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct UuidCase {
    const char *uuid;
    bool engine;
};

TEST(OtaLibraryInterface, CreatesAnEngineOnlyForTheExactServiceUuids)
{
    const UuidCase cases[] = {
        {"00001530-1212-efde-1523-785feabcd123", true},
        {"0000fe59-0000-1000-8000-00805f9b34fb", true},
        {"0000ff00-0000-1000-8000-00805f9b34fb", true},
        {"00010203-0405-0607-0809-0a0b0c0d1912", true},
        {"00001530-1212-EFDE-1523-785FEABCD123", false}, // case matters
        {"{0000fe59-0000-1000-8000-00805f9b34fb}", false},
        {"0000ff00-0000-1000-8000-00805f9b34f", false},
        {"0000ff01-0000-1000-8000-00805f9b34fb", false}, // a characteristic, not the service
        {"", false},
    };
    for (const UuidCase &c : cases) {
        Orv_OTALibrary *object = Orv_OTALibrary::CreatOTAObject("AA:BB:CC:DD:EE:FF", c.uuid);
        EXPECT_EQ(object != nullptr, c.engine) << c.uuid;
        Orv_OTALibrary::releaseOTAObject(object); // null is fine
    }
}

TEST(OtaLibraryInterface, EveryEntryReachesTheEngineWithTheDeviceAddress)
{
    Orv_OTALibrary *object = Orv_OTALibrary::CreatOTAObject("AA:BB", "00010203-0405-0607-0809-0a0b0c0d1912");
    ASSERT_NE(object, nullptr);
    OTAObject::setSleep([](int) {});
    std::vector<std::string> seen;
    object->registerWriteCharacteristic([&](std::string device, bleGattCharacteristic c) {
        seen.push_back("write " + device + " " + c.uuid + " " + std::to_string(c.writeType));
    });
    object->registerReadCharacteristic([&](std::string device, std::string uuid) { seen.push_back("read " + device); });
    object->registerOTAProgress([&](std::string device, double p) { seen.push_back("progress " + device); });
    object->registerNotificationEnabled([&](std::string, std::string, bool) { seen.push_back("notify"); });
    object->registerIndicationEnabled([&](std::string, std::string, bool) { seen.push_back("indicate"); });
    bool finished = false;
    object->registerOTAFinish([&](bool ok) { finished = ok; });

    std::vector<char> image(16, 0x11);
    object->setOTAFile(image);
    object->startOTA();
    // Telink writes prepare, start, the one packet and the end without
    // waiting for the device.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], "write AA:BB 00010203-0405-0607-0809-0a0b0c0d2b12 1");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(object->isReConnect());
    EXPECT_EQ(object->bootLoaderName(), "");
    // Feeding an engine that ignores the event is harmless.
    object->onCharacteristicChanged("x", {});
    object->characteristicWritten("x", {});
    object->characteristicRead("x", {1, 2});
    Orv_OTALibrary::releaseOTAObject(object);
    OTAObject::setSleep(nullptr);
}

TEST(OtaLibraryInterface, ARegisteredCallbackIsReplaced)
{
    Orv_OTALibrary *object = Orv_OTALibrary::CreatOTAObject("D", "00010203-0405-0607-0809-0a0b0c0d1912");
    ASSERT_NE(object, nullptr);
    OTAObject::setSleep([](int) {});
    int first = 0, second = 0;
    object->registerOTAFinish([&](bool) { ++first; });
    object->registerOTAFinish([&](bool) { ++second; });
    object->registerWriteCharacteristic([](std::string, bleGattCharacteristic) {});
    std::vector<char> image(16, 0x22);
    object->setOTAFile(image);
    object->startOTA();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Orv_OTALibrary::releaseOTAObject(object);
    OTAObject::setSleep(nullptr);
}

TEST(OtaLibraryInterface, CopiesDriveTheSameEngineAndOutliveTheOriginal)
{
    Orv_OTALibrary *a = Orv_OTALibrary::CreatOTAObject("D", "0000fe59-0000-1000-8000-00805f9b34fb");
    Orv_OTALibrary *b = Orv_OTALibrary::CreatOTAObject("D", "0000ff00-0000-1000-8000-00805f9b34fb");
    ASSERT_TRUE(a && b);
    OTAObject::setSleep([](int) {});
    *b = *a; // b now drives the secure engine
    Orv_OTALibrary::releaseOTAObject(a);
    int subscriptions = 0;
    b->registerIndicationEnabled([&](std::string, std::string, bool) { ++subscriptions; });
    b->startOTA(); // the secure engine's first start names its boot loader
    EXPECT_EQ(subscriptions, 1);
    EXPECT_TRUE(b->isReConnect());
    EXPECT_EQ(b->bootLoaderName().size(), 6u);

    Orv_OTALibrary *c = Orv_OTALibrary::CreatOTAObject("D", "0000ff00-0000-1000-8000-00805f9b34fb");
    *c = std::move(*b);
    EXPECT_TRUE(c->isReConnect());
    Orv_OTALibrary::releaseOTAObject(b);
    Orv_OTALibrary::releaseOTAObject(c);
    OTAObject::setSleep(nullptr);
}

TEST(OtaLibraryInterface, ASecondObjectAfterAReleaseStartsAfresh)
{
    const std::string legacy = "00001530-1212-efde-1523-785feabcd123";
    OTAObject::setSleep([](int) {});
    Orv_OTALibrary *first = Orv_OTALibrary::CreatOTAObject("D", legacy);
    first->startOTA();
    EXPECT_TRUE(first->isReConnect());
    Orv_OTALibrary::releaseOTAObject(first);

    Orv_OTALibrary *second = Orv_OTALibrary::CreatOTAObject("D", legacy);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isReConnect()); // a new engine, at its first start again
    std::vector<std::string> control;
    second->registerWriteCharacteristic([&](std::string, bleGattCharacteristic c) { control.push_back(c.uuid); });
    second->startOTA();
    EXPECT_EQ(control, std::vector<std::string>{"00001531-1212-EFDE-1523-785FEABCD123"});
    Orv_OTALibrary::releaseOTAObject(second);
    OTAObject::setSleep(nullptr);
}

} // namespace
