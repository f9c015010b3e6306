/*
 * Passes what the device sends or changes on to the radio it was added to, and does nothing while
 * it belongs to none. The radio sets and clears that pointer.
 */
#include "SimulatedPeripheral.h"

#include "SimulatedRadio.h"

SimulatedPeripheral::SimulatedPeripheral(const QBluetoothDeviceInfo &advertisement, QObject *parent)
    : QObject(parent), m_advertisement(advertisement)
{
}

SimulatedPeripheral::~SimulatedPeripheral()
{
    // Leaving the radio here queues the end of an open link.
    if (m_radio)
        m_radio->removePeripheral(this);
}

void SimulatedPeripheral::setAdvertisement(const QBluetoothDeviceInfo &advertisement)
{
    m_advertisement = advertisement;
    if (m_radio)
        m_radio->advertisementChanged(this);
}

void SimulatedPeripheral::notify(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    if (m_radio)
        m_radio->notify(this, characteristic, value);
}

void SimulatedPeripheral::sendSerial(const QByteArray &bytes)
{
    if (m_radio)
        m_radio->sendSerial(this, bytes);
}

void SimulatedPeripheral::dropLink()
{
    if (m_radio)
        m_radio->dropLink(this);
}
