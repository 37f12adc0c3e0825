/*
 * Paints the unchanging part of a meter into the background bitmap: a shallow arc, ticks inside
 * and outside it, and the labels. Levels become fractions of the range, and GetPixel turns a
 * fraction and a radius into a point on the bitmap at its current size. Lines are drawn at double
 * size and then halved to smooth them, and text follows at the final size. The squelch and enabled
 * colours are baked in, so a change to either shows only after another DrawBackground.
 */
#include "controls/arithmetic.h"
#include "controls/s_meter.h"
#include "controls/smooth_drawing.h"
#include "platform/text.h"

#include <numbers>

using namespace forms;

namespace controls {
namespace {

constexpr int PenWidth = 3; // On the bitmap of twice the size.
constexpr int ArcSegments = 100;
constexpr double LongTick = 0.14;
constexpr double ShortTick = 0.07;
/// More than these would merge into a band, and take long to draw.
constexpr int MostTicks = 2000;

// Entry 14 of SUnitLevels is 60 dB over S9. Labels stop one entry earlier, at 50 dB.
constexpr int LastSUnitTick = 14;
constexpr int LastSUnitLabel = 13;
constexpr int Under30MHzShift = 20;
constexpr double MicrovoltMarks[] = {0.1, 1, 10, 100, 1000};

TPoint CornerOfCentred(const TCanvas& canvas, std::string_view text, TPoint centre)
{
    const TSize size = canvas.TextExtent(text);
    return {centre.X - size.Width / 2, centre.Y - size.Height / 2};
}

// Uses whatever font the canvas holds, so DrawBackground has to set it before the labels are
// drawn.
void WriteCentred(TCanvas& canvas, std::string_view text, TPoint centre)
{
    const TPoint corner = CornerOfCentred(canvas, text, centre);
    canvas.TextOut(corner.X, corner.Y, text);
}

} // namespace

// Fraction 0 lies at 144 degrees, 0.5 at the top and 1 at 36 degrees, so the scale runs from left
// to right. Radius 1 is the arc itself, and larger values lie outside it.
TPoint TpdSMeter::GetPixel(double fraction, double radius) const
{
    using std::numbers::pi;
    const double angle = 4 * pi / 5 - fraction * 3 * pi / 5;
    // These two modes put ticks and labels beyond radius 1, so the arc is flattened to 80% to
    // leave height for them.
    const bool outerScale = mode_ == smmSUnits || mode_ == smmUV;
    const double curve = curvePercent_ * (outerScale ? 0.8 : 1);

    const int width = background_.GetWidth();
    const int height = background_.GetHeight();
    return {Truncated<int16_t>(width / 2 + std::cos(angle) * radius * width * 5 / 11),
            Truncated<int16_t>(height - std::sin(angle) * radius * height * curve / 100)};
}

void TpdSMeter::DrawBackground()
{
    TCanvas& canvas = background_.GetCanvas();
    canvas.Brush = {GetColor()};
    background_.SetSize(2 * GetWidth(), 2 * GetHeight());
    canvas.FillRect(background_.GetRect());
    if (HasRange())
    {
        DrawArc();
        DrawInnerTicks();
        DrawOuterTicks();
    }
    // GetPixel measures the bitmap, so the arc and ticks must be drawn before this and the labels
    // after it, or they would not fit each other.
    Halve(background_);

    canvas.Font = GetFont();
    canvas.Font.Color = InkFor(GetFont().Color);
    canvas.TextOut(0, GetHeight() - canvas.TextHeight(GetCaption()), GetCaption());
    if (HasRange())
    {
        DrawLevelLabels();
        if (mode_ == smmSUnits)
            DrawSUnitLabels();
        else if (mode_ == smmUV)
            DrawMicrovoltLabels();
    }
    Invalidate();
}

// At least two are needed, because the tick and label code divides by the number of big ticks
// minus one.
bool TpdSMeter::HasBigTicks() const
{
    return numBigTicks_ >= 2 && numBigTicks_ <= MostTicks;
}

double TpdSMeter::SUnitLevel(int index) const
{
    return SUnitLevels[index] - (under30MHz_ ? Under30MHzShift : 0);
}

TColor TpdSMeter::InkFor(TColor enabledColor) const
{
    return GetEnabled() ? enabledColor : disableColor_;
}

TColor TpdSMeter::ScaleColorAt(double fraction) const
{
    // The comparison is strict, so a point exactly at the squelch level already has the font's
    // colour.
    if (fraction < FractionOf(squelch_))
        return defeat_ ? defeatColor_ : squelchColor_;
    return GetFont().Color;
}

/// A negative length points outwards.
void TpdSMeter::Tick(double fraction, double length)
{
    const bool overS9 = mode_ == smmSUnits && length < 0 && fraction >= FractionOf(SUnitLevels[S9Index + 1]);
    const TPoint from = GetPixel(fraction, 1 - length);
    const TPoint to = GetPixel(fraction, 1);

    TCanvas& canvas = background_.GetCanvas();
    canvas.Pen = {InkFor(overS9 ? clRed : ScaleColorAt(fraction)), PenWidth};
    canvas.Line(from.X, from.Y, to.X, to.Y);
}

void TpdSMeter::DrawArc()
{
    TCanvas& canvas = background_.GetCanvas();
    const TPoint start = GetPixel(0, 1);
    canvas.MoveTo(start.X, start.Y);
    // Pass 0 only returns to the start. The other 100 segments take the colour at their far end,
    // so a change of colour falls on a whole hundredth of the arc.
    for (int i = 0; i <= ArcSegments; ++i)
    {
        const double fraction = static_cast<double>(i) / ArcSegments;
        const TPoint point = GetPixel(fraction, 1);
        canvas.Pen = {InkFor(ScaleColorAt(fraction)), PenWidth};
        canvas.LineTo(point.X, point.Y);
    }
}

void TpdSMeter::DrawInnerTicks()
{
    if (!HasBigTicks())
        return;

    const int sections = numBigTicks_ - 1;
    // Comparing with a quotient keeps sections * perBig within MostTicks without forming a product
    // that might overflow. Five big ticks with 4 steps each give 16 steps and 17 ticks, of which
    // 0, 4, 8, 12 and 16 are long.
    const int perBig =
        smallTicksPerBig_ >= 1 && smallTicksPerBig_ <= MostTicks / sections ? smallTicksPerBig_ : 1;
    const int steps = sections * perBig;
    for (int i = 0; i <= steps; ++i)
        Tick(static_cast<double>(i) / steps, i % perBig == 0 ? LongTick : ShortTick);
}

void TpdSMeter::DrawOuterTicks()
{
    // The minus sign sends the tick outwards from the arc. A level outside the meter's range gets
    // no tick.
    const auto mark = [this](double level, double length) {
        if (InRange(level))
            Tick(FractionOf(level), -length);
    };

    if (mode_ == smmSUnits)
    {
        // Even entries, the long ticks, are S1, S3, S5, S7 and S9, and then 20, 40 and 60 dB over
        // S9.
        for (int i = 0; i <= LastSUnitTick; ++i)
            mark(SUnitLevel(i), i % 2 == 0 ? LongTick : ShortTick);
    }
    else if (mode_ == smmUV)
    {
        // Tenfold voltages lie 20 dB apart. Reading them as peak to peak moves the marks down by
        // about 9 dB.
        for (const double microvolts : MicrovoltMarks)
            mark(MicrovoltsToLevel(microvolts, showPP_), ShortTick);
    }
}

void TpdSMeter::DrawLevelLabels()
{
    if (!HasBigTicks())
        return;

    for (int i = 0; i < numBigTicks_; ++i)
    {
        // A label hangs by its top left corner, so it is moved back along the arc and, at the right, inwards.
        const double fraction = i / (numBigTicks_ - 1.0);
        // The radius shrinks from 0.86, where a long tick ends, to 0.76 at the right. On a meter
        // 200 wide the labels move back by 0.04 of the scale.
        const TPoint corner = GetPixel(fraction - GetWidth() * 0.0002, 0.86 - 0.1 * fraction);
        // From -120 to 0 with five big ticks, the texts are -120, -90, -60, -30 and 0.
        background_.GetCanvas().TextOut(corner.X, corner.Y, WholeNumberText(min_ + (max_ - min_) * fraction));
    }
}

void TpdSMeter::DrawSUnitLabels()
{
    TCanvas& canvas = background_.GetCanvas();
    TFont overS9Font = GetFont();
    overS9Font.Color = InkFor(clRed);

    // Visits entries 0, 2, 4, 6 and 8, labelled with the odd numbers 1 to 9, and then 9 to 13,
    // labelled +10 to +50.
    for (int i = 0; i <= LastSUnitLabel; i += i < S9Index ? 2 : 1)
    {
        if (!InRange(SUnitLevel(i)))
            continue;

        const TPoint centre = GetPixel(FractionOf(SUnitLevel(i)), 1.23);
        if (i <= S9Index)
        {
            WriteCentred(canvas, SUnitLabel(i), centre);
        }
        else
        {
            // These stand so close that one would blot out the end of another.
            const std::string text = platform::Format("+%d", DecibelsOverS9(i));
            const TPoint corner = CornerOfCentred(canvas, text, {centre.X - 2, centre.Y - 2});
            MergeText(background_, corner, text, overS9Font, GetColor());
        }
    }
}

void TpdSMeter::DrawMicrovoltLabels()
{
    for (const double microvolts : MicrovoltMarks)
    {
        if (const double level = MicrovoltsToLevel(microvolts, showPP_); InRange(level))
            WriteCentred(background_.GetCanvas(), platform::FormatGeneral(microvolts, 5),
                         GetPixel(FractionOf(level), 1.25));
    }
}

} // namespace controls
