/*
 * Turns raw numbers from the host into usable values, a packed frequency into Hz and a mode code
 * into text, without keeping any state.
 */
#include "link/host_values.h"

#include <iterator>

namespace link {

int64_t DecodeHostFrequency(int32_t value)
{
    // Widened before multiplying: the top bit with 240000000 below it gives 2400000000 Hz, more
    // than 32 signed bits hold.
    return value < 0 ? int64_t{value & INT32_MAX} * 10 : value;
}

std::string ModeName(uint32_t code)
{
    static constexpr const char* Names[] = {"CW",  "AM",    "FMN",   "FMW",   "LSB", "USB", "FMM",
                                            "FSK", "AMS",   "DAB",   "FM3",   "FM6", "AMN", "DSB",
                                            "ISB", nullptr, nullptr, nullptr, "DRM"};
    // Codes 15 to 17 are gaps in the table, so the bounds test alone is not enough.
    return code < std::size(Names) && Names[code] ? Names[code] : "Unknown";
}

} // namespace link
