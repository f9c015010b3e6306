/*
 * Gathers packet values in one assembly per deviceMac and settles the line's fate at the last
 * segment. Emitted or dropped, the assembly is then emptied, so nothing carries over into the next
 * line.
 */
#include "ccdanalyze.h"

#include "ccdlogging.h"
#include "linepackets.h"

using namespace linecamera;

ccdAnalyze *ccdAnalyze::instance()
{
    static ccdAnalyze *const assembler = new ccdAnalyze;
    return assembler;
}

ccdAnalyze::ccdAnalyze(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<ccdDataStruct>("ccdDataStruct");
}

void ccdAnalyze::clear(Assembly &assembly)
{
    assembly.line.data.clear();
    assembly.overflowed = false;
}

void ccdAnalyze::addDataAnalyze(R_DATA_FLOW data)
{
    const Packet &packet = data.dataFlow;
    if (packet.size() < static_cast<size_t>(kPacketSize))
        return;
    auto [entry, created] = m_lines.try_emplace(data.dataLoggerInfo.deviceMac);
    Assembly &assembly = entry->second;
    if (created) {
        assembly.line.dataLoggerInfo = data.dataLoggerInfo;
        assembly.line.data.reserve(kValuesPerLine);
    }
    const int segment = segmentOf(packet);
    if (segment == kFirstSegment && !assembly.line.data.isEmpty()) {
        qCDebug(lcCcdLine) << "ccdData.data.clear";
        clear(assembly);
    }
    // A packet that does not fit is skipped whole, and the flag remembers it. With one packet
    // repeated, the 125th finds 3720 values already held; the size alone would still pass the
    // check below, although the values are misplaced.
    if (assembly.line.data.size() + kValuesPerPacket > kValuesPerLine) {
        assembly.overflowed = true;
    } else {
        for (int i = 0; i < kValuesPerPacket; ++i)
            assembly.line.data.append(valueOf(packet, i));
    }
    if (segment != kLastSegment)
        return;
    if (!assembly.overflowed && assembly.line.data.size() == kValuesPerLine) {
        qCDebug(lcCcdLine) << "emit CCDDataChange";
        emit CCDDataChange(assembly.line);
    } else {
        qCDebug(lcCcdLine) << "ccdData.data.clear";
    }
    clear(assembly);
}
