#pragma once

// The records that travel through the program's queued signals: the camera's
// record `dInfo` and one received packet `R_DATA_FLOW` (common's records), and
// one assembled line `ccdDataStruct`.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <QList>
#include <QMetaType>

// A camera's record: deviceMac is its key on USB ("<bus>-<address>"),
// connectState 2 while it is open and 0 once it is closed.
// R_DATA_FLOW: the record as it was when the packet arrived, and the 64 bytes
// of the packet.

// One line of the sensor: the camera's record and its 3720 values in the order
// received.
struct ccdDataStruct {
    dInfo dataLoggerInfo;
    QList<double> data;
};

Q_DECLARE_METATYPE(dInfo)
Q_DECLARE_METATYPE(R_DATA_FLOW)
Q_DECLARE_METATYPE(ccdDataStruct)
