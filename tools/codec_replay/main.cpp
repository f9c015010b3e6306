// codec_replay [--sensors ID[,ID...]] <model id> <file of hex frames>
//
// Hands each frame of the file (one frame per line, hex digits, blanks
// allowed; lines starting with '#' are skipped) to the codec the library's
// receive table names for the given logger model, one frame after the other,
// and prints what the host callback receives for each frame. --sensors loads
// a sensor table with those sensor ids (linear, no decimals, -100000 to
// 100000), so that sensor descriptions register and samples are reported.
// The output depends on nothing but the frames, so it can be compared.

#include "OrvDataProcessingCenter.h"
#include "DataProcessingCenter.h"
#include "dataLoggerProtocolAnalysis.h"
#include "OrvCommon.h"

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Guards std::cout and markerArrived. onResult runs on the result thread while main prints its
// headings, so both take this mutex before they write; without it the lines of a result and a
// heading could mix.
std::mutex printMutex;
std::condition_variable markerSeen;
// Set by onResult and cleared by deliverQueuedResults, both under printMutex. The flag, not the
// notification, carries the news, so a marker that arrives before the wait begins is still seen.
bool markerArrived = false;
// The marker: a calibration result without a sensor, which no codec posts
// (models 60 and 66 post theirs only for a sensor they know).
constexpr CALLBACKTYPE markerType = CALLBACKTYPE_calibrationThermalRadiationSensorResult;

void printLogger(const char* what, const DataLoggerInfo& info)
{
    std::cout << what << " device " << info.deviceMac << " type " << info.deviceType << "\n";
}

// The payload is untyped, and the code in type alone decides what it is cast to, so a case must
// name exactly the type its code is posted with. The lock is held for the whole result, which
// keeps its lines together.
void onResult(CALLBACKTYPE type, void* payload)
{
    std::lock_guard lock(printMutex);
    // This has to come before the marker test, which already reads through the pointer.
    if (!payload)
        return;
    // The empty result posted by deliverQueuedResults is recognised by its code together with
    // sensor id 0 and is not printed. A calibration of a real sensor has the same code but another
    // id, and goes on to the switch.
    if (type == markerType && static_cast<CalibrationThermalRadiationSensorResult*>(payload)->sensorInfo.sensorID == 0) {
        markerArrived = true;
        markerSeen.notify_all();
        return;
    }
    std::cout << "[" << int(type) << "] ";
    switch (type) {
    case CALLBACKTYPE_updateDataLoggerData:
        std::cout << "data\n";
        for (const auto& [key, samples] : *static_cast<dataLoggerDataMap*>(payload))
            for (const dataLoggerDataInfo& d : samples) {
                std::cout << "  vc " << key << " ch " << d.channel << " id " << d.sensorID << " index " << d.pointIndex
                          << " value " << d.value << " raw";
                for (int32_t v : d.valueList)
                    std::cout << ' ' << v;
                std::cout << "\n";
            }
        break;
    case CALLBACKTYPE_updateDataLoggerSensorInfo:
        std::cout << "sensors\n";
        for (const auto& [key, s] : *static_cast<std::map<int32_t, RealSensorInfo>*>(payload))
            std::cout << "  vc " << key << " ch " << s.channel << " id " << s.sensorID << " " << s.name << " ["
                      << s.unit << "] ranges " << s.sensorParamList.size() << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerSerialNumber:
        std::cout << "serial number " << static_cast<SerialNumberInfo*>(payload)->serialNumber << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerFWVersion:
        std::cout << "firmware " << static_cast<FirmwareVersion*>(payload)->version << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerCPUID:
        std::cout << "cpu id " << static_cast<dataLoggerCPUID*>(payload)->cpuID << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerParameter: {
        const auto& p = static_cast<dataLoggerParameterInfo*>(payload)->parameter;
        std::cout << "parameter mac " << p.macAddress << " id " << p.uniqueID << " firmware " << p.firmwareVersion
                  << " battery " << p.electricity << " storage " << p.storageRemaining << "\n";
        break;
    }
    case CALLBACKTYPE_updateCompleteOffLineExp:
        std::cout << "offline experiment " << static_cast<completeOffLineExpInfo*>(payload)->description.expNumber << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerDataOffLine: {
        const auto& e = *static_cast<offlineExpData*>(payload);
        std::cout << "offline data created " << e.createTime << " rate " << e.frrequency << "\n";
        for (const auto& [channel, samples] : e.data)
            std::cout << "  ch " << channel << " samples " << samples.size() << "\n";
        break;
    }
    case CALLBACKTYPE_attachment:
        std::cout << "attachment " << static_cast<attachmentParameter*>(payload)->attachmentName << " status "
                  << int(static_cast<attachmentParameter*>(payload)->OperatingStatus) << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerAttachmentConfigure:
        std::cout << "attachment configuration, items "
                  << static_cast<std::vector<attachmentConfigure>*>(payload)->size() << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerBLEName:
        std::cout << "name " << static_cast<setNameInfo*>(payload)->name << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerHardwareTestResult:
        std::cout << "hardware test, bytes " << static_cast<hardwareTestInfo*>(payload)->data.size() << "\n";
        break;
    case CALLBACKTYPE_updateDataLoggerVarNameInfo:
        std::cout << "variables " << static_cast<std::map<std::string, variableNameInfo>*>(payload)->size() << "\n";
        break;
    case CALLBACKTYPE_updateTimingExpInfo: {
        const auto& t = *static_cast<offlineSetInfo*>(payload);
        std::cout << "timing experiment start " << t.startTime << " seconds " << t.setValue1 << " interval "
                  << t.interval << "\n";
        break;
    }
    case CALLBACKTYPE_calibrationThermalRadiationSensorResult: {
        const auto& r = *static_cast<CalibrationThermalRadiationSensorResult*>(payload);
        std::cout << "thermal radiation calibration ch " << r.sensorInfo.channel << " id " << r.sensorInfo.sensorID
                  << " flag " << r.resultValue1 << " value " << r.resultValue2 << "\n";
        break;
    }
    case CALLBACKTYPE_updateDeviceType:
    default:
        // The numeric ranges are further codes whose payload is printed as a DataLoggerInfo; a
        // code with its own case above never gets here. For the rest the payload is left untouched
        // and only the code and "result" are printed. If the enumeration is renumbered, these
        // bounds must move with it.
        if (type == CALLBACKTYPE_updateDeviceType || (type >= 18 && type <= 33) || (type >= 44 && type <= 47))
            printLogger("logger", *static_cast<DataLoggerInfo*>(payload));
        else
            std::cout << "result\n";
        break;
    }
}

// Strips the blanks, then turns each pair of digits into a byte: "B2 05" gives 0xB2, 0x05. After
// false the frame may hold old or partial bytes, so the caller must not use it.
bool parseHexLine(const std::string& line, std::vector<uint8_t>& frame)
{
    std::string digits;
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c)))
            digits += c;
    if (digits.size() % 2 != 0)
        return false;
    frame.clear();
    for (size_t i = 0; i < digits.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = digits.substr(i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character it cannot take, so an end short of two characters
        // marks a bad pair: "1G" stops after the 1, and the whole line is refused.
        if (end != pair.c_str() + 2)
            return false;
        frame.push_back(uint8_t(v));
    }
    return true;
}

// The sensor table of --sensors.
sensorDataBaseMap sensorTable(const std::string& ids)
{
    // The ids must be integers separated by commas. "50,28" gives row 50 with the variable name
    // "S50_" and row 28 with "S28_"; an id given twice simply writes its row again.
    sensorDataBaseMap table;
    std::stringstream list(ids);
    for (std::string id; std::getline(list, id, ',');) {
        SensorDataBaseInfo row;
        row.id = std::stoi(id);
        row.varname = "S" + id + "_";
        row.name_en = "sensor " + id;
        row.unit_en = "u";
        row.value_max = 100000;
        row.value_min = -100000;
        table[row.id] = row;
    }
    return table;
}

// Lets the result thread deliver what the last frame queued: a marker under
// the highest result code arrives after everything queued before it.
void deliverQueuedResults()
{
    DataProcessingCenter* queue = DataProcessingCenter::getInstance();
    // The thread is started only now, after the codec has queued its results, and stopped again
    // below, so that what is printed here belongs to the frame just parsed.
    queue->startWork();
    queue->postCalibrationThermalRadiationSensorResult({});
    {
        std::unique_lock lock(printMutex);
        // The wait gives up printMutex, which onResult needs to print and to set the flag. Ten
        // seconds is the limit, so a marker that never comes cannot hang the replay.
        markerSeen.wait_for(lock, std::chrono::seconds(10), [] { return markerArrived; });
        // Cleared while the lock is still held, so that the next call waits for its own marker.
        // The lock ends with this block, before stopWork, so a callback waiting for it can finish.
        markerArrived = false;
    }
    queue->stopWork();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string sensors;
    // The option counts only as the first of exactly four arguments. "--sensors 50 17 frames.txt"
    // leaves "17" and "frames.txt" after the erase, the same two as without the option.
    if (args.size() == 4 && args[0] == "--sensors") {
        sensors = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) {
        std::cerr << "usage: codec_replay [--sensors ID[,ID...]] <model id> <file of hex frames>\n";
        return 2;
    }
    const long long model = std::strtoll(args[0].c_str(), nullptr, 10);
    std::ifstream in(args[1]);
    if (!in) {
        std::cerr << "codec_replay: cannot read " << args[1] << "\n";
        return 1;
    }
    const dataLoggerProtocolAnalysis::ReceiveRoute* route = dataLoggerProtocolAnalysis::findReceiveRoute(model);
    // A model can be missing from the table or be listed without a parser; neither can be
    // replayed. Both end here, before the processing center is created, so there is nothing to
    // release.
    if (!route || !route->parse) {
        std::cerr << "codec_replay: no codec for model " << model << "\n";
        return 1;
    }
    OrvDataProcessingCenter* center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
    // Set before the sensor table and the logger status are handed over, so results they cause
    // already reach onResult.
    center->setCallbackFunction(&onResult);
    if (!sensors.empty()) {
        sensorDataBaseMap table = sensorTable(sensors);
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
    }
    DataLoggerInfo logger;
    logger.deviceMac = "replay";
    logger.deviceType = model;
    logger.connectState = 2;
    center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &logger);
    // Prints whatever the set-up queued before the first heading, so it is not taken for an answer
    // to the first frame.
    deliverQueuedResults();

    std::string line;
    int lineNumber = 0;
    std::vector<uint8_t> frame;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so the number in the output is the line's place in the
        // file.
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        // A bad line is reported on stderr and passed over; standard output keeps only the frames
        // replayed, and the exit code stays 0.
        if (!parseHexLine(line, frame)) {
            std::cerr << "line " << lineNumber << ": not a hex frame\n";
            continue;
        }
        {
            std::lock_guard lock(printMutex);
            std::cout << "frame at line " << lineNumber << "\n";
        }
        route->parse(logger, frame);
        // Must follow each parse, before the next heading is printed, or results would appear
        // under the wrong frame.
        deliverQueuedResults();
    }
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
    return 0;
}
