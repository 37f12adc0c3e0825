/*
 * Relates the notifications of a host to the commands that set the same items and to the lock bits
 * that keep a peer from setting them. Both functions search one table, by notification or by
 * command, so a new row takes effect in both.
 */
#include "link/translation.h"

#include "link/host_interface.h"
#include "link/lock_mask.h"

namespace link {
namespace {

struct Item
{
    int32_t notification;
    int32_t command;
    uint32_t lockBit;
};

// A search stops at the first match, so each notification and each command may appear only once.
// Rows can share a lock bit: lock::Passband covers both IFBandwidth and IFShift.
constexpr Item Items[] = {
    {notification::Power, command::SetPower, lock::Power},
    {notification::Frequency, command::SetFrequency, lock::Frequency},
    {notification::Mode, command::SetMode, lock::Mode},
    {notification::SquelchSettings, command::SetSquelchSettings, lock::Squelch},
    {notification::Item2821, command::SetItem2821, lock::Never},
    {notification::Item3073, command::SetItem3073, lock::Item3073},
    {notification::Item3074, command::SetItem3074, lock::Item3073},
    {notification::IFBandwidth, command::SetIFBandwidth, lock::Passband},
    {notification::Item3329, command::SetItem3329, lock::Item3329},
    {notification::Item3330, command::SetItem3330, lock::Never},
    {notification::IFShift, command::SetIFShift, lock::Passband},
    {notification::Item3332, command::SetItem3332, lock::Frequency},
    {notification::Spectrum, command::SetSpectrum, lock::Spectrum},
    {notification::Item3334, command::SetItem3334, lock::Never},
    {notification::Item3336, command::SetItem3336, lock::Item3336},
    {notification::Volume, command::SetVolume, lock::Audio},
    {notification::Mute, command::SetMute, lock::Audio},
    {notification::Item3590, command::SetItem3590, lock::Never},
    {notification::DemodMessage, command::SendDemodMessage, lock::Never},
};

} // namespace

// A locked item still yields its command, with the locked flag set, so the caller can tell it from
// an unknown code, which yields nothing.
std::optional<Translation> TranslateNotification(int32_t code, uint32_t lockMask)
{
    const auto item = std::ranges::find(Items, code, &Item::notification);
    if (item == std::end(Items))
        return std::nullopt;
    return Translation{item->command, (item->lockBit & lockMask) != 0};
}

bool IsCommandLocked(int32_t code, uint32_t lockMask)
{
    // StartPlugin has no row in the table, so its bit is tested here.
    if (code == command::StartPlugin)
        return (lockMask & lock::StartDemodulator) != 0;
    const auto item = std::ranges::find(Items, code, &Item::command);
    // A command without a row is not locked, whatever the mask.
    return item != std::end(Items) && (item->lockBit & lockMask) != 0;
}

} // namespace link
