#include "link/log_calls.h"
#include "platform/path.h"
#include "tests/endurance/mutator.h"
#include "tests/endurance/rig.h"

#include <set>

namespace test {
namespace {

namespace notification = link::notification;
namespace log_call = link::log_call;

constexpr int FramesPerConnection = Scaled(1000, 200);

/// Each test sends a third of 100,000 frames.
constexpr int Connections = Scaled(34, 4);

/// One of each codec that a client may be told to use, and two that no device can play.
constexpr const char* Formats[] = {
    "0100 0100 00000001 00000002 0200 1000 0000",      // 16 MHz
    "0100 2800 401f0000 00c40900 5000 1000 0000",      // 40 channels
    "0100 0100 401f0000 803e0000 0200 1000 0000",      // PCM
    "0600 0100 401f0000 401f0000 0100 0800 0000",      // A-law
    "1100 0100 401f0000 d70f0000 0001 0400 0200 f901", // IMA ADPCM
    "3100 0100 401f0000 59060000 4100 0000 0200 4001", // GSM
    "0200 0100 401f0000 00100000 0001 0400 2000 f401 0700 0001 0000 0002 00ff 0000 0000 c000 4000 f000 0000 "
    "cc01 30ff 8801 18ff", // MS ADPCM
};

/// Passes frames between a client and the server, and notes them.
struct Relay
{
    RawPeer client;
    RawPeer server;
    std::vector<Frame> fromClient;
    std::vector<Frame> fromServer;

    /// Runs until the server has sent a frame with this tag.
    void RunUntil(std::string_view tag)
    {
        const auto pass = [](RawPeer& from, RawPeer& to, std::vector<Frame>& notes) {
            const std::optional<Frame> frame = from.PollFrame();
            if (frame)
                to.Send(notes.emplace_back(*frame));
            return frame;
        };
        EXPECT_TRUE(PumpUntil([&] {
            while (pass(client, server, fromClient))
                continue;
            while (const auto frame = pass(server, client, fromServer))
                if (frame->tag == tag)
                    return true;
            return false;
        }));
    }

    /// What a client sends at a user's click.
    void Interject(const Frame& frame) { server.Send(fromClient.emplace_back(frame)); }
};

/// A running server, and what it and the real client have said to each other.
class HostilePeer : public PluginFixture
{
protected:
    HostilePeer()
    {
        WriteDrmLog();
        host.SetDrmLogPath(drmLog);
        host.StartPlugin(simhost::DrmDemodulator);
        Start();
        Aside([this] { Eavesdrop(); });
        host.Close();
    }

    void WriteDrmLog() const { SaveText(drmLog, ">>>>\r\nStarttime (UTC)  2020-01-02 03:04:05\r\n<<<<\r\n"); }

    /// Waits until the server is free for the next client.
    void Drop(RawPeer& client, bool abort) const
    {
        abort ? client.Abort() : client.Close();
        EXPECT_TRUE(PumpUntil([this] { return !host.Peer(); }));
    }

    void ExpectClientIsServed(std::string_view password = {})
    {
        host.SwitchTo(simhost::DrmDemodulator);
        Visitor client = TuneIn(port, password);
        client.Ask(16, notification::Volume, 7);
        EXPECT_EQ(host.Item(notification::Volume), 7);
        Leave(client);
    }

    const std::string drmLog = folder / "drm.log";
    std::vector<Frame> fromClient;
    std::vector<Frame> fromServer;

private:
    // Each plug-in waits for the other's answers, so they and the relay have a thread each.
    void Eavesdrop()
    {
        RawListener listener;
        ClientHost client;
        client.host.ConnectTo("127.0.0.1", listener.Port());
        Aside([&] {
            const Broadcast broadcast(host);
            Relay relay{listener.Accept(), Visitor(port, link::DrmProtocolIdentifier)};
            relay.RunUntil("A1");
            client.host.Change(notification::Frequency, 7'325'000);
            client.Record(folder / "talk.kqr");
            for (const int32_t code : {log_call::Start, log_call::SpeedLimit, log_call::Download,
                                       log_call::ChunkReceived, log_call::Stop, log_call::Delete})
                relay.Interject(CallFrame(64, code, 1, Raw(link::LogRange{}), 500 + code));
            relay.Interject(CallFrame(17, notification::SingleSpectrum, 0, {}, 600));
            relay.RunUntil("32");
            relay.RunUntil("A30");
            fromClient = std::move(relay.fromClient);
            fromServer = std::move(relay.fromServer);
        });
    }
};

std::string_view IdentifierOf(int connection)
{
    return connection % 2 ? link::StandardProtocolIdentifier : link::DrmProtocolIdentifier;
}

TEST_F(HostilePeer, GetsNothingExecutedBeforeItsLogin)
{
    Key().WriteText("Password", "secret");
    Start();
    const Broadcast broadcast(host);

    // Three wrong passwords end a connection, so they come last.
    std::erase_if(fromClient, [](const Frame& frame) { return frame.tag == "1"; });
    Mutator mutator(fromClient, 1);
    const auto visit = [&](int connection, const std::string& talk) {
        Visitor peer(port, IdentifierOf(connection));
        peer.AwaitFrame("49");
        peer.AwaitFrame("2");
        peer.Send(talk);
        for (const char* guess : {"", "Secret", "secre"})
            peer.Send(LoginFrame(guess, 1));
        EXPECT_FALSE(Settle(peer, [](const Frame& frame) {
            if (frame == PingFrame())
                return;
            EXPECT_EQ(frame, LoginReplyFrame(frame.IntAt(4), link::LoginRefused));
        }));
        Drop(peer, false);

        Visitor vandal(port, connection % 4 < 2 ? IdentifierOf(connection) : "");
        vandal.Send(mutator.BreakOff());
    };
    const auto takeCommands = [this] {
        const std::vector<simhost::CodeAndValue> commands = host.Calls().Commands();
        host.Calls().Clear();
        return std::set(commands.begin(), commands.end());
    };

    // The host hears of every visitor, also of one that says nothing.
    takeCommands();
    visit(1, "");
    visit(2, "");
    const auto ofAnyVisitor = takeCommands();
    WriteDrmLog();

    for (int connection = 0; connection < Connections && !HasFailure(); ++connection)
        visit(connection, mutator.Talk(FramesPerConnection));
    EXPECT_THAT(takeCommands(), testing::IsSubsetOf(ofAnyVisitor));
    EXPECT_TRUE(platform::FileExists(drmLog));
    ExpectClientIsServed("secret");
}

TEST_F(HostilePeer, CannotStopTheServerAfterItsLogin)
{
    host.Calls().Disable();
    const Broadcast broadcast(host);
    Mutator mutator(fromClient, 2);
    for (const bool locked : {false, true})
    {
        Key().WriteInt("LockFlags", locked ? 3455 : 0);
        Start();
        Aside([&] {
            for (int connection = 0; connection < Connections / 2 && !HasFailure(); ++connection)
            {
                host.SwitchTo(connection % 2 ? simhost::StandardDemodulator : simhost::DrmDemodulator);
                Visitor peer(port, IdentifierOf(connection));
                peer.AwaitFrame("49");
                peer.Send(mutator.Talk(FramesPerConnection));
                EXPECT_TRUE(Settle(peer));
                peer.Send(mutator.BreakOff());
                Drop(peer, connection % 3 == 0);
                if (!platform::FileExists(drmLog))
                    WriteDrmLog();
                ClearTextPanes(Window()); // Wine gets slow with a long text.
            }
        });
        ExpectClientIsServed();
        host.Close();
    }
}

TEST_F(HostilePeer, CannotStopTheClientAsItsServer)
{
    RawListener listener;
    ClientHost client;
    const auto admit = [&] {
        client.host.ConnectTo("127.0.0.1", listener.Port());
        return AdmitClient(listener, link::InitPcmFormat(8000, 1, 16));
    };

    // Each format reopens the sound device, which takes long, so they come only once in a connection.
    std::erase_if(fromServer, [](const Frame& frame) { return frame.tag == "49"; });
    Mutator mutator(fromServer, 3);
    Aside([&] {
        for (int connection = 0; connection < Connections && !HasFailure(); ++connection)
        {
            // The first half arrives while the client still waits for the answer to its first request.
            RawPeer peer = admit();
            peer.Send(mutator.Talk(FramesPerConnection / 2));
            const Frame format{"49", Block(Raw(Hex(Formats[connection % std::size(Formats)])))};
            peer.Send(format);
            peer.Send(mutator.Damage(format));
            EXPECT_TRUE(Settle(peer));

            client.Record(folder / (connection % 2 ? "hostile.kqr" : "hostile.wav"));
            peer.Send(mutator.Talk(FramesPerConnection / 2));
            EXPECT_TRUE(Settle(peer));
            peer.Send(mutator.BreakOff());
            Drop(peer, connection % 3 == 0);
            ClearTextPanes(reinterpret_cast<HWND>(client.host.Instance()));
        }

        client.host.SetItem(notification::Power, 1);
        RawPeer server = admit();
        server.Send(ReplyFrame(17, server.AwaitFrame("17").IntAt(-4), link::NotAvailable));
        client.Record(folder / "sound.wav");
        server.ReadFramesUntil({"52", "\1"});
        SendAudio(server, "sound at last!");
        server.Send(CallFrame(16, notification::Frequency, 9'545'000, {}, 1));
        EXPECT_TRUE(Settle(server));
    });
    EXPECT_EQ(client.host.Item(notification::Frequency), 9'545'000);
    client.host.Close();
    EXPECT_THAT(LoadText(folder / "sound.wav"), testing::HasSubstr("sound at last!"));
}

} // namespace
} // namespace test
