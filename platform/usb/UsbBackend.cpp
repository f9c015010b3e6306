/*
 * Routes USB calls through a backend that can be exchanged at run time. A backend that was
 * installed takes precedence; otherwise one built-in object passes the calls on to libusb. The
 * forwarding methods hand back libusb's own results, so checking error codes and pairing open with
 * close, or a reference with its release, stays with the caller. Only the endpoint listing does
 * work of its own and deals with errors itself.
 */
#include "UsbBackend.h"

#include "UsbLogging.h"

#include <atomic>

namespace {

// Null selects the built-in backend. The pointer is atomic because the event thread reads it as
// well.
std::atomic<UsbBackend *> installed{nullptr};

} // namespace

UsbBackend::~UsbBackend() = default;

UsbBackend *UsbBackend::get()
{
    // Constructed on the first call; the language makes that happen once even when several threads
    // arrive together.
    static LibusbBackend libusb;
    // Loaded once, so the null test and the returned pointer agree even if set() runs in between.
    UsbBackend *backend = installed.load();
    return backend ? backend : &libusb;
}

// Takes no ownership: the object must outlive its use, and null brings the built-in backend back.
// Pointers fetched earlier do not change; the event thread fetches its own once per run, so it
// stays with the old backend until it is restarted.
void UsbBackend::set(UsbBackend *backend)
{
    installed = backend;
}

int LibusbBackend::init(libusb_context **context) { return libusb_init(context); }
void LibusbBackend::exit(libusb_context *context) { libusb_exit(context); }
int LibusbBackend::setOption(libusb_context *context, libusb_option option) { return libusb_set_option(context, option); }
bool LibusbBackend::hasCapability(uint32_t capability) { return libusb_has_capability(capability) != 0; }

int LibusbBackend::handleEventsTimeout(libusb_context *context, timeval *timeout)
{
    // With no completion flag given, the call returns once it has handled events or the timeout
    // has passed.
    return libusb_handle_events_timeout_completed(context, timeout, nullptr);
}

// Returns the number of devices or a negative error code. A list obtained here goes back through
// freeDeviceList.
ssize_t LibusbBackend::getDeviceList(libusb_context *context, libusb_device ***list)
{
    return libusb_get_device_list(context, list);
}

// The 1 also drops the list's reference to each device, so a device needed afterwards must go
// through refDevice first.
void LibusbBackend::freeDeviceList(libusb_device **list) { libusb_free_device_list(list, 1); }
libusb_device *LibusbBackend::refDevice(libusb_device *device) { return libusb_ref_device(device); }
void LibusbBackend::unrefDevice(libusb_device *device) { libusb_unref_device(device); }

int LibusbBackend::getDeviceDescriptor(libusb_device *device, libusb_device_descriptor *descriptor)
{
    return libusb_get_device_descriptor(device, descriptor);
}

// Covers every readable configuration and alternate setting, not just the active ones, so one
// endpoint address can appear several times. An entry does not tell which setting it came from,
// and an empty result can also mean that the device descriptor was unreadable.
std::vector<UsbEndpointInfo> LibusbBackend::endpoints(libusb_device *device)
{
    std::vector<UsbEndpointInfo> found;
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != 0)
        return found;
    for (uint8_t c = 0; c < descriptor.bNumConfigurations; ++c) {
        libusb_config_descriptor *config = nullptr;
        // c is the position from 0, not the configuration's own bConfigurationValue.
        const int result = libusb_get_config_descriptor(device, c, &config);
        if (result != 0) {
            qCWarning(lcPlatformUsb) << libusb_error_name(result);
            // An unreadable configuration costs only its own endpoints, and there is no descriptor
            // to free for it.
            continue;
        }
        for (int i = 0; i < config->bNumInterfaces; ++i) {
            const libusb_interface &interface = config->interface[i];
            for (int a = 0; a < interface.num_altsetting; ++a) {
                const libusb_interface_descriptor &setting = interface.altsetting[a];
                for (int e = 0; e < setting.bNumEndpoints; ++e) {
                    const libusb_endpoint_descriptor &endpoint = setting.endpoint[e];
                    // Copies the numbers, since the descriptor that holds them is freed at the end
                    // of this pass.
                    found.push_back({setting.bInterfaceNumber, endpoint.bEndpointAddress, endpoint.bmAttributes,
                                     endpoint.wMaxPacketSize});
                }
            }
        }
        libusb_free_config_descriptor(config);
    }
    return found;
}

uint8_t LibusbBackend::getBusNumber(libusb_device *device) { return libusb_get_bus_number(device); }
uint8_t LibusbBackend::getPortNumber(libusb_device *device) { return libusb_get_port_number(device); }
uint8_t LibusbBackend::getDeviceAddress(libusb_device *device) { return libusb_get_device_address(device); }

libusb_speed LibusbBackend::getDeviceSpeed(libusb_device *device)
{
    return static_cast<libusb_speed>(libusb_get_device_speed(device));
}
int LibusbBackend::open(libusb_device *device, libusb_device_handle **handle) { return libusb_open(device, handle); }
void LibusbBackend::close(libusb_device_handle *handle) { libusb_close(handle); }

// Gives 1 for an active kernel driver, 0 for none and a negative code on error, so a plain truth
// test would take an error for a driver.
int LibusbBackend::kernelDriverActive(libusb_device_handle *handle, int interfaceNumber)
{
    return libusb_kernel_driver_active(handle, interfaceNumber);
}

int LibusbBackend::detachKernelDriver(libusb_device_handle *handle, int interfaceNumber)
{
    return libusb_detach_kernel_driver(handle, interfaceNumber);
}

int LibusbBackend::claimInterface(libusb_device_handle *handle, int interfaceNumber)
{
    return libusb_claim_interface(handle, interfaceNumber);
}

int LibusbBackend::releaseInterface(libusb_device_handle *handle, int interfaceNumber)
{
    return libusb_release_interface(handle, interfaceNumber);
}

int LibusbBackend::clearHalt(libusb_device_handle *handle, unsigned char endpoint) { return libusb_clear_halt(handle, endpoint); }

// Blocks until the transfer ends or the timeout in milliseconds passes, where 0 means no limit.
// Returns the number of data bytes moved or a negative error code.
int LibusbBackend::controlTransfer(libusb_device_handle *handle, uint8_t requestType, uint8_t request, uint16_t value,
                                   uint16_t index, unsigned char *data, uint16_t length, unsigned int timeout)
{
    return libusb_control_transfer(handle, requestType, request, value, index, data, length, timeout);
}

// The 0 reserves no isochronous packet descriptors, so these transfers suit control, bulk and
// interrupt endpoints.
libusb_transfer *LibusbBackend::allocTransfer() { return libusb_alloc_transfer(0); }
void LibusbBackend::freeTransfer(libusb_transfer *transfer) { libusb_free_transfer(transfer); }
int LibusbBackend::submitTransfer(libusb_transfer *transfer) { return libusb_submit_transfer(transfer); }
// Success only means that cancelling has begun. The transfer's callback still runs later, and the
// transfer must not be freed before that.
int LibusbBackend::cancelTransfer(libusb_transfer *transfer) { return libusb_cancel_transfer(transfer); }

int LibusbBackend::hotplugRegister(libusb_context *context, libusb_hotplug_event events, libusb_hotplug_flag flags,
                                   libusb_hotplug_callback_fn callback, void *userData,
                                   libusb_hotplug_callback_handle *handle)
{
    // The wildcards match any vendor, product and device class, so the callback has to pick out
    // its devices itself.
    return libusb_hotplug_register_callback(context, events, flags, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                                            LIBUSB_HOTPLUG_MATCH_ANY, callback, userData, handle);
}

void LibusbBackend::hotplugDeregister(libusb_context *context, libusb_hotplug_callback_handle handle)
{
    libusb_hotplug_deregister_callback(context, handle);
}
