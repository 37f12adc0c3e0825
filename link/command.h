#pragma once

#include "platform/bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace link {

enum class FrameKind : uint8_t
{
    Plain,
    Y,
    I,
    Audio
};

struct FrameHeader
{
    FrameKind kind = FrameKind::Plain;
    int32_t number = 0;
    int32_t length = 0;
};

struct TextAndInt
{
    std::string text;
    int32_t number = 0;
};

/// The body of a notification, request, radio record or remote call.
struct Call
{
    int32_t code = 0;
    int32_t value = 0;
    platform::Bytes block;
    int32_t sequence = 0;
};

struct Reply
{
    int32_t id = 0;
    int32_t sequence = 0;
    int32_t result = 0;
    platform::Bytes block;
};

struct Spectrum
{
    int32_t descriptionValue = 0;
    platform::Bytes description;
    int32_t value = 0;
    platform::Bytes bins;
};

/// One received message. A reader yields nothing when the payload is too short for its layout; a
/// block whose size is 0 or less reads as empty.
struct CCommand
{
    FrameKind Kind = FrameKind::Plain;
    int32_t FunctionID = 0;
    platform::Bytes payload;

    /// Reads a text from "[" to ")". Empty when it is malformed or the length is negative.
    static std::optional<FrameHeader> ParseHeader(std::string_view text);

    bool IsLinkCheck() const;

    std::optional<int32_t> ReadReplyId() const;
    std::optional<Reply> ReadShortReply() const;
    std::optional<Reply> ReadLongReply() const;
    std::optional<TextAndInt> ReadTextAndInt() const;
    std::optional<bool> ReadFlag() const;
    std::optional<Call> ReadCallPayload() const;
    std::optional<Spectrum> ReadSpectrumPayload() const;
    std::optional<platform::Bytes> ReadFormatPayload() const;
};

} // namespace link
