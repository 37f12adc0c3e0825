#pragma once

#include <windows.h>

#include <utility>

namespace platform {

/// The one owner of a Windows handle, which it gives to `Close` when it is done. Null means none.
template <class T, auto Close>
class Owned
{
public:
    Owned() = default;
    explicit Owned(T handle) : handle_(handle) {}
    Owned(Owned&& other) noexcept : handle_(other.Release()) {}
    ~Owned() { Reset(); }

    Owned& operator=(Owned&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }

    explicit operator bool() const { return handle_ != T{}; }
    T Get() const { return handle_; }
    T Release() { return std::exchange(handle_, T{}); }

    void Reset(T handle = T{})
    {
        if (const T old = std::exchange(handle_, handle))
            Close(old);
    }

private:
    T handle_{};
};

// The address of an imported function is not a constant, so each closer is wrapped.
inline void CloseKernelHandle(HANDLE handle)
{
    CloseHandle(handle);
}

inline void CloseLibrary(HMODULE module)
{
    FreeLibrary(module);
}

using Handle = Owned<HANDLE, CloseKernelHandle>;
using Library = Owned<HMODULE, CloseLibrary>;

/// A library's export as a pointer to `Function`; null when it has none of that name.
template <class Function>
Function* FindExport(HMODULE library, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

} // namespace platform
