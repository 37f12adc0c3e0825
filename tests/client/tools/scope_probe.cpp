// A spectrum library that lacks some of the exports that the client calls, and notes the calls of the rest in
// a variable that outlives it.

#include <windows.h>

#include <string>

namespace {

void Note(const char* name, int value)
{
    char calls[1024] = "";
    GetEnvironmentVariableA("SCOPE_CALLS", calls, sizeof calls);
    SetEnvironmentVariableA("SCOPE_CALLS", (calls + (name + ("=" + std::to_string(value) + " "))).c_str());
}

} // namespace

extern "C" [[gnu::dllexport]] void __stdcall SetWndHandle(HWND window)
{
    Note("window", window != nullptr);
    if (!window)
        return;
    PostMessageA(window, WM_APP, 0, -250);
    PostMessageA(window, WM_APP + 1, 0, 9000);
}

extern "C" [[gnu::dllexport]] void __stdcall SetVisRange(int range)
{
    Note("range", range);
}

extern "C" [[gnu::dllexport]] void __stdcall SetVisSource(int source)
{
    Note("source", source);
}

extern "C" [[gnu::dllexport]] void __stdcall SetMaxIFShift(int hertz)
{
    Note("maxshift", hertz);
}

extern "C" [[gnu::dllexport]] void __stdcall SetMaxIFBandwidth(int hertz)
{
    Note("maxbandwidth", hertz);
}

extern "C" [[gnu::dllexport]] void __stdcall SetIFShiftMode(int mode)
{
    Note("shiftmode", mode);
}

extern "C" [[gnu::dllexport]] void __stdcall SetVisSquelched(int squelched)
{
    Note("squelched", squelched);
}

extern "C" [[gnu::dllexport]] void __stdcall SetVisEnable(int enable)
{
    Note("enable", enable);
}

extern "C" [[gnu::dllexport]] void __stdcall Display(const void*, int size)
{
    Note("display", size);
}
