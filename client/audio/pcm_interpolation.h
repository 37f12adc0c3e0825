#pragma once

#include "platform/bytes.h"

namespace client {

/// One or two channels of 8 or 16 bits.
struct PcmLayout
{
    int channels;
    int bits;

    bool IsSupported() const { return (channels == 1 || channels == 2) && (bits == 8 || bits == 16); }
    size_t FrameBytes() const { return channels * bits / 8; }
};

constexpr PcmLayout Mono8{1, 8};
constexpr PcmLayout Mono16{1, 16};
constexpr PcmLayout Stereo8{2, 8};
constexpr PcmLayout Stereo16{2, 16};

struct PcmConverter
{
    PcmLayout from;
    PcmLayout to;

    /// Stretches the frames of `input` over all the frames of `output` by linear interpolation, changing
    /// their layout on the way. Samples of 8 bits count as signed. Without a whole input frame nothing is
    /// written.
    void operator()(platform::ByteView input, platform::ByteSpan output) const;
};

} // namespace client
