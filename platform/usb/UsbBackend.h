/*
 * Declares virtual calls that keep libusb's own types and result codes, reached through one
 * process-wide pointer. A caller initialises a context, lists devices or registers for hot-plug
 * events, opens a device, claims an interface and submits transfers. A submitted transfer
 * completes only while some thread is in handleEventsTimeout, where its callback runs. Teardown
 * goes the other way: cancel, wait for the callbacks, free the transfers, release the interface,
 * close the handle, exit the context.
 */
#pragma once

// The libusb calls of the USB transport behind one interface, so that tests
// can script devices, transfers and hot-plug events. LibusbBackend forwards
// to libusb 1.0; the process uses it unless a test installs another.
// Transfers are libusb_transfer records in both cases: the backend allocates,
// submits, cancels and frees them and calls their callback on the thread that
// handles events.

#include <libusb-1.0/libusb.h>

#include <cstdint>
#include <vector>

// One endpoint taken out of the descriptor tree. It carries its interface number because
// claimInterface wants that number, while transfers want the address.
struct UsbEndpointInfo {
    int interfaceNumber = 0;
    // For example 0x81 is endpoint 1 towards the host and 0x01 is endpoint 1 away from it: two
    // separate endpoints.
    uint8_t address = 0;    // bit 7 set for IN
    uint8_t attributes = 0; // transfer type in bits 0 and 1 (2: bulk)
    uint16_t maxPacketSize = 0;
};

class UsbBackend
{
public:
    virtual ~UsbBackend();

    // A pointer kept from before a set() still names the earlier backend, so a swap reaches only
    // code that asks again.
    static UsbBackend *get();
    // Installs the backend every USB object uses from then on; null goes back
    // to libusb. The caller keeps ownership.
    static void set(UsbBackend *backend);

    // As in libusb, int results are 0 or a count on success and a negative LIBUSB_ERROR code on
    // failure.
    virtual int init(libusb_context **context) = 0;
    virtual void exit(libusb_context *context) = 0;
    // libusb_set_option takes further arguments for some options; there is no place for them here,
    // so an option that needs a value, such as the log level, cannot be passed.
    virtual int setOption(libusb_context *context, libusb_option option) = 0;
    virtual bool hasCapability(uint32_t capability) = 0;
    virtual int handleEventsTimeout(libusb_context *context, timeval *timeout) = 0;

    // Returns the number of devices or a negative error. The list goes back through
    // freeDeviceList; to keep a device beyond that, take a reference with refDevice first.
    virtual ssize_t getDeviceList(libusb_context *context, libusb_device ***list) = 0;
    virtual void freeDeviceList(libusb_device **list) = 0;
    virtual libusb_device *refDevice(libusb_device *device) = 0;
    virtual void unrefDevice(libusb_device *device) = 0;
    virtual int getDeviceDescriptor(libusb_device *device, libusb_device_descriptor *descriptor) = 0;
    // Every endpoint of every configuration, interface and alternate setting,
    // in descriptor order.
    virtual std::vector<UsbEndpointInfo> endpoints(libusb_device *device) = 0;
    virtual uint8_t getBusNumber(libusb_device *device) = 0;
    virtual uint8_t getPortNumber(libusb_device *device) = 0;
    virtual uint8_t getDeviceAddress(libusb_device *device) = 0;
    virtual libusb_speed getDeviceSpeed(libusb_device *device) = 0;

    virtual int open(libusb_device *device, libusb_device_handle **handle) = 0;
    virtual void close(libusb_device_handle *handle) = 0;
    // Three outcomes, not a bool: 1 for an attached driver, 0 for none, negative for an error. An
    // attached driver has to be detached before claimInterface can succeed.
    virtual int kernelDriverActive(libusb_device_handle *handle, int interfaceNumber) = 0;
    virtual int detachKernelDriver(libusb_device_handle *handle, int interfaceNumber) = 0;
    virtual int claimInterface(libusb_device_handle *handle, int interfaceNumber) = 0;
    virtual int releaseInterface(libusb_device_handle *handle, int interfaceNumber) = 0;
    // A stalled bulk endpoint refuses further transfers until its halt is cleared, so this comes
    // before resubmitting.
    virtual int clearHalt(libusb_device_handle *handle, unsigned char endpoint) = 0;
    // Bit 7 of requestType decides whether data is filled or sent. The result is the number of
    // bytes moved, which may be less than length.
    virtual int controlTransfer(libusb_device_handle *handle, uint8_t requestType, uint8_t request, uint16_t value,
                                uint16_t index, unsigned char *data, uint16_t length, unsigned int timeout) = 0;

    virtual libusb_transfer *allocTransfer() = 0;
    virtual void freeTransfer(libusb_transfer *transfer) = 0;
    // Zero means accepted, not finished: the outcome arrives in the transfer's status at its
    // callback. After an error return no callback follows.
    virtual int submitTransfer(libusb_transfer *transfer) = 0;
    // Only asks for the cancellation. The transfer stays in use until its callback has run, so it
    // must not be freed right after this call.
    virtual int cancelTransfer(libusb_transfer *transfer) = 0;

    virtual int hotplugRegister(libusb_context *context, libusb_hotplug_event events, libusb_hotplug_flag flags,
                                libusb_hotplug_callback_fn callback, void *userData,
                                libusb_hotplug_callback_handle *handle) = 0;
    virtual void hotplugDeregister(libusb_context *context, libusb_hotplug_callback_handle handle) = 0;
};

// Has no data members: the state lives in the contexts, handles and transfers that callers pass
// in.
class LibusbBackend final : public UsbBackend
{
public:
    int init(libusb_context **context) override;
    void exit(libusb_context *context) override;
    int setOption(libusb_context *context, libusb_option option) override;
    bool hasCapability(uint32_t capability) override;
    int handleEventsTimeout(libusb_context *context, timeval *timeout) override;
    ssize_t getDeviceList(libusb_context *context, libusb_device ***list) override;
    void freeDeviceList(libusb_device **list) override;
    libusb_device *refDevice(libusb_device *device) override;
    void unrefDevice(libusb_device *device) override;
    int getDeviceDescriptor(libusb_device *device, libusb_device_descriptor *descriptor) override;
    std::vector<UsbEndpointInfo> endpoints(libusb_device *device) override;
    uint8_t getBusNumber(libusb_device *device) override;
    uint8_t getPortNumber(libusb_device *device) override;
    uint8_t getDeviceAddress(libusb_device *device) override;
    libusb_speed getDeviceSpeed(libusb_device *device) override;
    int open(libusb_device *device, libusb_device_handle **handle) override;
    void close(libusb_device_handle *handle) override;
    int kernelDriverActive(libusb_device_handle *handle, int interfaceNumber) override;
    int detachKernelDriver(libusb_device_handle *handle, int interfaceNumber) override;
    int claimInterface(libusb_device_handle *handle, int interfaceNumber) override;
    int releaseInterface(libusb_device_handle *handle, int interfaceNumber) override;
    int clearHalt(libusb_device_handle *handle, unsigned char endpoint) override;
    int controlTransfer(libusb_device_handle *handle, uint8_t requestType, uint8_t request, uint16_t value,
                        uint16_t index, unsigned char *data, uint16_t length, unsigned int timeout) override;
    libusb_transfer *allocTransfer() override;
    void freeTransfer(libusb_transfer *transfer) override;
    int submitTransfer(libusb_transfer *transfer) override;
    int cancelTransfer(libusb_transfer *transfer) override;
    int hotplugRegister(libusb_context *context, libusb_hotplug_event events, libusb_hotplug_flag flags,
                        libusb_hotplug_callback_fn callback, void *userData,
                        libusb_hotplug_callback_handle *handle) override;
    void hotplugDeregister(libusb_context *context, libusb_hotplug_callback_handle handle) override;
};
