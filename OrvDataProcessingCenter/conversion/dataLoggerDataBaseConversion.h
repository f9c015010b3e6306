#pragma once

#include "DataLoggerTypes.h"
#include "dataLoggerNormalSensorDataMaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Sensor value conversion: raw AD values of one reading to the physical value
// (forward formula by sensorID, range clamp, smoothing), a physical value back
// to the AD value that calibration commands carry, the second reading of some
// sensors, and the calibration factors k and b. Process-wide and stateless;
// the smoothing windows live in the channel-state manager.
class dataLoggerDataBaseConversion
{
public:
    static dataLoggerDataBaseConversion *getInstance();

    // What converting the readings of one sensor takes from its record,
    // found once for a stream of readings of that record (which must stay
    // as it was while it is used).
    class Prepared
    {
    public:
        // Whether the sensor has a second reading.
        bool hasSecondReading() const { return m_second != Second::None; }

    private:
        friend class dataLoggerDataBaseConversion;
        enum class Range { Unclamped, Clamped, Missing };
        enum class Second { None, Millivolts, Oxygen, Temperature };
        double (*m_formula)(const RealSensorInfo &, const std::vector<int> &, int64_t) = nullptr; // null: linear
        dataLoggerNormalSensorDataMaps::Linear m_linear;
        Range m_range = Range::Unclamped;
        double m_min = 0.0;
        double m_max = 0.0;
        double m_reflectAround = 0.0; // not 0: the value is subtracted from it
        int m_smoothWindow = 0;       // 0: no smoothing
        Second m_second = Second::None;
        bool m_signedWord = false; // readingsAsRead makes the first word signed
    };
    Prepared prepare(const RealSensorInfo &rsInfo) const;

    // Physical value of one reading; sampleIndex is the running sample number
    // (only the breathing rate uses it).
    double convertRealValue(const RealSensorInfo &rsInfo, const std::vector<int> &raw, int64_t sampleIndex) const;
    double convertRealValue(const Prepared &prepared, const RealSensorInfo &rsInfo, const std::vector<int> &raw,
                            int64_t sampleIndex) const
    {
        const Prepared &p = prepared;
        double value = 0.0;
        if (!p.m_formula)
            value = dataLoggerNormalSensorDataMaps::mapRealValue(p.m_linear, rsInfo, raw);
        else if (!formulaValue(p, rsInfo, raw, sampleIndex, value))
            return 0.0;
        // Only sensor 164 reports "no signal" as minus infinity, lifted to the
        // range minimum below; any other non-finite value is a failed conversion.
        if (!std::isfinite(value) && !(rsInfo.sensorID == 164 && value == -std::numeric_limits<double>::infinity())) [[unlikely]]
            return notConverted(rsInfo, false);
        switch (p.m_range) {
        case Prepared::Range::Unclamped:
            break;
        case Prepared::Range::Missing:
            return notConverted(rsInfo, true);
        case Prepared::Range::Clamped:
            value = std::max(std::min(value, p.m_max), p.m_min);
            if (p.m_reflectAround != 0.0)
                value = p.m_reflectAround - value;
            break;
        }
        return p.m_smoothWindow != 0 ? smoothed(p, rsInfo, value) : value;
    }
    // Second reading: sets tag to "mV" or "temperature" when the sensor has
    // one, leaves it unchanged (and returns 0) otherwise.
    double convertTemperatureValue(const RealSensorInfo &rsInfo, const std::vector<int> &raw, std::string &tag) const;
    double convertTemperatureValue(const Prepared &prepared, const RealSensorInfo &rsInfo, const std::vector<int> &raw,
                                   std::string &tag) const;
    // AD value of the physical value values[0]; nullopt where it has none
    // that an int holds (a calibration the logger cannot carry).
    std::optional<int> convertADValue(const RealSensorInfo &rsInfo, const std::vector<double> &values) const;
    // The raw readings as the value conversion reads them: the first word of
    // a sensor that reads it as a signed 16-bit number (a negative
    // temperature, a force the other way) becomes that number, as the
    // calibration's AD values (convertADValue) are. Other readings stay.
    static void readingsAsRead(const RealSensorInfo &rsInfo, std::vector<int32_t> &raw);
    // The same for the readings of the sensor a preparation is of.
    static void readingsAsRead(const Prepared &prepared, std::vector<int32_t> &raw)
    {
        if (prepared.m_signedWord && !raw.empty())
            raw.front() = dataLoggerNormalSensorDataMaps::signed16(raw.front());
    }

    double getTheValueWithBaseInfoModel(const RealSensorInfo &rsInfo, const std::vector<int> &raw,
                                        int64_t sampleIndex) const;
    std::optional<int> getTheADValueWithBaseInfoModel(const RealSensorInfo &rsInfo,
                                                      const std::vector<double> &values) const;

    // Fills k and b of the entries of rsInfo.sensorParamList in place.
    void setKValue(RealSensorInfo &rsInfo) const;

    static double powInt(int base, int exponent);
    static int powTen(int exponent);
    // Smoothing window length of a sensor type.
    static int sensorSmoothWindow(uint32_t sensorID);

private:
    dataLoggerDataBaseConversion() = default;

    // The parts of convertRealValue that are not inline: a sensor's own
    // formula (false when it failed), the debug line of a failed conversion
    // (0), and the smoothing of a value.
    static bool formulaValue(const Prepared &p, const RealSensorInfo &rsInfo, const std::vector<int> &raw,
                             int64_t sampleIndex, double &value);
    static double notConverted(const RealSensorInfo &rsInfo, bool noRange);
    static double smoothed(const Prepared &p, const RealSensorInfo &rsInfo, double value);
};
