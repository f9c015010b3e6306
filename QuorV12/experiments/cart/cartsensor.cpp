/*
 * Keeps at most one record per sensor kind and answers questions about those records. The free
 * functions work across a window's several cartSensor objects: they sort an arriving sensor into
 * its slot, free one by name and gather the channels for a collection.
 */
#include "cartsensor.h"

bool cartSensor::keep(const QString &deviceMac, quint64 sID, int channel, int vChannel, const QString &vName,
                      const QString &unit)
{
    if (m_record)
        return false;
    m_record = std::make_unique<connectedSensorInfo>(deviceMac, sID, channel, vChannel, vName, unit);
    return true;
}

bool cartSensor::drop(const QString &vName)
{
    if (!is(vName))
        return false;
    m_record.reset();
    return true;
}

cartArrival keepCartSensor(cartSensor &position, cartSensor &speed, cartSensor *force, const QString &deviceMac,
                           quint64 sID, int channel, int vChannel, const QString &vName, const QString &unit)
{
    // Ids 147 and 7 yield the caller's force pointer, which is null in a window without a force
    // record and then counts as OtherType.
    cartSensor *record = sID == 117 ? &position : sID == 256 ? &speed : sID == 147 || sID == 7 ? force : nullptr;
    if (!record)
        return cartArrival::OtherType;
    if (!record->keep(deviceMac, sID, channel, vChannel, vName, unit))
        return cartArrival::AlreadyKept;
    // A force sensor never reports the pair as completed, even when position and speed are both
    // kept already.
    return record != force && position && speed ? cartArrival::PairCompleted : cartArrival::Kept;
}

void dropFirstOf(std::initializer_list<cartSensor *> records, const QString &vName)
{
    for (cartSensor *record : records)
        if (record->drop(vName))
            return;
}

std::vector<int> channelsOf(std::initializer_list<const cartSensor *> records)
{
    std::vector<int> channels;
    for (const cartSensor *record : records)
        if (*record)
            channels.push_back((*record)->vChannel);
    return channels;
}
