#pragma once

#include "platform/module.h"

#include <chrono>
#include <functional>

namespace platform {

/// Keeps a window class of this module registered. The class goes with the last of its windows and holders,
/// so nothing points into the DLL when it is unloaded. Destroy the window before its `WindowClass`.
class WindowClass
{
public:
    /// `name` must outlive the object.
    WindowClass(const char* name, WNDPROC procedure, UINT style = 0);
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass();

    /// Creates a window of the class; null on failure. `parameter` arrives with WM_NCCREATE.
    HWND Create(DWORD style, DWORD extendedStyle, const RECT& bounds, HWND parent, void* parameter) const;

private:
    ModuleUse use_;
    WNDCLASSA class_{};
};

/// A hidden window that hands its timer, multimedia and private (WM_USER and up) messages to a function. It
/// belongs to the thread that made it. The handler may destroy the window, but must not touch its own
/// captures afterwards.
class MessageWindow
{
public:
    using Handler = std::function<void(UINT message, WPARAM, LPARAM)>;

    /// Throws `std::system_error` when the window cannot be made.
    explicit MessageWindow(Handler handler);
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;
    ~MessageWindow();

    HWND Handle() const { return window_; }

    /// Any thread. False when the thread's message queue is full.
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    bool OnOwnThread() const { return GetCurrentThreadId() == thread_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    DWORD thread_ = GetCurrentThreadId();
    WindowClass class_{"Q5TevMessageWindow", Procedure};
    HWND window_;
};

/// Has a window handle a message, and waits for that no longer than `limit`. A window whose thread is too
/// busy, perhaps waiting for the caller, gets the message later, and then possibly twice. Any thread.
void SendOrPost(HWND window, UINT message, std::chrono::milliseconds limit);

} // namespace platform
