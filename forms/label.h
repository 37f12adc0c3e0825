#pragma once

#include "forms/graphic_control.h"

namespace forms {

/// Static text. It keeps its bounds unless `AutoSize` is set, and is transparent at first.
class TCustomLabel : public TGraphicControl
{
public:
    explicit TCustomLabel(std::string_view caption = {}, TAlignment alignment = taLeftJustify);

    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout GetLayout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    /// Whether '&' marks an accelerator. Off at first, so that text from outside shows as it is.
    bool GetShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

    /// The control to which the accelerator moves the focus.
    void SetFocusControl(TWinControl* control);

protected:
    /// Draws the caption with the DT_ flags. The canvas has the control's font and a clear brush.
    virtual void DoDrawText(const TRect& rect, UINT flags);

    void Paint() override;
    void WndProc(TMessage& message) override;
    bool CanAutoSize(int& width, int& height) override;

private:
    template <class T>
    void Restyle(T& field, T value);
    UINT TextFlags() const;
    TRect MeasureText(int width);

    TAlignment alignment_;
    TTextLayout layout_ = tlTop;
    bool transparent_ = true;
    bool wordWrap_ = false;
    bool showAccelChar_ = false;
    Watch<TWinControl> focusControl_;
};

using TLabel = TCustomLabel;

enum TShortening
{
    shEnd = DT_END_ELLIPSIS,
    shPathMiddle = DT_PATH_ELLIPSIS
};

/// One line of text that gives up characters for "..." when it does not fit.
class TShorteningLabel : public TCustomLabel
{
public:
    explicit TShorteningLabel(TShortening shortening, TAlignment alignment = taLeftJustify);

protected:
    void DoDrawText(const TRect& rect, UINT flags) override;

private:
    TShortening shortening_;
};

} // namespace forms
