#include "controls/gauge.h"

#include "controls/arithmetic.h"
#include "forms/palette.h"

using namespace forms;

namespace controls {

void TstGauge::SetMin(int min)
{
    min_ = min;
    max_ = std::max(max_, min);
    SetCurrent(current_);
}

void TstGauge::SetMax(int max)
{
    max_ = max;
    min_ = std::min(min_, max);
    SetCurrent(current_);
}

void TstGauge::SetCurrent(int current)
{
    current_ = std::clamp(current, min_, max_);
    Repaint();
}

void TstGauge::SetForeColor(TColor color)
{
    foreColor_ = color;
    Repaint();
}

void TstGauge::SetBackColor(TColor color)
{
    backColor_ = color;
    Repaint();
}

void TstGauge::SetGaugePercent(int percent)
{
    gaugePercent_ = std::clamp(percent, 0, 100);
    Repaint();
}

int TstGauge::FilledWidth(int barWidth) const
{
    if (max_ == min_)
        return 0;
    const auto filled = static_cast<double>(Distance(min_, current_));
    return Rounded(barWidth * filled / static_cast<double>(Distance(min_, max_)));
}

void TstGauge::Paint()
{
    TstCustomPanel::Paint();

    const int margin = AdjustBevel() + indent_;
    const TRect rect = GetClientRect().Shrunk(margin, margin);
    if (rect.IsEmpty())
        return;

    TCanvas& canvas = GetCanvas();
    const auto fill = [&](int width, TColor color) {
        canvas.FillRect({rect.Left, rect.Top, rect.Left + width, rect.Bottom}, color);
    };
    const int barWidth = Rounded(rect.Width() * gaugePercent_ / 100.0);
    fill(rect.Width(), GetColor());
    fill(barWidth, backColor_);
    fill(FilledWidth(barWidth), foreColor_);

    canvas.Brush.Style = bsClear;
    canvas.Font = GetFont();
    canvas.DrawText(std::to_string(current_), rect,
                    DrawTextBiDiModeFlags(SingleLineFlags(taRightJustify, tlCenter)));
}

void RegisterGauge(TPalette& palette)
{
    palette.Register<TstGauge>(StPage, "TstGauge");
}

} // namespace controls
