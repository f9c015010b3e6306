/*
 * Builds the one photogate manager and forwards collection start and channel changes to both
 * calculator groups under its mutex.
 */
#include "GDMCalculatorManage.h"

GDMCalculatorManage* GDMCalculatorManage::getInstance()
{
    static GDMCalculatorManage instance;
    return &instance;
}

GDMCalculatorManage::GDMCalculatorManage()
{
    m_pairGroup.setPairMode(true);
    registerGDMCalculators();
}

void GDMCalculatorManage::startCollect()
{
    // std::mutex is not recursive: a thread already holding lock() must not call this.
    const auto held = lock();
    m_channelGroup.startCollect();
    m_pairGroup.startCollect();
}

void GDMCalculatorManage::setGDMChannel(int32_t channel)
{
    const auto held = lock();
    m_channelGroup.setGDMChannel(channel);
    m_pairGroup.setGDMChannel(channel);
}
