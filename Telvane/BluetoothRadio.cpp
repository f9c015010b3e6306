/*
 * Hands callers the radio installed with set, or else a default chosen once per process on first
 * use. Installing null brings the default back.
 */
#include "BluetoothRadio.h"

#include "BluetoothLogging.h"
#include "QtBluetoothRadio.h"

#include <QCoreApplication>
#include <QLibrary>

#include <atomic>

namespace {

// Not owned: replacing the pointer deletes nothing, so whoever installs a radio must keep it alive
// while it is used.
std::atomic<BluetoothRadio *> installed{nullptr};

// The simulated radio module of the program folder, built beside the
// simulated logger.
BluetoothRadio *loadSimulatedRadio()
{
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/libquorv12_simulated_radio.so"));
    using Create = BluetoothRadio *(*)();
    // resolve loads the library itself, so null covers both a missing file and a missing symbol.
    // The library stays loaded when the QLibrary object goes out of scope, which the returned
    // radio's code depends on.
    const auto create = reinterpret_cast<Create>(module.resolve("createSimulatedBluetoothRadio"));
    if (!create) {
        qCWarning(lcTelvaneBluetooth) << "QUORV12_SIMULATED_BLUETOOTH: no simulated radio:" << module.errorString();
        return nullptr;
    }
    qCInfo(lcTelvaneBluetooth) << "QUORV12_SIMULATED_BLUETOOTH: the simulated radio stands in for the adapter";
    return create();
}

BluetoothRadio *defaultRadio()
{
    static QtBluetoothRadio platform;
    // The variable is read only here, so changing it later has no effect. A failed load falls back
    // to the platform radio.
    static BluetoothRadio *const chosen = [] {
        BluetoothRadio *simulated = nullptr;
        if (!qEnvironmentVariableIsEmpty("QUORV12_SIMULATED_BLUETOOTH"))
            simulated = loadSimulatedRadio();
        return simulated ? simulated : static_cast<BluetoothRadio *>(&platform);
    }();
    return chosen;
}

} // namespace

BluetoothRadio::~BluetoothRadio() = default;

BluetoothRadio *BluetoothRadio::get()
{
    // Loaded once, so a set between the test and the return cannot make this return null.
    BluetoothRadio *radio = installed.load();
    return radio ? radio : defaultRadio();
}

void BluetoothRadio::set(BluetoothRadio *radio)
{
    installed = radio;
}
