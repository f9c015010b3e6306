#include "Orv_UpgradeLibrary.h"

#include "UpgradeTrace.h"
#include "UpgradeWorker.h"


Orv_UpgradeLibrary::Orv_UpgradeLibrary()
    : m_worker(std::make_shared<UpgradeWorker>())
{
}

Orv_UpgradeLibrary *Orv_UpgradeLibrary::CreatUpgradeObject()
{
    return new Orv_UpgradeLibrary;
}

Orv_UpgradeLibrary::Orv_UpgradeLibrary(const Orv_UpgradeLibrary &other) = default;
Orv_UpgradeLibrary::Orv_UpgradeLibrary(Orv_UpgradeLibrary &&other) noexcept = default;
Orv_UpgradeLibrary &Orv_UpgradeLibrary::operator=(const Orv_UpgradeLibrary &other) = default;
Orv_UpgradeLibrary &Orv_UpgradeLibrary::operator=(Orv_UpgradeLibrary &&other) noexcept = default;
Orv_UpgradeLibrary::~Orv_UpgradeLibrary() = default;

void Orv_UpgradeLibrary::setDataTransmissionCallback(DataTransmissionCallback callback)
{
    if (m_worker)
        m_worker->m_dataTransmissionCallback = std::move(callback);
}

void Orv_UpgradeLibrary::setUpgradeProcessCallback(UpgradeProcessCallback callback)
{
    if (m_worker)
        m_worker->m_upgradeProcessCallback = std::move(callback);
}

void Orv_UpgradeLibrary::setUpgradeStatusCallback(UpgradeStatusCallback callback)
{
    if (m_worker)
        m_worker->m_upgradeStatusCallback = std::move(callback);
}

void Orv_UpgradeLibrary::setFirwareInfoCallback(FirwareInfoCallback callback)
{
    if (m_worker)
        m_worker->m_firwareInfoCallback = std::move(callback);
}

void Orv_UpgradeLibrary::upgrade(const upgradeInfo &info)
{
    upgradeTrace("upgrade start\n");
    if (m_worker)
        UpgradeWorker::start(m_worker, info);
}

void Orv_UpgradeLibrary::getAppVersion()
{
    if (m_worker)
        m_worker->getAppVersion();
}

void Orv_UpgradeLibrary::appendReviceData(std::string device, std::vector<unsigned char> bytes)
{
    if (!m_worker) {
        upgradeTrace("appendReviceData no device\n");
        return;
    }
    m_worker->appendReviceData(bytes);
}
