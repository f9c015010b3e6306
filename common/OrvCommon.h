#pragma once

// Every record type and enumeration shared by the data-processing library,
// the logger link and the main program.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "InterfaceType.h"
#include "RequestRecords.h"
