#include "forms/window_binding.h"

#include <algorithm>

namespace forms {

HWND TWinControl::GetHandle()
{
    if (handle_)
        return handle_;

    const bool hasPlace = parent_ ? parent_->GetHandle() != nullptr : topLevel_;
    if (hasPlace && !handle_) // Creating the parent's window may have brought ours about.
        CreateHandle();
    return handle_;
}

void TWinControl::CreateHandle()
{
    CreateWnd();
    // The window was bound too late to hear its first size.
    ReportSize();
}

void TWinControl::CreateParams(TCreateParams& params)
{
    params.WndParent = parent_ ? parent_->handle_ : nullptr;
    if (GetBiDiMode() == bdRightToLeft)
        params.ExStyle |= WS_EX_RTLREADING;
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    if (!GetEnabled())
        params.Style |= WS_DISABLED;

    binding_ = std::make_unique<WindowBinding>(*this, params);
    handle_ = binding_->GetHandle();
    if (binding_->IsSystemControl())
        controlStyle_.CaptureMouse = false;
    RestoreZOrder();
    ApplyFontToWindow();
    ReadWindowRect();
}

void TWinControl::RecreateWnd()
{
    if (!handle_)
        return;
    const bool focused = Focused();
    DestroyHandle();
    GetHandle();
    UpdateShowing();
    if (focused)
        SetFocus();
}

void TWinControl::DestroyHandle()
{
    if (const HWND window = handle_)
    {
        ForgetHandles();
        DestroyWindow(window);
    }
}

void TWinControl::ForgetHandles()
{
    if (std::exchange(handle_, nullptr))
        binding_->Unbind();
    hovered_ = captured_ = nullptr;
    hintWindow_.reset();
    for (TControl* control : controls_)
        if (auto* window = dynamic_cast<TWinControl*>(control))
            window->ForgetHandles();
}

bool TWinControl::IsShowing() const
{
    return parent_ ? TControl::IsShowing() : topLevel_ && GetVisible();
}

void TWinControl::UpdateShowing()
{
    const Watch self(this);
    if (IsShowing())
    {
        GetHandle();
        for (const auto& control : GetControls())
            if (auto* window = dynamic_cast<TWinControl*>(control.Get()))
                window->UpdateShowing();
    }
    if (self && handle_)
        ShowWindow(handle_, GetVisible() ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::RestoreZOrder()
{
    if (!parent_)
        return;

    // Windows come into being in any order; each belongs just under the next sibling that has one.
    HWND above = HWND_TOP;
    for (auto sibling = parent_->controls_.rbegin(); *sibling != this; ++sibling)
        if (const auto* window = dynamic_cast<const TWinControl*>(*sibling); window && window->handle_)
            above = window->handle_;
    SetWindowPos(handle_, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void TWinControl::ApplyFontToWindow()
{
    if (!handle_ || !binding_->IsSystemControl())
        return;
    const GdiObject<HFONT> previous = std::exchange(fontHandle_, GetFont().CreateHandle());
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_.Get()), TRUE);
}

void TWinControl::DefaultHandler(TMessage& message)
{
    if (handle_)
        message.Result = binding_->CallDefault(message);
}

LRESULT TWinControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return handle_ ? SendMessageA(handle_, message, wParam, lParam) : 0;
}

bool TWinControl::HasWindowStyle(DWORD style) const
{
    return handle_ && (GetWindowLongA(handle_, GWL_STYLE) & style);
}

TRect TWinControl::GetClientRect() const
{
    return {0, 0, std::max(GetWidth() - frame_.Width, 0), std::max(GetHeight() - frame_.Height, 0)};
}

TPoint TWinControl::ClientToScreen(TPoint point) const
{
    POINT native{point.X, point.Y};
    return handle_ && ::ClientToScreen(handle_, &native) ? TPoint{native.x, native.y}
                                                         : TControl::ClientToScreen(point);
}

void TWinControl::BoundsChanged(const TBounds& previous)
{
    const Watch self(this);
    const bool resized = GetWidth() != previous.Width || GetHeight() != previous.Height;
    if (handle_)
        SetWindowPos(handle_, nullptr, GetLeft(), GetTop(), GetWidth(), GetHeight(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    else if (resized)
        ReportSize();

    if (self && resized)
    {
        Invalidate();
        Realign();
    }
}

void TWinControl::ReportSize()
{
    Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(GetClientWidth(), GetClientHeight()));
}

void TWinControl::ReadWindowRect()
{
    // A minimised window keeps the layout that it will have again.
    if (!handle_ || IsIconic(handle_))
        return;

    RECT outer{};
    RECT client{};
    GetWindowRect(handle_, &outer);
    ::GetClientRect(handle_, &client);
    frame_ = {outer.right - outer.left - client.right, outer.bottom - outer.top - client.bottom};
    if (!parent_)
    {
        // The desktop's coordinates, or those of the host's window that has taken this one in.
        MapWindowPoints(nullptr, GetAncestor(handle_, GA_PARENT), reinterpret_cast<POINT*>(&outer), 2);
        bounds_ = TBounds::From(TRect::From(outer));
    }
}

void TWinControl::HandleWindowPosChanged(TMessage& message)
{
    const TRect before = GetClientRect();
    ReadWindowRect();
    const bool resizedFromOutside = GetClientRect() != before;

    const Watch self(this);
    DefaultHandler(message);
    if (self && resizedFromOutside)
    {
        Invalidate();
        Realign();
    }
    if (self && resizedFromOutside)
        Resize();
}

} // namespace forms
