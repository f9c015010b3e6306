#include "deviceinfolistview.h"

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

void deviceInfoListView::USBButtonClicked() {}

void deviceInfoListView::loadSkin() {}

void deviceInfoListView::loadText() {}
