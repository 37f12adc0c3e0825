// The four functions through which the host drives the client plug-in.

#include "client/window/main_form.h"
#include "forms/dialogs.h"
#include "link/plugin_support.h"
#include "platform/guard.h"
#include "platform/module.h"

namespace {

// What tells the host which kind of plug-in this is.
constexpr int32_t PluginIdentification = 1682;
constexpr int32_t StartValue = 12;

// The serial number field also carries the mode: either of these two texts in it lets the plug-in
// start.
bool HasNoReceiver(const link::TUlxRadioInfo& radio)
{
    const std::string_view mode = platform::FieldText(radio.SerialNumber);
    return mode == link::DemoModeText || mode == link::RemoteClientText;
}

// Gives back what the main form's `Start` returns, or `NoInstance` after an error box when the
// mode is a different one.
intptr_t StartInstance(int32_t id, const link::TUlxRadioInfo& radio, link::TUlxHostCallback callback)
{
    if (HasNoReceiver(radio))
        return client::TfrmMain::Start(id, radio, callback);

    forms::ShowMessageBox(
        nullptr, "Q5 DRM Client Demodulator can not start!\nThe application must be running in DEMO mode.",
        "Error", MB_OK | MB_ICONERROR);
    return link::NoInstance;
}

} // namespace

extern "C"
    [[gnu::dllexport]] int32_t __stdcall ulxPluginInit(int32_t, const char*, char* name, int32_t length)
{
    // Whatever range `CopyPluginName` returns is overwritten with zeros.
    platform::Guarded(
        [&] { std::ranges::fill(link::CopyPluginName(client::PluginName, name, length), std::byte{0}); });
    return PluginIdentification;
}

extern "C" [[gnu::dllexport]] intptr_t __stdcall ulxPluginStart(int32_t id, const link::TUlxRadioInfo* radio,
                                                                link::TUlxHostCallback callback, int32_t* out)
{
    // Remains the answer when `radio` is null or the start ends before it assigns a result.
    intptr_t instance = link::NoInstance;
    if (radio)
        platform::Guarded([&] { instance = StartInstance(id, *radio, callback); });
    // `out` is optional, and is left untouched when nothing was started.
    if (instance != link::NoInstance && out)
        *out = StartValue;
    return instance;
}

extern "C" [[gnu::dllexport]] void __stdcall ulxPluginNotify(int32_t id, int32_t code, int32_t value,
                                                             int32_t size, void* data)
{
    // The arguments go on unchanged; `id` is the number that `ulxPluginStart` also hands to the
    // main form.
    platform::Guarded([&] { client::TfrmMain::Notify(id, code, value, size, data); });
}

extern "C" [[gnu::dllexport]] void __stdcall ulxPluginDone()
{
    // The call carries no id, so it concerns the whole module and not one instance.
    platform::StayLoadedIfInUse();
}
