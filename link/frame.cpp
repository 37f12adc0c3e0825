/*
 * Builds frames in memory: a text header, then the raw bytes of the parameters. Integers are kept
 * inside `CVarParameter`, while blocks and texts are only pointed to until `Concatenate` copies
 * them. `PayloadLength` supplies both the length in the header and the size of the buffer.
 */
#include "link/frame.h"

#include "link/messages.h"

#include <algorithm>
#include <cstring>

namespace link {
namespace {

constexpr int32_t YNumberCount = 100;

std::string Header(bool numberIsValid, const char* letter, int32_t number, int32_t length)
{
    if (!numberIsValid || length < 0)
        return "Invalid";
    return std::string("[") + letter + std::to_string(number) + "](" + std::to_string(length) + ")";
}

} // namespace

CVarParameter::CVarParameter(int32_t value) : size_(sizeof value)
{
    std::memcpy(owned_.data(), &value, sizeof value);
}

CVarParameter::CVarParameter(int32_t first, int32_t second) : CVarParameter(first)
{
    std::memcpy(owned_.data() + size_, &second, sizeof second);
    size_ += sizeof second;
}

// An empty block may be null: `GetData` then falls back to `owned_`, from which 0 bytes are
// copied.
CVarParameter::CVarParameter(platform::ByteView block) : borrowed_(block.data()), size_(block.size()) {}

CVarParameter CVarParameter::Flag(bool value)
{
    CVarParameter flag(value ? 1 : 0);
    // Only the low byte travels, which little-endian order puts first.
    flag.size_ = 1;
    return flag;
}

CVarParameter CVarParameter::Text(const std::string& text)
{
    // `strlen` ends the text at its first NUL, so the field holds exactly one, at its end: "ab"
    // takes 3 bytes.
    return platform::TextBytes({text.c_str(), std::strlen(text.c_str()) + 1});
}

CVarParameter CVarParameter::SizeOf(platform::ByteView block)
{
    return static_cast<int32_t>(block.size());
}

std::string FormatHeader(int32_t FunctionID, int32_t length)
{
    return Header(FunctionID >= 0, "", FunctionID, length);
}

std::string FormatYHeader(int32_t number, int32_t length)
{
    // The base is taken off again: `YBase` + 7 gives "[Y7]", while `YBase` + 100 is refused.
    const bool valid = number >= message::YBase && number < message::YBase + YNumberCount;
    return Header(valid, "Y", valid ? number - message::YBase : 0, length);
}

std::string FormatAudioHeader(int32_t sequence, int32_t length)
{
    return Header(sequence > 0, "A", sequence, length);
}

int32_t PayloadLength(Parameters parameters)
{
    size_t length = 0;
    for (const CVarParameter& parameter : parameters)
        length += parameter.GetSize();
    return static_cast<int32_t>(length);
}

platform::Bytes Concatenate(std::string_view header, Parameters parameters)
{
    platform::Bytes bytes(header.size() + static_cast<size_t>(PayloadLength(parameters)));
    auto end = std::ranges::copy(platform::TextBytes(header), bytes.begin()).out;
    for (const CVarParameter& parameter : parameters)
        end = std::copy_n(parameter.GetData(), parameter.GetSize(), end);
    return bytes;
}

} // namespace link
