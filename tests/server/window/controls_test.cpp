/*
 * Runs the server's main window and its dialogs inside the test program, so that captions, menu
 * items and timers can be read and driven directly. The window tests build it on the simulated
 * host's callback, feed the host's notifications back to it, and then act through menu shortcuts,
 * hand-made timer ticks and a connected client. A dialog holds up the call that opens it, so
 * whatever is to answer it must be set on a timer beforehand. The ServerDialogs tests need neither
 * window nor host and construct each dialog on its own.
 */
#include "server/dialogs/event_log_options.h"
#include "server/dialogs/help.h"
#include "server/dialogs/interface_options.h"
#include "server/dialogs/logging_dir.h"
#include "server/dialogs/set_password.h"
#include "server/window/main_window.h"
#include "tests/support/plugin_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Presses a button in the first of the system's dialogs that opens over a form.
struct SystemDialogUser
{
    SystemDialogUser(forms::TForm& owner, WPARAM button)
    {
        // The callback holds a pointer to this object, so the object has to stay in place and
        // outlive the dialog it answers.
        timer.OnTimer = [this, button, window = owner.GetHandle()] {
            // With no popup open, GetLastActivePopup returns the window itself; that tick does
            // nothing and a later one tries again.
            if (const HWND dialog = GetLastActivePopup(window); dialog != window && !answered)
                answered = PostMessageA(dialog, WM_COMMAND, button, 0);
        };
    }

    // Set once the button press has been posted, which stops further presses and lets a test prove
    // that a dialog really opened.
    bool answered = false;
    forms::TTimer timer{10};
};

/// The window built into this program, where its controls and timers can be reached.
class ServerControls : public ReceiverFixture
{
protected:
    // The notification goes out here because the inherited host still exists while this body runs.
    ~ServerControls() override { host.Notify(16384); }

    void Start()
    {
        window = new server::TfrmMain(link::CopyRadioInfo(host.Radio().Get()), host.Callback(),
                                      "Q5RX Demodulator");
        window->Open(1);
        // Interval 0 keeps this timer from ticking by itself, so that time passes through
        // PassSeconds alone and the countdown tests are exact to the second.
        window->TraficTimer.SetInterval(0);
        // The number bound here must equal the one given to Open, since NotifyInstance takes it to
        // find the window.
        host.Listen(std::bind_front(&server::TfrmMain::NotifyInstance, 1));
        AwaitStartup();
    }

    // The letter must be the shortcut of an existing menu item, as the result of the search is
    // used at once.
    void Click(char letter) { window->GetMenu().FindShortCut(forms::Ctrl(letter))->Click(); }

    /// Opens a dialog through its shortcut, types into its first edit and confirms it.
    void FillIn(char letter, const char* caption, const char* text, const char* checkBox = nullptr)
    {
        // The controls lie inside the dialog's first child window, so the search starts there; a
        // null class or title matches whatever comes first.
        const auto find = [](HWND dialog, const char* name, const char* title) {
            return FindWindowExA(GetWindow(dialog, GW_CHILD), nullptr, name, title);
        };
        // Armed before the click, because Click returns only after the dialog has closed and the
        // callback refers to locals of this method.
        forms::TTimer user(10);
        user.OnTimer = [&] {
            const HWND dialog = FindWindowA(nullptr, caption);
            // Switched off before anything is sent, since handling those messages may let the
            // timer tick again and fill in the dialog twice.
            user.SetEnabled(false);
            // The click toggles the box, so a caller names it only when it has to change: the
            // countdown test passes it once and then leaves it out.
            if (checkBox)
                SendMessageA(find(dialog, nullptr, checkBox), BM_CLICK, 0, 0);
            SetWindowTextA(find(dialog, "Edit", nullptr), text);
            SendMessageA(find(dialog, nullptr, "&OK"), BM_CLICK, 0, 0);
        };
        Click(letter);
    }

    // One tick of the timer counts as one second.
    void PassSeconds(int seconds)
    {
        while (seconds-- > 0)
            window->TraficTimer.Tick();
    }

    server::TfrmMain* window = nullptr;
};

TEST_F(ServerControls, LabelsFollowTheReceiver)
{
    // With the top bit set, the remaining bits count tens of hertz: 300,000,000 x 10 Hz is the 3
    // GHz expected below.
    host.SetItem(2048, INT32_MIN + 300'000'000);
    host.SetItem(2304, 5);
    Start();
    EXPECT_EQ(window->lblSN->GetCaption(), serial);
    EXPECT_EQ(window->lblFrequency->GetCaption(), "3 GHz");
    EXPECT_EQ(window->lblMode->GetCaption(), "USB");
    EXPECT_THAT(window->lblLocalHost->GetCaption(),
                testing::EndsWith(" - [IP: 127.0.0.1] : " + std::to_string(port)));

    Visitor client = JoinStandard();
    host.DeliverSpectrum(std::vector<uint32_t>(4));
    EXPECT_EQ(window->lblSamplingFormat->GetCaption(),
              link::GetAcmFormatText(link::InitPcmFormat(16'000, 1, 16)));
    // A standard client enables the panel of its own log and leaves the other one disabled.
    EXPECT_TRUE(window->pnlTevLogInfo->GetEnabled());
    EXPECT_FALSE(window->stPanelLoggingInfo->GetEnabled());
    // The interval is given in seconds, so 120 is shown as "2 m".
    client.Call(1, 120);
    EXPECT_EQ(window->myLabelLoggingInterval->GetCaption(), "2 m");
    EXPECT_EQ(window->lblTevLoggingStatus->GetCaption(), "Enabled");
    EXPECT_FALSE(window->btnSetupTevLog->GetEnabled());
    Leave(client);
    EXPECT_FALSE(window->pnlTevLogInfo->GetEnabled());

    host.RemoveItem(2048);
    host.SwitchTo(simhost::DrmDemodulator);
    // The status labels are refreshed by this timer, so it is ticked by hand once the item is gone
    // and the demodulator has changed.
    window->RxStatusTimer.Tick();
    EXPECT_EQ(window->lblFrequency->GetCaption(), "N/A");
    EXPECT_EQ(window->lblMode->GetCaption(), "DRM");
}

TEST_F(ServerControls, TogglesActAtOnceAndAreSaved)
{
    Start();
    Visitor client = JoinDrm();

    for (const char letter : {'A', 'E', 'L', 'H', 'I'})
        Click(letter);
    // Of the five switches, just the one for audio sends the client a text.
    EXPECT_THAT(Describe(client.Drain()), ElementsAre("text 255 Audio streaming disabled"));
    EXPECT_THAT(EventLog(), HasSubstr("Server setting change: Audio streaming disabled."));
    EXPECT_EQ(host.Calls().Last(16389)->value, 1);
    EXPECT_TRUE(window->TrayIcon.GetVisible());
    client.Send(CallFrame(16, 2304, 1, {}, 1));
    EXPECT_EQ(client.ReadFrame(), TextFrame("This parameter is locked.", 4));

    host.Notify(16386, 1);
    EXPECT_TRUE(window->miHideApplication->GetChecked());
    host.Notify(16384);
    const std::pair<const char*, int32_t> saved[] = {
        {"AutoStart", 0}, {"StreamingEnabled", 0}, {"LockFlags", 3455}, {"HideApp", 1}, {"SysTray", 1}};
    for (const auto& [name, value] : saved)
        EXPECT_EQ(Key().ReadInt(name), value) << name;
}

TEST_F(ServerControls, ChosenFormatReachesClientAndLabel)
{
    Start();
    Visitor client = JoinDrm();
    SystemDialogUser user(*window, IDOK);

    // Wine's chooser starts at its first format, not at the current one.
    Click('F');

    // The wave format starts after the first four bytes of the payload.
    const auto announced =
        link::WaveFormat::FromBytes(platform::TextBytes(client.AwaitFrame("49").payload.substr(4)));
    EXPECT_EQ(window->lblStreamingFormat->GetCaption(), link::GetAcmFormatText(announced.value()));
}

TEST_F(ServerControls, ClientThatDoesNotLogInIsDroppedAfterAMinute)
{
    Start();
    FillIn('P', "Set Password", "secret", "&Use Password");
    Visitor client(port, "Q5RXTev-DRM-PROTOCOL");
    client.AwaitFrame("49");

    // The wrong password arrives at second 59 and is answered with 0, but it does not start the
    // minute anew: the next tick closes the connection.
    PassSeconds(59);
    client.Send(LoginFrame("wrong", 1));
    EXPECT_EQ(client.AwaitFrame("65535"), LoginReplyFrame(1, 0));
    PassSeconds(1);
    client.ReadUntilClosed();
}

TEST_F(ServerControls, CountdownIsShortenedButNeverLengthened)
{
    Start();
    Visitor client = JoinDrm();
    // Three minutes give 180 seconds, and the change to one minute cuts them to 60. After 30 ticks
    // 30 are left, which the change to 20 minutes does not raise, so 29 more ticks pass in silence
    // and the next one disconnects.
    FillIn('D', "Auto Disconnect", "3", "&Disconnect clients after");
    FillIn('D', "Auto Disconnect", "1");
    PassSeconds(30);
    FillIn('D', "Auto Disconnect", "20");

    PassSeconds(29);
    EXPECT_TRUE(client.Drain().empty());
    PassSeconds(1);
    EXPECT_EQ(client.ReadUntilClosed(), TextFrame("Timed out - Disconnecting.", 254).Wire());
}

TEST(ServerDialogs, InterfaceChoiceStaysWithinTheAddresses)
{
    const std::vector<std::string> addresses = platform::LocalAddresses();
    server::TdlgInterfaceOptions dialog(nullptr, 3300, addresses.at(0));
    EXPECT_EQ(dialog.edtServerIP.GetText(), "[IP: " + addresses[0] + "]");

    // A step far beyond the list stops at its last entry; the opposite step stops below the first
    // address, at the entry for all interfaces.
    dialog.udServerIP.OnDirection(dialog, 100);
    EXPECT_EQ(dialog.GetAddress(), addresses.back());
    dialog.udServerIP.OnDirection(dialog, -100);
    EXPECT_EQ(dialog.edtServerIP.GetText(), "[IP: All Interfaces]");
    EXPECT_EQ(dialog.GetAddress(), "0.0.0.0");

    dialog.edtServerPort.edit.SetText("70000");
    EXPECT_EQ(dialog.GetPort(), 65535);
}

TEST(ServerDialogs, AddressThatTheMachineDoesNotListIsKeptAtOk)
{
    const std::vector<std::string> addresses = platform::LocalAddresses();
    // The case depends on loopback being absent from the list; otherwise it would be an ordinary
    // entry.
    ASSERT_EQ(std::ranges::count(addresses, "127.0.0.1"), 0);
    server::TdlgInterfaceOptions dialog(nullptr, 3300, "127.0.0.1");
    EXPECT_EQ(dialog.edtServerIP.GetText(), "[IP: 127.0.0.1]");
    EXPECT_EQ(dialog.GetAddress(), "127.0.0.1");

    dialog.udServerIP.OnDirection(dialog, -100);
    EXPECT_EQ(dialog.GetAddress(), "0.0.0.0");
    // The unlisted address stays on offer as the topmost entry, so it can be reached again after
    // stepping away.
    dialog.udServerIP.OnDirection(dialog, 100);
    EXPECT_EQ(dialog.GetAddress(), "127.0.0.1");

    const server::TdlgInterfaceOptions opened(nullptr, 3300, "0.0.0.0");
    EXPECT_EQ(opened.edtServerIP.GetText(), "[IP: All Interfaces]");
}

TEST(ServerDialogs, UnreadablePasswordIsNotLiftedByAnEmptyField)
{
    server::TdlgSetPassword dialog(nullptr, std::nullopt);
    // With the field untouched the result stays nullopt, which differs from the empty text that
    // unchecking the box gives.
    EXPECT_EQ(dialog.GetPassword(), std::nullopt);
    dialog.edtPassword.SetText("new");
    EXPECT_EQ(dialog.GetPassword(), "new");
    dialog.cbUsePassword.Click();
    EXPECT_EQ(dialog.GetPassword(), "");
    EXPECT_FALSE(dialog.edtPassword.GetEnabled());
}

TEST(ServerDialogs, CancelledFolderChoiceUnchecksSavingTheEventLog)
{
    server::TdlgEventLog dialog(nullptr, {.sizeLimitOn = true});
    dialog.Show();
    SystemDialogUser user(dialog, IDCANCEL);

    dialog.cbSave.Click();

    // Without this check the test would also pass if no folder dialog had opened.
    EXPECT_TRUE(user.answered);
    EXPECT_FALSE(dialog.GetSettings().save);
    // The size limit is on, yet its field stays disabled because it depends on saving.
    EXPECT_FALSE(dialog.ieSize.edit.GetEnabled());
}

TEST(ServerDialogs, PickedFolderEndsInTevLogOnce)
{
    EXPECT_EQ(server::LogFolderIn("D:\\Logs"), "D:\\Logs\\TevLog");
    // The folder name is compared without regard to case, and a drive root gets no second
    // backslash.
    EXPECT_EQ(server::LogFolderIn("D:\\Logs\\tevlog"), "D:\\Logs\\tevlog");
    EXPECT_EQ(server::LogFolderIn("C:\\"), "C:\\TevLog");
}

TEST(ServerDialogs, HelpShowsTheFileOrOneLine)
{
    EXPECT_EQ(server::TdlgHelp(nullptr, BuiltFile("Help\\Q5TevServer-Help.rtf")).RichEdit.GetLines().at(0),
              "Q5 Tev Server");
    EXPECT_THAT(server::TdlgHelp(nullptr, "").RichEdit.GetLines(),
                ElementsAre("The help file could not be loaded."));
}

} // namespace
} // namespace test
