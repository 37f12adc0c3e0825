#pragma once

#include <cstdint>

namespace controls {

/// Hue, lightness and saturation all run from 0 to this.
constexpr int HlsMax = 360;

struct RgbColor
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const RgbColor&) const = default;
};

struct HlsColor
{
    int hue = 0;
    int lightness = 0;
    int saturation = 0;

    bool operator==(const HlsColor&) const = default;
};

// The arithmetic is in integers, so a colour may come back from a round trip one unit off.
HlsColor RgbToHls(RgbColor color);
RgbColor HlsToRgb(HlsColor color);

} // namespace controls
