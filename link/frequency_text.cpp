/*
 * Writes a frequency in the largest unit that gives at least 2, or in Hz below that.
 */
#include "link/frequency_text.h"

#include "platform/text.h"

namespace link {

std::string FormatFrequency(int64_t hertz)
{
    const auto value = static_cast<double>(hertz);
    if (hertz < 2'000)
        return std::to_string(hertz) + " Hz";
    // Seven digits suffice to show every hertz, up to 1999.999.
    if (hertz < 2'000'000)
        return platform::FormatGeneral(value / 1e3, 7) + " kHz";
    if (hertz < 2'000'000'000)
        return platform::FormatGeneral(value / 1e6, 10) + " MHz";
    return platform::FormatGeneral(value / 1e9, 13) + " GHz";
}

} // namespace link
