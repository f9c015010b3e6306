#pragma once

// A long offline record file: the simulated logger's second stored
// experiment (its three channels at 100 ms) read out with as many records as
// asked, one frame a line, as loggersim writes its record files.

#include "recordframes.h"

#include "MainFamilyLogger.h"
#include "SimulatorOptions.h"

#include <QFile>

#include <variant>

inline bool writeLongRecordFile(const QString &path, int64_t records)
{
    const SimulatorOptions options = std::get<SimulatorOptions>(parseSimulatorOptions({}));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const recordframes::Frame &frame : MainFamilyLogger(options.setup).experimentFrames(1, records))
        if (file.write(recordframes::hex(frame) + '\n') <= 0)
            return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}
