#pragma once

// A ".kqr" file is a header and then blocks of one size. Each block is a `TKQRBlockHeader`, one count for
// each recorded event kind, the stream's bytes, the events kind after kind as far as they fit, and zeros.

#include "platform/clock.h"
#include "platform/file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace client {

constexpr std::array<char, 20> KqrMagic = std::to_array("Kestrova Wave File\x1A");

struct TKQRFileHeader
{
    std::array<char, 20> Magic = KqrMagic;
    uint32_t BlockSize = 0;
    int32_t BlocksUsed = 0;
    uint32_t EventKindMask = 0;
    uint64_t TotalSamples = 0;
    int32_t OldestBlock = -1; ///< Both are -1 until a block has been written.
    int32_t NewestBlock = -1;
    int32_t LengthSeconds = 0;
    uint32_t SampleRate = 0; ///< These three describe the PCM that the stream decodes to.
    uint16_t BitsPerSample = 0;
    uint16_t Channels = 0;
    std::array<std::byte, 196> FormatAndInfo{}; ///< The stream's format, two zeros and the info area.

    uint64_t BlockOffset(int32_t index) const { return sizeof *this + uint64_t{BlockSize} * index; }

    /// Where a block's data begin, after its header and one 32-bit value for each recorded kind.
    uint32_t DataOffset() const;
};
static_assert(sizeof(TKQRFileHeader) == 256 && offsetof(TKQRFileHeader, TotalSamples) == 32 &&
              offsetof(TKQRFileHeader, FormatAndInfo) == 60);

struct TKQRBlockHeader
{
    platform::TTimeStamp Start; ///< Local time.
    uint32_t DurationMs = 0;
    uint32_t Samples = 0; ///< PCM frames.
    uint32_t DataBytes = 0;
};
static_assert(sizeof(TKQRBlockHeader) == 20);

/// Empty unless the block's data lie within the block and within the `fileSize` bytes of the file.
std::optional<TKQRBlockHeader> ReadWholeBlockHeader(const platform::File& file, uint64_t fileSize,
                                                    const TKQRFileHeader& header, int32_t index);

/// A change at the receiver.
struct TRecordEvent
{
    platform::TTimeStamp Time; ///< Local time.
    int32_t Value = 0;

    bool operator==(const TRecordEvent&) const = default;
};
static_assert(sizeof(TRecordEvent) == 12);

/// The kinds that have a meaning; the file has room for `EventKindCount`.
enum EventKind
{
    SignalLevelEvent,
    FrequencyEvent,
    ModeEvent,
};

constexpr size_t EventKindCount = 7;
constexpr uint32_t AllEventKinds = (1 << EventKindCount) - 1;

/// One list for each kind, oldest event first.
using TRecordEvents = std::array<std::vector<TRecordEvent>, EventKindCount>;

} // namespace client
