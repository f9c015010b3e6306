#pragma once

#include <Qt>

namespace TreeWidgetEx {

// Data roles of the device tree's rows. Device rows are top-level rows (one
// per logger), sensor rows their children (one per sensor variable).
enum Role : int {
    KeyRole = Qt::UserRole + 1,            // both: key text (logger identity / variable name)
    SensorRole = Qt::UserRole + 2,         // sensor: RealSensorInfo
    LoggerRole = Qt::UserRole + 3,         // device: DataLoggerInfo, kept for the device panels
    SelectedColorRole = Qt::UserRole + 4,  // both: background of the selected row (QColor)
    ButtonPercentRole = Qt::UserRole + 6,  // device: connect-button icon size in percent (int)
    AccentColorRole = Qt::UserRole + 7,    // device: colour of the left bar (QColor)
    ConnectedRole = Qt::UserRole + 8,      // device: connected (bool)
    ButtonEnabledRole = Qt::UserRole + 9,  // device: button enabled (bool; absent means enabled)
    IconRole = Qt::UserRole + 10,          // both: device or sensor icon (QPixmap)
    ValueRole = Qt::UserRole + 11,         // sensor: latest value
    DecimalsRole = Qt::UserRole + 12,      // sensor: number of decimals (int)
    UnitRole = Qt::UserRole + 13,          // sensor: unit text
    SortKeyRole = Qt::UserRole + 14,       // sensor: channel number (int)
};

// The occupation mode of a sensor another device holds (RealSensorInfo::channelState).
constexpr int occupiedByOtherDevice = 3;
// The sensor id that needs Bluetooth 5.0.
constexpr unsigned bluetooth5SensorId = 161;

} // namespace TreeWidgetEx
