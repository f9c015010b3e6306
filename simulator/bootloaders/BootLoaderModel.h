#pragma once

// The boot loaders of the loggers' Bluetooth update services as plain
// protocol models, one per update protocol: what the device answers to each
// write and read, what it checks (every packet, checksum and the whole
// image) and the image it has taken in. The simulated radio puts them on the
// air; the update library's tests drive them directly.
//
// A model starts in the logger's application (where the protocol has one)
// and restarts into its boot loader when told to; it can be set to refuse a
// command, corrupt its checksums, fall silent or drop the link after a given
// number of writes. Characteristic UUIDs are lower-case text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BootLoaderModel
{
public:
    using Bytes = std::vector<uint8_t>;

    struct Characteristic {
        std::string uuid;
        bool notifies = false;
    };
    struct Service {
        std::string uuid;
        std::vector<Characteristic> characteristics;
    };
    // What the device does in answer to one write.
    struct Answer {
        std::vector<std::pair<std::string, Bytes>> notifications;
        bool restart = false;  // drops the link and advertises as its boot loader
        bool dropLink = false; // drops the link and stays as it is
    };

    enum class Fault {
        None,
        Refuse,          // refuses the protocol's refusable command (see each model)
        CorruptChecksum, // reports a wrong checksum for what it received
        Stall,           // says nothing more after faultAfterWrites writes
        DropLink,        // drops the link after faultAfterWrites writes
    };

    virtual ~BootLoaderModel() = default;

    virtual std::string serviceUuid() const = 0;
    // The update service as the device offers it now.
    virtual Service service() const = 0;
    // The name the device advertises in its boot loader; empty: its own.
    virtual std::string bootLoaderName() const { return {}; }
    bool inBootLoader() const { return m_inBootLoader; }

    // A write of the computer; withResponse: the device confirms it, unless
    // it has fallen silent.
    Answer write(const std::string &uuid, const Bytes &value);
    // A read; none when the device has fallen silent.
    std::optional<Bytes> read(const std::string &uuid);
    bool confirms() const { return !silent(); }
    // A new link: the protocol's session state starts again.
    virtual void linkOpened() {}

    void setFault(Fault fault, int afterWrites = 0)
    {
        m_fault = fault;
        m_faultAfterWrites = afterWrites;
    }

    // The image the boot loader has activated (empty until then), and why
    // it refused what it got, if it did.
    const Bytes &activatedImage() const { return m_activated; }
    const std::string &rejection() const { return m_rejection; }
    int writesSeen() const { return m_writes; }

protected:
    virtual Answer received(const std::string &uuid, const Bytes &value) = 0;
    virtual Bytes readValue(const std::string &uuid) { return {}; }

    bool silent() const { return m_fault == Fault::Stall && m_writes > m_faultAfterWrites; }
    bool faulty(Fault fault) const { return m_fault == fault; }
    // Records the first reason the device refuses the update.
    void reject(const std::string &why)
    {
        if (m_rejection.empty())
            m_rejection = why;
    }
    void activate(Bytes image) { m_activated = std::move(image); }

    bool m_inBootLoader = false;

private:
    Fault m_fault = Fault::None;
    int m_faultAfterWrites = 0;
    int m_writes = 0;
    Bytes m_activated;
    std::string m_rejection;
};

// Little-endian helpers of the models.
namespace BootLoaderBytes {
uint16_t u16(const BootLoaderModel::Bytes &b, size_t at);
uint32_t u32(const BootLoaderModel::Bytes &b, size_t at);
void put16(BootLoaderModel::Bytes &b, uint16_t v);
void put32(BootLoaderModel::Bytes &b, uint32_t v);
} // namespace BootLoaderBytes
