// The simulated radio as a module of the program folder: with
// QUORV12_SIMULATED_BLUETOOTH set, the logger link loads it in place of the
// computer's adapter. One simulated logger is in range, with loggersim's
// default sensors, on LE and the classic serial profile.

#include "SimulatedLoggerPeripheral.h"
#include "SimulatedRadio.h"
#include "SimulatorOptions.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT BluetoothRadio *createSimulatedBluetoothRadio()
{
    // Both live as long as the process.
    auto *radio = new SimulatedRadio;
    SimulatedLoggerPeripheral::Options options;
    options.core = QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration;
    options.setup = std::get<SimulatorOptions>(parseSimulatorOptions({})).setup;
    radio->addPeripheral(new SimulatedLoggerPeripheral(options));
    return radio;
}
