#include "forms/control.h"

#include "forms/menu.h"
#include "forms/win_control.h"
#include "platform/text.h"

#include <algorithm>

namespace forms {
namespace {

int Constrained(int size, int minimum, int maximum)
{
    return std::max({maximum > 0 ? std::min(size, maximum) : size, minimum, 0});
}

/// Moves or stretches one dimension of a control whose parent has grown.
void Anchor(int& position, int& size, bool toStart, bool toEnd, int growth)
{
    if (toStart && toEnd)
        size += growth;
    else if (toEnd)
        position += growth;
    else if (!toStart)
        position += growth / 2;
}

} // namespace

bool IsAccelerator(char key, std::string_view caption)
{
    for (size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&' && caption[++i] != '&')
            return platform::EqualsNoCase(caption.substr(i, 1), {&key, 1});
    return false;
}

TControl::~TControl()
{
    if (parent_)
        parent_->RemoveControl(*this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (TWinControl* previous = parent_)
    {
        previous->RemoveControl(*this);
        previous->Realign();
    }
    if (parent)
        parent->InsertControl(*this);
}

TForm* TControl::GetForm()
{
    return parent_ ? parent_->GetForm() : nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (TSize fitted{width, height}; autoSize_ && CanAutoSize(fitted.Width, fitted.Height))
    {
        // A size that the alignment dictates stays.
        if (align_ == alNone || align_ == alLeft || align_ == alRight)
            width = fitted.Width;
        if (align_ == alNone || align_ == alTop || align_ == alBottom)
            height = fitted.Height;
    }
    const TBounds bounds{left, top, Constrained(width, constraints_.MinWidth, constraints_.MaxWidth),
                         Constrained(height, constraints_.MinHeight, constraints_.MaxHeight)};
    const bool byParent = std::exchange(placedByParent_, false);
    const TBounds previous = std::exchange(bounds_, bounds);
    if (bounds == previous)
        return;
    if (!byParent)
        RememberAnchors();

    const Watch self(this);
    BoundsChanged(previous);
    if (self && parent_ && (align_ != alNone || parent_->GetAutoSize()))
        parent_->Realign();
    if (self && (bounds.Width != previous.Width || bounds.Height != previous.Height))
        Resize();
}

void TControl::BoundsChanged(const TBounds& previous)
{
    if (parent_ && visible_)
        parent_->InvalidateArea(previous);
    Invalidate();
}

TPoint TControl::ClientToScreen(TPoint point) const
{
    const TPoint onParent{point.X + GetLeft(), point.Y + GetTop()};
    return parent_ ? parent_->ClientToScreen(onParent) : onParent;
}

void TControl::SetAlign(TAlign align)
{
    if (std::exchange(align_, align) == align)
        return;
    RememberAnchors();
    if (parent_)
        parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors)
{
    anchors_ = anchors;
    RememberAnchors();
}

void TControl::RememberAnchors()
{
    anchorBounds_ = bounds_;
    if (parent_)
        anchorParentSize_ = {parent_->GetClientWidth(), parent_->GetClientHeight()};
}

TBounds TControl::AnchoredBounds(TSize parentSize) const
{
    TBounds bounds = anchorBounds_;
    Anchor(bounds.Left, bounds.Width, anchors_ & akLeft, anchors_ & akRight,
           parentSize.Width - anchorParentSize_.Width);
    Anchor(bounds.Top, bounds.Height, anchors_ & akTop, anchors_ & akBottom,
           parentSize.Height - anchorParentSize_.Height);
    return bounds;
}

void TControl::SetConstraints(const TSizeConstraints& constraints)
{
    constraints_ = constraints;
    Place(bounds_);
}

void TControl::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustSize();
}

bool TControl::CanAutoSize(int&, int&)
{
    return false;
}

void TControl::AdjustSize()
{
    if (autoSize_)
        Place(bounds_);
}

void TControl::SetVisible(bool visible)
{
    if (std::exchange(visible_, visible) == visible)
        return;
    const Watch self(this);
    if (parent_)
    {
        parent_->InvalidateArea(bounds_);
        parent_->Realign();
    }
    if (self)
        Perform(CM_VISIBLECHANGED);
}

bool TControl::IsShowing() const
{
    return visible_ && parent_ && parent_->IsShowing();
}

void TControl::SetEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor color)
{
    parentColor_ = false;
    ApplyColor(color);
}

void TControl::SetParentColor(bool follow)
{
    parentColor_ = follow;
    Perform(CM_PARENTCOLORCHANGED);
}

TColor TControl::GetParentBrushColor() const
{
    return parent_ ? parent_->GetColor() : color_;
}

void TControl::ApplyColor(TColor color)
{
    if (std::exchange(color_, color) != color)
        Perform(CM_COLORCHANGED);
}

void TControl::SetFont(const TFont& font)
{
    parentFont_ = false;
    ApplyFont(font);
}

void TControl::SetFontColor(TColor color)
{
    TFont font = font_;
    font.Color = color;
    SetFont(font);
}

void TControl::SetParentFont(bool follow)
{
    parentFont_ = follow;
    Perform(CM_PARENTFONTCHANGED);
}

void TControl::ApplyFont(const TFont& font)
{
    if (font == font_)
        return;
    font_ = font;
    Perform(CM_FONTCHANGED);
}

bool TControl::GetShowHint() const
{
    return showHint_.value_or(!parent_ || parent_->GetShowHint());
}

void TControl::SetCursor(TCursor cursor)
{
    if (std::exchange(cursor_, cursor) == cursor)
        return;
    if (TWinControl* window = GetWindowControl())
        window->RefreshCursor();
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    popupMenu_ = menu;
}

TBiDiMode TControl::GetBiDiMode() const
{
    return biDiMode_.value_or(parent_ ? parent_->GetBiDiMode() : bdLeftToRight);
}

void TControl::SetBiDiMode(TBiDiMode mode)
{
    biDiMode_ = mode;
    Invalidate();
}

UINT TControl::DrawTextBiDiModeFlags(UINT flags) const
{
    if (GetBiDiMode() == bdRightToLeft && !(flags & DT_CENTER))
        flags ^= DT_RIGHT;
    return flags | DrawTextBiDiModeFlagsReadingOnly();
}

UINT TControl::DrawTextBiDiModeFlagsReadingOnly() const
{
    return GetBiDiMode() == bdRightToLeft ? DT_RTLREADING : 0;
}

void TControl::Invalidate()
{
    if (parent_ && visible_)
        parent_->InvalidateArea(bounds_);
}

void TControl::Update()
{
    if (parent_)
        parent_->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

LRESULT TControl::Perform(UINT message, WPARAM wParam, LPARAM lParam)
{
    TMessage record{message, wParam, lParam};
    WndProc(record);
    return record.Result;
}

void TControl::WndProc(TMessage& message)
{
    switch (message.Msg)
    {
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
        return Invalidate();
    case CM_PARENTCOLORCHANGED:
        if (parentColor_ && parent_)
            ApplyColor(parent_->GetColor());
        return;
    case CM_PARENTFONTCHANGED:
        if (parentFont_ && parent_)
            ApplyFont(parent_->GetFont());
        return;
    default:
        return HandleMouseMessage(message);
    }
}

void TControl::Resize()
{
    Fire(OnResize);
}

} // namespace forms
