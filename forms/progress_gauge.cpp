/*
 * Draws a percentage as a bar inside a frame, repainting when the clamped value changes.
 */
#include "forms/progress_gauge.h"

#include <algorithm>

namespace forms {

TProgressGauge::TProgressGauge(TColor foreColor, TColor backColor)
    : foreColor_(foreColor), backColor_(backColor)
{}

void TProgressGauge::SetProgress(int percent)
{
    const int progress = std::clamp(percent, 0, 100);
    if (std::exchange(progress_, progress) != progress)
        Invalidate();
}

void TProgressGauge::Paint()
{
    TCanvas& canvas = GetCanvas();
    canvas.Pen = {clGray};
    canvas.Brush = {backColor_};
    canvas.Rectangle(GetClientRect());

    TRect bar = GetClientRect().Shrunk(1, 1);
    // Multiplies first, since progress_ / 100 would be 0 below 100. A bar 50 pixels wide at 37
    // percent gets 1850 / 100 = 18.
    bar.Right = bar.Left + bar.Width() * progress_ / 100;
    canvas.FillRect(bar, foreColor_);
}

} // namespace forms
