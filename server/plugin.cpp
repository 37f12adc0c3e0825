// The four functions through which the host drives the server.

#include "link/plugin_support.h"
#include "platform/guard.h"
#include "platform/module.h"
#include "server/window/main_window.h"

namespace {

using server::TfrmMain;

constexpr int32_t PluginIdentification = 33;

// Set from the host's text at initialisation and read at each start to choose the demodulator's
// name.
std::atomic<bool> servesQ5VX = false;
std::atomic<bool> firstStartPending = false;

intptr_t StartInstance(int32_t id, const link::TUlxRadioInfo* record, link::TUlxHostCallback callback,
                       int32_t* out)
{
    // The window receives this copy and not the host's record.
    link::RadioInfoCopy radio = link::CopyRadioInfo(record);

    // The host starts every plug-in once by itself; any later start is the user's.
    const bool automatic = firstStartPending.exchange(false);
    // The flag has been used up by now even if there is no radio record. The setting is looked up
    // by the receiver's serial number, so the record has to be checked first.
    if (!radio || (automatic && !server::Settings::WantsAutoStart(platform::FieldText(radio->SerialNumber))))
        return link::NoInstance;

    auto window = std::make_unique<TfrmMain>(
        std::move(radio), callback, servesQ5VX ? link::Q5VXDemodulatorName : link::Q5RXDemodulatorName);
    // The window is still owned here, so it is freed if opening it throws.
    window->Open(id);
    if (out)
        *out = 0;

    // From here on it frees itself when it is closed.
    return reinterpret_cast<intptr_t>(window.release());
}

} // namespace

extern "C" [[gnu::dllexport]] int32_t __stdcall ulxPluginInit(int32_t, const char* hostText, char* name,
                                                              int32_t length)
{
    platform::Guarded([&] {
        // The text only has to contain the name somewhere; without a text the flag is false.
        servesQ5VX = hostText && std::string_view(hostText).find("Q5VX") != std::string_view::npos;
        link::CopyPluginName(server::PluginName, name, length);
        firstStartPending = true;
    });
    // Returned whether or not the steps above succeeded.
    return PluginIdentification;
}

extern "C" [[gnu::dllexport]] intptr_t __stdcall ulxPluginStart(int32_t id, const link::TUlxRadioInfo* record,
                                                                link::TUlxHostCallback callback, int32_t* out)
{
    // This value stays in place when the start fails, so the host gets a defined answer.
    intptr_t instance = link::NoInstance;
    platform::Guarded([&] { instance = StartInstance(id, record, callback, out); });
    return instance;
}

extern "C" [[gnu::dllexport]] void __stdcall ulxPluginNotify(int32_t id, int32_t code, int32_t value,
                                                             int32_t size, void* data)
{
    // The instance is found by the id that the host gave at the start, not by the pointer returned
    // to it.
    platform::Guarded([&] { TfrmMain::NotifyInstance(id, code, value, size, data); });
}

extern "C" [[gnu::dllexport]] void __stdcall ulxPluginDone()
{
    platform::StayLoadedIfInUse();
}
