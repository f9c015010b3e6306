#pragma once

// Names under which the logger link's signal signatures spell their
// arguments. The main program connects to the facade by signature string, so
// these names are part of the interface: map keys are spelled int32, records
// by their short aliases (dInfo, snInfo, ...; see OrvCommon.h).

#include "OrvCommon.h"

#include <cstdint>

using int32 = int32_t;
