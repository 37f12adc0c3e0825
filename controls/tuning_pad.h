#pragma once

#include "controls/image.h"
#include "forms/timer.h"

#include <array>

namespace controls {

/// Tunes with the mouse. Holding a button on the pad gives steps that grow with the distance from its centre,
/// downwards on the left; a row of small buttons gives fixed ones. The right button turns the sign round.
/// A new font shows at once, but the bands make room for it only at the next `SetBounds`.
class TmyTuningPad : public forms::TWinControl
{
public:
    static constexpr int ButtonCount = 14;

    TmyTuningPad();
    ~TmyTuningPad() override;

    /// A step in hertz: at the press, after `Delay`, and then after every `Interval`.
    forms::TEvent<int> OnStep;

    forms::TColor GetPadColor() const { return padColor_; }
    void SetPadColor(forms::TColor color);
    forms::TColor GetTicksColor() const { return ticksColor_; }
    void SetTicksColor(forms::TColor color);
    /// Of the step buttons at rest.
    forms::TColor GetBarsColor() const { return barsColor_; }
    void SetBarsColor(forms::TColor color);

    /// In milliseconds. A new value counts from the next press.
    int GetDelay() const { return delay_; }
    void SetDelay(int delay) { delay_ = delay; }
    int GetInterval() const { return interval_; }
    void SetInterval(int interval) { interval_ = interval; }

    /// The step at a column of the pad, for the button that is held. 0 on a pad too narrow to have zones.
    int GetStep(int x) const;

    void SetBounds(int left, int top, int width, int height) override;

protected:
    void WndProc(forms::TMessage& message) override;

private:
    TmyImage& AddTarget(int tag);
    int ZoneSpan() const;

    void DrawBackground();
    void DrawRuler();
    void DrawCur(forms::TColor color);
    void DrawStepLabel(int centre);

    void FOnMouseDown(TmyImage& target, forms::TMouseButton button, int x);
    void FOnMouseMove(TmyImage& target, int x);
    void FOnMouseUp(TmyImage& target, int x);
    void FLeaveTunNotify(TmyImage& target);
    void FOnTimer();
    void EndPress();

    forms::TColor padColor_ = forms::clBlack;
    forms::TColor ticksColor_ = forms::clRed;
    forms::TColor barsColor_ = forms::clYellow;
    int delay_ = 1000;
    int interval_ = 100;

    TmyImage& ruler_;
    TmyImage& pad_;
    TmyImage& stepLabel_;
    std::array<TmyImage*, ButtonCount> buttons_{};

    forms::TTimer timer_;
    int pressInterval_ = 0;
    int cursorX_ = -1;
    int step_ = 0;
    bool pressed_ = false;
    bool reverse_ = false;
};

void RegisterTuningPad(forms::TPalette& palette);

} // namespace controls
