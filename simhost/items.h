#pragma once

// The meaning that this host gives to what the plug-ins only carry.

#include "link/host_interface.h"

#include <map>
#include <optional>

namespace simhost {

/// Values of `notification::Mode`.
namespace mode {
constexpr int32_t CW = 0;
constexpr int32_t AM = 1;
constexpr int32_t FMN = 2;
constexpr int32_t LSB = 4;
constexpr int32_t USB = 5;
constexpr int32_t DRM = 18;
} // namespace mode

/// The block of `notification::SquelchSettings`. The item's value holds the two bits.
struct SquelchSettings
{
    static constexpr int32_t Enabled = 1;
    static constexpr int32_t ByLevel = 2; ///< The one condition that this receiver can open on.

    int32_t Level; ///< As `notification::SignalLevel` counts it.
    int32_t Reserved[6];
};
static_assert(sizeof(SquelchSettings) == link::SquelchSettingsSize);

/// The block of `notification::SpectrumDescription`. The item's value is the span too.
struct SpectrumDescription
{
    int32_t Span;       ///< In Hz, around the tuned frequency.
    int32_t FloorDbm;   ///< The level of a bin that is 0.
    int32_t StepsPerDb; ///< What a bin counts.
    int32_t Reserved[2];
};
static_assert(sizeof(SpectrumDescription) == 20);

constexpr SpectrumDescription OwnSpectrum{.Span = 24'000, .FloorDbm = -140, .StepsPerDb = 100};

/// The item that a player asks before each block; 0 silences it.
constexpr int32_t PlaybackAudible = link::command::ReadItem;

constexpr int32_t LowestFrequency = 9'000;
constexpr int32_t HighestFrequency = 30'000'000;
constexpr int32_t DefaultFrequency = 6'095'000;

/// In Hz. With its top bit set, the value of `notification::Frequency` counts tens of Hz.
constexpr int64_t FrequencyOf(int32_t value)
{
    return value < 0 ? int64_t{value & INT32_MAX} * 10 : value;
}

/// What `notification::SignalLevel` counts from.
constexpr int32_t LevelZeroDbm = -140;

struct ItemState
{
    int32_t value = 0;
    platform::Bytes block;
};

/// A receiver that is on, in AM at `DefaultFrequency`, neither muted nor squelched. It has every item that a
/// command sets, the signal level and `PlaybackAudible`; `notification::Item3332` is set.
std::map<int32_t, ItemState> DefaultItems();

/// The item that a command sets to its value; empty for any other code.
std::optional<int32_t> ItemSetBy(int32_t command);

} // namespace simhost
