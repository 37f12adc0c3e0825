#include "controls/frequency_edit.h"
#include "controls/text_size.h"

#include <algorithm>
#include <array>

using namespace forms;

namespace controls {
namespace {

constexpr std::array UnitLabels{" Hz ", " kHz", " MHz", " GHz", "    "};

} // namespace

TSize TstFrequencyEdit::FrameOffset() const
{
    if (GetBorderStyle() == bsNone)
        return {};
    if (GetCtl3D())
        return {GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)};
    return {GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)};
}

void TstFrequencyEdit::AdjustEditRect()
{
    TSize column;
    for (const char* label : UnitLabels)
    {
        const TSize size = MeasureText(GetFont(), label);
        column = {std::max(column.Width, size.Width), size.Height};
    }

    const TSize frame = FrameOffset();
    numberRect_ = {frame.Width, frame.Height, GetClientWidth() - column.Width - frame.Width, column.Height};

    // The margins that come with a font would make the number jump when the field gets the focus.
    Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SetEditRect();
}

/// Parks the typed text beyond the left edge whenever the drawn display should show instead.
void TstFrequencyEdit::SetEditRect()
{
    const TRect text{0, 0, numberRect_.Right, numberRect_.Bottom};
    const RECT rect = text.Moved(Focused() ? 0 : -text.Width(), numberRect_.Top).ToNative();
    Send(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
    Invalidate();
}

TColor TstFrequencyEdit::InkFor(TColor enabledColor) const
{
    return GetEnabled() ? enabledColor : clGrayText;
}

void TstFrequencyEdit::PaintWindow(HDC dc)
{
    TCanvas canvas(dc);
    canvas.Brush.Style = bsClear;
    canvas.Font = GetFont();
    canvas.Font.Color = InkFor(GetFont().Color);

    if (Focused())
        NumberEdit::PaintWindow(dc);
    else
        DrawDisplay(canvas);

    const TRect unitRect{numberRect_.Right, numberRect_.Top, GetClientWidth(), numberRect_.Bottom};
    canvas.DrawText(UnitLabels[unit_], unitRect, SingleLineFlags(taLeftJustify, tlTop));
}

size_t TstFrequencyEdit::SmallDigitCount() const
{
    return fixedPoint_ != fpNone && fixedPoint_ < smallFixedPoint_ ? smallFixedPoint_ - fixedPoint_ : 0;
}

void TstFrequencyEdit::DrawDisplay(TCanvas& canvas) const
{
    const std::string text = ShowsAsUndefined(GetValue())
                                 ? GetUndefValueText()
                                 : FrequencyDisplayText(GetValue(), ChosenUnit(), fixedPoint_);
    const size_t largeCount = text.size() - std::min(SmallDigitCount(), text.size());

    TRect rect = numberRect_;
    rect.Right -= DrawSmallDigits(canvas, text.substr(largeCount));
    canvas.DrawText(text.substr(0, largeCount), rect, SingleLineFlags(taRightJustify, tlTop));
}

/// Draws on the baseline of the canvas's font, and returns the width taken.
int TstFrequencyEdit::DrawSmallDigits(TCanvas& canvas, std::string_view digits) const
{
    if (digits.empty())
        return 0;

    const int baseline = numberRect_.Top + canvas.TextAscent();
    TFont font = canvas.Font;
    font.Color = InkFor(smallColor_);
    // A size of 0 would ask for the system's default, which is not small at all.
    font.SetSize(std::max(std::abs(font.GetSize()) * smallFontSizePercent_ / 100, 1));
    const platform::ScopedValue smallFont(canvas.Font, font);

    TRect rect = numberRect_;
    rect.Top = baseline - canvas.TextAscent();
    canvas.DrawText(digits, rect, SingleLineFlags(taRightJustify, tlTop));
    return canvas.TextWidth(digits);
}

} // namespace controls
