#include "forms/label.h"

#include "forms/win_control.h"

namespace forms {

TCustomLabel::TCustomLabel(std::string_view caption, TAlignment alignment) : alignment_(alignment)
{
    SetText(caption);
}

template <class T>
void TCustomLabel::Restyle(T& field, T value)
{
    if (std::exchange(field, value) == value)
        return;
    Invalidate();
    AdjustSize();
}

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    Restyle(alignment_, alignment);
}

void TCustomLabel::SetLayout(TTextLayout layout)
{
    Restyle(layout_, layout);
}

void TCustomLabel::SetTransparent(bool transparent)
{
    Restyle(transparent_, transparent);
}

void TCustomLabel::SetWordWrap(bool wordWrap)
{
    Restyle(wordWrap_, wordWrap);
}

void TCustomLabel::SetShowAccelChar(bool show)
{
    Restyle(showAccelChar_, show);
}

void TCustomLabel::SetFocusControl(TWinControl* control)
{
    focusControl_ = control;
}

UINT TCustomLabel::TextFlags() const
{
    const UINT horizontal = SingleLineFlags(alignment_, tlTop) & ~DT_SINGLELINE;
    return horizontal | DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0) | (showAccelChar_ ? 0 : DT_NOPREFIX);
}

TRect TCustomLabel::MeasureText(int width)
{
    GetCanvas().Font = GetFont();
    return GetCanvas().DrawText(GetText().empty() ? " " : GetText(), {0, 0, width, 0},
                                TextFlags() | DT_CALCRECT);
}

bool TCustomLabel::CanAutoSize(int& width, int& height)
{
    const TRect text = MeasureText(width);
    if (!wordWrap_)
        width = text.Width();
    height = text.Height();
    return true;
}

void TCustomLabel::Paint()
{
    TCanvas& canvas = GetCanvas();
    TRect rect = GetClientRect();
    if (!transparent_)
        canvas.FillRect(rect, GetColor());
    if (layout_ != tlTop)
    {
        const int spare = rect.Height() - MeasureText(rect.Width()).Height();
        rect.Top += layout_ == tlBottom ? spare : spare / 2;
    }
    canvas.Font = GetFont();
    canvas.Brush.Style = bsClear;
    DoDrawText(rect, TextFlags());
}

void TCustomLabel::DoDrawText(const TRect& rect, UINT flags)
{
    if (!GetEnabled())
        GetCanvas().Font.Color = clGrayText;
    GetCanvas().DrawText(GetText(), rect, DrawTextBiDiModeFlags(flags));
}

void TCustomLabel::WndProc(TMessage& message)
{
    switch (message.Msg)
    {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        Invalidate();
        return AdjustSize();
    case CM_DIALOGCHAR:
        if (showAccelChar_ && GetEnabled() && GetVisible() && focusControl_ && focusControl_->CanFocus() &&
            IsAccelerator(static_cast<char>(message.WParam), GetText()))
        {
            message.Result = 1;
            focusControl_->SetFocus();
        }
        return;
    default:
        return TGraphicControl::WndProc(message);
    }
}

TShorteningLabel::TShorteningLabel(TShortening shortening, TAlignment alignment)
    : TCustomLabel({}, alignment), shortening_(shortening)
{}

void TShorteningLabel::DoDrawText(const TRect& rect, UINT flags)
{
    // A path whose last name alone is too long still has to be cut somewhere.
    TCustomLabel::DoDrawText(rect, flags | DT_SINGLELINE | shortening_ | DT_END_ELLIPSIS);
}

} // namespace forms
