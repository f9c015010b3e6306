#pragma once

// The kept record of one sensor a cart window needs (its displacement,
// speed or force sensor): made for the first sensor of its kind that is
// reported, freed when that sensor goes. A window matches its samples with
// `is`, which an empty record never matches.

#include "cartrecords.h"

#include <initializer_list>
#include <memory>
#include <vector>

class cartSensor
{
public:
    // Keeps the sensor when no sensor is kept yet; true when it was kept now.
    bool keep(const QString &deviceMac, quint64 sID, int channel, int vChannel, const QString &vName,
              const QString &unit);
    // Frees the record when it is the sensor named vName; true when it was.
    bool drop(const QString &vName);
    // A sample named vName is this sensor's.
    bool is(const QString &vName) const { return m_record && m_record->vName == vName; }

    explicit operator bool() const { return bool(m_record); }
    const connectedSensorInfo *get() const { return m_record.get(); }
    const connectedSensorInfo *operator->() const { return m_record.get(); }

private:
    std::unique_ptr<connectedSensorInfo> m_record;
};

// A reported sensor in the first free record of its type: the cart's
// position (117), its speed (256) and, where the window keeps one (`force`
// not null), its force (147 or 7).
enum class cartArrival {
    AlreadyKept,   // a sensor of that type is kept already: nothing changed
    Kept,          // kept, the position and speed pair not complete by it
    PairCompleted, // kept, and now the position and speed are both kept
    OtherType,     // a type the window keeps no record of
};
cartArrival keepCartSensor(cartSensor &position, cartSensor &speed, cartSensor *force, const QString &deviceMac,
                           quint64 sID, int channel, int vChannel, const QString &vName, const QString &unit);

// The first of the records that is the sensor named vName is freed.
void dropFirstOf(std::initializer_list<cartSensor *> records, const QString &vName);
// The channel keys of the kept records, in the order given.
std::vector<int> channelsOf(std::initializer_list<const cartSensor *> records);
