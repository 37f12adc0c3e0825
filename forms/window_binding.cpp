#include "forms/window_binding.h"

#include "platform/guard.h"
#include "platform/module.h"
#include "platform/text.h"

#include <system_error>

namespace forms {
namespace {

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

} // namespace

WindowBinding::WindowBinding(TWinControl& control, const TCreateParams& params)
    : className_(platform::Format("Q5TevWindow%X", params.ClassStyle)),
      class_(className_.c_str(), Procedure, params.ClassStyle)
{
    const TBounds& bounds = control.GetBounds();
    window_ = params.SystemClass ? CreateWindowExA(params.ExStyle, params.SystemClass, "", params.Style,
                                                   bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                                                   params.WndParent, nullptr, platform::ThisModule(), nullptr)
                                 : class_.Create(params.Style, params.ExStyle, bounds.ToRect().ToNative(),
                                                 params.WndParent, nullptr);
    if (!window_)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateWindow");

    SetWindowTextA(window_, control.GetText().c_str());
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    if (params.SystemClass)
        systemProcedure_ = ReplaceProcedure(window_, Procedure);
}

void WindowBinding::Unbind()
{
    if (systemProcedure_)
        ReplaceProcedure(window_, systemProcedure_);
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
}

LRESULT WindowBinding::CallDefault(const TMessage& message) const
{
    return systemProcedure_
               ? CallWindowProcA(systemProcedure_, window_, message.Msg, message.WParam, message.LParam)
               : DefWindowProcA(window_, message.Msg, message.WParam, message.LParam);
}

LRESULT CALLBACK WindowBinding::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const platform::ModuleUse use;
    auto* control = reinterpret_cast<TWinControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!control || message >= CM_VISIBLECHANGED)
        return DefWindowProcA(window, message, wParam, lParam);

    TMessage record{message, wParam, lParam};
    if (message == WM_NCDESTROY)
    {
        // Someone else destroys the window, with its owner or with the host's window around it.
        control->ForgetHandles();
        return control->binding_->CallDefault(record);
    }
    platform::Guarded([&] { control->WndProc(record); });
    return record.Result;
}

} // namespace forms
