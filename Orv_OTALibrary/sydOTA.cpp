#include "sydOTA.h"

#include "OtaBytes.h"
#include "OtaReplies.h"

using OtaBytes::trace;

const std::string sydOTA::kCharacteristic = "0000ff01-0000-1000-8000-00805f9b34fb";

sydOTA::sydOTA(std::string deviceAddress) : OTAObject(std::move(deviceAddress)) {}

sydOTA::~sydOTA()
{
    OTAObject::shutdown();
}

void sydOTA::write(const std::vector<char> &bytes)
{
    writeCharacteristicData(0, bytes, kCharacteristic);
}

void sydOTA::read()
{
    readCharacteristicData(kCharacteristic);
}

void sydOTA::startOTA()
{
    const auto size = static_cast<int32_t>(m_OTAFile.size());
    trace("startOTA", size);
    m_SectionLength = 0;
    m_SectionCount = 0;
    SendPacketID = 0;
    SendPacketAllNum = 0;
    m_SectionIndex = 0;
    m_FileChecksum = 0;
    m_SectionChecksum = 0;
    m_NowStep = 0;
    m_RetryCount = 0;
    m_dataPacketCount = 0;
    if (size == 0) {
        trace("bin文件读取失败");
        return finishUpdate(false);
    }
    trace("请稍等，擦除空间中！");
    SendPacketAllNum = size / MAX_TRANS_COUNT_V30 + (size % MAX_TRANS_COUNT_V30 ? 1 : 0);
    trace("总包数:", SendPacketAllNum, " 文件字节数:", size);
    m_FileChecksum = OtaBytes::sum16(m_OTAFile.data(), m_OTAFile.size());
    trace("计算得出文件CRC", m_FileChecksum);
    m_SectionCount = SendPacketAllNum / MAX_TRANS_SECTIONALL_PACKET_COUNT +
                     (SendPacketAllNum % MAX_TRANS_SECTIONALL_PACKET_COUNT ? 1 : 0);
    trace("计算得出总段数", m_SectionCount);
    m_NowStep = 3;
    awaitDevice();
    write({0x16, 0x00});
}

void sydOTA::characteristicWritten(const std::string &, const std::vector<char> &)
{
    trace("nowStep:", int(m_NowStep));
    deviceHeard();
    switch (m_NowStep) {
    case 3:
        delay_ms(3000);
        read();
        break;
    case 1:
        sendPacket();
        break;
    case 2:
        trace("完成片段传输", m_SectionIndex);
        delay_ms(50);
        read();
        break;
    case 5:
        sendEnd();
        break;
    case 9:
        trace("OTA 完成，需要断开蓝牙");
        finishUpdate(true);
        break;
    default:
        break;
    }
}

void sydOTA::characteristicRead(const std::string &, const std::vector<char> &value)
{
    if (value.empty())
        return;
    deviceHeard();
    if (m_NowStep == 3) {
        SendPacketID = 0;
        sendSection(value);
    } else if (m_NowStep == 2) {
        sendSection(value);
    }
}

void sydOTA::sendSection(const std::vector<char> &readBack)
{
    m_NowStep = 1;
    if (m_SectionIndex != 0) {
        const uint16_t device = OtaReplies::sydSectionChecksum(readBack);
        if (device != m_SectionChecksum) {
            m_SectionIndex -= 1;
            SendPacketID = m_SectionIndex * MAX_TRANS_SECTIONALL_PACKET_COUNT;
            trace("重发包段", m_SectionIndex, "设备计算出的CRC", device, "APP计算出的CRC", m_SectionChecksum);
            m_RetryCount += 1;
        }
        if (m_RetryCount > kMaxResends) {
            trace("失败次数大于3请重试");
            return finishUpdate(false);
        }
    }
    const int32_t size = static_cast<int32_t>(m_OTAFile.size());
    const int32_t start = m_SectionIndex * kSectionSize;
    m_SectionLength = SendPacketAllNum - SendPacketID > MAX_TRANS_SECTIONALL_PACKET_COUNT ? kSectionSize : size - start;
    m_SectionChecksum = m_SectionLength > 0 ? OtaBytes::sum16(m_OTAFile.data() + start, size_t(m_SectionLength)) : 0;
    std::vector<char> header{0x14, 0x13};
    OtaBytes::appendU32(header, static_cast<uint32_t>(start));
    OtaBytes::appendU16(header, static_cast<uint16_t>(m_SectionLength));
    OtaBytes::appendU16(header, m_SectionChecksum);
    m_SectionIndex += 1;
    write(header);
}

void sydOTA::sendPacket()
{
    trace("SYD_OTA-SendPacketID ==>", SendPacketID);
    trace("SYD_OTA-MAX_TRANS_COUNT_V30 ==>", MAX_TRANS_COUNT_V30);
    trace("SYD_OTA-srcPos ==>", SendPacketID * MAX_TRANS_COUNT_V30);
    trace("SYD_OTA-SendPacketAllNum ==>", SendPacketAllNum);
    std::vector<char> packet;
    if (SendPacketID == SendPacketAllNum) {
        m_NowStep = 0;
    } else {
        const size_t from = size_t(SendPacketID) * MAX_TRANS_COUNT_V30;
        size_t to = from + MAX_TRANS_COUNT_V30;
        if (SendPacketID == SendPacketAllNum - 1) {
            trace("SendPacketID == (SendPacketAllNum - 1)");
            to = m_OTAFile.size();
            m_NowStep = 5;
        } else {
            trace("SYD_OTA-dataPacket1 ==>", to - from);
        }
        packet.assign(m_OTAFile.begin() + long(from), m_OTAFile.begin() + long(to));
        trace("SYD_OTA-dataPacket2 ==>", packet.size());
        m_dataPacketCount += static_cast<int32_t>(packet.size());
        trace("SYD_OTA-m_dataPacketCount ==>", m_dataPacketCount);
        SendPacketID += 1;
    }
    trace("SYD_OTA-SendPacketID%MAX_TRANS_SECTIONALL_PACKET_COUNT ==>", SendPacketID % MAX_TRANS_SECTIONALL_PACKET_COUNT);
    if (m_NowStep != 5 && SendPacketID % MAX_TRANS_SECTIONALL_PACKET_COUNT == 0) {
        m_NowStep = 2;
        trace("当前片段发送", SendPacketID / MAX_TRANS_SECTIONALL_PACKET_COUNT);
        trace("当前片段发送包数:", m_dataPacketCount);
        m_dataPacketCount = 0;
    }
    const float progress = float(SendPacketID) / float(SendPacketAllNum) * 100.0f;
    reportProgress(double(progress));
    trace("请勿中断，OTA进行中 ...", progress);
    // The state is the next step's before the write: a confirmation may
    // come back at once.
    if (!packet.empty())
        write(packet);
}

void sydOTA::sendEnd()
{
    const auto size = static_cast<uint32_t>(m_OTAFile.size());
    trace("SYD_OTA-OTA_Upgrade_Flash CRC_V30:", m_FileChecksum, "Size", size);
    std::vector<char> end{0x15, 0x04};
    OtaBytes::appendU32(end, size);
    OtaBytes::appendU16(end, m_FileChecksum);
    m_NowStep = 9;
    write(end);
    trace("发送完成开始升级 CRC:", m_FileChecksum);
}
