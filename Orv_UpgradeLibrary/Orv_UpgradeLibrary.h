#pragma once

// Wired firmware upgrade of a logger (or of its display module) that runs, or
// is restarted into, its boot loader. The library never touches USB: the host
// gives it a function that sends bytes and feeds it every byte the device
// sends back. One object serves one link; a run goes on a worker thread of its
// own and reports progress, one final status and firmware information through
// the callbacks.
//
// Status codes: 1 success; -1 the start was not acknowledged; -2 the end was
// not acknowledged; -3 a data block failed five times; -4 the firmware file is
// missing, a folder, empty, too large for the packet format or unreadable;
// -5 no data-transmission callback.

#include "orv_upgrade_export.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct upgradeInfo {
    std::string device;      // the host's address of the device, handed back in the callbacks
    int32_t deviceId = 0;    // the logger's device-type number; 96: already in its boot loader
    int32_t transferMode = 0; // 2: 256-byte blocks; any other value: 1024-byte blocks
    int32_t firmwareKind = 0; // 1: the logger's firmware; 2: its display module's
    std::string filePath;
};

struct firwareInfo {
    std::string device;  // device of the latest upgrade request
    int32_t type = 0;    // firmware type reported by the device
    std::string version; // four version bytes as eight upper-case hex digits
};

class UpgradeWorker;

class ORV_UPGRADE_EXPORT Orv_UpgradeLibrary
{
public:
    using DataTransmissionCallback = std::function<void(std::string device, int tag, std::vector<unsigned char> bytes)>;
    using UpgradeProcessCallback = std::function<void(std::string device, double percent)>;
    using UpgradeStatusCallback = std::function<void(std::string device, int status)>;
    using FirwareInfoCallback = std::function<void(firwareInfo info)>;

    static Orv_UpgradeLibrary *CreatUpgradeObject();

    // Copies share the worker of the object they were made from.
    Orv_UpgradeLibrary(const Orv_UpgradeLibrary &other);
    Orv_UpgradeLibrary(Orv_UpgradeLibrary &&other) noexcept;
    Orv_UpgradeLibrary &operator=(const Orv_UpgradeLibrary &other);
    Orv_UpgradeLibrary &operator=(Orv_UpgradeLibrary &&other) noexcept;
    ~Orv_UpgradeLibrary();

    // Set all four before the first upgrade or version query.
    void setDataTransmissionCallback(DataTransmissionCallback callback);
    void setUpgradeProcessCallback(UpgradeProcessCallback callback);
    void setUpgradeStatusCallback(UpgradeStatusCallback callback);
    void setFirwareInfoCallback(FirwareInfoCallback callback);

    // Starts a run on a new thread and returns at once. A request made while
    // a run of this object is still going is refused (traced, nothing sent).
    void upgrade(const upgradeInfo &info);
    // Asks the device for its application firmware; the answer comes through
    // the firmware-information callback.
    void getAppVersion();
    // Bytes received from the device, in arrival order, from one thread at a
    // time; complete replies are handled on the calling thread.
    void appendReviceData(std::string device, std::vector<unsigned char> bytes);

private:
    Orv_UpgradeLibrary();

    // Shared with the copies and with a running worker thread.
    std::shared_ptr<UpgradeWorker> m_worker;
};
