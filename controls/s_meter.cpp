/*
 * Shows a signal level as needles and texts over a scale drawn beforehand. `DrawBackground` keeps
 * the scale in `background_`; `Paint` copies that to `work_`, adds the readings and puts the
 * result on the paint box in one step. Changes of size, colour, font, text or enabled state render
 * the scale anew, while a new reading only asks for a repaint.
 */
#include "controls/s_meter.h"

#include "controls/smooth_drawing.h"
#include "controls/text_size.h"
#include "forms/palette.h"

#include <algorithm>
#include <cmath>

using namespace forms;

namespace controls {
namespace {

// The arc has radius 1, so the needles reach a tenth beyond it.
constexpr double NeedleRadius = 1.1;
constexpr int ReadoutMargin = 2;

} // namespace

TpdSMeter::TpdSMeter()
{
    paintBox_.OnPaint = [this] { Paint(); };
    SetColor(clBlack);
    SetFontColor(clYellow);
}

void TpdSMeter::SetDefColor(TColor color)
{
    // The colour is stored in either case, but the scale is rendered only if it is in use now.
    if (Assign(defeatColor_, color) && defeat_)
        DrawBackground();
}

void TpdSMeter::SetDisColor(TColor color)
{
    if (Assign(disableColor_, color) && !GetEnabled())
        DrawBackground();
}

void TpdSMeter::SetBounds(int left, int top, int width, int height)
{
    const Watch self(this);
    TWinControl::SetBounds(left, top, width, height);
    if (!self)
        return;
    // The size is read back because the base class may have settled on another than the one asked
    // for.
    paintBox_.SetSize(GetWidth(), GetHeight());
    DrawBackground();
}

void TpdSMeter::WndProc(TMessage& message)
{
    if (message.Msg == WM_ERASEBKGND)
    {
        message.Result = 1; // The picture covers everything; erasing first would flicker.
        return;
    }

    const Watch self(this);
    TWinControl::WndProc(message);
    if (!self)
        return;

    switch (message.Msg)
    {
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        DrawBackground();
        break;
    case CM_ENABLEDCHANGED:
        DrawBackground();
        // The event comes last: its handler may destroy the meter, and nothing touches a member
        // afterwards.
        Fire(OnEnableChanged);
        break;
    }
}

bool TpdSMeter::HasRange() const
{
    // A comparison with NaN is false, so NaN bounds fail as well. The difference is tested because
    // `FractionOf` divides by it, and it can overflow even when both bounds are finite.
    return max_ > min_ && std::isfinite(max_ - min_);
}

/// What is not a number counts as the lowest level.
double TpdSMeter::Limited(double level) const
{
    // `fmax` returns the other argument when one is NaN, which makes NaN the minimum; `std::clamp`
    // would let it through. In a reversed range the maximum wins: 5 between 10 and 0 becomes 10,
    // then 0.
    return std::fmin(std::fmax(level, min_), max_);
}

void TpdSMeter::Paint()
{
    // Starting from the bare scale removes the needles and texts of the last paint.
    work_ = background_;
    if (GetEnabled())
    {
        if (HasRange())
            DrawNeedles();
        DrawReadings();
    }
    paintBox_.GetCanvas().Draw(0, 0, work_);
}

void TpdSMeter::DrawNeedles()
{
    const auto draw = [this](double level, TColor color) {
        // The range may have moved since the level was set.
        const double fraction = FractionOf(Limited(level));
        // Both ends share the fraction and differ only in radius. In a range from -120 to -20, a
        // level of -70 gives 50 / 100 = 0.5.
        const TPoint pivot = GetPixel(fraction, 0);
        const TPoint tip = GetPixel(fraction, NeedleRadius);
        DrawNeedle(pivot.X, pivot.Y, tip.X, tip.Y, color);
    };

    draw(position_, IsSquelched() ? squelchColor_ : needleColor_);
    if (showSecNeedle_)
        draw(secPosition_, secNeedleColor_);
}

void TpdSMeter::DrawNeedle(int x1, int y1, int x2, int y2, TColor color)
{
    DrawSmoothLine(work_, {x1, y1}, {x2, y2}, color);
}

void TpdSMeter::DrawReadings()
{
    TCanvas& canvas = work_.GetCanvas();
    canvas.Font = bigFont_;
    canvas.Brush = {GetColor()};
    // One fixed sample sets the line height, so the rows do not depend on the texts shown.
    const int lineHeight = canvas.TextHeight("0123456789 dBm");
    const auto roomBeside = [&](const std::string& text) { return GetWidth() - canvas.TextWidth(text); };

    const std::string readout = ReadoutText(position_, mode_, showPP_);
    canvas.TextOut(roomBeside(readout) - ReadoutMargin, GetHeight() - lineHeight, readout);

    if (showRaw_)
    {
        const std::string raw = std::to_string(raw_);
        canvas.TextOut(roomBeside(raw) / 2, GetHeight() - 2 * lineHeight, raw);
    }
    // The two halves are shown in decimal: 0x00120034 reads as AGC 18 and RSSI 52.
    if (showInternal_)
    {
        const std::string right = showInternalGain_ ? "G:" + std::to_string(internalGain_)
                                                    : "RSSI:" + std::to_string(LOWORD(internal_));
        canvas.TextOut(0, 0, "AGC:" + std::to_string(HIWORD(internal_)));
        canvas.TextOut(roomBeside(right), 0, right);
    }
    if (IsSquelched())
    {
        TFont font = bigFont_;
        font.Color = squelchColor_;
        MergeText(work_, {0, GetHeight() - lineHeight}, "squelched", font, clBlack);
    }
}

void TpdSMeter::MergeText(TBitmap& picture, TPoint corner, std::string_view text, const TFont& font,
                          TColor ground)
{
    const TSize size = MeasureText(font, text);
    TBitmap label;
    label.GetCanvas().Font = font;
    label.GetCanvas().Brush = {ground};
    label.SetSize(size.Width, size.Height);
    label.GetCanvas().TextOut(0, 0, text);

    // `cmSrcPaint` combines the bits with OR, so a black ground leaves the picture as it was and
    // only the letters add to it. The mode is set for this one drawing, since later ones on the
    // same canvas would merge too.
    const platform::ScopedValue merging(picture.GetCanvas().CopyMode, cmSrcPaint);
    picture.GetCanvas().Draw(corner.X, corner.Y, label);
}

void RegisterSMeter(TPalette& palette)
{
    palette.Register<TpdSMeter>(PdPage, "TpdSMeter");
}

} // namespace controls
