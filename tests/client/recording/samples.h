#pragma once

#include "link/wave_format.h"
#include "tests/support/files.h"

#include <initializer_list>

namespace test {

/// Bytes in which no short run repeats, so that a piece from the wrong place shows.
inline platform::Bytes Pattern(size_t size, uint32_t seed = 1)
{
    platform::Bytes bytes(size);
    for (std::byte& byte : bytes)
    {
        seed = seed * 1664525 + 1013904223;
        byte = static_cast<std::byte>(seed >> 24);
    }
    return bytes;
}

inline platform::Bytes Joined(std::initializer_list<platform::ByteView> pieces)
{
    platform::ByteWriter all;
    for (const platform::ByteView piece : pieces)
        all.Block(piece);
    return all.Take();
}

inline platform::Bytes Piece(platform::ByteView bytes, size_t offset, size_t size = std::dynamic_extent)
{
    return Joined({bytes.subspan(offset, size)});
}

/// The bytes with those at `offset` replaced by literal ones.
inline platform::Bytes Patched(platform::Bytes bytes, size_t offset, std::string_view hex)
{
    std::ranges::copy(Hex(hex), bytes.begin() + offset);
    return bytes;
}

/// All that a reader still has, taken in pieces that end anywhere in its blocks.
template <class Reader>
platform::Bytes ReadRest(Reader& reader)
{
    platform::ByteWriter all;
    platform::Bytes piece(776);
    while (const size_t size = reader.Read(piece))
        all.Block(std::span(piece).first(size));
    return all.Take();
}

inline link::WaveFormat FormatOf(std::string_view hex)
{
    return link::WaveFormat::FromBytes(Hex(hex)).value();
}

/// 8000 Hz mono, with 505 frames in each block of 256 bytes.
inline link::WaveFormat ImaAdpcm()
{
    return FormatOf("1100 0100 401f0000 d70f0000 0001 0400 0200 f901");
}

} // namespace test
