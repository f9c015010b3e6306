// Feeds arbitrary frames to the parser of one logger family. The first input
// byte picks the logger's model id and whether it is reading an offline
// experiment; the rest is the frame. Results go through the real result queue
// to a host callback that drops them.

#include "DataProcessingCenter.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerVuvedCarProtocolAnalysis.h"

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <vector>

namespace {

void dropResult(CALLBACKTYPE, void*) {}

const int64_t modelIds[] = {14};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        DataProcessingCenter::getInstance()->setCallbackFunction(&dropResult);
        DataProcessingCenter::getInstance()->startWork();
        std::atexit([] { DataProcessingCenter::getInstance()->stopWork(); });
        dataLoggerVuvedCarProtocolAnalysis::getInstance()->setCallbackFunction(&dropResult);
        return true;
    }();
    (void)ready;
    if (size == 0)
        return 0;
    DataLoggerInfo info;
    info.deviceMac = "fuzz";
    info.deviceType = modelIds[data[0] % (sizeof modelIds / sizeof modelIds[0])];
    info.connectState = 2;
    auto* devices = dataLoggerDeviceManage::getInstance();
    if (data[0] & 0x80) {
        if (!devices->hasOffLineExpObject(info.deviceMac))
            devices->createDataLoggerOffLineExpObject(info);
    } else {
        devices->removeOffLineExpObject(info.deviceMac);
    }
    dataLoggerVuvedCarProtocolAnalysis::getInstance()->dataParsing(info, std::vector<uint8_t>(data + 1, data + size));
    return 0;
}
