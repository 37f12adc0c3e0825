/*
 * Ties settable items to the commands that set them, and gives a new host its starting state. One
 * table serves both purposes: `DefaultItems` takes the initial values from it, and `ItemSetBy`
 * finds the item for a command, so one new row adds a command and its item together. Items without
 * a command, and the blocks that go with some values, are added by hand.
 */
#include "simhost/items.h"

namespace simhost {
namespace {

namespace command = link::command;
namespace item = link::notification;

struct Setting
{
    int32_t command;
    int32_t item;
    int32_t initial;
};

constexpr Setting Settings[] = {
    {command::SetPower, item::Power, 1},
    {command::SetFrequency, item::Frequency, DefaultFrequency},
    {command::SetMode, item::Mode, mode::AM},
    {command::SetSquelchSettings, item::SquelchSettings, SquelchSettings::ByLevel},
    {command::SetItem2821, item::Item2821, 0},
    {command::SetItem3073, item::Item3073, 0},
    {command::SetItem3074, item::Item3074, 0},
    {command::SetIFBandwidth, item::IFBandwidth, 10'000},
    {command::SetItem3329, item::Item3329, 0},
    {command::SetItem3330, item::Item3330, 0},
    {command::SetIFShift, item::IFShift, 0},
    {command::SetItem3332, item::Item3332, 1},
    {command::SetSpectrum, item::Spectrum, 94},
    {command::SetItem3334, item::Item3334, 0},
    {command::SetSpectrumDescription, item::SpectrumDescription, OwnSpectrum.Span},
    {command::SetItem3336, item::Item3336, 0},
    {command::SetVolume, item::Volume, 15},
    {command::SetMute, item::Mute, 0},
    {command::SetItem3590, item::Item3590, 0},
};

} // namespace

std::map<int32_t, ItemState> DefaultItems()
{
    std::map<int32_t, ItemState> items;
    for (const Setting& setting : Settings)
        items[setting.item].value = setting.initial;
    // No row above sets these three. A level of 20 stands for -120 dBm, as counting starts at
    // `LevelZeroDbm`.
    items[item::SignalLevel].value = 20;
    items[item::Squelched].value = 0;
    items[PlaybackAudible].value = 1;
    // A threshold of 40 is -100 dBm. It has no effect at first, since the value in the table lacks
    // the `Enabled` bit.
    items[item::SquelchSettings].block = platform::ByteWriter().Write(SquelchSettings{.Level = 40}).Take();
    items[item::SpectrumDescription].block = platform::ByteWriter().Write(OwnSpectrum).Take();
    return items;
}

std::optional<int32_t> ItemSetBy(int32_t command)
{
    const auto found = std::ranges::find(Settings, command, &Setting::command);
    return found != std::end(Settings) ? std::optional(found->item) : std::nullopt;
}

} // namespace simhost
