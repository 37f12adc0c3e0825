#include "platform/message_window.h"

#include "platform/guard.h"
#include "platform/sync.h"

#include <mmsystem.h>

#include <system_error>

namespace platform {
namespace {

// Keeps one thread from unregistering a class between another's registration and its CreateWindow.
CriticalSection classLock;

} // namespace

WindowClass::WindowClass(const char* name, WNDPROC procedure, UINT style)
{
    class_.style = style;
    class_.lpfnWndProc = procedure;
    class_.hInstance = ThisModule();
    class_.hCursor = LoadCursor(nullptr, IDC_ARROW);
    class_.lpszClassName = name;
}

WindowClass::~WindowClass()
{
    // Windows refuses while a window of the class exists, and so does the counting for us.
    const Lock lock(classLock);
    UnregisterClassA(class_.lpszClassName, class_.hInstance);
}

HWND WindowClass::Create(DWORD style, DWORD extendedStyle, const RECT& bounds, HWND parent,
                         void* parameter) const
{
    const Lock lock(classLock);
    RegisterClassA(&class_);
    return CreateWindowExA(extendedStyle, class_.lpszClassName, "", style, bounds.left, bounds.top,
                           bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                           class_.hInstance, parameter);
}

MessageWindow::MessageWindow(Handler handler)
    : handler_(std::move(handler)), window_(class_.Create(0, 0, {}, HWND_MESSAGE, nullptr))
{
    if (!window_)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateWindow");
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessageWindow::~MessageWindow()
{
    DestroyWindow(window_);
}

bool MessageWindow::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return PostMessageA(window_, message, wParam, lParam);
}

LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const ModuleUse use;
    const bool forHandler = message >= MM_WOM_OPEN || message == WM_TIMER;
    auto* self =
        forHandler ? reinterpret_cast<MessageWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA)) : nullptr;
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);

    Guarded([&] { self->handler_(message, wParam, lParam); });
    return 0;
}

void SendOrPost(HWND window, UINT message, std::chrono::milliseconds limit)
{
    if (!SendMessageTimeoutA(window, message, 0, 0, SMTO_NORMAL, static_cast<UINT>(limit.count()), nullptr))
        PostMessageA(window, message, 0, 0);
}

} // namespace platform
