/*
 * Simulates a USB bus in memory. The test side changes per-device scripts and queues hot-plug
 * events; the transport side opens handles and submits transfers, which wait in a shared set. Each
 * handleEventsTimeout call matches the waiting transfers against the scripts, settles their status
 * and then runs the callbacks. One mutex guards the shared state and is released before callbacks
 * and the responder run, so these may call back into the fake. Misuse of the transfer lifetime
 * ends the process with abort, so a test cannot overlook it.
 */
#pragma once

// A scripted libusb for the USB transport tests: devices with descriptors,
// string descriptors and endpoints, bulk IN transfers completed with chunks
// a test queues (a chunk longer than the transfer fills it and the rest
// waits for the next one, as a device's data does), stalls, read errors,
// unplugging, hot-plug events, and a responder that sees every bulk OUT
// write. Callbacks run on the thread that handles events, as with libusb;
// every transfer is counted from allocation to release.

#include "UsbBackend.h"

#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class FakeUsbBackend : public UsbBackend
{
public:
    // Script and record of one device. The counters and chunks are used up by handleEventsTimeout,
    // while writes and endpointsUsed grow as transfers are submitted.
    struct Device {
        uint8_t bus = 1, address = 0, port = 1;
        uint16_t vendor = 0, product = 0;
        libusb_speed speed = LIBUSB_SPEED_FULL;
        // Keyed by string descriptor index, the low byte of the request value in controlTransfer.
        // The text is held in UTF-16 units because string descriptors carry those.
        std::map<int, std::u16string> strings;
        std::vector<UsbEndpointInfo> endpoints;
        // Unplugging clears this flag and keeps the record, so a test can still read the writes of
        // a device that is gone.
        bool present = true;
        std::deque<std::vector<uint8_t>> chunks; // next IN completions
        int stalls = 0;                          // IN completions that stall first
        int readErrors = 0;                      // IN completions that end with an error first
        // Filled at submission, so a write that later ends with an error is listed too.
        std::vector<std::vector<uint8_t>> writes;
        int failingWrites = 0; // OUT completions that end with an error
        std::set<uint8_t> endpointsUsed;
    };

    // The flag decides whether hasCapability reports hot-plug support, which lets a test drive
    // either way of finding devices.
    explicit FakeUsbBackend(bool hotplug)
        : hotplug(hotplug)
    {
        // Construction installs the fake and destruction goes back to libusb, so keep one instance
        // alive at a time and create it before the code under test asks for the backend.
        UsbBackend::set(this);
    }
    ~FakeUsbBackend() override
    {
        // Uninstalled first, so that get() no longer hands out this object while its device keys
        // are being freed.
        UsbBackend::set(nullptr);
        for (const auto &[key, d] : devices)
            delete reinterpret_cast<char *>(key);
    }

    // Test side -------------------------------------------------------------

    libusb_device *plug(Device device)
    {
        std::lock_guard lock(mutex);
        // The address of a one-byte allocation serves as the opaque device pointer and is never
        // read through. It is freed only in the destructor, so the key of an unplugged device
        // cannot come back for a new one.
        auto *key = reinterpret_cast<libusb_device *>(new char);
        devices[key] = std::move(device);
        // Only queued here; callbacks hear of it in the next handleEventsTimeout, on that thread.
        events.push_back({key, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED});
        return key;
    }
    void unplug(libusb_device *device)
    {
        std::lock_guard lock(mutex);
        // Transfers still waiting on the device end with LIBUSB_TRANSFER_NO_DEVICE in the next
        // event round, unless they were cancelled.
        devices[device].present = false;
        events.push_back({device, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT});
    }
    // An empty chunk is meaningful: it completes one IN transfer with length zero.
    void sendChunk(libusb_device *device, std::vector<uint8_t> bytes)
    {
        std::lock_guard lock(mutex);
        devices[device].chunks.push_back(std::move(bytes));
    }
    void stall(libusb_device *device)
    {
        std::lock_guard lock(mutex);
        // Adds to the pending stalls, whereas failReads and failWrites replace their counts.
        ++devices[device].stalls;
    }
    void failReads(libusb_device *device, int count)
    {
        std::lock_guard lock(mutex);
        devices[device].readErrors = count;
    }
    void failWrites(libusb_device *device, int count)
    {
        std::lock_guard lock(mutex);
        devices[device].failingWrites = count;
    }
    // Returns a copy made under the lock, so a test can examine it while other threads go on
    // writing.
    std::vector<std::vector<uint8_t>> writesTo(libusb_device *device)
    {
        std::lock_guard lock(mutex);
        return devices[device].writes;
    }
    // Counts IN transfers waiting for data. The count() test comes before the lookup because
    // operator[] would insert an entry for a closed handle and so distort openHandles().
    int inFlight(libusb_device *device)
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(submitted.begin(), submitted.end(), [&](libusb_transfer *t) {
            return handles.count(t->dev_handle) && handles[t->dev_handle] == device && (t->endpoint & 0x80);
        }));
    }
    int readErrorsLeft(libusb_device *device)
    {
        std::lock_guard lock(mutex);
        return devices[device].readErrors;
    }
    // A chunk that was partly delivered still counts as one.
    size_t queuedChunks(libusb_device *device)
    {
        std::lock_guard lock(mutex);
        return devices[device].chunks.size();
    }
    std::set<uint8_t> endpointsUsed(libusb_device *device)
    {
        std::lock_guard lock(mutex);
        return devices[device].endpointsUsed;
    }
    // Allocations minus releases: zero once the code under test has freed what it allocated.
    int liveTransfers()
    {
        std::lock_guard lock(mutex);
        return allocated;
    }
    int openHandles()
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(handles.size());
    }
    // Counts OUT submissions over all devices, including empty packets.
    int writeSubmissions()
    {
        std::lock_guard lock(mutex);
        return outSubmissions;
    }

    // Called with each written packet, on the writing thread.
    std::function<void(libusb_device *, const std::vector<uint8_t> &)> responder;

    // UsbBackend ------------------------------------------------------------

    int init(libusb_context **context) override
    {
        *context = reinterpret_cast<libusb_context *>(this);
        return 0;
    }
    void exit(libusb_context *) override {}
    int setOption(libusb_context *, libusb_option) override { return LIBUSB_ERROR_NOT_SUPPORTED; }
    // Every capability except hot-plug is reported as present.
    bool hasCapability(uint32_t capability) override { return capability != LIBUSB_CAP_HAS_HOTPLUG || hotplug; }

    // Works in two phases: outcomes are settled under the lock and gathered as jobs, then the jobs
    // run without it. A callback usually resubmits its transfer, and submitTransfer takes the same
    // non-recursive mutex, so calling it under the lock would deadlock.
    int handleEventsTimeout(libusb_context *, timeval *) override
    {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(mutex);
            // Event kinds are compared for equality, so a registration serves a single kind. The
            // job holds its own copy of the registration, which keeps it valid if the list changes
            // before it runs.
            for (const auto &[device, event] : events)
                for (const Hotplug &h : hotplugs)
                    if (h.event == event)
                        work.push_back([=] { h.callback(nullptr, device, event, h.user); });
            // Events are dropped even when no callback was registered for them.
            events.clear();
            // Walks a copy because the loop erases from the set.
            for (libusb_transfer *t : std::vector<libusb_transfer *>(submitted.begin(), submitted.end())) {
                // A transfer whose handle was closed has no owner and is treated like one on an
                // unplugged device.
                libusb_device *owner = handles.count(t->dev_handle) ? handles[t->dev_handle] : nullptr;
                Device *d = owner ? &devices[owner] : nullptr;
                libusb_transfer_status status;
                // The order of these tests is the precedence: cancellation beats unplugging, and
                // for IN transfers stalls come before read errors and both before data. With one
                // stall, one read error and a chunk queued, three successive transfers see them in
                // that order.
                if (cancelled.count(t))
                    status = LIBUSB_TRANSFER_CANCELLED;
                else if (!d || !d->present)
                    status = LIBUSB_TRANSFER_NO_DEVICE;
                else if (!(t->endpoint & 0x80)) {
                    status = d->failingWrites > 0 ? LIBUSB_TRANSFER_ERROR : LIBUSB_TRANSFER_COMPLETED;
                    if (d->failingWrites > 0)
                        --d->failingWrites;
                } else if (d->stalls > 0) {
                    --d->stalls;
                    status = LIBUSB_TRANSFER_STALL;
                } else if (d->readErrors > 0) {
                    --d->readErrors;
                    status = LIBUSB_TRANSFER_ERROR;
                } else if (!d->chunks.empty()) {
                    std::vector<uint8_t> &chunk = d->chunks.front();
                    // For example a chunk of 100 bytes and a transfer of 64 give n = 64; the
                    // remaining 36 stay at the front for the next transfer.
                    const size_t n = std::min(chunk.size(), static_cast<size_t>(t->length));
                    std::copy(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n), t->buffer);
                    chunk.erase(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
                    if (chunk.empty())
                        d->chunks.pop_front();
                    t->actual_length = static_cast<int>(n);
                    status = LIBUSB_TRANSFER_COMPLETED;
                } else {
                    // An IN transfer without data stays submitted. Its own timeout field is not
                    // looked at, so it waits for a chunk, a scripted fault, a cancellation or an
                    // unplug.
                    continue;
                }
                // Taken out before the callback runs, which may then resubmit the transfer or free
                // it; freeTransfer aborts on one still in the set.
                submitted.erase(t);
                cancelled.erase(t);
                t->status = status;
                work.push_back([t] { t->callback(t); });
            }
        }
        for (const auto &job : work)
            job();
        // Keeps a polling event loop from spinning at full load, as the timeout argument is not
        // used.
        QThread::usleep(100);
        return 0;
    }

    // The array has one slot more than there are devices, for the closing null. With nothing
    // plugged in it holds just that null and the result is 0.
    ssize_t getDeviceList(libusb_context *, libusb_device ***list) override
    {
        std::lock_guard lock(mutex);
        std::vector<libusb_device *> present;
        for (const auto &[key, d] : devices)
            if (d.present)
                present.push_back(key);
        *list = new libusb_device *[present.size() + 1];
        std::copy(present.begin(), present.end(), *list);
        (*list)[present.size()] = nullptr;
        return static_cast<ssize_t>(present.size());
    }
    void freeDeviceList(libusb_device **list) override { delete[] list; }
    // References need no counting, since a device key lives as long as the backend.
    libusb_device *refDevice(libusb_device *device) override { return device; }
    void unrefDevice(libusb_device *) override {}

    int getDeviceDescriptor(libusb_device *device, libusb_device_descriptor *descriptor) override
    {
        std::lock_guard lock(mutex);
        *descriptor = {};
        // The remaining fields stay zero, the string indices among them.
        descriptor->idVendor = devices[device].vendor;
        descriptor->idProduct = devices[device].product;
        descriptor->bNumConfigurations = 1;
        return 0;
    }
    std::vector<UsbEndpointInfo> endpoints(libusb_device *device) override
    {
        std::lock_guard lock(mutex);
        return devices[device].endpoints;
    }
    uint8_t getBusNumber(libusb_device *device) override
    {
        std::lock_guard lock(mutex);
        return devices[device].bus;
    }
    uint8_t getPortNumber(libusb_device *device) override
    {
        std::lock_guard lock(mutex);
        return devices[device].port;
    }
    uint8_t getDeviceAddress(libusb_device *device) override
    {
        std::lock_guard lock(mutex);
        return devices[device].address;
    }
    libusb_speed getDeviceSpeed(libusb_device *device) override
    {
        std::lock_guard lock(mutex);
        return devices[device].speed;
    }

    // Each call makes a distinct handle, so one device can be open several times and openHandles()
    // counts each opening.
    int open(libusb_device *device, libusb_device_handle **handle) override
    {
        std::lock_guard lock(mutex);
        if (!devices[device].present)
            return LIBUSB_ERROR_NO_DEVICE;
        *handle = reinterpret_cast<libusb_device_handle *>(new char);
        handles[*handle] = device;
        return 0;
    }
    void close(libusb_device_handle *handle) override
    {
        std::lock_guard lock(mutex);
        for (libusb_transfer *t : submitted)
            if (t->dev_handle == handle && (t->endpoint & 0x80))
                std::abort(); // closed with IN transfers pending
        // OUT transfers may still be waiting. From here on they find no owner and end with
        // LIBUSB_TRANSFER_NO_DEVICE, or as cancelled.
        handles.erase(handle);
        delete reinterpret_cast<char *>(handle);
    }
    int kernelDriverActive(libusb_device_handle *, int) override { return 0; }
    int detachKernelDriver(libusb_device_handle *, int) override { return 0; }
    int claimInterface(libusb_device_handle *, int) override { return 0; }
    int releaseInterface(libusb_device_handle *, int) override { return 0; }
    int clearHalt(libusb_device_handle *, unsigned char) override { return 0; }

    int controlTransfer(libusb_device_handle *handle, uint8_t requestType, uint8_t request, uint16_t value, uint16_t,
                        unsigned char *data, uint16_t length, unsigned int) override
    {
        std::lock_guard lock(mutex);
        // Only standard device-to-host descriptor requests are answered; others succeed with zero
        // bytes.
        if (requestType != LIBUSB_ENDPOINT_IN || request != LIBUSB_REQUEST_GET_DESCRIPTOR)
            return 0;
        const Device &d = devices[handles[handle]];
        const auto found = d.strings.find(value & 0xFF);
        // A missing string gives the error libusb reports when a device rejects a control request.
        if (found == d.strings.end())
            return LIBUSB_ERROR_PIPE;
        // Two header bytes, then two per UTF-16 unit, low byte first: "AB" becomes 6, 3, 0x41, 0,
        // 0x42, 0. The length must fit the first byte, so a scripted string may have at most 126
        // units.
        const size_t size = 2 + 2 * found->second.size();
        if (size > length)
            return LIBUSB_ERROR_OVERFLOW;
        data[0] = static_cast<unsigned char>(size);
        data[1] = LIBUSB_DT_STRING;
        for (size_t i = 0; i < found->second.size(); ++i) {
            data[2 + 2 * i] = static_cast<unsigned char>(found->second[i]);
            data[3 + 2 * i] = static_cast<unsigned char>(found->second[i] >> 8);
        }
        return static_cast<int>(size);
    }

    libusb_transfer *allocTransfer() override
    {
        std::lock_guard lock(mutex);
        ++allocated;
        // Zeroed, so fields the caller leaves alone have defined values.
        return static_cast<libusb_transfer *>(std::calloc(1, sizeof(libusb_transfer)));
    }
    void freeTransfer(libusb_transfer *transfer) override
    {
        std::lock_guard lock(mutex);
        if (submitted.count(transfer))
            std::abort(); // freed while libusb still owns it
        --allocated;
        std::free(transfer);
    }
    int submitTransfer(libusb_transfer *transfer) override
    {
        // The responder gets this copy, because once the lock is released the event thread may
        // complete the transfer and its callback may free the buffer.
        std::vector<uint8_t> written;
        libusb_device *owner = nullptr;
        {
            std::lock_guard lock(mutex);
            if (!handles.count(transfer->dev_handle))
                return LIBUSB_ERROR_NO_DEVICE;
            owner = handles[transfer->dev_handle];
            if (!devices[owner].present)
                return LIBUSB_ERROR_NO_DEVICE;
            submitted.insert(transfer);
            devices[owner].endpointsUsed.insert(transfer->endpoint);
            if (!(transfer->endpoint & 0x80)) {
                ++outSubmissions;
                written.assign(transfer->buffer, transfer->buffer + transfer->length);
                devices[owner].writes.push_back(written);
            }
        }
        // Runs after the lock is released so that the responder can queue a reply with sendChunk.
        // An empty packet is recorded in writes but does not reach it.
        if (!written.empty() && responder)
            responder(owner, written);
        return 0;
    }
    int cancelTransfer(libusb_transfer *transfer) override
    {
        std::lock_guard lock(mutex);
        // A transfer that has already completed is no longer in the set and gives
        // LIBUSB_ERROR_NOT_FOUND, as in libusb.
        if (!submitted.count(transfer))
            return LIBUSB_ERROR_NOT_FOUND;
        // Only marked; the callback comes with the cancelled status in the next event round.
        cancelled.insert(transfer);
        return 0;
    }

    int hotplugRegister(libusb_context *, libusb_hotplug_event event, libusb_hotplug_flag flags,
                        libusb_hotplug_callback_fn callback, void *user, libusb_hotplug_callback_handle *handle) override
    {
        std::vector<libusb_device *> present;
        {
            std::lock_guard lock(mutex);
            hotplugs.push_back({event, callback, user, ++lastHandle});
            *handle = lastHandle;
            if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED && (flags & LIBUSB_HOTPLUG_ENUMERATE))
                for (const auto &[key, d] : devices)
                    if (d.present)
                        present.push_back(key);
            // devices present now arrive through the enumeration, not again as events
            events.erase(std::remove_if(events.begin(), events.end(),
                                        [](const auto &e) { return e.second == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED; }),
                         events.end());
        }
        // These callbacks run on the registering thread before the call returns, outside the lock
        // so that they can query the device.
        for (libusb_device *device : present)
            callback(nullptr, device, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED, user);
        return 0;
    }
    void hotplugDeregister(libusb_context *, libusb_hotplug_callback_handle handle) override
    {
        std::lock_guard lock(mutex);
        hotplugs.erase(std::remove_if(hotplugs.begin(), hotplugs.end(), [&](const Hotplug &h) { return h.handle == handle; }),
                       hotplugs.end());
    }

private:
    struct Hotplug {
        libusb_hotplug_event event;
        libusb_hotplug_callback_fn callback;
        void *user;
        int handle;
    };

    const bool hotplug;
    // Not recursive, so a method holding it must not call another that locks. The responder is
    // read without it and should be set before other threads start writing.
    std::mutex mutex;
    // Lookups by operator[] would create a default device for an unknown key, so callers must pass
    // keys that came from plug().
    std::map<libusb_device *, Device> devices;
    std::map<libusb_device_handle *, libusb_device *> handles;
    std::set<libusb_transfer *> submitted;
    // A subset of submitted: entries are added only for submitted transfers and leave both sets
    // together.
    std::set<libusb_transfer *> cancelled;
    std::vector<std::pair<libusb_device *, libusb_hotplug_event>> events;
    std::vector<Hotplug> hotplugs;
    int lastHandle = 0;
    int allocated = 0;
    int outSubmissions = 0;
};
