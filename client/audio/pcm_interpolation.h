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

/// Stretches the frames of `input` over all the frames of `output` by linear interpolation, changing their
/// layout on the way. Samples of 8 bits count as signed. Without a whole input frame nothing is written.
void InterpolatePcm(platform::ByteView input, PcmLayout from, platform::ByteSpan output, PcmLayout to);

} // namespace client
