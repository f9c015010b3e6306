#pragma once

#include "chartrecords.h"
#include "dialogs/basewindow.h"

#include <QList>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The channels of a high-speed collection: the logger can sample only a few
// of its channels at the fastest intervals, and the user picks them here,
// at most `maxChannels`, across the connected loggers.
class highSpeedCollectionChannelSelect : public BaseWindow
{
    Q_OBJECT

public:
    explicit highSpeedCollectionChannelSelect(const QList<loggerChannels> &loggers, int maxChannels,
                                              QWidget *parent = nullptr);

    // True when the user pressed OK; `channels` always becomes the chosen
    // virtual channel numbers in the order they were checked. It opens over
    // the window of `page`.
    static bool exec(QWidget *page, const QList<loggerChannels> &loggers, int maxChannels,
                     std::vector<int> &channels);

public slots:
    void textChanged(QString text);
    void stateChanged(int state);
    void itemSelectionChanged();
    void onOkClicked();
    void onCancelClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillChannels(int loggerIndex);
    QString summary() const;
    static QString channelText(const RealSensorInfo &sensor);

    QLabel *m_deviceLabel = nullptr;
    QLabel *m_channelLabel = nullptr;
    QComboBox *m_deviceCombo = nullptr;
    QComboBox *m_channelCombo = nullptr;
    QListWidget *m_channelList = nullptr;
    QLineEdit *m_channelEdit = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QList<loggerChannels> m_loggers;
    int m_maxChannels = 1;
    std::vector<int> m_chosen;
    QString m_summary;
    bool m_updating = false;
    bool m_result = false;
};
