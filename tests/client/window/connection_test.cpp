#include "client/dialogs/enter_password.h"
#include "tests/client/fixture/false_server.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClientLogin : public ClientFixture
{
protected:
    void SetUp() override { Start(); }

    std::string Connecting() const
    {
        return "Connecting to server [127.0.0.1:" + std::to_string(server.Port()) + "]";
    }

    client::CAddressList Book() const
    {
        client::CAddressList book;
        book.LoadFromFile(profile.documents / "Kestrova\\Plugins\\AddressList.ini");
        return book;
    }

    FalseServer server;
};

TEST_F(ClientLogin, EnterConnectsAndMirrorsTheFrontPanelInOrder)
{
    host.RemoveItem(3334);
    server.Expect();
    const client::TopBand& top = Form().top;
    top.edtIP.SetText("127.0.0.1");
    top.edtPort.SetText(std::to_string(server.Port()));
    SendMessageA(top.edtIP.GetHandle(), WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_TRUE(PumpUntil([&] { return host.Peer().has_value(); }));

    const std::string squelch = "16 2817=" + std::to_string(host.Item(2817));
    const std::string mode = "16 2304=" + std::to_string(host.Item(2304));
    EXPECT_THAT(server.Heard(),
                ElementsAre("1", "17 16386=3335 +128", "16 256=1", "16 3332=1", "16 2048=6095000",
                            "16 3329=0", "16 3073=0", "16 3334=-2147483648", squelch + " +28", squelch, mode,
                            "16 3336=0", "16 3585=0", "16 3584=15", "16 3328=10000", "16 3331=0",
                            "16 3333=1500"));
    EXPECT_THAT(host.Calls().Values(3587), ElementsAre(FalseServer::RequestResult));
    EXPECT_EQ(Raw(host.Calls().Last(3587)->data), std::string(128, FalseServer::RequestFill));
    EXPECT_STREQ(host.Peer()->Address, "127.0.0.1");
    EXPECT_EQ(host.Peer()->Port, server.Port());
    EXPECT_TRUE(top.btnConnect.GetDown() && !top.edtIP.GetEnabled());

    Press(top.btnConnect);
    EXPECT_THAT(EventLog(), ElementsAre(Connecting(), "Connected", "Password Accepted", "Disconnected"));
    EXPECT_FALSE(host.Peer());
    EXPECT_TRUE(top.edtIP.GetEnabled() && !Form().logging.stSpeedButtonDownload.GetEnabled());
}

TEST_F(ClientLogin, ServerThatHangsUpIsNotReportedAsConnected)
{
    for (const std::string lastHeard : {"1", "17"})
    {
        host.Calls().Clear();
        server.Expect([&](RawPeer& peer, const Frame& frame) {
            if (frame.tag != lastHeard)
                return false;
            peer.Send(TextFrame("Busy", 1));
            peer.Close();
            return true;
        });
        host.ConnectTo("127.0.0.1", server.Port());
        ASSERT_TRUE(PumpUntil([&] { return host.Calls().Count(16401) > 0; }));

        EXPECT_EQ(host.Calls().Count(16401), 1u);
        EXPECT_FALSE(host.Peer());
        EXPECT_FALSE(Form().logging.stSpeedButtonEnableLogging.GetEnabled());
        server.HangUp();
    }
    EXPECT_THAT(EventLog(),
                ElementsAre(Connecting(), "Connected", "Server Message: Busy", "Disconnected", Connecting(),
                            "Connected", "Password Accepted", "Server Message: Busy", "Disconnected"));
}

TEST_F(ClientLogin, GoesOnAfterThreeLoginsWithoutAnAnswer)
{
    // The answer that a wait gives itself when its time is up.
    server.Expect([](RawPeer& peer, const Frame& frame) {
        return frame.tag == "1" && peer.Send(LoginReplyFrame(frame.IntAt(-4), link::NotAvailable));
    });
    ConnectTo(server.Port());
    EXPECT_EQ(std::ranges::count(server.Heard(), "1"), 3);
    EXPECT_EQ(EventLog().back(), "Server is not responding to Login Packet");
    EXPECT_TRUE(Form().logging.stSpeedButtonDownload.GetEnabled());
}

TEST_F(ClientLogin, CancellingThePasswordDialogStaysDisconnected)
{
    server.Expect(
        [](RawPeer& peer, const Frame& login) { return peer.Send(LoginReplyFrame(login.IntAt(-4), 0)); });
    const DialogAnswer answer("Enter Server's Password", [](HWND dialog) {
        PostMessageA(ControlOf<client::TdlgEnterPassword>(dialog).edtPassword.GetHandle(), WM_KEYDOWN,
                     VK_ESCAPE, 1);
    });
    host.ConnectTo("127.0.0.1", server.Port());
    ASSERT_TRUE(PumpUntil([&] { return answer.Seen(); }));
    PumpMessages();
    EXPECT_THAT(EventLog(), ElementsAre(Connecting(), "Connected", "Disconnected", "Invalid Password"));
}

TEST_F(ClientLogin, PasswordDialogMasksAndKeepsTwentyCharactersForTheNextLogin)
{
    const std::string password = "abcdefghijklmnopqrst";
    const FalseServer::Script login = [&](RawPeer& peer, const Frame& frame) {
        const int32_t sequence = frame.IntAt(-4);
        return frame.tag == "1" &&
               peer.Send(LoginReplyFrame(sequence, frame == LoginFrame(password, sequence)));
    };
    server.Expect(login);
    const DialogAnswer answer("Enter Server's Password", [&](HWND dialog) {
        server.Expect(login);
        const HWND field = ControlOf<client::TdlgEnterPassword>(dialog).edtPassword.GetHandle();
        EXPECT_EQ(SendMessageA(field, EM_GETPASSWORDCHAR, 0, 0), '*');
        for (const char character : password + "uvwxy")
            SendMessageA(field, WM_CHAR, character, 1);
        EXPECT_EQ(GetWindowTextLengthA(field), 20);
        PostMessageA(field, WM_KEYDOWN, VK_RETURN, 1);
    });
    ConnectTo(server.Port());
    EXPECT_TRUE(answer.Seen());
    EXPECT_THAT(EventLog(), ElementsAre(Connecting(), "Connected", "Disconnected", "Invalid Password",
                                        Connecting(), "Connected", "Password Accepted"));
}

TEST_F(ClientLogin, RefusedConnectionReleasesTheButton)
{
    host.ConnectTo("127.0.0.1", FreePort());
    AwaitDisconnected();
    EXPECT_EQ(TimesLogged("Disconnected"), 1u);
    EXPECT_TRUE(Form().top.edtIP.GetEnabled());
}

TEST_F(ClientLogin, AsksForTheFormatWhileItHasNoDecoder)
{
    std::atomic<int> requests = 0;
    server.Expect([&](RawPeer&, const Frame& frame) { return frame.tag == "53" && ++requests; });
    Form().TraficTimer.SetInterval(0);
    ConnectTo(server.Port());

    const auto requestsAfter = [&](int seconds) {
        for (; seconds > 0; --seconds)
            Form().TraficTimer.Tick();
        server.Exchange();
        return requests.load();
    };
    EXPECT_EQ(requestsAfter(2), 0);
    EXPECT_EQ(requestsAfter(1), 1);
    EXPECT_EQ(requestsAfter(59), 1);
    EXPECT_EQ(requestsAfter(1), 2);
    server.Send({"49", Block(Raw(link::InitPcmFormat(8000, 1, 16).Bytes()))});
    server.Exchange();
    EXPECT_EQ(requestsAfter(60), 2);
    server.HangUp();
}

TEST_F(ClientLogin, AddressBookKeepsEachServerOnceAndStepsThroughThem)
{
    const client::TopBand& top = Form().top;
    const uint16_t port = FreePort();
    const auto tryServer = [&](const char* address, const char* description) {
        top.edtIP.SetText(address);
        top.edtPort.SetValue(port);
        top.edtIPDescription.SetText(description);
        Press(top.btnConnect);
        AwaitDisconnected();
    };
    tryServer("localhost", "Attic");
    tryServer("127.0.0.1", "Shed");
    tryServer("LOCALHOST", "Roof");
    ASSERT_EQ(Book().Count(), 2);
    EXPECT_EQ(Book().Get(0), (client::CAddressItem{"localhost", port, "Roof"}));

    top.edtPort.SetValue(1);
    EXPECT_EQ(top.edtIPDescription.GetText(), "");
    for (const auto& [step, shown] : {std::pair(1, "Roof"), {-1, "Roof"}, {1, "Shed"}, {1, "Shed"}})
    {
        Step(top.udIP, step);
        EXPECT_EQ(top.edtIPDescription.GetText(), shown);
    }
    EXPECT_EQ(top.edtIP.GetText(), "127.0.0.1");
    EXPECT_EQ(Book().Get(1).Description, "Shed");
}

using ClientForwarding = ConnectedClientFixture;

TEST_F(ClientForwarding, OnlyTheReceiversSettingsTravel)
{
    for (const int32_t code :
         {2048, 2304, 2816, 2818, 2821, 3073, 3328, 3329, 3331, 3332, 3334, 3336, 3584, 3585, 3603})
        host.Notify(code, 7);
    host.Notify(2817, 7, platform::Bytes(28));
    host.Notify(3333, 7, platform::Bytes(16));
    host.Notify(16394, 0, platform::Bytes(129));
    EXPECT_THAT(server.Heard(),
                ElementsAre("16 2048=7", "16 2304=7", "16 3073=7", "16 3329=7", "16 3332=7", "16 3334=7",
                            "16 3336=7", "16 3584=7", "16 3585=7", "16 2817=7 +28"));
    EXPECT_THAT(host.Calls().Commands(), IsEmpty());
}

TEST_F(ClientForwarding, WindowKeepsTheBandwidthUntilTheScannerTakesIt)
{
    host.Change(3333, 94);
    EXPECT_EQ(host.Item(3333), 1500);
    Step(Form().top.udRBW, 1);
    Step(Form().top.udRBW, -1);
    EXPECT_EQ(Form().top.aeRBW.GetText(), "750 Hz");
    EXPECT_THAT(server.Heard(), ElementsAre("16 3333=1500", "16 3333=750"));

    EXPECT_EQ(Raw(host.Notify(3840, 0, platform::Bytes(4))), "rrrr");
    host.Change(3333, 94);
    host.Notify(3840, 1);
    EXPECT_THAT(server.Heard(), ElementsAre("17 3840=0 +4", "16 3333=94", "16 3333=750", "17 3840=1"));
    EXPECT_TRUE(Form().top.udRBW.GetEnabled());
}

TEST_F(ClientForwarding, NotificationsFromAnotherThreadRunInOrderOnTheWindowsThread)
{
    platform::Thread thread;
    thread.Start([&] {
        host.Change(2048, 1);
        host.ChangeRadio(simhost::RadioRecord("Remote Client", 10, 2));
    });
    thread.Join();
    host.Change(2048, 2);
    EXPECT_EQ(Form().audio.udVolume.GetStep(), 2);
    EXPECT_THAT(server.Heard(), ElementsAre("16 2048=1", "16 3584=10", "16 2048=2"));

    std::atomic<bool> done = false;
    thread.Start([&] {
        EXPECT_EQ(Raw(host.Notify(3840, 1, platform::Bytes(2))), "rr");
        done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    for (const simhost::Call& call : host.Calls().All())
        EXPECT_EQ(call.thread, GetCurrentThreadId());

    host.Close();
    EXPECT_EQ(host.Radio().Model(), simhost::RadioRecord::ModelText);
}

TEST_F(ClientForwarding, PowerSwitchesTheControls)
{
    const client::TfrmMain& form = Form();
    host.Change(256, 0);
    EXPECT_FALSE(form.top.btnConnect.GetEnabled() || form.audio.btnMute.GetEnabled() ||
                 form.recorder.btnRecord.GetEnabled() || form.statistics.grIncoming.GetEnabled());
    host.Change(256, 1);
    EXPECT_TRUE(form.top.btnConnect.GetEnabled() && form.recorder.btnRecord.GetEnabled());
    EXPECT_FALSE(form.top.edtIP.GetEnabled() || form.recorder.btnStop.GetEnabled());
    EXPECT_THAT(server.Heard(), ElementsAre("16 256=0", "16 256=1"));
}

TEST_F(ClientForwarding, LiveAudioIsQueuedUnlessMutedAndFlushedByTheButton)
{
    const client::AudioPage& page = Form().audio;
    const auto queuedAfterABlock = [&] {
        SendAudio(platform::Bytes(1600));
        server.Exchange();
        return page.lblBuffers.GetCaption();
    };
    Stream(link::InitPcmFormat(8000, 1, 16));
    EXPECT_EQ(queuedAfterABlock(), "1");
    EXPECT_EQ(queuedAfterABlock(), "2");
    EXPECT_EQ(page.lblABStatus.GetCaption(), "15.0%");

    Press(page.btnMute);
    EXPECT_EQ(queuedAfterABlock(), "0");
    Press(page.btnMute);
    EXPECT_EQ(queuedAfterABlock(), "1");
}

} // namespace
} // namespace test
