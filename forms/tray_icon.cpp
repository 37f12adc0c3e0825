#include "forms/tray_icon.h"

#include "forms/screen.h"
#include "platform/bytes.h"

#include <shellapi.h>

namespace forms {
namespace {

/// Never shown. It is a top-level window because only those hear that the taskbar has restarted.
class ListeningWindow : public TWinControl
{
public:
    TEvent<const TMessage&> OnMessage;

    ListeningWindow()
    {
        MakeTopLevel();
        StoreVisible(false);
        GetHandle();
    }

protected:
    void CreateParams(TCreateParams& params) override
    {
        params.Style = WS_POPUP;
        params.ExStyle = WS_EX_TOOLWINDOW;
    }

    void WndProc(TMessage& message) override
    {
        if (message.Msg >= WM_USER)
            Fire(OnMessage, message);
        else
            TWinControl::WndProc(message);
    }
};

} // namespace

TTrayIcon::TTrayIcon(TForm& form) : form_(&form)
{
    auto& window = Own<ListeningWindow>();
    window.OnMessage = [this](const TMessage& message) { HandleMessage(message); };
    window_ = window.GetHandle();

    form.OnMinimize = [self = Watch(this), &form] {
        // Without an icon there would be no way back to the form.
        if (self && self->onTaskbar_)
            form.Hide();
    };
}

TTrayIcon::~TTrayIcon()
{
    if (onTaskbar_)
        Notify(NIM_DELETE);
}

void TTrayIcon::SetHint(std::string_view hint)
{
    hint_ = hint;
    if (onTaskbar_)
        Notify(NIM_MODIFY);
}

void TTrayIcon::SetVisible(bool visible)
{
    if (std::exchange(visible_, visible) == visible)
        return;
    onTaskbar_ = Notify(visible ? NIM_ADD : NIM_DELETE) && visible;
    if (!visible && form_ && !form_->GetVisible() && IsIconic(form_->GetHandle()))
        form_->Restore();
}

bool TTrayIcon::Notify(DWORD action) const
{
    NOTIFYICONDATAA icon{.cbSize = sizeof icon,
                         .hWnd = window_,
                         .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP,
                         .uCallbackMessage = CallbackMessage,
                         .hIcon = form_ && form_->GetIcon() ? form_->GetIcon()
                                                            : LoadIconA(nullptr, IDI_APPLICATION)};
    platform::SetFieldText(icon.szTip, hint_);
    return Shell_NotifyIconA(action, &icon);
}

void TTrayIcon::HandleMessage(const TMessage& message)
{
    if (visible_ && message.Msg == RegisterWindowMessageA("TaskbarCreated"))
        onTaskbar_ = Notify(NIM_ADD) || Notify(NIM_MODIFY);
    if (message.Msg != CallbackMessage || !form_)
        return;

    if (message.LParam == WM_LBUTTONDBLCLK)
        form_->Restore();
    else if (message.LParam == WM_RBUTTONUP &&
             IsWindowEnabled(form_->GetHandle())) // Not past an open dialog.
        ShowMenu();
}

void TTrayIcon::ShowMenu()
{
    // A menu closes on a click elsewhere only if its window is in the foreground and gets a message after it.
    const HWND window = window_;
    SetForegroundWindow(window);
    menu_.Popup(window, PointerPosition());
    PostMessageA(window, WM_NULL, 0, 0);
}

} // namespace forms
