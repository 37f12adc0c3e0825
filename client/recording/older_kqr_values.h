#pragma once

// The older ".kqr" file has the header and the block headers of the current one, but no ring and no events.
// In place of the event counts a block holds the receiver's values, and the last block is not padded.

#include <array>
#include <cstdint>

namespace client {

/// In the order in which a block holds them. Bit k of `TKQRFileHeader::EventKindMask` says that it holds
/// value k.
enum BlockValue
{
    FrequencyValue, ///< Coded as the host codes it.
    ModeValue,
    SignalStrengthValue,
    SquelchValue,
    BlockValueCount,
};

using BlockValues = std::array<int32_t, BlockValueCount>;

constexpr uint32_t FlagOf(int value)
{
    return 1u << value;
}

} // namespace client
