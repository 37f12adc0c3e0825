#pragma once

#include "platform/guard.h"
#include "platform/message_window.h"

#include <optional>

namespace simhost {

/// A window that hands its messages to a function, from the end of the constructor to the start of the
/// destructor.
class Window
{
public:
    /// Returns nothing for a message that Windows should answer.
    using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM, LPARAM)>;

    Window(const char* className, DWORD style, HWND parent, Handler handler)
        : handler_(std::move(handler)), class_(className, Procedure, CS_HREDRAW | CS_VREDRAW),
          window_(class_.Create(style, 0, {}, parent, nullptr))
    {
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    ~Window()
    {
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }

    /// Null once the window has gone with its parent.
    HWND Handle() const { return window_; }

    RECT ClientArea() const
    {
        RECT area{};
        GetClientRect(window_, &area);
        return area;
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        std::optional<LRESULT> result;
        if (auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
        {
            if (message == WM_NCDESTROY)
                self->window_ = nullptr;
            else
                platform::Guarded([&] { result = self->handler_(message, wParam, lParam); });
        }
        return result ? *result : DefWindowProcA(window, message, wParam, lParam);
    }

    Handler handler_;
    platform::WindowClass class_;
    HWND window_;
};

} // namespace simhost
