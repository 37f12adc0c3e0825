/*
 * Paints one frame of the spectrum display. DrawScope mixes the grid, the passband and the trace
 * into a Canvas held in memory, copies that to the device context once, and then writes the scale
 * texts over it. Columns come from a frequency through the visible range, rows from a level
 * through the fixed dBm limits, so all layers line up. Nothing is kept between calls: the picture
 * depends only on the size, the ScopeState and the font.
 */
#include "simhost/scope/picture.h"

#include "platform/text.h"
#include "simhost/drawing.h"
#include "simhost/items.h"

#include <cmath>

namespace simhost {
namespace {

constexpr int TopDbm = -50;
constexpr int BottomDbm = -140;
constexpr int GridDb = 20;
constexpr int GridHz = 2'500;

constexpr COLORREF Sky = RGB(0x05, 0x0A, 0x12);
constexpr COLORREF White = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF PassbandTint = RGB(0x50, 0x90, 0xD0);
constexpr COLORREF OpenTrace = RGB(0x50, 0xF0, 0xB4);
constexpr COLORREF SquelchedTrace = RGB(0x90, 0x98, 0xA0);
constexpr COLORREF ScaleText = RGB(0x9A, 0xAE, 0xC0);

/// Pixels that are mixed rather than set, which gives the trace its smooth edge and its glow.
class Canvas
{
public:
    // RGBQUAD stores blue first, then green and red, hence the reversed order here.
    explicit Canvas(SIZE size)
        : size_(size), pixels_(size.cx * size.cy, {GetBValue(Sky), GetGValue(Sky), GetRValue(Sky)})
    {}

    int Width() const { return size_.cx; }
    int Height() const { return size_.cy; }
    // The top limit falls on row 0 and the bottom limit on Height(). At 180 pixels one dB takes
    // two rows, so -70 dBm gives row 40. Levels beyond the limits give rows outside the picture,
    // which Mix drops.
    double RowOf(double dbm) const { return (TopDbm - dbm) / (TopDbm - BottomDbm) * Height(); }

    // A share of 0 leaves the pixel as it is and 1 replaces it. Points outside the picture are
    // ignored, so the drawing functions can pass areas that overhang its edges.
    void Mix(int x, int y, COLORREF colour, double share)
    {
        if (x < 0 || x >= Width() || y < 0 || y >= Height())
            return;
        const auto mix = [share](BYTE& channel, BYTE to) {
            channel = static_cast<BYTE>(std::lerp(channel, to, share));
        };
        RGBQUAD& pixel = pixels_[y * Width() + x];
        mix(pixel.rgbRed, GetRValue(colour));
        mix(pixel.rgbGreen, GetGValue(colour));
        mix(pixel.rgbBlue, GetBValue(colour));
    }

    void MixArea(const RECT& area, COLORREF colour, double share)
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                Mix(x, y, colour, share);
    }

    void CopyTo(HDC dc) const
    {
        // The negative height makes the bitmap top-down, so that row 0 of the pixels is the top
        // row, as Mix indexes them.
        const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size_.cx, -size_.cy, 1, 32, BI_RGB}};
        SetDIBitsToDevice(dc, 0, 0, Width(), Height(), 0, 0, 0, Height(), pixels_.data(), &info,
                          DIB_RGB_COLORS);
    }

private:
    SIZE size_;
    std::vector<RGBQUAD> pixels_;
};

int ColumnOf(double frequency, const ScopeState& state, int width)
{
    // Frequency 0 falls in the middle. With a range of 20000 Hz and 400 columns, -5000 Hz gives
    // column 100.
    return static_cast<int>(std::lround((frequency / state.range + 0.5) * width));
}

/// Read between the centres of the bins.
double LevelAt(double frequency, const std::vector<uint32_t>& bins)
{
    // Needs at least one bin; DrawScope makes sure of that before it draws the trace.
    const double last = bins.size() - 1;
    // The centre of a bin lies half a bin after its start, hence the 0.5 taken off. With four
    // bins, frequency 0 gives position 1.5, halfway between bins 1 and 2. The clamp holds the
    // outermost level beyond the first and last centres and keeps both indexes below in range.
    const double position = std::clamp((frequency / OwnSpectrum.Span + 0.5) * bins.size() - 0.5, 0.0, last);
    const double steps =
        std::lerp(bins[static_cast<size_t>(position)], bins[static_cast<size_t>(std::ceil(position))],
                  position - std::floor(position));
    return OwnSpectrum.FloorDbm + steps / OwnSpectrum.StepsPerDb;
}

void DrawGrid(Canvas& canvas, const ScopeState& state)
{
    for (int dbm = BottomDbm + GridDb; dbm < TopDbm; dbm += GridDb)
    {
        const int y = static_cast<int>(canvas.RowOf(dbm));
        canvas.MixArea({0, y, canvas.Width(), y + 1}, White, 0.09);
    }
    // Integer division rounds towards zero, so the lines spread evenly from the centre: a range of
    // 20000 Hz gives lines -4 to 4.
    for (int line = -state.range / 2 / GridHz; line <= state.range / 2 / GridHz; ++line)
    {
        const int x = ColumnOf(line * GridHz, state, canvas.Width());
        canvas.MixArea({x, 0, x + 1, canvas.Height()}, White, line == 0 ? 0.25 : 0.09);
    }
}

void DrawPassband(Canvas& canvas, const ScopeState& state)
{
    const int left = ColumnOf(state.shift - state.bandwidth / 2.0, state, canvas.Width());
    const int right = ColumnOf(state.shift + state.bandwidth / 2.0, state, canvas.Width());
    canvas.MixArea({left, 0, right, canvas.Height()}, PassbandTint, 0.14);
    for (const int edge : {left, right})
        canvas.MixArea({edge, 0, edge + 1, canvas.Height()}, PassbandTint, 0.7);
}

void DrawTrace(Canvas& canvas, const ScopeState& state)
{
    const COLORREF colour = state.squelched ? SquelchedTrace : OpenTrace;
    const auto rowAt = [&](int x) {
        return canvas.RowOf(LevelAt(state.FrequencyAt(x, canvas.Width()), state.bins));
    };
    for (int x = 0; x < canvas.Width(); ++x)
    {
        // Each column covers the rows between its own level and the next column's, so a steep
        // slope stays connected. The braces matter: this form of minmax returns values, while the
        // one with two arguments would return references to temporaries.
        const auto [top, bottom] = std::minmax({rowAt(x), rowAt(x + 1)});
        for (int y = 0; y < canvas.Height(); ++y)
        {
            // Full strength between the two rows, then fading with distance: half a pixel away
            // gives 0.6, and 1.1 pixels or more gives nothing.
            const double line = std::clamp(1.1 - std::max({top - y, y - bottom, 0.0}), 0.0, 1.0);
            // Only below the trace. It weakens with depth in the picture, not with distance from
            // the trace.
            const double glow = y > top ? 0.06 + 0.5 * (1 - double(y) / canvas.Height()) : 0;
            canvas.Mix(x, y, colour, std::max(line, glow));
        }
    }
}

void WriteScales(HDC dc, const Canvas& canvas, const ScopeState& state, HFONT font)
{
    constexpr int LineHeight = 12;
    constexpr int LabelWidth = 50;
    // In a picture less than 81 pixels high the grid lines are under 18 pixels apart, so only
    // every second one gets a label.
    const int labelDb = canvas.RowOf(TopDbm - GridDb) < LineHeight * 1.5 ? 2 * GridDb : GridDb;
    for (int dbm = BottomDbm + 2 * GridDb; dbm < TopDbm; dbm += labelDb)
    {
        const int y = std::max(static_cast<int>(canvas.RowOf(dbm)) - LineHeight / 2, 0);
        Write(dc, {2, y, LabelWidth, y + LineHeight}, std::to_string(dbm), font, ScaleText, DT_LEFT);
    }
    for (const int frequency : {-state.range / 4, 0, state.range / 4})
    {
        const int x = ColumnOf(frequency, state, canvas.Width());
        const RECT area{x - LabelWidth / 2, canvas.Height() - LineHeight, x + LabelWidth / 2,
                        canvas.Height()};
        Write(dc, area, frequency ? platform::Format("%+g kHz", frequency / 1000.0) : "0", font, ScaleText,
              DT_CENTER);
    }
}

} // namespace

// The order sets what covers what. The texts go straight to the device context, so they must
// follow the copy, which would otherwise overwrite them.
void DrawScope(HDC dc, SIZE size, const ScopeState& state, HFONT font)
{
    Canvas canvas(size);
    DrawGrid(canvas, state);
    if (state.enabled)
        DrawPassband(canvas, state);
    // Bins that are missing or all zero leave the trace out.
    if (state.enabled && std::ranges::any_of(state.bins, std::identity()))
        DrawTrace(canvas, state);
    canvas.CopyTo(dc);
    WriteScales(dc, canvas, state, font);
}

} // namespace simhost
