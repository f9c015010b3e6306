#pragma once

// How the device trees show a logger and a sensor: the logger family of a
// model id, the family icon, the icon of an advertised Bluetooth name and
// the icon of a sensor id. Icon names are resource paths.

#include <QString>

// 1 to 5 and 41 give 1; 17 and 19 give 17; 22 and 23 give 23; 9, 11, 13, 14,
// 16, 59 and 60 give themselves; every other id gives 0.
int loggerFamily(int modelId);
// ":/new/prefix1/collecIcon" and the family as two upper-case hex digits.
QString familyIcon(int family);

struct advertisedNameLook
{
    QString icon;
    bool recognised = false;
};
// The icon that an advertised Bluetooth name stands for (case-sensitive).
advertisedNameLook advertisedNameIcon(const QString &name);

// ":/new/prefix1/Sensor" and the icon number of the sensor id.
QString sensorIcon(int sensorId);
