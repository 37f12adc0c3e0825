#pragma once

#include "controls/hint_window.h"
#include "forms/bitmap.h"
#include "forms/timer.h"

namespace controls {

/// Chooses a frequency with the mouse. The pointer's column picks the frequency; its row picks the step per
/// pixel, from `Resolution` at the bottom up to the one that fits the whole range. While the left button is
/// held the scale is zoomed to that step, and scrolls when the pointer is held beyond either side.
/// Frequencies are in Hz. An empty or reversed range, or too small an area, has no scales and steps of 0.
class Tpd2DTuner : public forms::TCustomControl
{
public:
    Tpd2DTuner();

    /// The pointer's column or the resolution has changed, or the range has scrolled.
    forms::TNotifyEvent OnCursorChange;
    /// The visible range has been worked out again.
    forms::TNotifyEvent OnRangeCahnge;
    /// The pointer's row or the resolution has changed.
    forms::TNotifyEvent OnIncrementChange;

    int64_t GetMinFreq() const { return minFreq_; }
    void SetMinFreq(int64_t frequency) { SetLimit(minFreq_, rangeStart_, frequency); }
    int64_t GetMaxFreq() const { return maxFreq_; }
    void SetMaxFreq(int64_t frequency) { SetLimit(maxFreq_, rangeEnd_, frequency); }
    /// Marked in red. One outside the limits is ignored.
    int64_t GetTunedFreq() const { return tunedFreq_; }
    void SetTunedFreq(int64_t frequency);
    /// At least 1.
    int32_t GetResolution() const { return resolution_; }
    void SetResolution(int32_t resolution);

    /// Whether a hint with the frequency follows the pointer.
    bool GetShowInfoWindow() const { return showInfoWindow_; }
    void SetShowInfoWindow(bool show);
    /// Whether the frequency, the range and the step are written in the tuning area.
    bool GetDrawInfoInside() const { return drawInfoInside_; }
    void SetDrawInfoInside(bool draw);

    bool IsTuning() const { return tuning_; }
    bool IsScrolling() const { return moveTimer_.GetEnabled(); }

    /// These are rounded down to multiples of the resolution, and the frequencies then held within the
    /// limits.
    int64_t GetCursorFreq() const;
    int64_t GetRangeStart() const { return RoundFreq(rangeStart_); }
    int64_t GetRangeEnd() const { return RoundFreq(rangeEnd_); }
    int32_t GetIncrement() const;

    /// Hz per pixel: of the pointer's row (0 before there is one), and with the whole range in view.
    double GetIncrementD() const;
    double GetFullRangeIncrement() const;

    /// The tuning area, with its frame of one pixel.
    forms::TRect GetTuningRect() const;

protected:
    void CreateWnd() override;
    void WndProc(forms::TMessage& message) override;
    void Resize() override;
    void MouseDown(forms::TMouseButton button, forms::TShiftState shift, int x, int y) override;
    void MouseMove(forms::TShiftState shift, int x, int y) override;
    void MouseUp(forms::TMouseButton button, forms::TShiftState shift, int x, int y) override;
    void Paint() override;

private:
    static constexpr int TickLength = 6;
    static constexpr int TickGap = 4;
    /// From the tuning area to the labels of either scale.
    static constexpr int LabelDistance = TickLength + TickGap;

    // Here and below, a result of false says that a handler has destroyed the tuner.
    bool DoCursorChange();
    bool DoRangeChange() { return Fire(OnRangeCahnge); }
    bool DoIncrementChange() { return Fire(OnIncrementChange); }
    bool CalculateRanges(int64_t frequency);

    void SetLimit(int64_t& limit, int64_t& rangeEnd, int64_t frequency);
    void CalculateBorders();
    forms::TRect InnerRect() const { return GetTuningRect().Shrunk(1, 1); }
    forms::TSize InnerSpan() const;
    bool HasScales() const;
    double VisibleIncrement() const { return tuning_ ? GetIncrementD() : GetFullRangeIncrement(); }
    int64_t GetRangeCursorFreq(double step) const;
    int64_t RoundFreq(int64_t frequency) const;
    void UpdateInfoWindow();

    // tuner_mouse.cpp
    bool ShowRangeAround(int64_t frequency);
    bool MoveCursor(forms::TPoint point);
    bool MoveToColumn(int x);
    bool MoveToRow(int y);
    bool DragOutside(forms::TPoint point);
    void ShowPointer(forms::TPoint point);
    void WMMouseLeave();
    void MoveTimerTimer();

    // tuner_scales.cpp
    void DrawFrequencyRange(bool erase);
    void DrawFrequencyTicks(double step);
    double ColumnOf(int64_t frequency, double step) const;
    bool DrawMark(double column, int length);
    void DrawIncrementRange(bool erase);
    void UseScaleTools();

    // tuner_area.cpp
    void DrawTuningArea();
    void DrawTuningCross();
    void DrawInfo();
    void DrawRangeEnd(forms::TAlignment side, int64_t frequency, std::string_view title);
    void DrawIncrement();
    void DrawTitle(std::string_view title, forms::TAlignment side, int bottom);
    forms::TFont DigitFont(int size) const;
    forms::TSize MeasureFrequency(int smallDigits, int size, int64_t frequency);
    int DrawFrequency(int smallDigits, int size, bool draw, int64_t frequency, const forms::TRect& box);

    int64_t minFreq_ = 9'000;
    int64_t maxFreq_ = 30'000'000;
    int64_t tunedFreq_ = 10'000'000;
    int64_t rangeStart_ = minFreq_;
    int64_t rangeEnd_ = maxFreq_;
    int32_t resolution_ = 1;
    bool showInfoWindow_ = false;
    bool drawInfoInside_ = true;
    bool tuning_ = false;
    forms::TPoint cursor_{-1, -1};
    forms::TRect borders_; ///< The room on each side of the tuning area.
    int scrollSpeed_ = 0;  ///< Pixels a period; negative towards lower frequencies.

    forms::TBitmap area_;
    TpdHintWindow infoWindow_;
    forms::TTimer moveTimer_{100, [this] { MoveTimerTimer(); }, false};
};

void RegisterTuner(forms::TPalette& palette);

} // namespace controls
