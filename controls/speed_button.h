#pragma once

#include "controls/glyph.h"
#include "controls/property.h"
#include "controls/registration.h"
#include "controls/shading.h"
#include "forms/bitmap.h"
#include "forms/graphic_control.h"
#include "forms/timer.h"

#include <algorithm>
#include <chrono>

namespace controls {

/// A windowless push button with a shaded bevel and a caption, a symbol or a bitmap. In a group it latches.
/// Its colours do not follow each other or the parent: set the face and the text for each state.
class TstSpeedButton : public forms::TGraphicControl
{
public:
    explicit TstSpeedButton(std::string_view caption = {});

    /// At the press, and from `Delay` ms after it every `Speed` ms while the button is held in.
    forms::TNotifyEvent OnAutoRepeat;

    int GetSpeed() const { return speed_; }
    void SetSpeed(int milliseconds) { speed_ = milliseconds; }
    int GetDelay() const { return delay_; }
    void SetDelay(int milliseconds) { delay_ = milliseconds; }
    /// Whether a held button stays in when the pointer leaves it.
    bool GetKeepMouse() const { return keepMouse_; }
    void SetKeepMouse(bool keep) { keepMouse_ = keep; }

    /// Of the buttons on one parent with the same index, at most one is down. 0 never latches.
    int GetGroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    /// Whether a latched button can be released other than by its group. The group shares the value.
    bool GetAllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);
    /// Latches or releases as far as those two allow, without a click.
    bool GetDown() const { return down_; }
    void SetDown(bool down);

    // `Color` and the font's colour serve the button that is up. The bevel is always shaded from `Color`.
    forms::TColor GetColorDown() const { return colorDown_; }
    void SetColorDown(forms::TColor color);
    forms::TColor GetFontColorDown() const { return fontColorDown_; }
    void SetFontColorDown(forms::TColor color);
    forms::TColor GetColorDisabled() const { return colorDisabled_; }
    void SetColorDisabled(forms::TColor color);
    forms::TColor GetFontColorDisabled() const { return fontColorDisabled_; }
    void SetFontColorDisabled(forms::TColor color);

    /// A plain border outside the bevel.
    int GetBorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width) { Restyle(*this, borderWidth_, std::max(width, 0)); }
    forms::TColor GetBorderColor() const { return borderColor_; }
    void SetBorderColor(forms::TColor color) { Restyle(*this, borderColor_, color); }
    int GetBevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width) { Restyle(*this, bevelWidth_, std::max(width, 0)); }
    int GetShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int offset) { Restyle(*this, shadowOffset_, ClampShadowOffset(offset)); }

    /// Of the caption; with a symbol, the side of the symbol on which the caption stands.
    forms::TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(forms::TAlignment alignment) { Restyle(*this, alignment_, alignment); }
    forms::TTextLayout GetLayout() const { return layout_; }
    void SetLayout(forms::TTextLayout layout) { Restyle(*this, layout_, layout); }
    /// The margin at left and right.
    int GetIndent() const { return indent_; }
    void SetIndent(int indent) { Restyle(*this, indent_, indent); }
    /// Whether a caption that does not fit ends in an ellipsis.
    bool GetAbbreviate() const { return abbreviate_; }
    void SetAbbreviate(bool abbreviate) { Restyle(*this, abbreviate_, abbreviate); }

    /// The symbol.
    TSTButtonKind GetKind() const { return kind_; }
    void SetKind(TSTButtonKind kind) { Restyle(*this, kind_, kind); }
    forms::TAlignment GetAlignKind() const { return alignKind_; }
    void SetAlignKind(forms::TAlignment alignment) { Restyle(*this, alignKind_, alignment); }
    /// The symbol's share of the free space; 0 sizes it by the font.
    int GetKindPercent() const { return kindPercent_; }
    void SetKindPercent(int percent) { Restyle(*this, kindPercent_, std::clamp(percent, 0, 100)); }
    /// A symbol that is not shown keeps its place.
    bool GetShowKind() const { return showKind_; }
    void SetShowKind(bool show) { Restyle(*this, showKind_, show); }

    /// Shown, unless empty, in place of caption and symbol. Its lower-left colour is transparent.
    const forms::TBitmap& GetBitmap() const { return bitmap_; }
    void SetBitmap(const forms::TBitmap& bitmap);

protected:
    void Paint() override;
    void WndProc(forms::TMessage& message) override;
    void MouseDown(forms::TMouseButton button, forms::TShiftState shift, int x, int y) override;
    void MouseMove(forms::TShiftState shift, int x, int y) override;
    void MouseUp(forms::TMouseButton button, forms::TShiftState shift, int x, int y) override;

private:
    bool IsInside(int x, int y) const;
    void StopTracking();
    void Repeat();
    void TellGroup();
    void FollowGroup(const TstSpeedButton& sender);

    // speed_button_paint.cpp
    bool LooksPressed() const;
    forms::TColor FaceColor() const;
    forms::TColor TextColor() const;
    void DrawBorder();
    void DrawBitmap();
    void DrawCaption(const forms::TRect& rect);
    void DrawKindAndCaption();
    int KindSize() const;
    int DrawKind();
    void BuildDisabledBitmap();

    int speed_ = 100;
    int delay_ = 500;
    bool keepMouse_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;

    forms::TColor colorDown_ = GetColor();
    forms::TColor colorDisabled_ = GetColor();
    forms::TColor borderColor_ = GetColor();
    forms::TColor fontColorDown_ = GetFont().Color;
    forms::TColor fontColorDisabled_ = GetFont().Color;
    int borderWidth_ = 0;
    int bevelWidth_ = 2;
    int shadowOffset_ = DefaultShadowOffset;

    forms::TAlignment alignment_ = forms::taCenter;
    forms::TTextLayout layout_ = forms::tlCenter;
    int indent_ = 0;
    bool abbreviate_ = false;
    TSTButtonKind kind_ = stbkNone;
    forms::TAlignment alignKind_ = forms::taCenter;
    int kindPercent_ = 0;
    bool showKind_ = true;
    forms::TBitmap bitmap_;
    forms::TBitmap disabledBitmap_;

    bool tracking_ = false; ///< From a left press to its release.
    bool heldIn_ = false;   ///< Pushed in by that press, as opposed to latched.
    std::chrono::milliseconds pressedAt_{};
    forms::TTimer repeatTimer_;
};

void RegisterSpeedButton(forms::TPalette& palette);

} // namespace controls
