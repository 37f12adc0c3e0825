#pragma once

#include "controls/property.h"
#include "controls/registration.h"
#include "controls/signal_level.h"
#include "forms/bitmap.h"
#include "forms/graphic_control.h"
#include "forms/win_control.h"

namespace controls {

/// An analogue signal-strength meter. The scale is rendered, in the control's font, only when it changes; a
/// new reading costs a copy of it, the needles and a few texts. Any value may be set: an empty, reversed or
/// endless range shows neither scale nor needles. A disabled meter shows the scale alone.
class TpdSMeter : public forms::TWinControl
{
public:
    TpdSMeter();

    forms::TNotifyEvent OnEnableChanged;

    /// Levels are in dBm. Those of the needles and the squelch are limited to the range when they are set.
    double GetMin() const { return min_; }
    void SetMin(double level) { Rescale(min_, level); }
    double GetMax() const { return max_; }
    void SetMax(double level) { Rescale(max_, level); }
    double GetPosition() const { return position_; }
    void SetPos(double level) { Restyle(*this, position_, Limited(level)); }
    double GetSecPosition() const { return secPosition_; }
    void SetSecPos(double level) { Restyle(*this, secPosition_, Limited(level)); }
    bool GetShowSecNeedle() const { return showSecNeedle_; }
    void SetShowSecNeedle(bool show) { Restyle(*this, showSecNeedle_, show); }
    double GetSquelch() const { return squelch_; }
    void SetSquelch(double level) { Rescale(squelch_, Limited(level)); }
    /// Whether the squelch is overridden.
    bool GetDefeat() const { return defeat_; }
    void SetDefeat(bool defeat) { Rescale(defeat_, defeat); }

    TSMeterMode GetMode() const { return mode_; }
    void SetMode(TSMeterMode mode) { Rescale(mode_, mode); }
    /// Whether voltages are peak to peak.
    bool GetShowPP() const { return showPP_; }
    void SetShowPP(bool show) { Rescale(showPP_, show); }
    /// Moves the S-units on the scale, but not in the readout, 20 dB down.
    bool GetUnder30MHz() const { return under30MHz_; }
    void SetUnder30m(bool under) { Rescale(under30MHz_, under); }

    int GetNumBigTicks() const { return numBigTicks_; }
    void SetBigTicks(int count) { Rescale(numBigTicks_, count); }
    int GetSmallTicksPerBig() const { return smallTicksPerBig_; }
    void SetSmallTicks(int count) { Rescale(smallTicksPerBig_, count); }
    /// The arc's height as a share of the control's.
    int GetCurvePercent() const { return curvePercent_; }
    void SetCurvePercent(int percent) { Rescale(curvePercent_, percent); }

    /// The receiver's own figures. A `Show...` switch takes effect with the next paint.
    int32_t GetRAW() const { return raw_; }
    void SetRaw(int32_t value) { Restyle(*this, raw_, value); }
    bool GetShowRAW() const { return showRaw_; }
    void SetShowRAW(bool show) { showRaw_ = show; }
    /// AGC in the upper half, RSSI in the lower.
    uint32_t GetInternal() const { return internal_; }
    void SetInternal(uint32_t value) { Restyle(*this, internal_, value); }
    bool GetShowInternal() const { return showInternal_; }
    void SetShowInternal(bool show) { showInternal_ = show; }
    /// Takes the place of the RSSI.
    int32_t GetInternalGain() const { return internalGain_; }
    void SetDebugGain(int32_t gain) { Restyle(*this, internalGain_, gain); }
    bool GetShowInternalGain() const { return showInternalGain_; }
    void SetShowInternalGain(bool show) { showInternalGain_ = show; }

    forms::TColor GetSquelchColor() const { return squelchColor_; }
    void SetSqColor(forms::TColor color) { Rescale(squelchColor_, color); }
    forms::TColor GetDefeatColor() const { return defeatColor_; }
    void SetDefColor(forms::TColor color);
    forms::TColor GetDisableColor() const { return disableColor_; }
    void SetDisColor(forms::TColor color);
    forms::TColor GetNeedleColor() const { return needleColor_; }
    void SetNeedleColor(forms::TColor color) { Restyle(*this, needleColor_, color); }
    forms::TColor GetSecNeedleColor() const { return secNeedleColor_; }
    void SetSecNeedleColor(forms::TColor color) { Restyle(*this, secNeedleColor_, color); }
    /// The font of the readings.
    const forms::TFont& GetBigFont() const { return bigFont_; }
    void SetBigFont(const forms::TFont& font) { Restyle(*this, bigFont_, font); }

    void SetBounds(int left, int top, int width, int height) override;

    /// `fraction` runs from 0 at `Min` to 1 at `Max`, `radius` from 0 at the pivot to 1 on the arc.
    forms::TPoint GetPixel(double fraction, double radius) const;

protected:
    void WndProc(forms::TMessage& message) override;

    /// Renders the scale and invalidates the control.
    virtual void DrawBackground();

private:
    template <class T>
    void Rescale(T& field, T value)
    {
        if (Assign(field, value))
            DrawBackground();
    }

    bool HasRange() const;
    bool InRange(double level) const { return level >= min_ && level <= max_; }
    double Limited(double level) const;
    double FractionOf(double level) const { return (level - min_) / (max_ - min_); }

    // The scale: s_meter_scale.cpp
    bool HasBigTicks() const;
    double SUnitLevel(int index) const;
    forms::TColor InkFor(forms::TColor enabledColor) const;
    forms::TColor ScaleColorAt(double fraction) const;
    void Tick(double fraction, double length);
    void DrawArc();
    void DrawInnerTicks();
    void DrawOuterTicks();
    void DrawLevelLabels();
    void DrawSUnitLabels();
    void DrawMicrovoltLabels();

    // The readings
    bool IsSquelched() const { return position_ < squelch_ && !defeat_; }
    void Paint();
    void DrawNeedles();
    void DrawNeedle(int x1, int y1, int x2, int y2, forms::TColor color);
    void DrawReadings();

    /// Combines a text in `font` on `ground` with the picture, so that what lies below shows through.
    static void MergeText(forms::TBitmap& picture, forms::TPoint corner, std::string_view text,
                          const forms::TFont& font, forms::TColor ground);

    double min_ = 0;
    double max_ = 20;
    double position_ = 0;
    double secPosition_ = 0;
    double squelch_ = 8;
    int32_t raw_ = 0;
    uint32_t internal_ = 0;
    int32_t internalGain_ = 0;
    int numBigTicks_ = 6;
    int smallTicksPerBig_ = 5;
    int curvePercent_ = 90;
    TSMeterMode mode_ = smmDBM;
    bool showSecNeedle_ = false;
    bool showPP_ = false;
    bool under30MHz_ = false;
    bool showRaw_ = false;
    bool showInternal_ = false;
    bool showInternalGain_ = false;
    bool defeat_ = false;
    forms::TColor defeatColor_ = forms::clBlack;
    forms::TColor disableColor_ = forms::clBlack;
    forms::TColor squelchColor_ = forms::clRed;
    forms::TColor needleColor_ = forms::clWhite;
    forms::TColor secNeedleColor_ = forms::clGray;
    forms::TFont bigFont_{.Height = -20, .Color = forms::clYellow};

    forms::TBitmap background_;
    forms::TBitmap work_;
    forms::TPaintBox& paintBox_ = Add<forms::TPaintBox>({});
};

void RegisterSMeter(forms::TPalette& palette);

} // namespace controls
