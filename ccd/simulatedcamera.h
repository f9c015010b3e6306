#pragma once

// With QUORV12_SIMULATED_LINE_CAMERA set to "<wavelength nm>,<slit spacing
// mm>,<distance cm>", the simulated line camera module of the program folder
// stands in for libusb: one camera streaming the double slit's fringes. True
// when it was installed.
bool installSimulatedLineCamera();
