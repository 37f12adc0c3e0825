#pragma once

#include "platform/bytes.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A frame is a text header, "[id](length)", followed at once by that many payload bytes. A letter
// before the id marks a link check ("Y") or compressed audio ("A").

namespace link {

/// One field of an outgoing payload. It travels raw and little-endian, with no tag or padding.
class CVarParameter
{
public:
    CVarParameter(int32_t value);
    CVarParameter(int32_t first, int32_t second);

    /// The block is borrowed and must live until the frame has been built.
    CVarParameter(platform::ByteView block);

    static CVarParameter Flag(bool value);

    /// The text and its NUL, borrowed like a block.
    static CVarParameter Text(const std::string& text);

    /// The size of a block, as the field that precedes it.
    static CVarParameter SizeOf(platform::ByteView block);

    size_t GetSize() const { return size_; }
    const std::byte* GetData() const { return borrowed_ ? borrowed_ : owned_.data(); }

private:
    std::array<std::byte, 8> owned_{};
    const std::byte* borrowed_ = nullptr;
    size_t size_ = 0;
};

using Parameters = std::initializer_list<CVarParameter>;

/// The three headers. Each is "Invalid" for a number outside its range or a negative length.
std::string FormatHeader(int32_t FunctionID, int32_t length);
std::string FormatYHeader(int32_t number, int32_t length);
std::string FormatAudioHeader(int32_t sequence, int32_t length);

int32_t PayloadLength(Parameters parameters);

/// The header, which may be empty, followed by the parameters' bytes.
platform::Bytes Concatenate(std::string_view header, Parameters parameters);

} // namespace link
