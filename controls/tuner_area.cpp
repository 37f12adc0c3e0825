/*
 * Paints the tuning box with its frequencies into the surface `area_`, copies that rectangle to
 * the control, and lays the cursor cross over the copy. The cross goes straight to the control's
 * canvas, so `area_` stays free of it and the next copy wipes the old one. Text goes to `area_`
 * and has to be written before the copy. Measuring and writing a frequency share one routine, so a
 * box and its digits cannot drift apart.
 */
#include "controls/arithmetic.h"
#include "controls/text_size.h"
#include "controls/tuner.h"

using namespace forms;

namespace controls {
namespace {

constexpr int LargeDigitSize = 22;
constexpr int SmallDigits = 3;
/// From the frame to the boxes, and from a box to its arrow.
constexpr int Margin = 10;
constexpr int ArrowDistance = 20;

constexpr int CrossHalfWidth = 3;
constexpr TColor BandColor = Grey(64);
constexpr TColor BandEdgeColor = Grey(48);
constexpr TColor CrossColor = clTeal;
constexpr TColor TuningCrossColor = clRed;

struct Unit
{
    const char* name;
    int decimals;
};

// A unit gives way to the next at 2 of the larger one, not at 1: 1,500,000 Hz reads "1500.000 kHz"
// and 2,000,000 Hz reads "2.000000 MHz". That leaves at least one digit before the point, which
// `DrawFrequency` relies on, as it adds no leading zeros.
Unit UnitFor(uint64_t hertz)
{
    if (hertz < 2'000)
        return {" Hz", 0};
    if (hertz < 2'000'000)
        return {" kHz", 3};
    if (hertz < 2'000'000'000)
        return {" MHz", 6};
    return {" GHz", 9};
}

/// An arrow that leaves the middle of a box at the row `start`, and turns left or right to its tip.
void DrawArrow(TCanvas& canvas, const TRect& box, int start, TPoint tip, TAlignment side)
{
    const int barbs = tip.X + (side == taLeftJustify ? 5 : -5);
    const int middle = (box.Left + box.Right) / 2;
    canvas.Pen = {clGray};
    canvas.Line(tip.X, tip.Y, barbs, tip.Y - 2);
    canvas.Line(tip.X, tip.Y, barbs, tip.Y + 2);
    canvas.Polyline({tip, {middle, tip.Y}, {middle, start}});
}

/// One bar of the cross, at `centre`. Its bands keep to the rows or columns from `first` up to `end`.
template <class DrawLine>
void DrawBar(TCanvas& canvas, int centre, int first, int end, TColor color, DrawLine drawLine)
{
    // A coordinate of -1 means that there is no cursor, so there is no bar either.
    if (centre < 0)
        return;
    for (int i = 1; i <= CrossHalfWidth; ++i)
    {
        canvas.Pen.Color = i < CrossHalfWidth ? BandColor : BandEdgeColor;
        if (centre - i >= first)
            drawLine(centre - i);
        if (centre + i < end)
            drawLine(centre + i);
    }
    canvas.Pen.Color = color;
    drawLine(centre);
}

} // namespace

void Tpd2DTuner::DrawTuningArea()
{
    const TRect rect = GetTuningRect();
    if (rect.IsEmpty() || !HandleAllocated())
        return;

    // As large as the whole control, so `rect` has the same coordinates on both canvases.
    area_.SetSize(GetWidth(), GetHeight());
    TCanvas& canvas = area_.GetCanvas();
    canvas.Pen = {clWhite};
    canvas.Brush = {clBlack};
    canvas.Rectangle(rect);
    if (drawInfoInside_ && HasScales())
        DrawInfo();

    // Covers the cross of the last call, which is why the new one is drawn after it.
    GetCanvas().CopyRect(rect, canvas, rect);
    DrawTuningCross();
}

void Tpd2DTuner::DrawTuningCross()
{
    TCanvas& canvas = GetCanvas();
    // Merging ORs the pen with the pixels there: on black the bars show their own colours, and
    // digits beneath them stay visible.
    const platform::ScopedValue merging(canvas.Pen, TPen{.Mode = pmMerge});
    const TRect inner = InnerRect();
    const TColor color = tuning_ ? TuningCrossColor : CrossColor;
    DrawBar(canvas, cursor_.Y, inner.Top, inner.Bottom, color,
            [&](int y) { canvas.Line(inner.Left, y, inner.Right, y); });
    DrawBar(canvas, cursor_.X, inner.Left, inner.Right, color,
            [&](int x) { canvas.Line(x, inner.Top, x, inner.Bottom); });
}

void Tpd2DTuner::DrawInfo()
{
    const TRect inner = InnerRect();
    // Measured for the highest frequency, not for the one under the cursor, so the box keeps its
    // size and place while the digits change.
    const TSize size = MeasureFrequency(SmallDigits, LargeDigitSize, maxFreq_);
    // Where the large digits do not fit, the range ends and the increment are left out as well.
    if (size.Width > inner.Width())
        return;

    area_.GetCanvas().Brush.Style = bsClear;
    const TBounds box{inner.Left + (inner.Width() - size.Width) / 2, inner.Top + Margin, size.Width,
                      size.Height + 1};
    DrawFrequency(SmallDigits, LargeDigitSize, true, GetCursorFreq(), box.ToRect());
    DrawRangeEnd(taLeftJustify, GetRangeStart(), "Range Start");
    DrawRangeEnd(taRightJustify, GetRangeEnd(), "Range End");
    DrawIncrement();
}

// The box stands in the lower corner on its side. Its arrow ends at the inner edge,
// `ArrowDistance` rows above the box, and the title rests on that row. On the right, with
// `room.Right` at 390 and digits 80 wide, the box runs from 309 to 390.
void Tpd2DTuner::DrawRangeEnd(TAlignment side, int64_t frequency, std::string_view title)
{
    const TRect inner = InnerRect();
    const TRect room = inner.Shrunk(Margin, Margin);
    const TSize size = MeasureFrequency(SmallDigits, GetFont().GetSize(), frequency);
    const int left = side == taLeftJustify ? room.Left : room.Right - size.Width - 1;
    const TRect box{left, room.Bottom - size.Height - 1, left + size.Width + 1, room.Bottom};
    const TPoint tip{side == taLeftJustify ? inner.Left : inner.Right - 1, box.Top - ArrowDistance};

    DrawFrequency(SmallDigits, GetFont().GetSize(), true, frequency, box);
    DrawArrow(area_.GetCanvas(), box, box.Top, tip, side);
    DrawTitle(title, side, tip.Y);
}

void Tpd2DTuner::DrawIncrement()
{
    const TSize size = MeasureFrequency(0, GetFont().GetSize(), GetIncrement());
    const int right = InnerRect().Right - Margin;
    const int top = InnerRect().Height() / 2;
    const TRect box{right - size.Width - 1, top, right, top + size.Height};
    DrawFrequency(0, GetFont().GetSize(), true, GetIncrement(), box);

    // The arrow points at an upright bar with a cap at each end.
    TCanvas& canvas = area_.GetCanvas();
    const int middle = box.Bottom + ArrowDistance;
    DrawArrow(canvas, box, box.Bottom - 1, {right - 1, middle}, taRightJustify);
    canvas.Line(right, middle - Margin, right, middle + Margin);
    for (const int y : {middle - Margin, middle + Margin})
        canvas.Line(right - 2, y, right + 3, y);

    DrawTitle("Increment", taRightJustify, box.Top);
}

void Tpd2DTuner::DrawTitle(std::string_view title, TAlignment side, int bottom)
{
    TCanvas& canvas = area_.GetCanvas();
    // This font stays on the canvas afterwards. `DrawFrequency` does not depend on it, since it
    // sets a font for each piece it writes.
    canvas.Font = GetFont();
    canvas.Font.Bold = false;
    canvas.Font.Color = clBlue;

    const TRect room = InnerRect().Shrunk(Margin, 0);
    const TSize size = canvas.TextExtent(title);
    canvas.TextOut(side == taLeftJustify ? room.Left : room.Right - size.Width, bottom - size.Height, title);
}

TFont Tpd2DTuner::DigitFont(int size) const
{
    TFont font = GetFont();
    font.Bold = true;
    font.Color = tuning_ ? clLime : clGreen;
    font.SetSize(size);
    return font;
}

// The width comes from a dry run of `DrawFrequency`, which reads the box only when it draws, so an
// empty one will do.
TSize Tpd2DTuner::MeasureFrequency(int smallDigits, int size, int64_t frequency)
{
    return {DrawFrequency(smallDigits, size, false, frequency, {}), MeasureText(DigitFont(size), "0").Height};
}

/// Writes a frequency into a frame from right to left, its last decimals small and red. Returns its width.
int Tpd2DTuner::DrawFrequency(int smallDigits, int size, bool draw, int64_t frequency, const TRect& box)
{
    TCanvas& canvas = area_.GetCanvas();
    if (draw)
    {
        canvas.Pen = {clGray};
        canvas.Rectangle(box);
    }

    const TFont normal = DigitFont(size);
    TFont reduced = DigitFont(Truncated(size * 7.0 / 10));
    reduced.Color = tuning_ ? clRed : clMaroon;

    int width = 0;
    const auto place = [&](std::string_view piece, const TFont& font) {
        canvas.Font = font;
        // Each piece ends where the one before it began, because the right edge moves in by the
        // width so far.
        if (draw)
            canvas.DrawText(piece, {box.Left, box.Top, box.Right - width, box.Bottom},
                            SingleLineFlags(taRightJustify, tlBottom));
        width += canvas.TextWidth(piece);
    };

    uint64_t rest = Magnitude(frequency);
    const Unit unit = UnitFor(rest);
    place(unit.name, normal);
    // The first pass runs even for zero, which therefore reads "0 Hz". For 7,100,500 Hz the passes
    // place 0, 0, 5 in small digits, then 0, 0, 1, the point and 7: "7.100500 MHz".
    for (int digit = 0; digit == 0 || rest != 0; ++digit, rest /= 10)
    {
        if (digit > 0 && digit == unit.decimals)
            place(".", normal);
        place(std::to_string(rest % 10), digit < std::min(smallDigits, unit.decimals) ? reduced : normal);
    }
    if (frequency < 0)
        place("-", normal);
    return width;
}

} // namespace controls
