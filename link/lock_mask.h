#pragma once

#include <cstdint>

/// The bits of a server's lock mask. A client may watch a locked item, but not change it.
namespace link::lock {

constexpr uint32_t Never = 0;
constexpr uint32_t Power = 0x001;
constexpr uint32_t Frequency = 0x002;
constexpr uint32_t Item3329 = 0x004;
constexpr uint32_t Item3073 = 0x008;
constexpr uint32_t Reserved = 0x010;
constexpr uint32_t Passband = 0x020;
constexpr uint32_t Mode = 0x040;
constexpr uint32_t Audio = 0x080;
constexpr uint32_t Squelch = 0x100;
constexpr uint32_t Spectrum = 0x200;
constexpr uint32_t Item3336 = 0x400;
constexpr uint32_t StartDemodulator = 0x800;

/// What the user's lock sets: everything but how the client listens and looks.
constexpr uint32_t ReceiverSettings = Power | Frequency | Item3329 | Item3073 | Reserved | Passband | Mode |
                                      Squelch | Item3336 | StartDemodulator;
static_assert(ReceiverSettings == 0xD7F);

} // namespace link::lock
