#pragma once

// What the host's DRM demodulator says and is told, and the form in which the server passes it on.

#include "link/host_interface.h"

#include <optional>

namespace link {

/// `TDemodMessage::Type`
namespace demod_message {
constexpr int32_t SelectService = 101; ///< `DrmServiceChoice`.
constexpr int32_t Status = 102; ///< `DrmStatus` from the demodulator, a `TDrmInfoPacket` from the server.
constexpr int32_t Log = 103;    ///< To the demodulator a `DrmLogOrder`; from it a running flag and a path.
} // namespace demod_message

enum class DrmLogOrder : uint8_t
{
    Off = 0,
    On = 1,
    Report = 2,
};

// Every entry of the demodulator's log has a line with the first marker and its time, and ends with the
// second.
constexpr std::string_view DrmLogStartMarker = "Starttime (UTC)";
constexpr std::string_view DrmLogEndMarker = "<<<<";

constexpr size_t DrmServiceCount = 4;

struct DrmServiceChoice
{
    int32_t Reserved1;
    uint16_t Service; ///< 1 to 4.
    uint16_t Reserved2;
};
static_assert(sizeof(DrmServiceChoice) == 8 && offsetof(DrmServiceChoice, Service) == 4);

struct DrmSignal
{
    int32_t Sync;
    int32_t Opaque1;
    int32_t Data;
    int32_t Audio;
    int32_t Opaque2;
};
static_assert(sizeof(DrmSignal) == 20);

struct DrmService
{
    static constexpr int32_t HasAudio = 1;
    static constexpr int32_t HasText = 2;
    static constexpr int32_t HasMultimedia = 4;
    static constexpr int32_t HasData = 8;

    int32_t Flags; ///< 0 when there is no such service.
    char Label[256];
    char Country[256];
    char Language[256];
    char Type[256];
    int32_t Padding;
    double AudioBitRate; ///< In bits per second, like the other three.
    double TextBitRate;
    double MultimediaBitRate;
    double DataBitRate;
};
static_assert(sizeof(DrmService) == 1064 && offsetof(DrmService, Type) == 772);
static_assert(offsetof(DrmService, AudioBitRate) == 1032);

struct DrmAudioCoding
{
    static constexpr int32_t Aac = 0;
    static constexpr int32_t Celp = 1;
    static constexpr int32_t Hvxc = 2;

    int32_t Opaque;
    int32_t Coding;
    int32_t Sbr;
    int32_t Mode;
};
static_assert(sizeof(DrmAudioCoding) == 16);

struct DrmStatus
{
    int32_t Valid;
    DrmSignal Signal;
    std::byte Opaque[56];
    double Snr; ///< In dB.
    char Text[152];
    DrmService Services[DrmServiceCount];
    DrmAudioCoding Codings[DrmServiceCount];
};
static_assert(sizeof(DrmStatus) == 4560 && offsetof(DrmStatus, Snr) == 80 && offsetof(DrmStatus, Text) == 88);
static_assert(offsetof(DrmStatus, Services) == 240 && offsetof(DrmStatus, Codings) == 4496);

/// A count byte, then that many items: each a type byte and what the type names.
struct TDrmInfoPacket
{
    enum Item : uint8_t
    {
        Signal = 1,   ///< `DrmSignal`.
        Snr = 11,     ///< A double.
        Text = 12,    ///< A length byte and that many bytes, the NUL among them unless the text was cut.
        Service = 13, ///< An index byte and a `DrmService`.
        Coding = 14,  ///< An index byte and a `DrmAudioCoding`.
    };

    static constexpr size_t MaxTextSize = 145;
};

/// A `TDemodMessage` whose views point into the block that it was read from.
struct DemodMessageView
{
    std::string_view sender;
    int32_t type = 0;
    platform::ByteView payload;
};

/// Empty when the block is shorter than the head and the length that it claims.
inline std::optional<DemodMessageView> ReadDemodMessage(platform::ByteView block)
{
    platform::ByteReader in(block);
    DemodMessageView message;
    message.sender = in.Field(sizeof TDemodMessage::Sender);
    message.type = in.Int32();
    message.payload = in.Block(static_cast<uint32_t>(in.Int32()));
    return in.Ok() ? std::optional(message) : std::nullopt;
}

inline platform::Bytes BuildDemodMessage(const DemodMessageView& message, size_t slack = RecordSlack)
{
    platform::ByteWriter out;
    out.Field(message.sender, sizeof TDemodMessage::Sender).Int32(message.type).SizedBlock(message.payload);
    return out.Zeros(slack).Take();
}

} // namespace link
