#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace controls {

enum TFrequencyUnit
{
    fuHz,
    fukHz,
    fuMHz,
    fuGHz,
    fuUndef, ///< No unit, or one still to be chosen. Numbers count hertz.
};

/// The finest digit that is shown.
enum TFixedPoint
{
    fpNone, ///< As many digits as the value needs.
    fp1Hz,
    fp10Hz,
    fp100Hz,
    fp1kHz,
};

// All these texts use the user's decimal separator.

/// A frequency with a unit that suits its size: "1499 Hz", "1.5 kHz", "-2 MHz".
std::string Freq2str(int64_t hz);

/// The finest unit in which the frequency counts less than `limit`, and GHz when there is none.
TFrequencyUnit ChooseFrequencyUnit(int64_t hz, int64_t limit);

/// The number for editing: exact to the hertz, and padded with zeros down to `resolution`.
std::string FrequencyEditText(int64_t hz, TFrequencyUnit unit, TFixedPoint resolution);

/// The number for reading, down to `resolution` and no further: fractions are rounded, whole hertz cut.
std::string FrequencyDisplayText(int64_t hz, TFrequencyUnit unit, TFixedPoint resolution);

/// A number of `unit`s as hertz, halves rounded to even. Empty when the text is no number or does not
/// fit the type.
std::optional<int64_t> ParseFrequency(std::string_view text, TFrequencyUnit unit);

} // namespace controls
