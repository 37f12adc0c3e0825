/*
 * Converts between pixels and frequencies for the tuner and keeps its limits and visible range.
 * The cursor's row gives a step in Hz per pixel, and its column times that step, counted from the
 * start of the range, gives the frequency. These conversions rest on the borders, which are
 * measured when the window is created and again at each paint. Event handlers may destroy the
 * tuner, so a false result must end the calling method before it touches a member.
 */
#include "controls/tuner.h"

#include "controls/arithmetic.h"
#include "controls/property.h"
#include "controls/text_size.h"
#include "forms/palette.h"
#include "link/frequency_text.h"

using namespace forms;

namespace controls {
namespace {

/// Keeps one of the cursor's coordinates by a tuning area that runs from `start` up to `end`.
void KeepNear(int& position, int start, int end)
{
    if (position <= start)
        position = start - 1;
    else if (position >= end - 1)
        position = end - 2;
}

} // namespace

Tpd2DTuner::Tpd2DTuner()
{
    SetDoubleBuffered(true);
}

// `rangeEnd` is whichever end of the visible range belongs to the limit: rangeStart_ for the
// minimum, rangeEnd_ for the maximum. While tuning, the zoomed range is left as it is.
void Tpd2DTuner::SetLimit(int64_t& limit, int64_t& rangeEnd, int64_t frequency)
{
    limit = frequency;
    if (!tuning_)
    {
        rangeEnd = frequency;
        if (!DoRangeChange())
            return;
    }
    Repaint();
}

void Tpd2DTuner::SetTunedFreq(int64_t frequency)
{
    if (frequency >= minFreq_ && frequency <= maxFreq_ && Assign(tunedFreq_, frequency))
        DrawFrequencyRange(true);
}

void Tpd2DTuner::SetResolution(int32_t resolution)
{
    // The resolution is a divisor in the rounding and in the step, so it must not be 0.
    resolution_ = std::max(resolution, 1);
    if (DoCursorChange() && DoIncrementChange() && DoRangeChange())
    {
        DrawFrequencyRange(true);
        DrawIncrementRange(true);
        DrawTuningArea();
    }
}

void Tpd2DTuner::SetShowInfoWindow(bool show)
{
    showInfoWindow_ = show;
    if (!show)
        infoWindow_.Hide();
}

void Tpd2DTuner::SetDrawInfoInside(bool draw)
{
    drawInfoInside_ = draw;
    DrawTuningArea();
}

void Tpd2DTuner::CalculateBorders()
{
    const TSize frequencyLabel = MeasureText(GetFont(), "0000");
    const TSize incrementLabel = MeasureText(GetFont(), "10000");
    // Four margins rather than a rectangle. The top and right hold a whole label and its distance
    // from the area, the left and bottom about half a label.
    borders_ = {frequencyLabel.Width / 2 + 1, frequencyLabel.Height + LabelDistance,
                incrementLabel.Width + LabelDistance, incrementLabel.Height / 2};
}

TRect Tpd2DTuner::GetTuningRect() const
{
    return {borders_.Left, borders_.Top, GetClientWidth() - borders_.Right,
            GetClientHeight() - borders_.Bottom};
}

/// The steps from the first inner column to the last, and from the first inner row to the last.
TSize Tpd2DTuner::InnerSpan() const
{
    return {InnerRect().Width() - 1, InnerRect().Height() - 1};
}

bool Tpd2DTuner::HasScales() const
{
    // Guards the divisions by InnerSpan in the step calculations, which return 0 without scales.
    return maxFreq_ > minFreq_ && InnerSpan().Width > 0 && InnerSpan().Height > 0;
}

double Tpd2DTuner::GetFullRangeIncrement() const
{
    // The extra 1 keeps the last column from falling short of the maximum after truncation. From
    // 9,000 to 30,000,000 over 300 steps, it gives 29,991,001 / 300, or about 99,970 Hz per pixel.
    return HasScales() ? (static_cast<double>(Distance(minFreq_, maxFreq_)) + 1) / InnerSpan().Width : 0;
}

double Tpd2DTuner::GetIncrementD() const
{
    if (cursor_.Y == -1 || !HasScales())
        return 0;

    // In this form the bottom row gives the resolution exactly, not a hair less that would round down to 0.
    const double height = static_cast<double>(InnerRect().Bottom - 1 - cursor_.Y) / InnerSpan().Height;
    // The step grows geometrically with height, from the resolution at the bottom to the
    // full-range step at the top. With 1 and 10,000 as the ends, the middle gives 100.
    return resolution_ * std::pow(GetFullRangeIncrement() / resolution_, height);
}

int32_t Tpd2DTuner::GetIncrement() const
{
    return Truncated<int32_t>(GetIncrementD()) / resolution_ * resolution_;
}

int64_t Tpd2DTuner::GetRangeCursorFreq(double step) const
{
    return Truncated<int64_t>(rangeStart_ + (cursor_.X - InnerRect().Left) * step);
}

int64_t Tpd2DTuner::RoundFreq(int64_t frequency) const
{
    // The limits are applied after rounding because they need not be multiples: with a resolution
    // of 1,000 and a minimum of 9,500, 9,700 rounds to 9,000 and is raised to 9,500. Unlike
    // std::clamp, this form is also defined for reversed limits.
    return std::min(std::max(frequency / resolution_ * resolution_, minFreq_), maxFreq_);
}

int64_t Tpd2DTuner::GetCursorFreq() const
{
    return RoundFreq(GetRangeCursorFreq(VisibleIncrement()));
}

/// While tuning, puts the frequency under the cursor; otherwise brings the whole range into view.
bool Tpd2DTuner::CalculateRanges(int64_t frequency)
{
    if (tuning_)
    {
        const double step = GetIncrementD();
        // With the cursor 100 columns in and a step of 50, a frequency of 1,000,000 gives a start
        // of 995,000, from which GetRangeCursorFreq gets back to 1,000,000. The ends may pass the
        // limits; the public getters hold them within.
        rangeStart_ = Truncated<int64_t>(frequency - (cursor_.X - InnerRect().Left) * step);
        rangeEnd_ = Truncated<int64_t>(frequency + (InnerRect().Right - cursor_.X) * step);
    }
    else
    {
        rangeStart_ = minFreq_;
        rangeEnd_ = maxFreq_;
    }
    return DoRangeChange();
}

bool Tpd2DTuner::DoCursorChange()
{
    // Comes before the event, since the handler may destroy the tuner.
    UpdateInfoWindow();
    return Fire(OnCursorChange);
}

void Tpd2DTuner::UpdateInfoWindow()
{
    if (!showInfoWindow_)
        return;
    infoWindow_.SetText(link::FormatFrequency(GetCursorFreq()));
    infoWindow_.Update();
}

void Tpd2DTuner::CreateWnd()
{
    TCustomControl::CreateWnd();
    CalculateBorders();
}

void Tpd2DTuner::WndProc(TMessage& message)
{
    if (message.Msg == WM_MOUSELEAVE)
        WMMouseLeave();
    TCustomControl::WndProc(message);
}

void Tpd2DTuner::Resize()
{
    const TRect area = GetTuningRect();
    KeepNear(cursor_.X, area.Left, area.Right);
    KeepNear(cursor_.Y, area.Top, area.Bottom);
    TCustomControl::Resize();
}

void Tpd2DTuner::Paint()
{
    if (Designing)
    {
        GetCanvas().Pen = {.Color = clWhite, .Style = psDash};
        GetCanvas().Brush.Style = bsClear;
        GetCanvas().Rectangle(GetClientRect());
    }
    // The font may have changed since the last measurement, and the drawing below takes its
    // positions from the borders.
    CalculateBorders();
    DrawFrequencyRange(false);
    DrawIncrementRange(false);
    DrawTuningArea();
}

void RegisterTuner(TPalette& palette)
{
    palette.Register<Tpd2DTuner>(PdPage, "Tpd2DTuner");
}

} // namespace controls
