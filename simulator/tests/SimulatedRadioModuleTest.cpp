// The program's road to the simulated radio: with QUORV12_SIMULATED_BLUETOOTH
// set, the shipped logger-link library loads the simulated radio module of
// the program folder, and a scan through the facade finds its logger.

#include "FacadeWatch.h"

TEST(SimulatedRadioModule, TheFacadeFindsTheSimulatedLogger)
{
    qputenv("QUORV12_SIMULATED_BLUETOOTH", "1");
    Telvane *facade = Telvane::getDataLoggerCommunication();
    FacadeWatch seen;
    seen.watch(facade);
    facade->setCommType(CONNECTTYPE_BLE);
    facade->setBluetoothNameFilterRule({"QD"});
    facade->startScanDevice();
    const bool found = waitUntil([&] { return !seen.status.empty(); }, 5000);
    seen.unwatch(facade);
    Telvane::releaseDataLoggerCommunication();
    ASSERT_TRUE(found);
    EXPECT_EQ(seen.status.front().deviceName, "QD410001");
    EXPECT_EQ(seen.status.front().connectType, CONNECTTYPE_BLE);
}
