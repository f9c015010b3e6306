/*
 * Turns the calls an experiment window gets into text: a test sets something off, then compares
 * takeCalls() with the lines it expects, in call order. Each override only appends to the shared
 * list calls, and the first word of its line tells which operation ran. None of them calls the
 * base's own version, so a test sees the call and its arguments but no further effect.
 */
#pragma once

// A cart experiment window for the tests: every call of a virtual operation
// is kept as a line of text, and the base's members are open to the test.

#include "experiments/cart/experimentwidget.h"
#include "experiments/cart/titlewidget.h"

#include <QStringList>

class RecordingExperiment : public experimentWidget
{
public:
    explicit RecordingExperiment(int experimentID = 4990, QWidget *parent = nullptr)
        : experimentWidget(experimentID, parent)
    {
    }

    // The calls since the last take, and forgets them.
    QStringList takeCalls() { return std::exchange(calls, {}); }

    using experimentWidget::bottomStack;
    using experimentWidget::collectMode;
    using experimentWidget::confirmClearData;
    using experimentWidget::connectedDevices;
    using experimentWidget::contentWidget;
    using experimentWidget::deviceConnected;
    using experimentWidget::experimentSubTitle;
    using experimentWidget::experimentTitle;
    using experimentWidget::firstShow;
    using experimentWidget::loadingOverlay;
    using experimentWidget::titleBar;

    QStringList calls;

protected:
    void onDeviceConnect(QString deviceMac, QString name) override { calls << "connect " + deviceMac + ' ' + name; }
    void onDeviceDisConnect(QString deviceMac, QString name) override
    {
        calls << "disconnect " + deviceMac + ' ' + name;
    }
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName, QString unit) override
    {
        // Name and unit go in with one arg() call, so a percent sign in the name is not taken for
        // a place marker. Sensor 117 of "A" gives, for example, "sensor A 117 14/1 x1 m".
        calls << QStringLiteral("sensor %1 %2 %3/%4 %5 %6").arg(deviceMac).arg(sID).arg(channel).arg(vChannel).arg(vName, unit);
    }
    void sensorDis(QString vName) override { calls << "gone " + vName; }
    void continuouslyCollectData(QString vName, double key, double value) override
    {
        // arg() writes a double with at most six significant digits, so 0.1234567 is kept as
        // 0.123457 and expected lines must be written that way.
        calls << QStringLiteral("run %1 %2 %3").arg(vName).arg(key).arg(value);
    }
    void singleData(QString vName, double value, int AD) override
    {
        calls << QStringLiteral("live %1 %2 %3").arg(vName).arg(value).arg(AD);
    }
    void resetExperiment() override { calls << "reset"; }
    void onAccessoryConnectionStatus(QString deviceMac, bool state) override
    {
        calls << QStringLiteral("accessory %1 %2").arg(deviceMac).arg(state);
    }
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override
    {
        QStringList settings;
        // Only a setting's first value is kept, and -1 marks one without values: 261 holding 12
        // and 262 holding nothing give "configuration 261=12,262=-1".
        for (const attachmentConfigure &c : list)
            settings << QStringLiteral("%1=%2").arg(c.id).arg(c.configure.empty() ? -1 : c.configure.front());
        calls << "configuration " + settings.join(',');
    }
};
