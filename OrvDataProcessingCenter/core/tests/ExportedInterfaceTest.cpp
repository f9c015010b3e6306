// The exported class: lifecycle, the request table (each request reaches its
// handler with a copy: the caller destroys its record at once), the
// information entry point and the exception barrier.

#include "OrvDataProcessingCenter.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "RecordingHost.h"
#include "dataLoggerChannelStateManage.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerProtocolAnalysis.h"
#include "dataLoggerSensorDataBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using SensorMap = std::map<int32_t, RealSensorInfo>;

// Guards parsedFrames: recordFrame appends to the list on the protocol worker while a test thread
// waits on it or reads it.
std::mutex parsedMutex;
std::condition_variable parsedChanged;
std::vector<receiveDataFlow> parsedFrames;

// Stands in for a protocol parser. It takes both parts by value and moves them into the list, so a
// recorded frame owns its bytes and stays valid after the worker has dropped its own.
void recordFrame(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    {
        // The inner scope gives the mutex back before notify_all, so the woken waiter does not run
        // straight into a lock that is still held.
        std::lock_guard lock(parsedMutex);
        parsedFrames.push_back({std::move(info), std::move(frame)});
    }
    parsedChanged.notify_all();
}

// Returns true once the list holds at least n frames and false after three seconds. The count
// covers every frame recorded so far, not just those that arrive after the call. The predicate is
// checked under the lock before the first sleep, so an early frame is not missed and a spurious
// wake-up does not count.
bool waitForFrames(std::size_t n)
{
    std::unique_lock lock(parsedMutex);
    return parsedChanged.wait_for(lock, 3000ms, [&] { return parsedFrames.size() >= n; });
}

// A single route spanning the whole int64 range, so a frame reaches recordFrame whatever the
// device model. The array has static storage and therefore outlives the worker that looks routes
// up in it.
constexpr dataLoggerProtocolAnalysis::ReceiveRoute everyModel[] = {
    {INT64_MIN, INT64_MAX, "recorder", &recordFrame, nullptr}};

// Waits until the result thread has delivered everything queued before: the
// marker has the largest queued code, so it comes last.
void flushResults()
{
    RecordingHost& host = RecordingHost::instance();
    // The count is taken before the marker is posted. Taken afterwards, it could already include
    // the marker, and the wait would then be for a second one that never comes.
    const std::size_t before = host.count(CALLBACKTYPE_calibrationThermalRadiationSensorResult);
    DataProcessingCenter::getInstance()->postCalibrationThermalRadiationSensorResult({});
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_calibrationThermalRadiationSensorResult, before + 1));
}

// Gives each test a center whose threads are running and a host record that starts empty. Tests
// that expect an exact number of callbacks depend on that.
class ExportedInterface : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recording host is shared by the whole process, so callbacks from an earlier test
        // would otherwise be counted in this one.
        RecordingHost::instance().clear();
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        // The callback goes in before the threads start, so there is a host to deliver to from the
        // first result on.
        center->setCallbackFunction(&RecordingHost::callback);
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
    }
    void TearDown() override { OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); }

    // Not owned here: the class hands out its one instance, and the static release call in
    // TearDown ends it.
    OrvDataProcessingCenter* center = nullptr;
    RecordingHost& host = RecordingHost::instance();
};

} // namespace

// EXPECT_EXIT runs the block in a child process, so the threads started there do not disturb the
// other tests. std::exit runs the destructors of static objects, which is the path under test; an
// abort in one of them ends the child by a signal and not with code 0.
TEST(ExportedLifecycle, AHostThatNeverReleasesStillExitsCleanly)
{
    // Threads left running at exit must be stopped by the process-wide
    // objects themselves; a joinable std::thread destroyed at exit aborts.
    EXPECT_EXIT(
        {
            OrvDataProcessingCenter* center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
            center->setCallbackFunction(&RecordingHost::callback);
            center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ExportedLifecycle, ReleaseJoinsTheThreadsAndANewInstanceWorks)
{
    OrvDataProcessingCenter* first = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
    // A second request for the object must give the same instance, because the release call takes
    // no pointer and ends that one instance.
    EXPECT_EQ(OrvDataProcessingCenter::getOrvDataProcessingCenterObj(), first);
    first->setCallbackFunction(&RecordingHost::callback);
    first->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
    first->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr); // one pair of threads still
    EXPECT_TRUE(dataLoggerProtocolAnalysis::getInstance()->isRunning());
    EXPECT_TRUE(DataProcessingCenter::getInstance()->isRunning());

    const auto start = std::chrono::steady_clock::now();
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
    const auto took = std::chrono::steady_clock::now() - start;
    // The two inner singletons can still be asked after the exported object is gone. That is how
    // the test sees that release itself stopped both threads.
    EXPECT_FALSE(dataLoggerProtocolAnalysis::getInstance()->isRunning());
    EXPECT_FALSE(DataProcessingCenter::getInstance()->isRunning());
    // The duration is only recorded in the test report. No limit is asserted, so a slow machine
    // cannot fail the test.
    RecordProperty("release_us", std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); // nothing left to release

    // From here on first must not be used, since its object was released. The two pointers are not
    // compared, because a new object may get the old address.
    OrvDataProcessingCenter* second = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
    second->setCallbackFunction(&RecordingHost::callback);
    // The route must be in place before the frame is sent, or the frame would go to the regular
    // parsers and never reach the list.
    dataLoggerProtocolAnalysis::getInstance()->replaceReceiveRoutesForTesting(everyModel);
    second->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
    receiveDataFlow frame;
    frame.dataFlow = {0x42};
    second->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &frame);
    // The frame shows that the receiving worker runs again, and the serial number posted next
    // shows the same for the result thread. Each thread needs its own proof.
    EXPECT_TRUE(waitForFrames(1));
    DataProcessingCenter::getInstance()->postSerialNumber({}, "sn");
    EXPECT_TRUE(RecordingHost::instance().waitFor(CALLBACKTYPE_updateDataLoggerSerialNumber, 1));
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
}

// Requests whose handlers live in this library's core: each reaches its
// handler with a copy, so the caller's record is destroyed right after the
// call and the effect shows later.
TEST_F(ExportedInterface, RequestsReachTheirHandlerWithACopy)
{
    dataLoggerProtocolAnalysis::getInstance()->replaceReceiveRoutesForTesting(everyModel);
    // One request and its visible effect. The argument is held as shared_ptr<void>, which
    // remembers the deleter of the real type, so a reset destroys the record properly although the
    // static type is void. The check runs after that reset.
    struct Case {
        const char* name;
        INTERFACETYPE code;
        std::function<std::shared_ptr<void>()> makeArgument;
        std::function<void()> check;
    };
    // The order of the rows matters, as they share one center: the disconnect row removes the
    // device that the row before it registered, and the delete row removes the variable P1 created
    // just above it.
    const std::vector<Case> cases = {
        {"received frame", INTERFACETYPE_receiveDataFlow,
         [] {
             auto r = std::make_shared<receiveDataFlow>();
             r->dataLoggerInfo.deviceMac = "dev";
             r->dataLoggerInfo.deviceType = 67;
             r->dataFlow = {0xFB, 0xFC, 0x05};
             return r;
         },
         [] {
             // Frames are handled on the worker, so this check has to wait. The checks of the
             // other rows look at once and rely on the effect being there when the request
             // returns.
             ASSERT_TRUE(waitForFrames(1));
             std::lock_guard lock(parsedMutex);
             EXPECT_EQ(parsedFrames[0].dataLoggerInfo.deviceMac, "dev");
             EXPECT_EQ(parsedFrames[0].dataLoggerInfo.deviceType, 67);
             EXPECT_EQ(parsedFrames[0].dataFlow, (std::vector<uint8_t>{0xFB, 0xFC, 0x05}));
         }},
        {"device connected", INTERFACETYPE_updateDeviceStatus,
         [] {
             auto r = std::make_shared<DataLoggerInfo>();
             r->deviceMac = "dev";
             r->deviceType = 17;
             r->connectState = 2;
             return r;
         },
         [] { EXPECT_EQ(dataLoggerDeviceManage::getInstance()->getDataLoggerInfo("dev").deviceType, 17); }},
        {"device disconnected", INTERFACETYPE_updateDeviceStatus,
         [] {
             // State 0 takes the device out again. A lookup of a device that is not registered
             // returns a record with an empty deviceMac.
             auto r = std::make_shared<DataLoggerInfo>();
             r->deviceMac = "dev";
             r->connectState = 0;
             return r;
         },
         [] { EXPECT_TRUE(dataLoggerDeviceManage::getInstance()->getDataLoggerInfo("dev").deviceMac.empty()); }},
        {"sensor table", INTERFACETYPE_loadSensorDataBase,
         [] {
             auto r = std::make_shared<sensorDataBaseMap>();
             (*r)[7].id = 7;
             (*r)[7].varname = "T";
             return r;
         },
         [] {
             SensorDataBaseInfo row;
             ASSERT_TRUE(dataLoggerSensorDataBase::getInstance()->findSensorDataBaseInfo(7, row));
             EXPECT_EQ(row.varname, "T");
         }},
        {"language", INTERFACETYPE_setSystemLanguage, [] { return std::make_shared<std::string>("ru"); },
         [] { EXPECT_EQ(dataLoggerChannelStateManage::getInstance()->getLanguage(), "ru"); }},
        {"custom variable", INTERFACETYPE_creatPersonVar,
         [] {
             auto r = std::make_shared<variableNameInfo>();
             r->varName = "P1";
             r->name = "P1";
             r->formula = "1+1";
             r->type = 6;
             return r;
         },
         [] {
             // Each post carries the variable table, so only the last one tells the current state;
             // earlier posts may still lack the variable.
             auto vars = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerVarNameInfo>();
             ASSERT_FALSE(vars.empty());
             EXPECT_TRUE(vars.back().contains("P1"));
         }},
        {"delete custom variable", INTERFACETYPE_deletePersonVar, [] { return std::make_shared<std::string>("P1"); },
         [] {
             auto vars = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerVarNameInfo>();
             ASSERT_FALSE(vars.empty());
             EXPECT_FALSE(vars.back().contains("P1"));
         }},
        {"default smoothing", INTERFACETYPE_setSensorDefaultDataSmooth, [] { return std::make_shared<bool>(true); },
         [] { EXPECT_GE(RecordingHost::instance().count(CALLBACKTYPE_updateDataLoggerSensorInfo), 1u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<void> argument = c.makeArgument();
        center->dataLoggerCommonInterface(c.code, argument.get());
        argument.reset();
        c.check();
    }
}

// No request may crash or answer on a null argument; with no device
// registered, the every-device requests have no target either.
TEST_F(ExportedInterface, NullArgumentsAndUnknownCodesDoNothing)
{
    // The range runs from one below zero to two past the last code, so values outside the
    // enumeration are tried too. startWork is left out because it takes no argument and would act
    // on the null call.
    for (int code = -1; code <= INTERFACETYPE_last + 2; ++code) {
        if (code == INTERFACETYPE_startWork)
            continue;
        SCOPED_TRACE(code);
        center->dataLoggerCommonInterface(static_cast<INTERFACETYPE>(code), nullptr);
    }
    // Results are delivered on another thread. Without this wait, a callback wrongly caused by one
    // of the requests could arrive after the check and go unnoticed.
    flushResults();
    const auto codes = host.codes();
    // The single entry is the marker of flushResults itself, so none of the requests called the
    // host.
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0], CALLBACKTYPE_calibrationThermalRadiationSensorResult);

    for (int code = -1; code <= INTERFACETYPE_last + 2; ++code) {
        SCOPED_TRACE(code);
        const void* answer = center->dataLoggerCommonGetInfoInterface(static_cast<INTERFACETYPE>(code), nullptr);
        // For these two codes null is a valid question and gets an answer; the others must return
        // null.
        const bool answers = code == INTERFACETYPE_getSensorInfo || code == INTERFACETYPE_getCurrentAllvarNameInfo;
        EXPECT_EQ(answer != nullptr, answers);
    }
    std::string id = "dev";
    // The variable-name code answered the null argument above, yet returns null for the id of a
    // logger that is not registered.
    EXPECT_EQ(center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getCurrentAllvarNameInfo, &id), nullptr);
    EXPECT_EQ(center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_reserved9, &id), nullptr);
}

TEST_F(ExportedInterface, FormulaAnswerIsACopyOfTheRequestEvaluated)
{
    auto request = std::make_unique<CalculatorInfo>(CalculatorInfo{"a*2+b", {{"a", 3.0}, {"b", 0.5}}});
    const void* answer = center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_calculatorFormula, request.get());
    // The request is destroyed before the answer is read, so the result cannot live inside it.
    // With a = 3 and b = 0.5 the formula gives 3 * 2 + 0.5 = 6.5.
    request.reset();
    ASSERT_NE(answer, nullptr);
    EXPECT_DOUBLE_EQ(*static_cast<const double*>(answer), 6.5);
    // Code 48 is an information request only; the request entry ignores it.
    CalculatorInfo again{"1", {}};
    // There is nothing to compare here; the call only has to return normally.
    center->dataLoggerCommonInterface(INTERFACETYPE_calculatorFormula, &again);
}

TEST_F(ExportedInterface, SensorMapOfTheInformationEntryIsThatOfTheRequestedDevice)
{
    const void* all = center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getSensorInfo, nullptr);
    // Having no sensors is reported as an empty map and not as null, both for the null argument
    // and for an unknown id. A caller must therefore test the map, not the pointer.
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(static_cast<const SensorMap*>(all)->empty());
    std::string id = "unknown";
    const void* one = center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getSensorInfo, &id);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(static_cast<const SensorMap*>(one)->empty());
}

TEST_F(ExportedInterface, TheOpticalDiffractionRequestsPrintTheirTraceLine)
{
    OpticalDiffractionCalibrationState state{"dev", 1};
    std::string id = "dev";
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    center->dataLoggerCommonInterface(INTERFACETYPE_setOpticalDiffractionCalibration, &state);
    center->dataLoggerCommonInterface(INTERFACETYPE_getFWVersionEx, &id);
    center->dataLoggerCommonInterface(INTERFACETYPE_getFWVersionEx, nullptr);
    const std::string out = ::testing::internal::GetCapturedStderr();
    const std::string line = "NTERFACETYPE_setOpticalDiffractionCalibration\r\n";
    // The three searches count the lines. The first must start the output, the second must be
    // found behind it, and none may follow from twice the length on. So both requests with an
    // argument print the same line, and the null request prints nothing.
    EXPECT_EQ(out.find(line), 0u);
    EXPECT_NE(out.find(line, line.size()), std::string::npos);
    EXPECT_EQ(out.find(line, 2 * line.size()), std::string::npos);
}

// An exception inside a request ends that request only: the worker and the
// caller carry on (a frame too large for the list is the standard example;
// here the sensor table rejects nothing, so a throwing host stands in).
TEST_F(ExportedInterface, AThrowingHostCallbackDoesNotEscapeARequest)
{
    // Only the sensor information callback throws, so other callbacks made during the request do
    // not blur the result.
    host.setReaction([](CALLBACKTYPE code, const void*) {
        if (code == CALLBACKTYPE_updateDataLoggerSensorInfo)
            throw std::runtime_error("host failed");
    });
    bool on = true;
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(center->dataLoggerCommonInterface(INTERFACETYPE_setSensorDefaultDataSmooth, &on));
    const std::string out = ::testing::internal::GetCapturedStderr();
    // The host object outlives this test, so the reaction is removed before it can throw in a
    // later one.
    host.setReaction(nullptr);
    // The text of the exception must reach the debug output along with the name of the entry that
    // caught it, so the failure is not swallowed silently.
    EXPECT_NE(out.find("OrvDataProcessingCenter::dataLoggerCommonInterface:56,host failed"), std::string::npos);
}
