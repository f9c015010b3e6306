#pragma once

#include "MainProgramSettings.h" // kSmallestBodyPoints

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The program's fixed tables and the two interface font values. All are
// read-only after start-up except the palettes' use counters and the two
// font values, which the start-up sets.

extern QString uiFontFamily; // "Microsoft YaHei" until the start-up sets it
extern double uiZoomFactor;  // 1.0 until the start-up sets it
// A design point size at the interface zoom (uiZoomFactor x designPoints),
// never below kSmallestBodyPoints.
double uiPointSize(double designPoints);

// Colour palettes of the device lists, with a use counter per colour.
enum class paletteKind { Blue, Orange, Green, Slate, Graphite, Purple, Rust, Wine, Lime };

// The palette of loggers of a model id.
paletteKind paletteForDeviceType(int modelId);
// The least-used colour of the palette (earlier colours first on a tie), or
// light grey (240,240,240) when every colour was taken 100 times.
QColor takeColor(paletteKind palette);
// Gives a colour back to the first of the orange, blue, green and wine
// palettes that holds it; other colours are ignored.
void releaseCurveColor(const QColor &color);

extern const QMap<int, double> samplingIntervalSeconds; // interval code -> seconds
extern QMap<int, QString> samplingIntervalTexts;        // filled by globalControl
extern const QMap<int, QColor> curveColorMap;           // curve number 1..17 -> colour
extern const QMap<int, QColor> curveColorMap10;         // junior experiment plots, 1..10
extern const QList<double> playbackSpeedFactors;

struct sensorSettingIds
{
    QList<int> onePointCalibration; // the sensor settings page "校准"
    QList<int> twoPointCalibration; // the sensor settings page "标定"
};
extern const sensorSettingIds sensorSettingIdLists;
extern const QMap<int, double> sensorDefaultValues; // one-point calibration "校准值"

// Default row of the ion and pH two-point calibration of a sensor type.
struct sensorRangeRecord
{
    int offset = 0;
    int lowAD = 0;
    int highAD = 0;
    double lowValue = 0.0;
    double highValue = 0.0;
    double maxValue = 0.0;
    double minValue = 0.0;
    int decimal = 0;
    QString name;
    QString unit;
};
extern const QMap<int, sensorRangeRecord> sensorRangeTable;

// Unit texts offered for custom variables: "自定义" (the entry that asks for a
// unit of the user's own) first, then 36 units, each through the translator.
// Filled by buildCustomUnitList(); the custom variables dialog appends the
// user's own units and nothing removes any.
extern QStringList customUnitList;
// Fills customUnitList when it is empty (once at start-up; later calls keep it).
void buildCustomUnitList();

extern const QList<int> exp100304SensorTypes;
extern const QList<QColor> exp2004CurveColors;
extern const QList<QColor> exp35003LightColors;
extern const QList<QColor> chemistryRunColors;
extern const QStringList circledDigitLabels;
extern const QList<int> seniorExperimentIds;
