#pragma once

#include "controls/frequency_text.h"
#include "controls/number_edit.h"

namespace controls {

/// A field for a frequency in hertz. With the focus it holds a plain number, whose unit the keys H, K, M and
/// G choose; without, it draws the value to a chosen resolution.
class TstFrequencyEdit : public NumberEdit<int64_t>
{
public:
    TstFrequencyEdit();

    /// `fuUndef` chooses the finest unit in which the value counts less than `HzLimit`.
    TFrequencyUnit GetShowUnit() const { return showUnit_; }
    void SetShowUnit(TFrequencyUnit unit);
    int64_t GetHzLimit() const { return hzLimit_; }
    void SetHzLimit(int64_t limit);

    TFixedPoint GetFixedPoint() const { return fixedPoint_; }
    void SetFixedPoint(TFixedPoint resolution);

    /// Digits finer than this are drawn small.
    TFixedPoint GetSmallFixedPoint() const { return smallFixedPoint_; }
    void SetSmallFixedPoint(TFixedPoint resolution);
    forms::TColor GetSmallColor() const { return smallColor_; }
    void SetSmallColor(forms::TColor color);
    int GetSmallFontSizePercent() const { return smallFontSizePercent_; }
    void SetSmallFontSizePercent(int percent);

    /// The unit that is shown, and in which the text is read. Setting it leaves the text as it is.
    TFrequencyUnit GetUnit() const { return unit_; }
    void SetUnit(TFrequencyUnit unit) { Restyle(*this, unit_, unit); }

    void UpdateValue() override;

protected:
    void CreateParams(forms::TCreateParams& params) override;
    void CreateWnd() override;
    void Change() override;
    void WndProc(forms::TMessage& message) override;
    void PaintWindow(HDC dc) override;

private:
    bool TakeValue(int64_t value) override;
    void UndefinedChanged() override;
    char FilterKey(char key) override;
    int64_t TypedValue() const;
    TFrequencyUnit ChosenUnit() const;
    bool RebuildText();
    void InvalidateDisplay();

    // frequency_edit_paint.cpp
    void AdjustEditRect();
    void SetEditRect();
    forms::TSize FrameOffset() const;
    forms::TColor InkFor(forms::TColor enabledColor) const;
    size_t SmallDigitCount() const;
    void DrawDisplay(forms::TCanvas& canvas) const;
    int DrawSmallDigits(forms::TCanvas& canvas, std::string_view digits) const;

    TFrequencyUnit showUnit_ = fuUndef;
    int64_t hzLimit_ = 2000;
    TFixedPoint fixedPoint_ = fpNone;
    TFixedPoint smallFixedPoint_ = fpNone;
    forms::TColor smallColor_ = forms::clWindowText;
    int smallFontSizePercent_ = 70;

    TFrequencyUnit unit_ = fuHz;
    forms::TRect numberRect_; ///< Where the number is drawn; the unit follows at its right.
};

/// A frequency field whose mouse wheel works an up-down control.
class TmyFrequencyEdit : public TstFrequencyEdit
{
public:
    /// Not owned. `TmyUpDown::SetFrequencyEdit` sets it.
    forms::TWinControl* GetUpDownControl() const { return upDownControl_.Get(); }
    void SetUpDownControl(forms::TWinControl* control) { upDownControl_ = control; }

protected:
    void WndProc(forms::TMessage& message) override;

private:
    forms::Watch<forms::TWinControl> upDownControl_;
};

void RegisterFrequencyEdits(forms::TPalette& palette);

} // namespace controls
