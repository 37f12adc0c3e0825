/*
 * Runs the client plugin in simulated hosts and checks its life from start to close: what it tells
 * the host and in which order, which settings it loads and saves, and when its window goes away. A
 * host keeps a list of the calls it receives, which can be cleared before the step to be looked
 * at. Closing is also tried inside a host call, from the server's handler and under an open
 * dialog. The plugin folder tests read the calls of a probe library from an environment variable.
 */
#include "platform/path.h"
#include "tests/client/fixture/false_server.h"

namespace test {
namespace {

using simhost::CodeAndValue;
using testing::ElementsAre;
using testing::IsEmpty;

using ClientInstance = ClientFixture;

// Compared as a whole list, so the order counts too, with 16384 at the end.
const std::vector<CodeAndValue> HostClose = {{5385, -1}, {16390, 0}, {16898, 0}, {16384, 0}};

TEST_F(ClientInstance, InitPadsOrCutsTheName)
{
    std::string name(34, '#');
    // The buffer is one byte longer than the 33 it is said to hold. The name takes 29 bytes, four
    // zeros fill it up to 33, and the last # shows that nothing is written past the given size.
    EXPECT_EQ(plugin->Exports().init(0, "", name.data(), 33), 1682);
    EXPECT_EQ(name, std::string("Q5 DRM Tev Client Demodulator\0\0\0\0#", 34));

    name.assign(8, '#');
    plugin->Exports().init(0, "", name.data(), 6);
    EXPECT_EQ(name, "Q5 DRM##");
}

TEST_F(ClientInstance, RefusesAHostThatHasAReceiver)
{
    const DialogAnswer answer(
        "Error", "Q5 DRM Client Demodulator can not start!\nThe application must be running in DEMO mode.",
        IDOK);
    simhost::Host withReceiver;
    EXPECT_EQ(withReceiver.Start(*plugin), -1);
}

TEST_F(ClientInstance, BorrowsTheRadioRecordAndGivesItBack)
{
    Start();
    const HWND window = Window();
    EXPECT_EQ(host.StartValue(), 12);
    EXPECT_THAT(host.Calls().Commands(), ElementsAre(CodeAndValue(16390, 0), CodeAndValue(4352, 15),
                                                     CodeAndValue(4353, 0), CodeAndValue(4363, 1500)));
    EXPECT_EQ(host.Radio().Serial(), "Remote Client");
    EXPECT_EQ(Form().about.lblVersion.GetCaption(), "Version 1.00");

    host.Calls().Clear();
    host.Close();
    EXPECT_EQ(host.Calls().Commands(), HostClose);
    EXPECT_EQ(host.Calls().Last(16384)->size, 30);
    EXPECT_EQ(host.Calls().Last(16384)->instance, reinterpret_cast<intptr_t>(window));
    EXPECT_EQ(host.Radio().Serial(), "**DEMO**");
    EXPECT_FALSE(IsWindow(window));

    plugin.reset();
    EXPECT_FALSE(GetModuleHandleA("Q5DRMTevClient.dll"));
}

TEST_F(ClientInstance, ClosedByTheUserLeavesTheOthersReachable)
{
    simhost::Host older(link::RemoteClientText);
    const auto olderWindow = reinterpret_cast<HWND>(older.Start(*plugin));
    Start();
    host.Calls().Clear();

    SendMessageA(Window(), WM_CLOSE, 0, 0);
    // The second message shows that closing twice is reported once: 16898 appears a single time
    // below, even after host.Close.
    SendMessageA(Window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(Window()); }));
    host.Close();
    EXPECT_THAT(host.Calls().Commands(), ElementsAre(CodeAndValue(16898, 0)));
    // Each instance has settings of its own and saves them when it closes, so the older one, still
    // open, has written nothing.
    EXPECT_TRUE(Settings().Has("Port"));
    EXPECT_FALSE(Settings(link::RemoteClientText).Has("Port"));

    older.Change(3585, 1);
    EXPECT_TRUE(ControlOf<client::TfrmMain>(olderWindow).audio.btnMute.GetDown());
}

TEST_F(ClientInstance, ClosedBeforeItsStartUpSpoilsNeitherSettingsNorRecord)
{
    Settings().WriteInt("Port", 1234);
    host.Start(*plugin);
    // Comes straight after the start, with the stored port not yet loaded. A save at this point
    // would replace 1234 with a value that did not come from the settings.
    host.Close();
    EXPECT_EQ(Settings().ReadInt("Port"), 1234);
    EXPECT_EQ(host.Radio().Serial(), "**DEMO**");
}

TEST_F(ClientInstance, SettingsAreLoadedWithinTheirRangesAndSavedAgain)
{
    // A value outside its range comes back as the nearest limit: 70,000 as 65,535 for the port, -3
    // as 0, and 50 as 100 for the upper buffer mark. Values within their range return unchanged.
    const struct
    {
        const char* name;
        int32_t stored;
        int32_t saved;
    } numbers[] = {
        {"Port", 70'000, 65'535},
        {"Volume", 20, 20},
        {"Mode", 5, 5},
        {"Mute", 1, 1},
        {"RBW", -3, 0},
        {"AudioBufferSize", 1000, 600},
        {"AudioBufferMin", 30, 30},
        {"AudioBufferMax", 50, 100},
        {"LogDLSpeedLimit", 64, 64},
        {"LogDLSpeedLimitEnabled", 0, 0},
        {"LogDLDeleteAfterDownload", 1, 1},
    };
    const char* const texts[] = {"Addrress", "RecordFileName", "PlayListDir", "LastLogSaveDir"};
    for (const auto& number : numbers)
        Settings().WriteInt(number.name, number.stored);
    // Each name is stored as its own text, so a value saved under another name would be noticed.
    for (const char* name : texts)
        Settings().WriteText(name, name);

    Start();
    EXPECT_THAT(host.Calls().Values(4363), ElementsAre(94));
    EXPECT_EQ(Form().audio.aeABSize.GetText(), "60.0 s");
    // With the stored values gone, whatever is read below must have been written by the close.
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Kestrova Communications");
    host.Close();

    for (const auto& number : numbers)
        EXPECT_EQ(Settings().ReadInt(number.name), number.saved) << number.name;
    for (const char* name : texts)
        EXPECT_EQ(Settings().ReadText(name), name);
}

TEST_F(ClientInstance, MayBeClosedInsideAnyOfItsHostCalls)
{
    // 3587 and 16401 need a connection and 16898 a closing window, so those get an extra push
    // below; the start brings the others.
    for (const int32_t code : {16390, 4352, 16386, 3587, 16401, 16898})
    {
        SCOPED_TRACE(code);
        simhost::Host closing(link::DemoModeText);
        // Closes the host while the plugin is still inside the call it made, so its code has to
        // return from there with the close already asked for.
        closing.Answer(code, [&](int32_t, platform::ByteSpan) {
            closing.Close();
            return 0;
        });
        const auto window = reinterpret_cast<HWND>(closing.Start(*plugin));
        FalseServer server;
        if (code == 3587 || code == 16401)
        {
            server.Expect();
            closing.ConnectTo("127.0.0.1", server.Port());
        }
        if (code == 16898)
            PostMessageA(window, WM_CLOSE, 0, 0);

        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
        // However the close began, its notice goes out once and no host call follows 16384.
        EXPECT_EQ(closing.Calls().Count(16898), 1u);
        EXPECT_EQ(closing.Calls().All().back().code, 16384);
    }
}

TEST_F(ClientInstance, MayBeClosedFromAnotherThreadWhileItWaitsForTheLogin)
{
    Start();
    const HWND window = Window();
    host.Calls().Clear();
    FalseServer server;
    // Closes the host in place of a login reply, while the client is still waiting for one.
    server.Expect([&](RawPeer&, const Frame&) {
        host.Close();
        return true;
    });

    host.ConnectTo("127.0.0.1", server.Port());
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
    EXPECT_EQ(host.Calls().Commands(), HostClose);
    // The close was asked for on another thread, but the last call must come on the one that owns
    // the window.
    EXPECT_EQ(host.Calls().Last(16384)->thread, GetCurrentThreadId());
}

TEST_F(ClientInstance, MayBeClosedDuringThePasswordDialog)
{
    Start();
    const HWND window = Window();
    FalseServer server;
    server.Expect(
        [](RawPeer& peer, const Frame& login) { return peer.Send(LoginReplyFrame(login.IntAt(-4), 0)); });
    const DialogAnswer answer("Enter Server's Password", [&](HWND) { host.Close(); });

    host.ConnectTo("127.0.0.1", server.Port());
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
    EXPECT_EQ(host.Calls().All().back().code, 16384);
}

class ClientPluginFolder : public ClientFixture
{
protected:
    // The order matters: cleared before the close, SCOPE_CALLS would be filled again and its text
    // would reach the next test.
    ~ClientPluginFolder() override
    {
        host.Close(); // The library notes its last call as it is unloaded.
        SetEnvironmentVariableA(link::PluginPathVariable, nullptr);
        SetEnvironmentVariableA("SCOPE_CALLS", nullptr);
    }

    void Install(std::string_view built, const std::string& path)
    {
        platform::CreateFolders(platform::FolderOf(path));
        SaveFile(path, LoadFile(BuiltFile(built)));
    }

    // The probe library and the test share one process, so its environment serves as the channel
    // between them. An unset variable counts as no calls.
    std::string ScopeCalls() const { return platform::EnvironmentVariable("SCOPE_CALLS").value_or(""); }

    /// The calls since the last time.
    std::string TakeScopeCalls() const
    {
        const std::string calls = ScopeCalls();
        SetEnvironmentVariableA("SCOPE_CALLS", nullptr);
        return calls;
    }
};

TEST_F(ClientPluginFolder, GivesTheHelpAndASpectrumLibraryThatMayLackExports)
{
    Install("scope_probe.dll", profile.documents / "Shared Files\\rfscope.dll");
    Install("Help\\Q5TevDRMClient-Help.rtf", profile.documents / "Help\\Q5TevDRMClient-Help.rtf");
    SetEnvironmentVariableA(link::PluginPathVariable, profile.documents.Path().c_str());
    Start();
    EXPECT_THAT(Form().reHelp.GetLines(), testing::Contains("Connecting"));

    FalseServer server;
    server.Expect();
    ConnectTo(server.Port());
    EXPECT_THAT(host.Calls().Values(3840), ElementsAre(-250));
    EXPECT_THAT(host.Calls().Values(2306), ElementsAre(9000));

    server.Send({"32", Int(1) + Block("") + Int(2) + Block(std::string(64, 's'))});
    server.Exchange();
    server.HangUp();
    AwaitDisconnected();
    host.Close();
    // The order is checked too: the ranges are set before window=1, and window=0 is the final
    // call.
    EXPECT_EQ(ScopeCalls(), "source=1 range=20000 maxshift=7500 maxbandwidth=12000 shiftmode=3 window=1 "
                            "squelched=0 enable=1 display=64 display=400 window=0 ");
    EXPECT_FALSE(GetModuleHandleA("rfscope.dll"));
}

TEST_F(ClientPluginFolder, LibraryLearnsTheSquelchAtStartUpOnEachChangeAndWhenARecordingStarts)
{
    Install("scope_probe.dll", profile.documents / "Shared Files\\rfscope.dll");
    SetEnvironmentVariableA(link::PluginPathVariable, profile.documents.Path().c_str());
    // Set before the start, so the client has to read the squelch itself instead of waiting for a
    // change.
    host.SetItem(2818, 1);
    Start();
    EXPECT_THAT(TakeScopeCalls(), testing::HasSubstr(" squelched=1 "));

    FalseServer server;
    server.Expect();
    ConnectTo(server.Port());
    server.Send({"49", Block(Raw(link::InitPcmFormat(8000, 1, 16).Bytes()))});
    server.Exchange();
    host.Change(2818, 0);
    host.Change(2818, 1);
    EXPECT_EQ(TakeScopeCalls(), "squelched=0 squelched=1 ");

    RequestRecording(Recording("Squelched.wav"));
    // The squelch has not changed since the last look; the start of a recording passes it on
    // again.
    EXPECT_EQ(TakeScopeCalls(), "squelched=1 ");
    EXPECT_THAT(EventLog(), testing::Contains("Recording Started: " + Recording("Squelched.wav")));
}

TEST_F(ClientPluginFolder, WithoutOneNoLibraryIsTakenFromTheDrivesRoot)
{
    const std::string planted = profile.documents.Path().substr(0, 2) + "\\rfscope.dll";
    Install("scope_probe.dll", planted);
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    // From here a bare file name and a path that begins with a backslash would both find the
    // planted file.
    SetCurrentDirectoryA(platform::FolderOf(planted).c_str());

    Start();
    EXPECT_THAT(ScopeCalls(), IsEmpty());
    SetCurrentDirectoryA(previous);
    // Windows does not delete a DLL that is loaded, so success also shows that the client does not
    // hold it.
    EXPECT_TRUE(DeleteFileA(planted.c_str()));
}

} // namespace
} // namespace test
