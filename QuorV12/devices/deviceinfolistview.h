#pragma once

#include <QWidget>

class QStackedWidget;
class bluetoothDeviceListView;
class usbDeviceListView;

// The device side panel beside the collection page: the Bluetooth and USB
// tabs over the stack of the two device trees. A tab switches the logger
// link's connection type, after asking, unless the program switches itself.
class deviceInfoListView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool isSwitchTip READ isSwitchTip WRITE setIsSwitchTip NOTIFY isSwitchTipChanged)

public:
    explicit deviceInfoListView(QWidget *parent = nullptr);

    bool isSwitchTip() const { return m_isSwitchTip; }
    bluetoothDeviceListView *bluetoothList() const { return m_bluetoothList; }
    usbDeviceListView *usbList() const { return m_usbList; }
    QStackedWidget *stack() const { return m_stack; }

    // The format with %1 to %4 replaced by red, green, blue and alpha.
    static QString rgbaString(const QColor &color, const QString &format);
    // The operating system's product text that decides whether Bluetooth is
    // offered (the system's own unless a test sets one).
    void setOsProductText(const QString &text) { m_osProductText = text; }

public slots:
    void bluetoothButtonClicked();
    void USBButtonClicked();
    void loadSkin();
    void loadText();
    void setIsSwitchTip(bool on);

signals:
    void isSwitchTipChanged(bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // False when the user declines, or a collection runs.
    bool switchAllowed();
    void styleTabs(const char *selectedButton, const char *selectedLine, const char *otherButton,
                   const char *otherLine);

    QStackedWidget *m_stack;
    bluetoothDeviceListView *m_bluetoothList;
    usbDeviceListView *m_usbList;
    bool m_isSwitchTip = true;
    bool m_firstShow = true;
    QString m_osProductText;
};
