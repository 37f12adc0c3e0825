#pragma once

#include <array>
#include <cstdint>
#include <string>

// The units in which a signal level is shown. Levels are in dBm across 50 ohms.
namespace controls {

enum TSMeterMode : uint8_t
{
    smmSUnits,
    smmUV,
    smmDBM,
    smmDB
};

/// S1 to S9, and then 10 to 70 dB over S9.
constexpr std::array<int, 16> SUnitLevels = {-120, -114, -108, -102, -96, -90, -84, -78,
                                             -72,  -62,  -52,  -42,  -32, -22, -12, -2};
constexpr int S9Index = 8;

/// By how many dB an entry of `SUnitLevels` exceeds S9.
constexpr int DecibelsOverS9(int index)
{
    return SUnitLevels[index] - SUnitLevels[S9Index];
}

/// "1" to "9", and then "9+10dB" to "9+70dB".
std::string SUnitLabel(int index);

double MicrovoltsToLevel(double microvolts, bool peakToPeak);

/// Halves are rounded away from zero, and zero has no sign.
std::string WholeNumberText(double value);

/// "S9+20dB", "2.2 mV", "-73 dBm" ...; empty when the reading is not a finite number.
std::string ReadoutText(double level, TSMeterMode mode, bool peakToPeak);

} // namespace controls
