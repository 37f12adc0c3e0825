#pragma once

#include "controls/integer_list.h"
#include "controls/registration.h"
#include "forms/graphic_control.h"

namespace controls {

/// The recent history of one quantity, the newest sample at the right, scaled to the largest. Every change
/// shows at once; on a panel, which is double buffered, it does so without flicker.
class TpdXYGraph : public forms::TGraphicControl
{
public:
    /// The name is also the first caption.
    explicit TpdXYGraph(std::string_view name = {});

    /// Pushes the oldest sample out.
    void Add(int32_t value);

    int32_t GetMaximum() const { return maximum_; }
    int32_t GetAverage() const { return average_; }

    /// Drops the oldest samples or adds zeros as the newest. A count below 5 is ignored.
    int GetNumSamples() const { return samples_.Count(); }
    void SetNumSamples(int count);

    forms::TColor GetAverageColor() const { return averageColor_; }
    void SetAverageColor(forms::TColor color) { Show(averageColor_, color); }
    forms::TColor GetASamplesColor() const { return samplesColor_; }
    void SetSamplesColor(forms::TColor color) { Show(samplesColor_, color); }
    forms::TColor GetMaximumColor() const { return maximumColor_; }
    void SetMaximumColor(forms::TColor color) { Show(maximumColor_, color); }
    forms::TColor GetGridColor() const { return gridColor_; }
    void SetGridColor(forms::TColor color) { Show(gridColor_, color); }
    forms::TColor GetDisabledColor() const { return disabledColor_; }
    void SetDisabledColor(forms::TColor color) { Show(disabledColor_, color); }

    /// The number of the grid's cells across and down. One below 1 is ignored.
    int GetGridHSpacing() const { return gridHSpacing_; }
    void SetGridHSpacing(int cells);
    int GetGridVSpacing() const { return gridVSpacing_; }
    void SetGridVSpacing(int cells);

    bool GetShowGrid() const { return showGrid_; }
    void SetShowGrid(bool show) { Show(showGrid_, show); }
    bool GetShowText() const { return showText_; }
    void SetShowText(bool show) { Show(showText_, show); }

protected:
    void Paint() override;
    void WndProc(forms::TMessage& message) override;

private:
    template <class T>
    void Show(T& field, T value)
    {
        field = value;
        Repaint();
    }

    void SamplesChanged();
    void SearchMax();
    void CalculateAverage();

    forms::TColor InkFor(forms::TColor enabledColor) const;
    forms::TRect DrawTexts();
    void DrawGrid(const forms::TRect& plot);
    void DrawSamples(const forms::TRect& plot);

    TpdIntegerList samples_;
    int32_t maximum_ = 0;
    int32_t average_ = 0;
    forms::TColor averageColor_ = forms::clAqua;
    forms::TColor samplesColor_ = forms::clYellow;
    forms::TColor maximumColor_ = forms::clRed;
    forms::TColor gridColor_ = forms::clTeal;
    forms::TColor disabledColor_ = forms::clGray;
    int gridHSpacing_ = 10;
    int gridVSpacing_ = 5;
    bool showGrid_ = true;
    bool showText_ = true;
};

void RegisterTrafficGraph(forms::TPalette& palette);

} // namespace controls
