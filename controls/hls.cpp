#include "controls/hls.h"

#include <algorithm>

namespace controls {
namespace {

constexpr int RgbMax = 255;
constexpr int Sextant = HlsMax / 6;
constexpr int HueOfGrey = 4 * Sextant;

int DivideRounding(int dividend, int divisor)
{
    return (dividend + divisor / 2) / divisor;
}

int WrapHue(int hue)
{
    if (hue < 0)
        return hue + HlsMax;
    return hue > HlsMax ? hue - HlsMax : hue;
}

/// How strong a component is, between `low` and `high`, at a place on the colour circle.
int HueValue(int low, int high, int hue)
{
    hue = WrapHue(hue);
    if (hue < Sextant)
        return low + DivideRounding((high - low) * hue, Sextant);
    if (hue < 3 * Sextant)
        return high;
    if (hue < 4 * Sextant)
        return low + DivideRounding((high - low) * (4 * Sextant - hue), Sextant);
    return low;
}

} // namespace

HlsColor RgbToHls(RgbColor color)
{
    const int max = std::max({color.red, color.green, color.blue});
    const int min = std::min({color.red, color.green, color.blue});
    const int sum = max + min;
    const int spread = max - min;

    const int lightness = DivideRounding(sum * HlsMax, 2 * RgbMax);
    if (spread == 0)
        return {HueOfGrey, lightness, 0};

    const int saturation = DivideRounding(spread * HlsMax, lightness <= HlsMax / 2 ? sum : 2 * RgbMax - sum);

    const auto lack = [&](int component) { return DivideRounding((max - component) * Sextant, spread); };
    int hue = 0;
    if (color.red == max)
        hue = lack(color.blue) - lack(color.green);
    else if (color.green == max)
        hue = 2 * Sextant + lack(color.red) - lack(color.blue);
    else
        hue = 4 * Sextant + lack(color.green) - lack(color.red);

    return {WrapHue(hue), lightness, saturation};
}

RgbColor HlsToRgb(HlsColor color)
{
    const auto [hue, lightness, saturation] = color;
    if (saturation == 0)
    {
        const auto grey = static_cast<uint8_t>(lightness * RgbMax / HlsMax);
        return {grey, grey, grey};
    }

    const int high = lightness <= HlsMax / 2
                         ? DivideRounding(lightness * (HlsMax + saturation), HlsMax)
                         : lightness + saturation - DivideRounding(lightness * saturation, HlsMax);
    const int low = 2 * lightness - high;

    const auto component = [&](int at) {
        return static_cast<uint8_t>(DivideRounding(HueValue(low, high, at) * RgbMax, HlsMax));
    };
    return {component(hue + 2 * Sextant), component(hue), component(hue - 2 * Sextant)};
}

} // namespace controls
