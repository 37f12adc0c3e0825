/*
 * Derives lighter and darker shades of a base colour and draws bevels and window borders from
 * them, line by line. GetColorShadow changes the lightness only, and the sign of its steps chooses
 * between light and shadow for both drawing functions.
 */
#include "controls/shading.h"

#include "controls/arithmetic.h"
#include "controls/hls.h"

using namespace forms;

namespace controls {

int ClampShadowOffset(int offset)
{
    return std::clamp(offset, 0, HlsMax);
}

TColor GetColorShadow(TColor color, int offset, int steps, int step)
{
    const TColor rgb = ColorToRgb(color);
    HlsColor shade = RgbToHls({GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)});
    if (steps != 0)
    {
        // The offset is cut to what is left before white or black. With 20 left and an offset of
        // 50, three steps change the lightness by 7, 13 and 20. Negative steps make the change
        // negative.
        const int room = steps > 0 ? HlsMax - shade.lightness : shade.lightness;
        shade.lightness += Rounded(static_cast<double>(std::min(offset, room)) / steps * step);
    }

    const auto [red, green, blue] = HlsToRgb(shade);
    return Rgb(red, green, blue);
}

void DrawShadedBevel(TCanvas& canvas, const TRect& rect, int width, Relief relief, TColor base, int offset)
{
    const int upperLeftSteps = relief == Relief::Raised ? width : -width;
    const int lowerRightOffset = relief == Relief::Pressed ? offset / 3 : offset;

    for (int i = 0; i < width; ++i)
    {
        // At a width of 3, a sunken bevel takes steps 1, 2, 3 from the outside in, and the other
        // two take 3, 2, 1.
        const int step = relief == Relief::Sunken ? i + 1 : width - i;
        const auto [left, top, right, bottom] = rect.Shrunk(i, i);

        canvas.Pen = {GetColorShadow(base, offset, upperLeftSteps, step)};
        // GDI leaves out the last point of a line, so this one runs to right, while the polyline
        // below starts one pixel in and stops short of the top. The two shades thus do not overlap
        // at the corners.
        canvas.Polyline({{left, bottom - 1}, {left, top}, {right, top}});
        canvas.Pen = {GetColorShadow(base, lowerRightOffset, -upperLeftSteps, step)};
        canvas.Polyline({{left + 1, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top}});
    }
}

void DrawNC(HWND window, TColor color, int shadowOffset, int scrollBarWidth)
{
    // Windows expects the structure's size to be filled in before the call.
    WINDOWINFO info{.cbSize = sizeof info};
    if (!GetWindowInfo(window, &info))
        return;

    const TRect outer = TRect::From(info.rcWindow);
    const TRect client = TRect::From(info.rcClient);
    const int width = outer.Width();
    const int height = outer.Height();

    const DeviceContext dc = FrameDc(window);
    TCanvas canvas(dc.get());
    // Draws one side from the outer edge inwards, with the shade growing stronger. Each side has
    // its own thickness, and one without a border is skipped.
    const auto drawSide = [&](int thickness, int direction, auto drawLine) {
        for (int i = 0; i < thickness; ++i)
        {
            canvas.Pen.Color = GetColorShadow(color, shadowOffset, direction * thickness, i + 1);
            drawLine(i, width - i - 1, height - i - 1);
        }
    };

    constexpr int Darker = -1;
    constexpr int Lighter = 1;
    drawSide(client.Left - outer.Left, Darker, [&](int i, int, int bottom) { canvas.Line(i, i, i, bottom); });
    drawSide(client.Top - outer.Top, Darker, [&](int i, int right, int) { canvas.Line(i, i, right, i); });
    // Without the subtraction, a scroll bar beside the client area would be painted over as if it
    // were border.
    drawSide(outer.Right - client.Right - scrollBarWidth, Lighter,
             [&](int i, int right, int bottom) { canvas.Line(right, i, right, bottom + 1); });
    drawSide(outer.Bottom - client.Bottom, Lighter,
             [&](int i, int right, int bottom) { canvas.Line(i, bottom, right, bottom); });
}

} // namespace controls
