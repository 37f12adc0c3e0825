#pragma once

#include "controls/panel.h"

namespace controls {

/// A horizontal bar with its value beside it. A change shows at once.
class TstGauge : public TstCustomPanel
{
public:
    /// An end of the range pushes the other end and the value before it.
    int GetMin() const { return min_; }
    void SetMin(int min);
    int GetMax() const { return max_; }
    void SetMax(int max);
    int GetCurrent() const { return current_; }
    void SetCurrent(int current);

    /// Of the filled and of the empty part of the bar.
    forms::TColor GetForeColor() const { return foreColor_; }
    void SetForeColor(forms::TColor color);
    forms::TColor GetBackColor() const { return backColor_; }
    void SetBackColor(forms::TColor color);

    /// The bar's share of the width.
    int GetGaugePercent() const { return gaugePercent_; }
    void SetGaugePercent(int percent);
    /// A margin on all four sides.
    int GetIndent() const { return indent_; }
    void SetIndent(int indent) { Restyle(*this, indent_, indent); }

protected:
    void Paint() override;

private:
    int FilledWidth(int barWidth) const;

    int min_ = 0;
    int max_ = 100;
    int current_ = 0;
    forms::TColor foreColor_ = forms::clWhite;
    forms::TColor backColor_ = forms::clBlack;
    int gaugePercent_ = 80;
    int indent_ = 0;
};

void RegisterGauge(forms::TPalette& palette);

} // namespace controls
