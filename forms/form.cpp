#include "forms/form.h"

#include "forms/menu.h"
#include "forms/screen.h"
#include "platform/guard.h"
#include "platform/module.h"

namespace forms {
namespace {

/// The last of the application's own numbers; the forms use the first ones.
constexpr UINT ReleaseMessage = 0xBFFF;

HWND RootWindowOf(TForm* form)
{
    return form && form->HandleAllocated() ? GetAncestor(form->GetHandle(), GA_ROOT) : nullptr;
}

} // namespace

TForm::TForm(TForm* owner, TFormStyle style) : owner_(owner), style_(style)
{
    MakeTopLevel();
    StoreVisible(false);
    StoreBounds({CW_USEDEFAULT, CW_USEDEFAULT, 320, 240});
    SetDoubleBuffered(true);
    GetHandle();
}

void TForm::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.WndParent = RootWindowOf(owner_.Get());
    params.Style &= ~WS_CHILD;
    params.Style |= style_.BorderStyle == bsNone ? WS_POPUP : WS_CAPTION | WS_SYSMENU;
    if (style_.BorderStyle == bsDialog)
        params.ExStyle |= WS_EX_DLGMODALFRAME;
    if (style_.BorderStyle == bsSizeable)
        params.Style |= WS_THICKFRAME | (owner_ ? 0 : WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    if (style_.BorderStyle == bsSingle && !owner_)
        params.Style |= WS_MINIMIZEBOX;
}

void TForm::SetClientSize(int width, int height)
{
    // The width first: it decides how many rows the menu bar takes.
    SetWidth(GetWidth() + width - GetClientWidth());
    SetHeight(GetHeight() + height - GetClientHeight());
}

TMainMenu& TForm::GetMenu()
{
    if (!menu_)
        menu_ = &Own<TMainMenu>(*this);
    return *menu_;
}

void TForm::SetIcon(WORD resource)
{
    const auto load = [&](WPARAM kind, int sizeMetric) {
        const int size = GetSystemMetrics(sizeMetric);
        const HANDLE icon =
            LoadImageA(platform::ThisModule(), MAKEINTRESOURCEA(resource), IMAGE_ICON, size, size, 0);
        Send(WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
        return Icon(static_cast<HICON>(icon));
    };
    smallIcon_ = load(ICON_SMALL, SM_CXSMICON);
    largeIcon_ = load(ICON_BIG, SM_CXICON);
}

void TForm::SetTopmost(bool topmost)
{
    topmost_ = topmost;
    SetWindowPos(GetHandle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::Show()
{
    const Watch self(this);
    SetVisible(true);
    if (self)
        ShowWindow(GetHandle(), IsEmbedded() ? SW_SHOWNA : SW_SHOW);
    if (self && !IsEmbedded())
        SetActiveWindow(GetHandle());
}

void TForm::Restore()
{
    const Watch self(this);
    Show();
    if (self && IsIconic(GetHandle()))
        ShowWindow(GetHandle(), SW_RESTORE);
    if (self)
        SetForegroundWindow(GetHandle());
}

bool TForm::IsEmbedded()
{
    return GetAncestor(GetHandle(), GA_PARENT) != GetDesktopWindow();
}

void TForm::PlaceAtFirstShow()
{
    if (std::exchange(placed_, true) || style_.Position == poDefault || IsEmbedded())
        return;

    TRect around = WorkAreaAt({});
    const HWND owner = RootWindowOf(owner_.Get());
    if (RECT rect{}; style_.Position == poOwnerFormCenter && IsWindowVisible(owner) && !IsIconic(owner) &&
                     GetWindowRect(owner_->GetHandle(), &rect))
        around = TRect::From(rect);

    const TPoint centre{around.Left + around.Width() / 2, around.Top + around.Height() / 2};
    Place(MovedInto({centre.X - GetWidth() / 2, centre.Y - GetHeight() / 2, GetWidth(), GetHeight()},
                    WorkAreaAt(centre)));
}

void TForm::PrepareToShow()
{
    PlaceAtFirstShow();
    if (Fire(OnShow) && !activeControl_)
        activeControl_ = NextTabStop(true);
}

void TForm::Close()
{
    if (modal_)
        return SetModalResult(mrCancel);

    TCloseAction action = caHide;
    if (!Fire(OnClose, action))
        return;
    if (action == caHide)
        Hide();
    else if (action == caFree)
        Release();
}

void TForm::Release()
{
    released_ = true;
    PostMessageA(GetHandle(), ReleaseMessage, 0, 0);
    Hide();
}

void TForm::ApplyConstraints(MINMAXINFO& limits) const
{
    const auto apply = [](LONG& limit, int constraint) { limit = constraint > 0 ? constraint : limit; };
    apply(limits.ptMinTrackSize.x, GetConstraints().MinWidth);
    apply(limits.ptMinTrackSize.y, GetConstraints().MinHeight);
    apply(limits.ptMaxTrackSize.x, GetConstraints().MaxWidth);
    apply(limits.ptMaxTrackSize.y, GetConstraints().MaxHeight);
}

void TForm::WndProc(TMessage& message)
{
    const Watch self(this);
    switch (message.Msg)
    {
    case WM_CLOSE:
        return Close();
    case ReleaseMessage:
        if (released_ && openDialogs_ == 0)
            Free();
        return;
    case WM_GETMINMAXINFO:
        return ApplyConstraints(*reinterpret_cast<MINMAXINFO*>(message.LParam));
    case WM_MOUSEWHEEL:
        return; // Passed on, it would reach the host's window and tune the receiver.
    case WM_SETFOCUS:
        if (activeControl_ && activeControl_->HandleAllocated())
            activeControl_->SetFocus();
        return;
    case WM_COMMAND:
        if (TMenuItem* item = menu_ && !message.LParam ? menu_->FindCommand(LOWORD(message.WParam)) : nullptr)
            return item->Click();
        break;
    case WM_SIZE:
        if (message.WParam == SIZE_MINIMIZED)
            Fire(OnMinimize);
        break;
    // A host may show the window by itself; the controls on it then need their windows.
    case WM_SHOWWINDOW:
        if (message.WParam && !message.LParam)
            SetVisible(true);
        break;
    case WM_WINDOWPOSCHANGED:
        if (reinterpret_cast<const WINDOWPOS*>(message.LParam)->flags & SWP_SHOWWINDOW)
            SetVisible(true);
        break;
    case CM_VISIBLECHANGED:
        if (GetVisible())
            PrepareToShow();
        break;
    }
    if (self)
        TWinControl::WndProc(message);
}

ModalScope::ModalScope(TForm* owner) : owner_(owner), ownerWindow_(RootWindowOf(owner))
{
    if (owner)
        ++owner->openDialogs_;
}

ModalScope::~ModalScope()
{
    if (owner_ && --owner_->openDialogs_ == 0 && owner_->released_)
        platform::Guarded([this] { owner_->Release(); });
}

} // namespace forms
