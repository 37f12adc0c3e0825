#include "forms/win_control.h"

namespace forms {

TWinControl* TControl::GetWindowControl()
{
    auto* window = dynamic_cast<TWinControl*>(this);
    return window ? window : parent_;
}

void TControl::HandleMouseMessage(const TMessage& message)
{
    switch (message.Msg)
    {
    case WM_MOUSEMOVE:
        return MouseMove(TShiftState::OfMouseMessage(message.WParam), message.Position().X,
                         message.Position().Y);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return HandleMouseDown(mbLeft, message, message.Msg == WM_LBUTTONDBLCLK);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return HandleMouseDown(mbRight, message, message.Msg == WM_RBUTTONDBLCLK);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return HandleMouseDown(mbMiddle, message, message.Msg == WM_MBUTTONDBLCLK);
    case WM_LBUTTONUP:
        return HandleMouseUp(mbLeft, message);
    case WM_RBUTTONUP:
        return HandleMouseUp(mbRight, message);
    case WM_MBUTTONUP:
        return HandleMouseUp(mbMiddle, message);
    }
}

void TControl::HandleMouseDown(TMouseButton button, const TMessage& message, bool second)
{
    TShiftState shift = TShiftState::OfMouseMessage(message.WParam);
    shift.Double = second;

    const Watch self(this);
    if (button == mbLeft)
    {
        clicking_ = controlStyle_.ClickEvents && !shift.Double;
        if (TWinControl* window = GetWindowControl(); window && controlStyle_.CaptureMouse)
            window->Capture(this);
        if (self && controlStyle_.ClickEvents && shift.Double)
            DblClick();
    }
    if (self)
        MouseDown(button, shift, message.Position().X, message.Position().Y);
}

void TControl::HandleMouseUp(TMouseButton button, const TMessage& message)
{
    const Watch self(this);
    const TPoint position = message.Position();
    if (button == mbLeft)
    {
        if (TWinControl* window = GetWindowControl(); window && controlStyle_.CaptureMouse)
            window->Capture(nullptr);
        if (self && std::exchange(clicking_, false) && GetClientRect().Contains(position))
            Click();
    }
    if (self)
        MouseUp(button, TShiftState::OfMouseMessage(message.WParam), position.X, position.Y);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    Fire(OnMouseDown, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    Fire(OnMouseMove, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    Fire(OnMouseUp, button, shift, x, y);
}

void TControl::Click()
{
    Fire(OnClick);
}

void TControl::DblClick()
{
    Fire(OnDblClick);
}

} // namespace forms
