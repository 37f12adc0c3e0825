#pragma once

#include "controls/property.h"
#include "controls/registration.h"
#include "controls/shading.h"
#include "forms/win_control.h"

namespace controls {

enum TBevelStyle
{
    bsRound,         ///< An engraved outline on the parent's colour; the panel's own is not painted.
    bsGradientInner, ///< Sunken.
    bsGradientOuter, ///< Raised.
};

/// A container with a shaded bevel, which its aligned children leave free.
class TstCustomPanel : public forms::TCustomControl
{
public:
    int GetBevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    TBevelStyle GetBevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TBevelStyle style) { Restyle(*this, bevelStyle_, style); }
    int GetShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int offset) { Restyle(*this, shadowOffset_, ClampShadowOffset(offset)); }

    /// Whether the bevel is shaded from the parent's colour instead of the panel's.
    bool GetParentShadow() const { return parentShadow_; }
    void SetParentShadow(bool fromParent) { Restyle(*this, parentShadow_, fromParent); }

    /// Of the outline of `bsRound`.
    int GetPenWidth() const { return penWidth_; }
    void SetPenWidth(int width);

protected:
    TstCustomPanel();

    /// The bevel's width as far as the client area has room for it.
    int AdjustBevel() const;

    bool CanAutoSize(int& width, int& height) override;
    void AdjustClientRect(forms::TRect& rect) override;
    void CreateParams(forms::TCreateParams& params) override;
    void Paint() override;
    void WndProc(forms::TMessage& message) override;

private:
    void PaintOutline(forms::TColor base);
    void MakeRoomToDock(const forms::TRect& dockRect);

    int bevelWidth_ = 5;
    TBevelStyle bevelStyle_ = bsRound;
    int shadowOffset_ = DefaultShadowOffset;
    bool parentShadow_ = false;
    int penWidth_ = 1;
    bool docking_ = false;
};

/// A panel with a caption of one line, which enables and disables its children with itself.
class TstPanel : public TstCustomPanel
{
public:
    TstPanel() = default;
    TstPanel(TBevelStyle style, int bevelWidth);

    /// Whether a caption that does not fit ends in an ellipsis.
    bool GetAbbreviate() const { return abbreviate_; }
    void SetAbbreviate(bool abbreviate) { Restyle(*this, abbreviate_, abbreviate); }
    forms::TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(forms::TAlignment alignment) { Restyle(*this, alignment_, alignment); }
    forms::TTextLayout GetLayout() const { return layout_; }
    void SetLayout(forms::TTextLayout layout) { Restyle(*this, layout_, layout); }
    /// The caption's margin at left and right.
    int GetIndent() const { return indent_; }
    void SetIndent(int indent) { Restyle(*this, indent_, indent); }

    /// Whether `SetEnabled` goes on to the children. Those with a negative `Tag` are always left alone.
    bool GetEnable4All() const { return enable4All_; }
    void SetEnable4All(bool all) { enable4All_ = all; }

    void SetEnabled(bool enabled) override;

protected:
    void Paint() override;
    void WndProc(forms::TMessage& message) override;

private:
    bool abbreviate_ = false;
    forms::TAlignment alignment_ = forms::taCenter;
    forms::TTextLayout layout_ = forms::tlCenter;
    int indent_ = 0;
    bool enable4All_ = true;
};

void RegisterPanel(forms::TPalette& palette);

} // namespace controls
