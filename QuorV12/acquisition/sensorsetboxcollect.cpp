// The collection settings of sensorSetBox: sensor switches, the range list's
// pick, sensitive collection and the exclusive mode.

#include "sensorsetbox.h"

#include "acquisitionlog.h"
#include "sensorcalibration.h"

#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

#include <optional>

namespace {

// Linear search of a short id list; an id missing from the list gives false.
bool among(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

struct SwitchRequest
{
    // Travels in the deviceMac field of the channel switch request, so it holds a sensor id, a
    // channel number or nothing, and not the address of a logger.
    std::string text;
    int ending; // 0 stays open, 1 closes, 2 asks for the device information, then closes
};

// What the main switch sends for a sensor on a logger model; none: the click
// is ignored.
std::optional<SwitchRequest> mainSwitchRequest(int sensorId, int model, const std::string &channelText)
{
    if (among(sensorId, {8, 14, 131}))
        return SwitchRequest{"", 1};
    if (sensorId == 164)
        return SwitchRequest{"", 2};
    // Sensor 161 and sensors 65 and 66 name each other on model 16: 161 sends "66", while 65 or 66
    // sends "161". On other models 161 still sends an empty text, but 65 and 66 are ignored.
    if (sensorId == 161)
        return SwitchRequest{model == 16 ? "66" : "", 2};
    if (among(sensorId, {65, 66})) {
        if (model == 16)
            return SwitchRequest{"161", 2};
        return std::nullopt;
    }
    // Sensors 23 and 28 depend on the model: 1 to 6 ignore the click, 17 to 19 send an empty text,
    // and the rest name the partner, so sensor 23 on model 7 sends "28".
    if (among(sensorId, {23, 28})) {
        if (model >= 1 && model <= 6)
            return std::nullopt;
        if (among(model, {17, 18, 19}))
            return SwitchRequest{"", 2};
        return SwitchRequest{sensorId == 23 ? "28" : "23", 2};
    }
    if (sensorId >= 135 && sensorId <= 146)
        return SwitchRequest{channelText, 0};
    return std::nullopt;
}

} // namespace

// Stops collection, sends the switch 500 ms later and then runs the steps of the chosen ending.
// The steps run from runChain after this method has returned, so whatever they need from the call
// is captured by value.
void sensorSetBox::switchSensor(QPushButton *button, const std::string &switchText, Ending ending)
{
    setBusy(true);
    // Channel and address are copied now, so the later steps use the sensor as it was at the
    // click.
    const int channel = int(m_sensor.virtualChannel);
    const std::string mac = m_sensor.deviceMac;
    QList<Step> steps{{0, [this] { stopCollect(); }},
                      {500, [this, channel, switchText] {
                           sensorChannelInfo info;
                           info.channel = channel;
                           info.deviceMac = switchText;
                           // Cleared right before sending, so a report about an earlier switch
                           // cannot affect this confirmation. updateDataLoggerSwitchNotSent may
                           // set it again while the chain waits.
                           m_switchNotSent = false;
                           m_facade->sensorChannelSwitch(info);
                       }}};
    // Shared by the three endings. It comes at least 800 ms after the request, which leaves time
    // for a not-sent report before confirmSwitch reads the flag.
    const Step endA{0, [this] {
                        restartCollect();
                        setBusy(false);
                        confirmSwitch();
                    }};
    const Step closeStep{800, [this] { onButtonCloseClicked(); }};
    switch (ending) {
    case Ending::StayOpen:
        steps << Step{800, endA.call};
        break;
    case Ending::Close:
        steps << Step{800, endA.call} << closeStep;
        break;
    // Stop at 0 ms, switch at 500, device information at 1300, restart and confirmation at 1600,
    // close at 2400.
    case Ending::DeviceInfoThenClose:
        steps << Step{800, [this, mac] { m_facade->getDeviceInfo(mac); }} << Step{300, endA.call} << closeStep;
        break;
    }
    runChain(button, steps);
}

void sensorSetBox::confirmSwitch()
{
    // Nothing comes back from the logger: the confirmation can only say that
    // the switch went out, or that the library framed it for no logger.
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(24)));
    QToolTip::setFont(font);
    const QString confirmation = m_switchNotSent ? sensorCalibration::switchNotSentText() : tr("切换命令已发送");
    // The text is measured to centre the tooltip on the dialog: a width of 600 and a text of 200
    // give x = 200.
    const QRect box = QFontMetrics(font).boundingRect(confirmation);
    QToolTip::showText(mapToGlobal(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2)), confirmation,
                       this);
}

// Sensors 156 and 157 change their measuring range and close the dialog; the others get their
// request from mainSwitchRequest and go through switchSensor.
void sensorSetBox::collectSetting_sensorSwitch()
{
    const int id = int(m_sensor.sensorID);
    if (among(id, {156, 157})) {
        // front() needs at least one entry, so a sensor without parameters ignores the click.
        if (m_sensor.sensorParamList.empty())
            return;
        const sensorParam &first = m_sensor.sensorParamList.front();
        int target = 0;
        // The first parameter entry decides the range index to ask for: on sensor 156 a maximum of
        // 15000 asks for index 1, another maximum for index 0.
        if (id == 156) {
            target = first.maxValue == 15000.0 ? 1 : 0;
        } else {
            // On sensor 157 the product decides: multiple 10 and maximum 50000 give 500000 and
            // index 1, a product of 100000 gives index 2, the rest index 0.
            const int product = int(double(first.multiple) * first.maxValue);
            target = product == 500000 ? 1 : product == 100000 ? 2 : 0;
        }
        const int channel = int(m_sensor.virtualChannel);
        setBusy(true);
        runChain(m_switchMain, {{0, [this] { stopCollect(); }},
                                {500, [this, channel, target] {
                                     sensorRangeInfo info;
                                     info.channel = channel;
                                     info.rangeCount = 0;
                                     info.rangeIndex = target;
                                     m_facade->sensorRangeSwitch(info);
                                 }},
                                {800, [this] { restartCollect(); }},
                                {300, [this] {
                                     setBusy(false);
                                     onButtonCloseClicked();
                                 }}});
        return;
    }
    const auto request =
        mainSwitchRequest(id, int(m_sensor.deviceID), QLocale::system().toString(m_sensor.channel).toStdString());
    if (!request)
        return;
    // Indexed by SwitchRequest::ending, so the order here must stay in step with its values 0, 1
    // and 2.
    const Ending endings[] = {Ending::StayOpen, Ending::Close, Ending::DeviceInfoThenClose};
    switchSensor(m_switchMain, request->text, endings[request->ending]);
}

// Sets the flag alone; the user sees the result when the running chain reaches confirmSwitch.
// Reports about other loggers are dropped.
void sensorSetBox::updateDataLoggerSwitchNotSent(dInfo dataLoggerInfo)
{
    if (ownLogger(dataLoggerInfo))
        m_switchNotSent = true;
}

void sensorSetBox::collectSetting_sensorSwitch2()
{
    const int id = int(m_sensor.sensorID);
    if (among(id, {36, 56}))
        switchSensor(m_switch2, QLocale::system().toString(m_sensor.channel).toStdString(), Ending::StayOpen);
    else if (id >= 135 && id <= 146)
        switchSensor(m_switch2, "7", Ending::Close);
}

void sensorSetBox::collectSetting_sensorSwitch3()
{
    const int id = int(m_sensor.sensorID);
    if (id < 135 || id > 146)
        return;
    colorimeterUnitInfo info;
    info.channel = int(m_sensor.virtualChannel);
    // Within 135 to 146 the odd ids ask for unit 2 and the even ones for unit 1.
    info.unit = among(id, {135, 137, 139, 141, 143, 145}) ? 2 : 1;
    runChain(m_switch3, {{0, [this] { stopCollect(); }},
                         {500, [this, info] { m_facade->colorimeterUnitSwitch(info); }},
                         {800, [this] { restartCollect(); }}});
}

void sensorSetBox::rangeSelectChanged(int index)
{
    // A negative index means that no row is picked, as when a combo box is emptied, so collection
    // is left running.
    if (index < 0)
        return;
    sensorRangeInfo info;
    info.channel = int(m_sensor.virtualChannel);
    info.rangeCount = 0;
    info.rangeIndex = index;
    runChain(nullptr, {{0, [this] { stopCollect(); }},
                       {500, [this, info] { m_facade->sensorRangeSwitch(info); }},
                       {800, [this] { restartCollect(); }}});
}

void sensorSetBox::accurateCollectButtonClicked()
{
    // The local copy is flipped first because the whole record is sent. The icon is on while
    // smoothing is off.
    m_sensor.dataSmooth = !m_sensor.dataSmooth;
    m_facade->setSensorDataSmooth(m_sensor);
    setSwitchIcon(m_accurateButton, !m_sensor.dataSmooth);
}

void sensorSetBox::exclusiveSetButtonClicked()
{
    const QList<DataLoggerInfo> loggers = m_facade->getCurrentConnectDevice();
    const bool connected = std::any_of(loggers.cbegin(), loggers.cend(),
                                       [this](const DataLoggerInfo &l) { return l.deviceMac == m_sensor.deviceMac; });
    if (!connected)
        return;
    DataLoggerOccupationMode mode;
    mode.deviceMac = m_sensor.deviceMac;
    // State 1 asks for mode 2, any other state for mode 1. The icon follows the requested mode
    // without waiting for an answer.
    mode.mode = m_sensor.channelState == 1 ? 2 : 1;
    qCDebug(lcAcquisition) << "exclusiveSetButtonClicked:" << mode.mode;
    m_facade->setDataLoggerOccupationMode(mode);
    setSwitchIcon(m_exclusiveButton, mode.mode == 1);
}
