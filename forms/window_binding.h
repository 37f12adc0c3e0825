#pragma once

#include "forms/win_control.h"
#include "platform/message_window.h"

#include <string>

namespace forms {

/// Creates a control's window and leads its messages to the control. No exception gets past it.
/// It keeps the window class registered, so the window must be destroyed first.
class WindowBinding
{
public:
    /// Throws `std::system_error` when the system refuses the window.
    WindowBinding(TWinControl& control, const TCreateParams& params);

    HWND GetHandle() const { return window_; }
    bool IsSystemControl() const { return systemProcedure_ != nullptr; }

    /// From now on the control hears nothing of the window.
    void Unbind();

    /// The control, and this object with it, may be gone when it returns.
    LRESULT CallDefault(const TMessage& message) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::string className_;
    platform::WindowClass class_;
    HWND window_ = nullptr;
    WNDPROC systemProcedure_ = nullptr;
};

} // namespace forms
