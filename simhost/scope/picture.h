#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace simhost {

/// All that the spectrum display shows. Frequencies are in Hz from the centre.
struct ScopeState
{
    std::vector<uint32_t> bins; ///< As `OwnSpectrum` describes them, however many there are.
    bool enabled = true;
    bool squelched = false;
    int32_t range = 20'000;
    int32_t shift = 0;
    int32_t bandwidth = 10'000;
    int32_t maxShift = 7'500;
    int32_t maxBandwidth = 12'000;

    double FrequencyAt(double x, int width) const { return (x / width - 0.5) * range; }
};

void DrawScope(HDC dc, SIZE size, const ScopeState& state, HFONT font);

} // namespace simhost
