#include "deviceinfolistview.h"

#include "loggerlink.h"
#include "placeholderpage.h"

deviceInfoListView::deviceInfoListView(QWidget *parent) : QWidget(parent)
{
    buildPlaceholderPage(this, tr("设备"));
}

void deviceInfoListView::setIsSwitchTip(bool on)
{
    if (m_isSwitchTip == on)
        return;
    m_isSwitchTip = on;
    emit isSwitchTipChanged(on);
}

// The panel's switch to its USB list, as far as the logger link is concerned:
// scanning stops, every logger stops sampling, the link goes over to USB.
// QUORV12_SIMULATED_LOGGER (set by run.sh when it starts the simulated logger
// on a pseudo-terminal) makes the start-up choose the serial link instead, so
// the simulated logger is opened.
void deviceInfoListView::USBButtonClicked()
{
    if (m_usbListShown)
        return;
    m_usbListShown = true;
    constexpr int usb = 0;
    constexpr int serial = 1;
    loggerLink().stopScanDevice();
    loggerLink().stopCollect(std::string());
    loggerLink().setCommType(qEnvironmentVariableIsEmpty("QUORV12_SIMULATED_LOGGER") ? usb : serial);
}

void deviceInfoListView::loadSkin() {}

void deviceInfoListView::loadText() {}
