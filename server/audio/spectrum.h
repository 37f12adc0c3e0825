#pragma once

#include "platform/bytes.h"

namespace server {

/// How many of the host's bins make one for a DRM client at a resolution bandwidth in Hz.
size_t RbwFactor(int32_t bandwidth);

/// The first 256 of the host's 32-bit bins, averaged in groups of `factor`. The group with the highest bin
/// takes that bin's value, so that a narrow carrier keeps its height. A last, incomplete group is dropped.
std::vector<uint32_t> DecimateSpectrum(platform::ByteView bins, size_t factor);

} // namespace server
