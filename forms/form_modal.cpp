#include "forms/form.h"

namespace forms {
namespace {

/// Keeps the user out of a window, and afterwards gives it the keyboard back.
class BlockedWindow
{
public:
    explicit BlockedWindow(HWND window) : focus_(GetFocus())
    {
        if (const HWND capture = GetCapture())
            SendMessageA(capture, WM_CANCELMODE, 0, 0);
        // One that an outer dialog has blocked is that dialog's to free.
        if (window && !EnableWindow(window, FALSE))
            window_ = window;
    }
    BlockedWindow(const BlockedWindow&) = delete;
    BlockedWindow& operator=(const BlockedWindow&) = delete;

    ~BlockedWindow()
    {
        if (!IsWindow(window_))
            return;
        EnableWindow(window_, TRUE);
        if (!IsWindowVisible(window_))
            return;
        SetActiveWindow(window_);
        if (IsWindowVisible(focus_) && GetAncestor(focus_, GA_ROOT) == window_)
            SetFocus(focus_);
    }

private:
    HWND focus_;
    HWND window_ = nullptr;
};

/// Waits for a message and handles it. False for WM_QUIT, which is put back for the host's loop.
bool PumpOneMessage()
{
    // Not GetMessage: a sent message may end the dialog, and would not make that return.
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return true;
    if (message.message == WM_QUIT)
    {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

} // namespace

bool TForm::ModalLoopEnded(bool hadOwner) const
{
    const bool orphaned = hadOwner && (!owner_ || owner_->released_);
    return modalResult_ != mrNone || !HandleAllocated() || orphaned;
}

TModalResult TForm::ShowModal()
{
    const Watch self(this);
    const bool hadOwner = static_cast<bool>(owner_);
    const ModalScope scope(owner_.Get());
    const HWND ownerWindow = hadOwner ? scope.GetOwnerWindow() : GetActiveWindow();
    if (ownerWindow != GetHandle())
        SetWindowLongPtrA(GetHandle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerWindow));

    modalResult_ = mrNone;
    {
        const WatchedValue modal(*this, modal_, true);
        const BlockedWindow blocked(ownerWindow);
        Show();
        bool running = true;
        while (running && self && !ModalLoopEnded(hadOwner))
            running = PumpOneMessage();
    }
    if (self)
        Hide();
    return self && modalResult_ != mrNone ? modalResult_ : mrCancel;
}

} // namespace forms
