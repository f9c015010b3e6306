#pragma once

// A stand-in for the logger link's host callback in tests. Every call is
// recorded with a deep copy of its payload (the payload is valid only during
// the call), the thread it came on and its order; tests wait for calls with
// a time-out instead of sleeping. One process-wide recorder, because the
// host callback is a plain function pointer.
//
//   OrvDataProcessingCenter::getOrvDataProcessingCenterObj()
//       ->setCallbackFunction(&RecordingHost::callback);
//   ASSERT_TRUE(RecordingHost::instance().waitFor(CALLBACKTYPE_updateDataLoggerData, 1));
//   auto maps = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerData>();

#include "OrvCommon.h"

#include <any>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

struct RecordedCall {
    CALLBACKTYPE code{};
    std::any payload; // copy of the payload; empty for a null payload or a code without payload type
    std::thread::id thread;
};

class RecordingHost
{
public:
    // Runs after a call has been recorded, on the calling thread and outside
    // the recorder's lock, with the library's payload (e.g. a simulated
    // logger answering the frames of code 6).
    using Reaction = std::function<void(CALLBACKTYPE code, const void* payload)>;

    static RecordingHost& instance()
    {
        static RecordingHost host;
        return host;
    }

    // The host callback to hand to the library.
    static void callback(CALLBACKTYPE code, void* payload) { instance().record(code, payload); }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }

    void setReaction(Reaction reaction)
    {
        std::lock_guard lock(m_mutex);
        m_reaction = std::move(reaction);
    }

    std::vector<RecordedCall> calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

    std::vector<CALLBACKTYPE> codes() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<CALLBACKTYPE> out;
        for (const RecordedCall& c : m_calls)
            out.push_back(c.code);
        return out;
    }

    std::size_t count(CALLBACKTYPE code) const
    {
        std::lock_guard lock(m_mutex);
        return countLocked(code);
    }

    std::size_t total() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls.size();
    }

    // Copies of the payloads recorded under one code, in call order.
    template <CALLBACKTYPE Code>
    std::vector<CallbackPayloadT<Code>> payloads() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<CallbackPayloadT<Code>> out;
        for (const RecordedCall& c : m_calls) {
            if (c.code == Code && c.payload.has_value())
                out.push_back(std::any_cast<const CallbackPayloadT<Code>&>(c.payload));
        }
        return out;
    }

    // True once at least n calls with the code have been recorded.
    bool waitFor(CALLBACKTYPE code, std::size_t n,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return countLocked(code) >= n; });
    }

    // True once at least n calls of any code have been recorded.
    bool waitForTotal(std::size_t n, std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_calls.size() >= n; });
    }

private:
    template <CALLBACKTYPE... Codes>
    struct CodeList {};

    // Every code that carries a payload.
    using PayloadCodes = CodeList<
        CALLBACKTYPE_updateDeviceStatus, CALLBACKTYPE_updateDataLoggerData,
        CALLBACKTYPE_updateDataLoggerSensorInfo, CALLBACKTYPE_updateDataLoggerVarNameInfo,
        CALLBACKTYPE_sendCommandToDevices, CALLBACKTYPE_updateDataLoggerSerialNumber,
        CALLBACKTYPE_updateDataLoggerFWVersion, CALLBACKTYPE_updateDataLoggerCPUID,
        CALLBACKTYPE_updateDataLoggerParameter, CALLBACKTYPE_updateCompleteOffLineExp,
        CALLBACKTYPE_updateTimingExpInfo, CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess,
        CALLBACKTYPE_updateDataLoggerBLEName, CALLBACKTYPE_updateDataLoggerIonsCalibrateList,
        CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus, CALLBACKTYPE_sendDataToDeviceRaw,
        CALLBACKTYPE_updateDataLoggerOnlineSuccess, CALLBACKTYPE_updateDataLoggerDisConnectSuccess,
        CALLBACKTYPE_updateDataLoggerStopCollectionSuccess, CALLBACKTYPE_updateDataLoggerCalibrationSuccess,
        CALLBACKTYPE_updateDataLoggerDemarcateSuccess, CALLBACKTYPE_updateDataLoggerSetFrequencySuccess,
        CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess, CALLBACKTYPE_updateDataLoggerSetsystemTimeSuccess,
        CALLBACKTYPE_updateDataLoggerCOMMTestSuccess, CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess,
        CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail, CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess,
        CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue,
        CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse,
        CALLBACKTYPE_updateDataLoggerDataOffLine, CALLBACKTYPE_updateDataLoggerBleHardwareTestResult,
        CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult, CALLBACKTYPE_updateDataLoggerHardwareTestResult,
        CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState,
        CALLBACKTYPE_updateDataLoggerlumoraDisplayConnect, CALLBACKTYPE_attachment,
        CALLBACKTYPE_updateDataLoggerAttachmentConfigure, CALLBACKTYPE_sensitivityCalibrationResultTrue,
        CALLBACKTYPE_sensitivityCalibrationResultFalse, CALLBACKTYPE_ZephyraEnterStorageModeResultTrue,
        CALLBACKTYPE_ZephyraEnterStorageModeResultFalse, CALLBACKTYPE_otaProgress,
        CALLBACKTYPE_firmwareUpgradeRestart, CALLBACKTYPE_calibrationThermalRadiationSensorResult,
        CALLBACKTYPE_updateDataLoggerCalibrationNotSent, CALLBACKTYPE_updateDataLoggerSwitchNotSent>;

    template <CALLBACKTYPE... Codes>
    static std::any copyPayload(CodeList<Codes...>, CALLBACKTYPE code, const void* payload)
    {
        std::any out;
        if (payload) {
            (void)((code == Codes
                        ? (out = *static_cast<const CallbackPayloadT<Codes>*>(payload), true)
                        : false) ||
                   ...);
        }
        return out;
    }

    void record(CALLBACKTYPE code, void* payload)
    {
        RecordedCall call{code, copyPayload(PayloadCodes{}, code, payload), std::this_thread::get_id()};
        Reaction reaction;
        {
            std::lock_guard lock(m_mutex);
            m_calls.push_back(std::move(call));
            reaction = m_reaction;
        }
        m_changed.notify_all();
        if (reaction)
            reaction(code, payload);
    }

    std::size_t countLocked(CALLBACKTYPE code) const
    {
        std::size_t n = 0;
        for (const RecordedCall& c : m_calls)
            n += c.code == code ? 1 : 0;
        return n;
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<RecordedCall> m_calls;
    Reaction m_reaction;
};
