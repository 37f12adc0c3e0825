// rfscope.dll: a stand-in for the host's spectrum display library. It serves one window at a time, on that
// window's thread, and exports only the functions that it has a use for.

#include "platform/bytes.h"
#include "simhost/scope/scope_window.h"

#include <memory>

namespace {

struct Scope
{
    simhost::ScopeState state;
    std::unique_ptr<simhost::ScopeWindow> window;
};

/// Made at first use, so that it goes before anything that its window needs.
Scope& TheScope()
{
    static Scope scope;
    return scope;
}

template <class Action>
void Update(Action action)
{
    platform::Guarded([&] {
        action(TheScope());
        if (TheScope().window)
            TheScope().window->Redraw();
    });
}

void Set(auto simhost::ScopeState::*setting, int32_t value)
{
    Update([&](Scope& scope) { scope.state.*setting = value; });
}

} // namespace

extern "C" [[gnu::dllexport]] void __stdcall SetWndHandle(HWND parent)
{
    Update([&](Scope& scope) {
        scope.window.reset();
        if (parent)
            scope.window = std::make_unique<simhost::ScopeWindow>(parent, scope.state);
    });
}

extern "C" [[gnu::dllexport]] void __stdcall UpdateVisWindow()
{
    Update([](Scope& scope) {
        if (scope.window)
            scope.window->FitParent();
    });
}

extern "C" [[gnu::dllexport]] void __stdcall Display(void* data, int32_t size)
{
    Update([&](Scope& scope) {
        platform::ByteReader in(platform::BlockOf(data, size));
        scope.state.bins.resize(in.Rest().size() / sizeof(uint32_t));
        std::ranges::generate(scope.state.bins, [&] { return in.Read<uint32_t>(); });
    });
}

extern "C" [[gnu::dllexport]] void __stdcall SetVisRange(int32_t hertz)
{
    Set(&simhost::ScopeState::range, std::max(hertz, 1));
}

extern "C" [[gnu::dllexport]] void __stdcall SetVisEnable(int32_t on)
{
    Set(&simhost::ScopeState::enabled, on);
}

extern "C" [[gnu::dllexport]] void __stdcall SetVisSquelched(int32_t on)
{
    Set(&simhost::ScopeState::squelched, on);
}

extern "C" [[gnu::dllexport]] void __stdcall SetMaxIFShift(int32_t hertz)
{
    Set(&simhost::ScopeState::maxShift, std::max(hertz, 0));
}

extern "C" [[gnu::dllexport]] void __stdcall SetMaxIFBandwidth(int32_t hertz)
{
    Set(&simhost::ScopeState::maxBandwidth, hertz);
}
