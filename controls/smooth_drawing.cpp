/*
 * Shrinks pictures and draws soft-edged lines by adding up square blocks of pixels. Both public
 * functions hand a callback to ForEachBlock, which passes it the colour sums of one block at a
 * time. Halve writes the averages back into the bitmap being read, while DrawSmoothLine draws an
 * enlarged line on a black mask and takes the blue sum of each block as the line's cover there.
 */
#include "controls/smooth_drawing.h"

#include <algorithm>
#include <vector>

using namespace forms;

namespace controls {
namespace {

constexpr int LineZoom = 3;
constexpr int LineWidth = 2;
// The blue sum of a block that the line covers wholly: 3 * 3 * 255 = 2295.
constexpr int FullCover = LineZoom * LineZoom * 255;

struct ColorSum
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

/// Adds up each square of `zoom` by `zoom` pixels, from the top left on, and calls `use(x, y, sum)` for it.
template <class Use>
void ForEachBlock(const TBitmap& bitmap, int zoom, Use use)
{
    // Pixels left over at the right or bottom are ignored: a width of 7 with a zoom of 2 gives 3
    // blocks.
    std::vector<ColorSum> sums(bitmap.GetWidth() / zoom);
    const int width = static_cast<int>(sums.size());
    for (int y = 0; y < bitmap.GetHeight() / zoom; ++y)
    {
        std::ranges::fill(sums, ColorSum{});
        for (int line = 0; line < zoom; ++line)
        {
            const auto pixels = bitmap.ScanLine(y * zoom + line);
            for (int column = 0; column < width * zoom; ++column)
            {
                const TColor color = PixelToColor(pixels[column]);
                ColorSum& sum = sums[column / zoom];
                sum = {sum.red + RedOf(color), sum.green + GreenOf(color), sum.blue + BlueOf(color)};
            }
        }
        // Runs only after the last line of the block row has been read, which lets the callback
        // write to the same bitmap.
        for (int x = 0; x < width; ++x)
            use(x, y, sums[x]);
    }
}

} // namespace

void Halve(TBitmap& bitmap)
{
    // A result lands on a row that has been read already.
    ForEachBlock(bitmap, 2, [&](int x, int y, const ColorSum& sum) {
        bitmap.ScanLine(y)[x] = ColorToPixel(Rgb(sum.red / 4, sum.green / 4, sum.blue / 4));
    });
    // Has to wait until the loop is done, since the loop takes its bounds from the old size.
    bitmap.SetSize(bitmap.GetWidth() / 2, bitmap.GetHeight() / 2);
}

void DrawSmoothLine(TBitmap& bitmap, TPoint from, TPoint to, TColor color)
{
    // The stroke lies left of and above its points, so only those two sides get a margin.
    const TRect area{std::max(std::min(from.X, to.X) - LineWidth, 0),
                     std::max(std::min(from.Y, to.Y) - LineWidth, 0),
                     std::min(std::max(from.X, to.X), bitmap.GetWidth()),
                     std::min(std::max(from.Y, to.Y), bitmap.GetHeight())};
    // With X = 10 and area.Left = 8 the centre falls on 2 * 3 - 2 = 4, so a pen six wide covers
    // mostly columns 8 and 9 of the bitmap.
    const auto zoomed = [&](TPoint point) {
        return TPoint{(point.X - area.Left) * LineZoom - LineWidth,
                      (point.Y - area.Top) * LineZoom - LineWidth};
    };

    TBitmap mask;
    TCanvas& canvas = mask.GetCanvas();
    canvas.Brush = {clBlack};
    mask.SetSize(area.Width() * LineZoom, area.Height() * LineZoom);
    canvas.Pen = {clBlue, LineWidth * LineZoom};
    canvas.Line(zoomed(from).X, zoomed(from).Y, zoomed(to).X, zoomed(to).Y);

    const TColor rgb = ColorToRgb(color);
    ForEachBlock(mask, LineZoom, [&](int x, int y, const ColorSum& sum) {
        // With a third of the block covered, the sum is 765 and a part of 200 becomes 200 * 765 /
        // 2295 = 66.
        const auto faded = [&](int part) { return part * sum.blue / FullCover; };
        // Blocks that the line misses are skipped, so the picture around it stays.
        if (sum.blue > 0)
            bitmap.ScanLine(area.Top + y)[area.Left + x] =
                ColorToPixel(Rgb(faded(RedOf(rgb)), faded(GreenOf(rgb)), faded(BlueOf(rgb))));
    });
}

} // namespace controls
