#pragma once

#include <cstdint>
#include <string_view>

/// The ids of the link's messages, with their payloads. Numbers are 32-bit; a text ends with its
/// NUL; a block is its size followed by that many bytes.
namespace link::message {

constexpr int32_t Login = 1;                   ///< password text, sequence
constexpr int32_t Text = 2;                    ///< text, `TextCode`
constexpr int32_t Notification = 16;           ///< code, value, block, sequence
constexpr int32_t Request = 17;                ///< code, value, block, sequence
constexpr int32_t RadioInfo = 18;              ///< code, the sender's address of the record, block, sequence
constexpr int32_t Spectrum = 32;               ///< value and block of the description, then of the bins
constexpr int32_t SamplingFormat = 48;         ///< block; receivers ignore it
constexpr int32_t StreamingFormat = 49;        ///< block
constexpr int32_t DecoderReady = 50;           ///< one byte
constexpr int32_t Playback = 51;               ///< one byte
constexpr int32_t Recording = 52;              ///< one byte
constexpr int32_t StreamingFormatRequest = 53; ///< nothing
constexpr int32_t RemoteCall = 64;             ///< code, value, block, sequence
constexpr int32_t Reply = 65535; ///< answered id, sequence, result and, except for a login, a block

/// "Y" messages count from here inside the program and from 0 on the wire.
constexpr int32_t YBase = 400;
constexpr int32_t LinkCheck = YBase + 51; ///< two zeros

} // namespace link::message

namespace link {

/// What a text message is about.
enum class TextCode : int32_t
{
    Welcome = 0,
    Busy = 1,
    CannotStartDemodulator = 3,
    Locked = 4,
    DemodulatorStopped = 4,
    AudioConversionFailed = 253,
    TimeOver = 254,
    News = 255, ///< streaming and logging
};

/// The answers to a login; one that got none yields `NotAvailable`.
constexpr int32_t LoginRefused = 0;
constexpr int32_t LoginAccepted = 1;

/// What a client sends first, unframed, to choose its service.
constexpr std::string_view StandardProtocolIdentifier = "Q5RXTev-PROTOCOL";
constexpr std::string_view DrmProtocolIdentifier = "Q5RXTev-DRM-PROTOCOL";

} // namespace link
