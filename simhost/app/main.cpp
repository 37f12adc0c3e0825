// simhost.exe: a stand-in for the receiver's host application, around one plug-in.

#include "platform/module.h"
#include "platform/path.h"
#include "platform/text.h"
#include "simhost/app/front_panel.h"
#include "simhost/app/options.h"
#include "simhost/receiver.h"

#include <cstdio>
#include <stdexcept>

namespace simhost {
namespace {

using namespace platform;
namespace command = link::command;

void Report(const std::string& event)
{
    std::puts(event.c_str());
    std::fflush(stdout);
}

/// Runs `action` at each such call, before the host deals with it as usual.
void Watch(Host& host, int32_t code, std::function<void(int32_t value, ByteView data)> action)
{
    host.Answer(code, [action](int32_t value, ByteSpan data) {
        action(value, data);
        return std::optional<int32_t>();
    });
}

void ReportPeer(int32_t, ByteView data)
{
    ByteReader in(data);
    const auto peer = in.Read<link::TServerAddress>();
    Report(in.Ok() ? "connected " + std::string(FieldText(peer.Address)) + Format(":%d", peer.Port)
                   : "disconnected");
}

void WatchPlugin(Host& host, HWND panel)
{
    Watch(host, command::ClientAddress, ReportPeer);
    Watch(host, command::ServerAddress, ReportPeer);
    Watch(host, command::WindowClosed, [panel](int32_t, ByteView) { PostMessageA(panel, WM_CLOSE, 0, 0); });
    Watch(host, command::ShowHostWindow,
          [panel](int32_t show, ByteView) { ShowWindowAsync(panel, show ? SW_SHOWNA : SW_HIDE); });
}

void StartWithReceiver(Host& host, const Plugin& plugin)
{
    host.SetDrmLogPath(JoinPath(DocumentsFolder().value_or("."), "DRMLog-" + host.Radio().Serial() + ".log"));
    host.StartPlugin(StandardDemodulator);

    // A plug-in may decline the start that comes with loading. The second is the one that a user asks for.
    if (host.Start(plugin) == link::NoInstance)
        host.Start(plugin);
}

BOOL CALLBACK MoveBelow(HWND window, LPARAM area)
{
    constexpr int Gap = 16;
    const RECT& above = *reinterpret_cast<const RECT*>(area);
    if (IsWindowVisible(window))
        SetWindowPos(window, nullptr, above.left, above.bottom + Gap, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

/// Moves the windows that the plug-in has opened out from under the front panel, which is still hidden.
void PlaceBelow(HWND panel)
{
    RECT area{};
    GetWindowRect(panel, &area);
    EnumThreadWindows(GetCurrentThreadId(), MoveBelow, reinterpret_cast<LPARAM>(&area));
}

void Run(const Options& options)
{
    const std::string folder = FolderOf(ModulePath(ThisModule()));
    SetEnvironmentVariableA(link::PluginPathVariable, folder.c_str());

    const Plugin plugin(options.plugin);
    Host host(options.receiverless ? link::DemoModeText : options.serial);
    host.Calls().Disable();
    Receiver receiver(host);

    FrontPanel panel(host, options.receiverless, options.position);
    panel.OnClose = [&] {
        receiver.Stop();
        host.Close();
        PostQuitMessage(0);
    };
    panel.OnTick = [&] {
        if (!options.whileFile.empty() && !FileExists(options.whileFile))
            panel.OnClose();
    };
    WatchPlugin(host, panel.Handle());

    if (options.receiverless)
        host.Start(plugin);
    else
        StartWithReceiver(host, plugin);
    if (host.Instance() == link::NoInstance)
        throw std::runtime_error(plugin.Name() + " did not start");

    if (options.receiverless)
    {
        panel.Adopt(reinterpret_cast<HWND>(host.Instance()));
    }
    else
    {
        PlaceBelow(panel.Handle());
        receiver.Start();
    }
    ShowWindow(panel.Handle(), SW_SHOW);

    if (options.listen)
        host.ListenOn(options.listen->address, options.listen->port);
    if (options.connect)
        host.ConnectTo(options.connect->address, options.connect->port);
    Report("started");

    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

} // namespace
} // namespace simhost

int main(int argc, char** argv)
{
    try
    {
        simhost::Run(simhost::ReadOptions({argv + 1, argv + argc}));
        return 0;
    }
    catch (const std::invalid_argument& error)
    {
        std::fprintf(stderr, "simhost: %s\n\n%s", error.what(), simhost::Usage);
        return 2;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "simhost: %s\n", error.what());
        return 1;
    }
}
