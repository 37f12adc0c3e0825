/*
 * Checks the colour arithmetic behind shaded edges and the bevel painted with it. One table pins
 * the RGB and HLS conversion in both directions, a second the shift of lightness, and the last
 * test paints a bevel into a small bitmap and compares it shade by shade. The four greys expected
 * there are the Grey(128) results of the second table, so a change to the shift shows in both.
 */
#include "controls/hls.h"
#include "controls/shading.h"
#include "tests/support/pictures.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

TEST(Shading, ConvertsBetweenRgbAndHls)
{
    // Lightness runs to 360 like the hue: grey 128 gives 128 * 360 / 255 = 180.7, kept as 181.
    // Greys have no hue of their own and are given 240.
    const std::pair<RgbColor, HlsColor> cases[] = {
        {{128, 128, 128}, {240, 181, 0}},  {{255, 0, 0}, {0, 180, 360}},
        {{0, 255, 0}, {120, 180, 360}},    {{0, 0, 255}, {240, 180, 360}},
        {{255, 0, 255}, {300, 180, 360}},  {{255, 255, 255}, {240, 360, 0}},
        {{51, 102, 153}, {210, 144, 180}}, {{255, 204, 153}, {30, 288, 360}},
    };
    for (const auto& [rgb, hls] : cases)
    {
        EXPECT_EQ(RgbToHls(rgb), hls);
        EXPECT_EQ(HlsToRgb(hls), rgb);
    }
}

TEST(Shading, MovesTheLightnessInEvenSteps)
{
    // Two steps of 50 units take grey 128 from lightness 181 to 206 and 231. Those are greys 145.9
    // and 163.6, which come back as 145 and 163.
    const std::tuple<TColor, int, int, TColor> cases[] = {
        {Grey(128), 2, 1, Grey(145)},    {Grey(128), 2, 2, Grey(163)}, {Grey(128), -2, 1, Grey(110)},
        {Grey(128), -2, 2, Grey(92)},    {clBlack, 2, 2, Grey(35)},    {clBlack, -2, 2, clBlack},
        {clWhite, 2, 2, clWhite},        {clWhite, -2, 2, Grey(219)},  {clRed, 2, 1, Rgb(255, 35, 35)},
        {clRed, 2, 2, Rgb(255, 71, 71)}, {Grey(64), 0, 1, Grey(63)}, // The round trip alone.
        {Grey(128), 4, 1, Grey(136)},                                // 12.5 units count as 12.
        {Grey(17), -2, 1, Grey(8)}, // Half of the 24 units that are left, not of 50.
    };
    for (const auto& [color, steps, step, shade] : cases)
        EXPECT_EQ(GetColorShadow(color, 50, steps, step), shade) << color << ": " << step << " of " << steps;

    EXPECT_EQ(GetColorShadow(clBtnFace, 50, -1, 1), GetColorShadow(GetSysColor(COLOR_BTNFACE), 50, -1, 1));
}

TEST(Shading, BevelRingsMeetAtTheCornersWithoutOverlap)
{
    TBitmap picture(7, 6);
    DrawShadedBevel(picture.GetCanvas(), picture.GetRect(), 2, Relief::Raised, Grey(128), 50);

    const auto sketch = [&](int grey) { return Sketch(picture, picture.GetRect(), Grey(grey)); };
    // The light edges own the top right and bottom left corners, and the dark ones start a pixel
    // later. The inner 3 by 2 pixels stay unpainted.
    EXPECT_EQ(sketch(163), (Rows{"#######", "#......", "#......", "#......", "#......", "#......"}));
    EXPECT_EQ(sketch(145), (Rows{".......", ".#####.", ".#.....", ".#.....", ".#.....", "......."}));
    EXPECT_EQ(sketch(110), (Rows{".......", ".......", ".....#.", ".....#.", "..####.", "......."}));
    EXPECT_EQ(sketch(92), (Rows{".......", "......#", "......#", "......#", "......#", ".######"}));
}

} // namespace
} // namespace controls
