#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace client {

/// "01:02:03". Whole days are left out.
std::string ClockText(std::chrono::milliseconds time);

/// "1h 2m 3s", without the units that have not been reached.
std::string ElapsedText(uint64_t seconds);

/// "99,999 B", and from there on "97 kB".
std::string FileSizeText(uint64_t bytes);

} // namespace client
