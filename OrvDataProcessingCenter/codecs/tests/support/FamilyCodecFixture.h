#pragma once

// Test fixture of the short-frame family codecs: a host callback that records
// deep copies of every result, a sensor table and registered loggers, and
// helpers that build frames and register sensors.

#include "DataProcessingCenter.h"
#include "OrvCommon.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerSensorDataBase.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace familytest {

using Bytes = std::vector<uint8_t>;

struct Post {
    CALLBACKTYPE type;
    std::any payload; // a copy of the payload record, empty for unrecorded codes
};

class Recorder
{
public:
    static void callback(CALLBACKTYPE type, void* payload)
    {
        if (!payload)
            return;
        std::lock_guard lock(mutex());
        if (isMarker(type, payload)) {
            markerSeen() = true;
            seen().notify_all();
            return;
        }
        posts().push_back({type, copy(type, payload)});
    }
    // Results are delivered lowest code first, so once a marker posted under
    // the highest code has arrived, everything queued before it has too. The
    // marker is a calibration result without a sensor, which no codec posts.
    static constexpr CALLBACKTYPE markerType = CALLBACKTYPE_calibrationThermalRadiationSensorResult;
    static bool isMarker(CALLBACKTYPE type, void* payload)
    {
        return type == markerType
            && static_cast<CalibrationThermalRadiationSensorResult*>(payload)->sensorInfo.sensorID == 0;
    }
    static void waitForMarker()
    {
        std::unique_lock lock(mutex());
        seen().wait_for(lock, std::chrono::seconds(30), [] { return markerSeen(); });
        markerSeen() = false;
    }
    static std::vector<Post> take()
    {
        std::lock_guard lock(mutex());
        std::vector<Post> all;
        all.swap(posts());
        return all;
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static bool& markerSeen()
    {
        static bool seenFlag = false;
        return seenFlag;
    }
    static std::condition_variable& seen()
    {
        static std::condition_variable cv;
        return cv;
    }
    static std::vector<Post>& posts()
    {
        static std::vector<Post> p;
        return p;
    }
    template <CALLBACKTYPE Code>
    static std::any as(void* payload)
    {
        return *static_cast<CallbackPayloadT<Code>*>(payload);
    }
    static std::any copy(CALLBACKTYPE type, void* payload)
    {
        switch (type) {
#define FAMILYTEST_COPY(code) \
    case code:                \
        return as<code>(payload);
            FAMILYTEST_COPY(CALLBACKTYPE_updateDeviceStatus)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerData)
            FAMILYTEST_COPY(CALLBACKTYPE_sendDataToDeviceRaw)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerSensorInfo)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerSerialNumber)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerFWVersion)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerCPUID)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerParameter)
            FAMILYTEST_COPY(CALLBACKTYPE_updateCompleteOffLineExp)
            FAMILYTEST_COPY(CALLBACKTYPE_updateTimingExpInfo)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerBLEName)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerIonsCalibrateList)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerBleHardwareTestResult)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerOnlineSuccess)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerDisConnectSuccess)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerStopCollectionSuccess)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerDataOffLine)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerHardwareTestResult)
            FAMILYTEST_COPY(CALLBACKTYPE_attachment)
            FAMILYTEST_COPY(CALLBACKTYPE_updateDataLoggerAttachmentConfigure)
            FAMILYTEST_COPY(CALLBACKTYPE_calibrationThermalRadiationSensorResult)
#undef FAMILYTEST_COPY
        default:
            return {};
        }
    }
};

// A received short frame: command, L = payload size + 2, payload, sum byte.
inline Bytes frame(uint8_t command, Bytes payload)
{
    Bytes f{command, uint8_t(payload.size() + 2)};
    f.insert(f.end(), payload.begin(), payload.end());
    return dataLoggerShortFrame::withFrameSum(f);
}

// A 29-byte calibration entry of the long-frame sensor descriptions:
// decimal, then sign-magnitude values (offset, low AD, high AD, low value,
// high value, min, max).
inline Bytes calibrationEntry(int decimal, std::initializer_list<double> values)
{
    Bytes out{uint8_t(decimal)};
    for (const double v : values) {
        const Bytes coded = dataLoggerCodec::valueToBytes(v, 0);
        out.insert(out.end(), coded.begin(), coded.end());
    }
    return out;
}

// The payload of a long-frame sensor description 0x20: the entry count and
// selected entry + 1, channel, sensor id, the entries.
inline Bytes sensorInfoPayload(uint8_t countAndSelected, uint8_t channel, uint16_t sensorId,
                               const std::vector<Bytes>& entries)
{
    Bytes payload{countAndSelected, channel, uint8_t(sensorId), uint8_t(sensorId >> 8)};
    for (const Bytes& entry : entries)
        payload.insert(payload.end(), entry.begin(), entry.end());
    return payload;
}

// Writes v little-endian into f at offset (the frame grows as needed).
inline void put32(Bytes& f, size_t offset, uint32_t v)
{
    if (f.size() < offset + 4)
        f.resize(offset + 4);
    for (int i = 0; i < 4; ++i)
        f[offset + i] = uint8_t(v >> (8 * i));
}

// Recomputes the sum byte at index L.
inline Bytes resum(Bytes f)
{
    f.resize(size_t(f[1]));
    return dataLoggerShortFrame::withFrameSum(f);
}

// Channel-data frame 0xB2: eight 7-byte slots and the packet counter.
inline Bytes channelFrame(std::vector<std::pair<uint8_t, Bytes>> slots, uint32_t counter)
{
    Bytes payload(60, 0);
    for (size_t k = 0; k < slots.size(); ++k) {
        payload[7 * k] = slots[k].first;
        for (size_t i = 0; i < slots[k].second.size(); ++i)
            payload[7 * k + 1 + i] = slots[k].second[i];
    }
    put32(payload, 56, counter);
    return frame(0xB2, payload);
}

// One sample of a posted data map, reduced to what the codec decided.
struct Sample {
    int32_t channel;
    uint32_t sensorID;
    std::vector<int32_t> values;
    int64_t index;
    bool flag;
    bool operator==(const Sample&) const = default;
};

inline void PrintTo(const Sample& s, std::ostream* os)
{
    *os << "{ch " << s.channel << ", id " << s.sensorID << ", idx " << s.index << ", flag " << s.flag << ", [";
    for (int32_t v : s.values)
        *os << v << ' ';
    *os << "]}";
}

class FamilyCodecTest : public ::testing::Test
{
protected:
    static constexpr const char* mac = "AA:BB:CC:00:00:01";
    static constexpr const char* otherMac = "AA:BB:CC:00:00:02";

    void SetUp() override
    {
        DataProcessingCenter::getInstance()->setCallbackFunction(&Recorder::callback);
        dataLoggerSensorInfoManage::getInstance()->setCallbackFunction(&Recorder::callback);
        loadSensorTable({});
        logger = addLogger(mac, deviceType());
        other = addLogger(otherMac, deviceType());
        Recorder::take();
    }

    void TearDown() override
    {
        for (const char* m : {mac, otherMac}) {
            dataLoggerDeviceManage::getInstance()->removeOffLineExpObject(m);
            dataLoggerSensorInfoManage::getInstance()->removeOffLineSensorInfo(m);
            DataLoggerInfo gone = dataLoggerDeviceManage::getInstance()->getDataLoggerInfo(m);
            gone.connectState = 0;
            dataLoggerDeviceManage::getInstance()->updateDataLogger(gone);
            dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(m, false);
        }
        drain();
    }

    virtual int64_t deviceType() const { return 0; }

    // Loads the sensor table: the fixture's own sensor ids and `more`, each
    // with one decimal and a range of -100..100.
    static void loadSensorTable(std::initializer_list<int32_t> more)
    {
        sensorDataBaseMap table;
        std::vector<int32_t> ids = {4, 0x85, 0xDA, 215, 0x10, 0x30, 0x5B, 0x61, 0x72, 0x7D, 0x96, 0xB9, 0xBF, 147, 256, 257, 258, 259, 260};
        ids.insert(ids.end(), more.begin(), more.end());
        for (int32_t id : ids) {
            SensorDataBaseInfo row;
            row.id = id;
            row.varname = "S" + std::to_string(id) + "_";
            row.name_en = "sensor " + std::to_string(id);
            row.unit_en = "u";
            row.value_max = 100;
            row.value_min = -100;
            row.decimal_num = 1;
            table[id] = row;
        }
        dataLoggerSensorDataBase::getInstance()->loadSensorDataBase(table);
    }

    static DataLoggerInfo addLogger(const std::string& deviceMac, int64_t type)
    {
        DataLoggerInfo info;
        info.deviceMac = deviceMac;
        info.deviceType = type;
        info.connectType = CONNECTTYPE_USB;
        info.connectState = 2;
        dataLoggerDeviceManage::getInstance()->updateDataLogger(info);
        return info;
    }

    // What the host's request to read an offline experiment back does before
    // its command goes out: the logger gets its offline experiment object.
    static void askOffLineReadOut(const DataLoggerInfo& info)
    {
        completeOffLineExpInfo request;
        request.dataLoggerInfo = info;
        dataLoggerDeviceManage::getInstance()->createDataLoggerOffLineExpObjectA(request);
    }

    // Registers a sensor on a channel of the logger, online or offline.
    static void addSensor(const std::string& deviceMac, int32_t channel, uint32_t sensorID, bool offline = false)
    {
        RealSensorInfo s;
        s.deviceMac = deviceMac;
        s.channel = channel;
        s.sensorID = sensorID;
        sensorParam p;
        p.highAD = 1000;
        p.lowAD = 0;
        p.highValue = 1000;
        p.lowValue = 0;
        p.maxValue = 100000;
        p.minValue = -100000;
        p.decimal = 0;
        s.sensorParamList = {p};
        if (offline)
            dataLoggerSensorInfoManage::getInstance()->refreshSensorInfo(s);
        else
            dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(s);
    }

    // Lets the result thread deliver everything queued, then returns the posts.
    static std::vector<Post> drain()
    {
        DataProcessingCenter::getInstance()->postCalibrationThermalRadiationSensorResult({});
        DataProcessingCenter::getInstance()->startWork();
        Recorder::waitForMarker();
        DataProcessingCenter::getInstance()->stopWork();
        return Recorder::take();
    }

    // Posts of one type, in delivery order.
    template <typename T>
    static std::vector<T> posted(const std::vector<Post>& posts, CALLBACKTYPE type)
    {
        std::vector<T> out;
        for (const Post& p : posts)
            if (p.type == type && p.payload.has_value())
                out.push_back(std::any_cast<T>(p.payload));
        return out;
    }

    static std::vector<CALLBACKTYPE> types(const std::vector<Post>& posts)
    {
        std::vector<CALLBACKTYPE> out;
        for (const Post& p : posts)
            out.push_back(p.type);
        return out;
    }

    // The sensor samples of all posted data maps, in map order.
    static std::vector<Sample> samples(const std::vector<Post>& posts)
    {
        std::vector<Sample> out;
        for (const auto& map : posted<dataLoggerDataMap>(posts, CALLBACKTYPE_updateDataLoggerData))
            for (const auto& [key, list] : map)
                for (const dataLoggerDataInfo& d : list)
                    if (key >= 0)
                        out.push_back({d.channel, d.sensorID, d.valueList, d.pointIndex, d.valid});
        return out;
    }

    // The last sensor description of a channel that the host was told about.
    static RealSensorInfo reportedSensor(const std::vector<Post>& posts, int32_t channel)
    {
        RealSensorInfo found;
        for (const auto& map : posted<std::map<int32_t, RealSensorInfo>>(posts, CALLBACKTYPE_updateDataLoggerSensorInfo))
            for (const auto& [key, s] : map)
                if (s.channel == channel && s.deviceMac == mac)
                    found = s;
        return found;
    }

    DataLoggerInfo logger;
    DataLoggerInfo other;
};

} // namespace familytest
