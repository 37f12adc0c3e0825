#pragma once

#include <cstdint>
#include <string>

namespace link {

/// The host's frequency value in Hz. With its top bit set, the other bits count tens of Hz.
int64_t DecodeHostFrequency(int32_t value);

/// The name of a demodulation mode, or "Unknown".
std::string ModeName(uint32_t code);

} // namespace link
