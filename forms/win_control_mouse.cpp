#include "forms/form.h"
#include "forms/hint_window.h"
#include "forms/menu.h"
#include "forms/screen.h"
#include "forms/window_binding.h"

#include <ranges>

namespace forms {
namespace {

/// The control, or the nearest one that it stands on, for which `has` is true.
template <class Predicate>
TControl* Nearest(TControl* control, Predicate has)
{
    while (control && !has(*control))
        control = control->GetParent();
    return control;
}

HCURSOR CursorOf(TControl& control)
{
    const TControl* chooser = Nearest(&control, [](const TControl& c) { return c.GetCursor() != crDefault; });
    const LPCSTR shapes[] = {IDC_ARROW, IDC_HAND, IDC_SIZEWE, IDC_SIZENS};
    return LoadCursorA(nullptr, shapes[chooser ? chooser->GetCursor() : crDefault]);
}

} // namespace

TControl& TWinControl::ControlAt(TPoint point)
{
    for (TControl* control : controls_ | std::views::reverse)
        if (control->GetVisible() && control->GetEnabled() && control->GetBounds().ToRect().Contains(point) &&
            !dynamic_cast<TWinControl*>(control))
            return *control;
    return *this;
}

TControl& TWinControl::ControlAtScreen(TPoint point)
{
    const TPoint origin = ClientToScreen({});
    return ControlAt({point.X - origin.X, point.Y - origin.Y});
}

void TWinControl::HandleMouse(TMessage& message)
{
    const Watch self(this);
    const TPoint point = message.Position();
    if (message.Msg == WM_MOUSEMOVE)
        TrackPointer(GetClientRect().Contains(point) ? &ControlAt(point) : nullptr);
    else
        hintWindow_.reset();
    if (!self)
        return;

    const bool systemControl = handle_ && binding_->IsSystemControl();
    if (systemControl)
        DefaultHandler(message);
    if (!self)
        return;

    if (TControl& target = captured_ ? *captured_ : ControlAt(point); &target == this)
        TControl::WndProc(message);
    else
        target.Perform(message.Msg, message.WParam,
                       MAKELPARAM(point.X - target.GetLeft(), point.Y - target.GetTop()));

    // This is where Windows asks for a context menu.
    if (self && !systemControl && message.Msg == WM_RBUTTONUP)
        DefaultHandler(message);
}

void TWinControl::TrackPointer(TControl* under)
{
    if (under == hovered_.Get())
        return;

    const Watch<TControl> self(this);
    const Watch entered(under);
    const Watch left = std::exchange(hovered_, entered);
    const bool wasInside = static_cast<bool>(left);
    hintWindow_.reset();
    if (under && handle_)
    {
        TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE | TME_HOVER, handle_, HOVER_DEFAULT};
        TrackMouseEvent(&tracking);
    }

    if (left && left.Get() != this)
        left->Perform(CM_MOUSELEAVE);
    if (self && wasInside != (under != nullptr))
        Perform(under ? CM_MOUSEENTER : CM_MOUSELEAVE);
    if (self && entered && under != this)
        entered->Perform(CM_MOUSEENTER);
}

void TWinControl::Capture(TControl* control)
{
    captured_ = control;
    if (!handle_)
        return;
    if (control && GetCapture() != handle_)
        SetCapture(handle_);
    else if (!control && GetCapture() == handle_)
        ReleaseCapture();
}

void TWinControl::HandleCaptureLost(TMessage& message)
{
    // The release will never come, so the control gets one outside itself: it lets go without a click.
    if (TControl* control = std::exchange(captured_, nullptr).Get())
        control->Perform(WM_LBUTTONUP, 0, MAKELPARAM(-1, -1));
    else
        DefaultHandler(message);
}

void TWinControl::HandleSetCursor(TMessage& message)
{
    const bool ourClientArea =
        reinterpret_cast<HWND>(message.WParam) == handle_ && LOWORD(message.LParam) == HTCLIENT;
    if (!ourClientArea || (binding_->IsSystemControl() && GetCursor() == crDefault))
        return DefaultHandler(message);

    ::SetCursor(CursorOf(ControlAtScreen(PointerPosition())));
    message.Result = TRUE;
}

void TWinControl::RefreshCursor()
{
    if (TControl* control = captured_ ? captured_.Get() : hovered_.Get())
        ::SetCursor(CursorOf(*control));
    for (TControl* control : controls_)
        if (auto* window = dynamic_cast<TWinControl*>(control))
            window->RefreshCursor();
}

void TWinControl::HandleContextMenu(TMessage& message)
{
    const bool byKeyboard = message.Position() == TPoint{-1, -1};
    const TPoint point = byKeyboard ? ClientToScreen({}) : message.Position();
    const TControl* holder =
        Nearest(&ControlAtScreen(point), [](const TControl& c) { return c.GetPopupMenu() != nullptr; });
    if (holder)
        holder->GetPopupMenu()->Popup(handle_, point);
    else if (!PaintsItself() || (!parent_ && point.Y < ClientToScreen({}).Y))
        DefaultHandler(message); // A system control's own menu, or the title bar's.
}

void TWinControl::ShowHintWindow()
{
    const TControl* holder = Nearest(hovered_.Get(), [](const TControl& c) { return !c.GetHint().empty(); });
    if (holder && hovered_->GetShowHint() && !captured_)
        hintWindow_ = std::make_unique<THintWindow>(holder->GetHint(), PointerPosition());
}

} // namespace forms
