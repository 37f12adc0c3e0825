#pragma once

#include <windows.h>

#include <exception>

namespace platform {

/// Runs `action` where no exception may leave: in an export, a window procedure, a callback or a thread.
/// A failure goes to the debugger output and makes the result false.
template <class Action>
bool Guarded(Action&& action) noexcept
{
    try
    {
        action();
        return true;
    }
    catch (const std::exception& error)
    {
        OutputDebugStringA(error.what());
    }
    catch (...)
    {
        OutputDebugStringA("Unknown exception");
    }
    return false;
}

} // namespace platform
