#pragma once

#include <QWidget>

// Placeholder of the device side panel (see placeholderpage.h): the switch
// question property and the slots the main window calls.
class deviceInfoListView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool isSwitchTip READ isSwitchTip WRITE setIsSwitchTip NOTIFY isSwitchTipChanged)

public:
    explicit deviceInfoListView(QWidget *parent = nullptr);

    bool isSwitchTip() const { return m_isSwitchTip; }
    void setIsSwitchTip(bool on);

public slots:
    void USBButtonClicked();
    void loadSkin();
    void loadText();

signals:
    void isSwitchTipChanged(bool on);

private:
    bool m_isSwitchTip = true;
    bool m_usbListShown = false;
};
