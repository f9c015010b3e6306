#include "GDMCalculatorManage.h"
#include "orvDebug.h"

#include <cstdio>

bool GDMCalculatorProcessor::addGateSample(int32_t, double, bool)
{
    return false;
}

std::vector<GDMResultItem> GDMCalculatorProcessor::getResults() const
{
    std::lock_guard lock(m_mutex);
    return m_results;
}

void GDMCalculatorProcessor::addChannelSamples(int32_t)
{
}

void GDMCalculatorProcessor::addGateSamples()
{
}

void GDMCalculatorProcessor::setGDMChannel(int32_t virtualChannel)
{
    std::lock_guard lock(m_mutex);
    m_channel = virtualChannel;
}

void GDMCalculatorProcessor::setASocket(int32_t socket)
{
    std::lock_guard lock(m_mutex);
    m_aSocket = socket;
}

void GDMCalculatorProcessor::setBSocket(int32_t socket)
{
    std::lock_guard lock(m_mutex);
    m_bSocket = socket;
}

void GDMCalculatorProcessor::setEnabled(bool enabled)
{
    std::lock_guard lock(m_mutex);
    m_syncEnabled = enabled;
}

bool GDMCalculatorProcessor::isEnabled() const
{
    std::lock_guard lock(m_mutex);
    return m_syncEnabled;
}

std::vector<std::pair<int32_t, std::string>> GDMCalculatorProcessor::syncVariables() const
{
    std::lock_guard lock(m_mutex);
    return m_syncVariables;
}

void GDMCalculatorProcessor::setSelectedSyncId(int32_t id)
{
    std::lock_guard lock(m_mutex);
    m_selectedSyncId = id;
}

int32_t GDMCalculatorProcessor::selectedSyncId() const
{
    std::lock_guard lock(m_mutex);
    return m_selectedSyncId;
}

void GDMCalculatorProcessor::setSyncSomePhotoGate(bool on)
{
    std::lock_guard lock(m_mutex);
    m_syncSomePhotoGate = on;
}

bool GDMCalculatorProcessor::syncSomePhotoGate() const
{
    std::lock_guard lock(m_mutex);
    return m_syncSomePhotoGate;
}

std::map<int32_t, std::vector<GDMVarNameRecord>> GDMCalculatorProcessor::getGDMVarNameMap() const
{
    return {};
}

std::vector<GDMVarNameRecord> GDMCalculatorProcessor::getGDMVarNames() const
{
    return {};
}

GDMCalculatorManage* GDMCalculatorManage::getInstance()
{
    static GDMCalculatorManage instance;
    return &instance;
}

void GDMCalculatorManage::startCollect(GDMCalculatorProcessor&)
{
}

void GDMCalculatorManage::setGDM(GDMCalculatorProcessor&)
{
}

void GDMCalculatorManage::initCalculatorByChannel(GDMCalculatorProcessor&, int32_t,
                                                  const std::string& calculatorName,
                                                  const std::vector<GDMParamInfo>&)
{
    // No calculator is registered under any name yet.
    orvDebug("initCalculatorByChannel CreateCalculator nullptr:%s\r\n", calculatorName.c_str());
}
