#include "controls/frequency_text.h"

#include "controls/arithmetic.h"
#include "platform/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace controls {
namespace {

constexpr int SignificantDigits = 15;

uint64_t PowerOfTen(int exponent)
{
    uint64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

int Exponent(TFrequencyUnit unit)
{
    return unit == fuUndef ? 0 : 3 * (unit - fuHz);
}

int Exponent(TFixedPoint resolution)
{
    return resolution - fp1Hz;
}

/// The frequency in `unit`, rounded to `most` decimals and without zeros after the first `fewest` of them.
/// Floating point would lose the last hertz of a large value.
std::string DecimalText(int64_t hz, TFrequencyUnit unit, int fewest, int most)
{
    const uint64_t finest = PowerOfTen(Exponent(unit) - most);
    uint64_t digits = (Magnitude(hz) + finest / 2) / finest;
    int decimals = most;
    for (; decimals > fewest && digits % 10 == 0; --decimals)
        digits /= 10;

    std::string text = platform::Format("%0*llu", decimals + 1, static_cast<unsigned long long>(digits));
    if (decimals > 0)
        text.insert(text.end() - decimals, platform::DecimalSeparator());
    return hz < 0 && digits != 0 ? "-" + text : text;
}

std::string GeneralText(int64_t hz, TFrequencyUnit unit)
{
    const int excess = static_cast<int>(std::to_string(Magnitude(hz)).size()) - SignificantDigits;
    return DecimalText(hz, unit, 0, Exponent(unit) - std::clamp(excess, 0, Exponent(unit)));
}

} // namespace

std::string Freq2str(int64_t hz)
{
    constexpr int64_t Limit = 1500;
    constexpr std::array Names{" Hz", " kHz", " MHz", " GHz"};

    const TFrequencyUnit unit = ChooseFrequencyUnit(hz, Limit);
    return GeneralText(hz, unit) + Names[unit];
}

TFrequencyUnit ChooseFrequencyUnit(int64_t hz, int64_t limit)
{
    for (const TFrequencyUnit unit : {fuHz, fukHz, fuMHz})
    {
        if (Magnitude(hz) / PowerOfTen(Exponent(unit)) < Magnitude(limit))
            return unit;
    }
    return fuGHz;
}

std::string FrequencyEditText(int64_t hz, TFrequencyUnit unit, TFixedPoint resolution)
{
    if (resolution == fpNone || Exponent(unit) == 0)
        return GeneralText(hz, unit);
    return DecimalText(hz, unit, Exponent(unit) - Exponent(resolution), Exponent(unit));
}

std::string FrequencyDisplayText(int64_t hz, TFrequencyUnit unit, TFixedPoint resolution)
{
    if (resolution == fpNone)
        return GeneralText(hz, unit);
    if (Exponent(unit) == 0)
        return std::to_string(hz - hz % static_cast<int64_t>(PowerOfTen(Exponent(resolution))));

    const int decimals = Exponent(unit) - Exponent(resolution);
    return DecimalText(hz, unit, decimals, decimals);
}

std::optional<int64_t> ParseFrequency(std::string_view text, TFrequencyUnit unit)
{
    // Scaling by an exponent keeps half a hertz exactly half, which multiplying afterwards would not.
    std::string number = std::string(text) + "e" + std::to_string(Exponent(unit));
    std::ranges::replace(number, platform::DecimalSeparator(), '.');

    double hz = 0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, hz);
    if (error != std::errc() || stop != end)
        return std::nullopt;

    // 2^63 is the first whole number beyond the type; every whole double below it fits.
    constexpr double Beyond = 0x1p63;
    hz = std::nearbyint(hz);
    return hz >= -Beyond && hz < Beyond ? std::optional(static_cast<int64_t>(hz)) : std::nullopt;
}

} // namespace controls
