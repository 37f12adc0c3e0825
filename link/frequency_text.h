#pragma once

#include <cstdint>
#include <string>

namespace link {

/// "1999 Hz", "2.5 kHz", "1500 kHz", "2 MHz" ..., with the user's decimal separator.
std::string FormatFrequency(int64_t hertz);

} // namespace link
