#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One connected sensor as an experiment keeps it (the arguments of sensorCon).
struct connectedSensorInfo
{
    connectedSensorInfo(QString deviceMac, quint64 sID, int channel, int vChannel, QString vName, QString unit)
        : deviceMac(std::move(deviceMac)), sID(sID), channel(channel), vChannel(vChannel), vName(std::move(vName)),
          unit(std::move(unit))
    {
    }

    QString deviceMac;
    quint64 sID = 0;  // sensor id
    int channel = 0;
    int vChannel = 0; // the channel key of the sequences
    QString vName;    // the variable name its samples carry
    QString unit;
};

// The connected cart logger as an experiment keeps it.
struct connectedDeviceInfo
{
    QString deviceMac;
    QString name;
};

// One run of a label's rich text, its point size at the window's design size
// (the property "richTextProperty" holds a QList<richText>).
struct richText
{
    QString color;
    QString family;
    int pointSize = 0;
    QString text;

    bool operator==(const richText &) const = default;
};

Q_DECLARE_METATYPE(richText)

// The runs as a label's rich text, their point sizes scaled by s.
QString richTextOf(const QList<richText> &runs, double s = 1);
