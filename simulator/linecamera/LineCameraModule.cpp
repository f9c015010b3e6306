// The simulated line camera as a module of the program folder: with
// QUORV12_SIMULATED_LINE_CAMERA set, the spectrometer program loads it in
// place of libusb and passes the variable's text, "<wavelength nm>,<slit
// spacing mm>,<distance cm>".

#include "SimulatedLineCamera.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT UsbBackend *createSimulatedLineCamera(const char *parameters)
{
    const std::optional<DoubleSlit> slit = parseDoubleSlit(parameters ? parameters : "");
    // Lives as long as the process.
    return slit ? new SimulatedLineCamera(*slit) : nullptr;
}
