/*
 * Converts between dBm levels, S units and voltages, and words them for display. ReadoutText turns
 * away levels that are not finite before choosing a form by mode. MicrovoltsToLevel and
 * VoltageText apply the same 50 ohm relation in opposite directions, so a change to one must be
 * matched in the other.
 */
#include "controls/signal_level.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace controls {
namespace {

/// The square of the effective voltage that puts a milliwatt into 50 ohms.
constexpr double SquareVoltsPerMilliwatt = 0.05;
constexpr double SmallestMillivoltReading = 0.002;

/// What a sine's effective voltage is multiplied by for the reading.
double VoltageFactor(bool peakToPeak)
{
    return peakToPeak ? 2 * std::numbers::sqrt2 : 1;
}

/// A unit is reached only when the level exceeds it, except for S1.
std::string SUnitText(double level)
{
    if (level < SUnitLevels.front())
        return "S0";
    // Finds the first entry not below the level and steps back one: -72 gives S8, -71 gives S9,
    // and -120 gives S1 through the max. The last entry is left out of the search, so the reading
    // stops at S9+60dB.
    const auto exceeded = std::lower_bound(SUnitLevels.begin(), SUnitLevels.end() - 1, level);
    return "S" + SUnitLabel(std::max(static_cast<int>(exceeded - SUnitLevels.begin()) - 1, 0));
}

std::string VoltageText(double level, bool peakToPeak)
{
    // A level of 0 dBm is one milliwatt and gives 0.2236 V, shown as 223.6 mV, or as 632.5 mV peak
    // to peak.
    const double volts =
        std::sqrt(std::pow(10, level / 10) * SquareVoltsPerMilliwatt) * VoltageFactor(peakToPeak);
    // A finite but huge level can still overflow to infinity in pow.
    if (!std::isfinite(volts))
        return {};

    std::string text = volts < SmallestMillivoltReading ? platform::Format("%.1f \xB5V", volts * 1e6)
                                                        : platform::Format("%.1f mV", volts * 1e3);
    std::ranges::replace(text, '.', platform::DecimalSeparator());
    return text;
}

} // namespace

std::string SUnitLabel(int index)
{
    return index <= S9Index ? std::to_string(index + 1) : platform::Format("9+%ddB", DecibelsOverS9(index));
}

double MicrovoltsToLevel(double microvolts, bool peakToPeak)
{
    // One microvolt gives about -107 dBm, or -116 dBm when it is meant peak to peak. Zero gives
    // negative infinity.
    const double volts = microvolts * 1e-6 / VoltageFactor(peakToPeak);
    return 10 * std::log10(volts * volts / SquareVoltsPerMilliwatt);
}

std::string WholeNumberText(double value)
{
    const double whole = std::round(value);
    // A value such as -0.4 rounds to negative zero, which equals 0 but would be printed as "-0".
    return whole == 0 ? "0" : platform::Format("%.0f", whole);
}

std::string ReadoutText(double level, TSMeterMode mode, bool peakToPeak)
{
    if (!std::isfinite(level))
        return {};
    if (mode == smmSUnits)
        return SUnitText(level);
    if (mode == smmUV)
        return VoltageText(level, peakToPeak);
    return WholeNumberText(level) + (mode == smmDB ? " dB" : " dBm");
}

} // namespace controls
