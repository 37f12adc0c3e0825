#include "forms/win_control.h"

#include "forms/form.h"
#include "forms/window_binding.h"

#include <algorithm>

namespace forms {
namespace {

/// Cuts the strip that an aligned control takes off the area.
TBounds TakeStrip(TRect& area, const TControl& control)
{
    TRect strip = area;
    switch (control.GetAlign())
    {
    case alTop:
        area.Top = strip.Bottom = area.Top + control.GetHeight();
        break;
    case alBottom:
        area.Bottom = strip.Top = area.Bottom - control.GetHeight();
        break;
    case alLeft:
        area.Left = strip.Right = area.Left + control.GetWidth();
        break;
    case alRight:
        area.Right = strip.Left = area.Right - control.GetWidth();
        break;
    default:
        break;
    }
    return TBounds::From(strip);
}

} // namespace

TWinControl::TWinControl() = default;

TWinControl::~TWinControl()
{
    // Off the form first, so that nothing hands the focus back to what is left of this control.
    if (parent_)
        parent_->RemoveControl(*this);
    DestroyHandle();
    for (TControl* control : controls_)
        control->parent_ = nullptr;
}

std::vector<Watch<TControl>> TWinControl::GetControls() const
{
    return {controls_.begin(), controls_.end()};
}

LRESULT TWinControl::Broadcast(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (const auto& control : GetControls())
        if (const LRESULT answer = control ? control->Perform(message, wParam, lParam) : 0)
            return answer;
    return 0;
}

void TWinControl::SetParent(TWinControl* parent)
{
    if (parent == GetParent())
        return;

    // A system control goes on reporting to the parent that it was created in.
    DestroyHandle();
    const Watch self(this);
    TControl::SetParent(parent);
    if (self)
        UpdateShowing();
}

void TWinControl::InsertControl(TControl& control)
{
    controls_.push_back(&control);
    control.parent_ = this;
    control.RememberAnchors();
    control.Perform(CM_PARENTCOLORCHANGED);
    control.Perform(CM_PARENTFONTCHANGED);
    control.Invalidate();
    Realign();
}

void TWinControl::RemoveControl(TControl& control)
{
    std::erase(controls_, &control);
    control.parent_ = nullptr;
    InvalidateArea(control.GetBounds());
    if (captured_.Get() == &control)
        Capture(nullptr);
}

void TWinControl::SetBorderWidth(int width)
{
    borderWidth_ = std::max(width, 0);
    Realign();
}

void TWinControl::AdjustClientRect(TRect& rect)
{
    rect = rect.Shrunk(borderWidth_, borderWidth_);
}

void TWinControl::Realign()
{
    if (aligning_ || controls_.empty())
        return;

    const Watch self(this);
    const WatchedValue aligning(*this, aligning_, true);
    const TSize size{GetClientWidth(), GetClientHeight()};
    TRect area = GetClientRect();
    AdjustClientRect(area);

    const auto controls = GetControls();
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        for (const auto& control : controls)
            // Hidden pages keep up, so that their contents are laid out when they show.
            if (control && control->GetAlign() == align && (control->GetVisible() || align == alClient))
                PlaceChild(*control, TakeStrip(area, *control));
    for (const auto& control : controls)
        if (control && control->GetAlign() == alNone && control->GetAnchors() != (akLeft | akTop))
            PlaceChild(*control, control->AnchoredBounds(size));

    if (self)
        AdjustSize();
}

void TWinControl::PlaceChild(TControl& control, const TBounds& bounds)
{
    if (bounds == control.GetBounds())
        return;
    control.placedByParent_ = true;
    control.Place(bounds);
}

bool TWinControl::CanAutoSize(int& width, int& height)
{
    TRect area = GetClientRect();
    AdjustClientRect(area);

    std::optional<TPoint> corner;
    for (const TControl* control : controls_)
    {
        if (!control->GetVisible())
            continue;
        const TRect rect = control->GetBounds().ToRect();
        const TPoint reached = corner.value_or(TPoint{});
        corner = {std::max(reached.X, rect.Right), std::max(reached.Y, rect.Bottom)};
    }
    if (!corner)
        return false;
    width = corner->X + GetWidth() - area.Right;
    height = corner->Y + GetHeight() - area.Bottom;
    return true;
}

void TWinControl::Dock(TControl& client, const TRect& dockRect)
{
    TDockRequest request{client, dockRect};
    Perform(CM_DOCKCLIENT, 0, reinterpret_cast<LPARAM>(&request));
}

void TWinControl::DockClient(const TDockRequest& request)
{
    request.Client.Place(TBounds::From(request.DockRect));
    if (useDockManager_)
        request.Client.SetAlign(alClient);
    request.Client.SetParent(this);
}

void TWinControl::WndProc(TMessage& message)
{
    if (message.Msg >= CM_VISIBLECHANGED)
        return HandleControlMessage(message);
    if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK)
        return HandleMouse(message);

    switch (message.Msg)
    {
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return HandlePaint(message);
    case WM_ERASEBKGND:
        return HandleEraseBackground(message);
    case WM_WINDOWPOSCHANGED:
        return HandleWindowPosChanged(message);
    case WM_MOUSELEAVE:
        return TrackPointer(nullptr);
    case WM_MOUSEHOVER:
        return ShowHintWindow();
    case WM_CAPTURECHANGED:
        return HandleCaptureLost(message);
    case WM_SETCURSOR:
        return HandleSetCursor(message);
    case WM_CONTEXTMENU:
        return HandleContextMenu(message);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return HandleKeyDown(message);
    case WM_CHAR:
    case WM_SYSCHAR:
        return HandleChar(message);
    case WM_SETFOCUS:
        return HandleSetFocus(message);
    case WM_GETDLGCODE:
        // A host that runs the dialog manager must leave our keys to us.
        message.Result = DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case WM_CLOSE:
        return; // Only the control's owner ends its window.
    case WM_COMMAND:
        return Reflect(message, reinterpret_cast<HWND>(message.LParam), CM_COMMAND);
    case WM_NOTIFY:
        return Reflect(message, reinterpret_cast<const NMHDR*>(message.LParam)->hwndFrom, CM_NOTIFY);
    case WM_DRAWITEM:
        return Reflect(message, reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam)->hwndItem,
                       CM_DRAWITEM);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        return Reflect(message, reinterpret_cast<HWND>(message.LParam), CM_CTLCOLOR);
    default:
        return DefaultHandler(message);
    }
}

void TWinControl::Reflect(TMessage& message, HWND child, ControlMessage as)
{
    for (TControl* control : controls_)
    {
        if (auto* window = dynamic_cast<TWinControl*>(control); window && child && window->handle_ == child)
        {
            message.Result = window->Perform(as, message.WParam, message.LParam);
            return;
        }
    }
    DefaultHandler(message);
}

void TWinControl::HandleControlMessage(TMessage& message)
{
    const Watch self(this);
    TControl::WndProc(message);
    if (!self)
        return;

    switch (message.Msg)
    {
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
        SurrenderFocus();
        if (self && handle_)
            EnableWindow(handle_, GetEnabled());
        if (self && message.Msg == CM_VISIBLECHANGED)
            UpdateShowing();
        break;
    case CM_TEXTCHANGED:
        Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(std::string(GetText()).c_str()));
        break;
    case CM_COLORCHANGED:
        brushHandle_.Reset();
        Broadcast(CM_PARENTCOLORCHANGED);
        break;
    case CM_FONTCHANGED:
        ApplyFontToWindow();
        Broadcast(CM_PARENTFONTCHANGED);
        break;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
        if (GetVisible() && GetEnabled())
            message.Result = Broadcast(message.Msg, message.WParam, message.LParam);
        break;
    case CM_DOCKCLIENT:
        DockClient(*reinterpret_cast<const TDockRequest*>(message.LParam));
        break;
    case CM_CTLCOLOR:
        HandleControlColor(message);
        break;
    }
}

} // namespace forms
