/*
 * Drives the standard and DRM services through raw peers and compares the exact bytes, log texts
 * and events they produce. A client is greeted, waits while the host starts the demodulator, is
 * welcomed and told the format and streaming state, and is logged in at a point that depends on
 * the password. Many tests act inside that sequence, through WhileStarting or a service's
 * handlers, to check that leaving, logging in or destroying the router halfway is handled. Others
 * cover link checks, format changes and refused starts.
 */
#include "tests/server/services/server_fixture.h"
#include "tests/support/files.h"

namespace server {
namespace {

using namespace test;
using namespace testing;
using link::CQ5SocketLite;

constexpr int32_t NextPlugin = 16896;
constexpr int32_t StartPlugin = 16897;

const std::string Pcm48k = Raw(Hex("0100 0100 80BB0000 00770100 0200 1000 0000"));
const std::string Pcm8k = Raw(Hex("0100 0100 401F0000 803E0000 0200 1000 0000"));
const std::string Adpcm = Raw(Hex("1100 0100 401F0000 D70F0000 0001 0400 0200 F901"));
// What a joining client is told while nothing has been changed: the streaming format first, then
// that streaming is on.
const std::string FormatAndState = Frame{"49", Block(Pcm48k)}.Wire() + StreamingEnabled.Wire();

// A test program has no version resource.
const std::string StandardGreeting = "Kestrova Server series Q5 LiteQ5RX Radio Server";
const std::string StandardWelcome = TextFrame("Welcome (Q5 Tev STD Server 0.0.0)", 0).Wire();
const std::string DrmGreeting = "Kestrova Server series Q5 LiteQ5RX DRM Server";
const std::string DrmWelcome = TextFrame("Welcome (Q5 Tev DRM Server 0.0.0)", 0).Wire();

link::WaveFormat FormatOf(const std::string& bytes)
{
    return link::WaveFormat::FromBytes(platform::TextBytes(bytes)).value();
}

void ExpectBytes(RawPeer& peer, const std::string& expected)
{
    // Reads only as many bytes as expected, so anything extra goes unnoticed until the next read.
    // Settle is what shows that nothing more came.
    EXPECT_EQ(peer.Read(expected.size()), expected);
}

class Service : public ServerFixture
{
protected:
    /// Returns once the server has dealt with all that the peer sent, and fails if it sent anything more.
    static void Settle(RawPeer& peer)
    {
        // The peer must be logged in, since earlier calls get no reply, and must have read
        // everything due to it. The expected result of 0 also rules out a remote call handler that
        // returns something else.
        peer.Send(CallFrame(64, 0, 0, "", 999));
        EXPECT_EQ(peer.ReadFrame(), ReplyFrame(64, 999, 0));
    }

    /// Makes the host run `action` inside the call that starts a demodulator.
    void WhileStarting(std::function<void()> action)
    {
        // The action is copied, so a temporary may be passed, but whatever it refers to must live
        // until the call. Returning nullopt supplies no answer of its own, and the demodulator
        // still starts.
        host.Answer(StartPlugin, [action](int32_t, platform::ByteSpan) {
            action();
            return std::nullopt;
        });
    }
};

TEST_F(Service, StandardClientIsGreetedWelcomedLoggedInAndToldTheFormat)
{
    standard.SetAutoDisconnect(true, 600);
    RawPeer peer = Dial(StandardId);
    ExpectBytes(peer, StandardGreeting + StandardWelcome + "(logged in)" + FormatAndState);

    const auto start = host.Calls().Last(StartPlugin).value();
    EXPECT_EQ(Raw(start.data), "Q5RX Demodulator");
    EXPECT_THAT(events, ElementsAre("started 1", "added"));
    EXPECT_THAT(view.Texts(forms::clLime),
                ElementsAre("Client: " + PeerText(peer) + " connecting to Q5RX Radio Server", "Connected."));
    EXPECT_EQ(standard.GetSocket(0).autoDisconnectCounter, 600);

    peer.Close();
    EXPECT_TRUE(AwaitNoConnections());
    Join(StandardId);
    // The demodulator keeps running after the first client leaves, so the second one is added
    // without another start.
    EXPECT_THAT(events, ElementsAre("started 1", "added", "removed", "added"));
}

TEST_F(Service, DrmServiceTriesBothNamesAndReportsARunningDemodulatorToo)
{
    host.ListPlugins({"Other", "Q5RX DRM Demodulator/Decoder"});
    for (int round = 0; round < 2; ++round)
    {
        RawPeer peer = Dial(DrmId);
        ExpectBytes(peer, DrmGreeting + DrmWelcome + "(logged in)" + FormatAndState);
        peer.Close();
        EXPECT_TRUE(AwaitNoConnections());
    }
    // Only the second name is listed, so the first attempt fails and the second succeeds. Both
    // calls belong to the first round; in the second the demodulator already runs, yet "started 2"
    // is reported again.
    EXPECT_THAT(host.Calls().All(StartPlugin),
                ElementsAre(Property(&simhost::Call::Text, "Q5RX/Q5VX DRM Demodulator/Decoder"),
                            Property(&simhost::Call::Text, "Q5RX DRM Demodulator/Decoder")));
    EXPECT_THAT(events, ElementsAre("started 2", "added", "removed", "started 2", "added", "removed"));
}

TEST_F(Service, WithAPasswordTheClientLogsInAfterTheFormat)
{
    drm.SetPassword("secret");
    drm.FOnRemoteCall = [](CQ5SocketLite&, int32_t code, int32_t value, auto) { return code + value; };
    RawPeer peer = Dial(DrmId);
    ExpectBytes(peer, DrmGreeting + DrmWelcome + FormatAndState);

    // The first call comes before any login and gets no reply. "Secret" is refused because case
    // matters, "secret" is accepted, and only then is the last call answered, with 8 + 30 = 38.
    for (const Frame& frame : {CallFrame(64, 1, 1, "", 1), LoginFrame("Secret", 2), LoginFrame("secret", 3),
                               CallFrame(64, 8, 30, "", 4)})
        peer.Send(frame);
    ExpectBytes(peer, LoginReplyFrame(2, 0).Wire() + LoginReplyFrame(3, 1).Wire() + "(logged in)" +
                          ReplyFrame(64, 4, 38).Wire());
}

TEST_F(Service, WithoutAnyPasswordValueNobodyGetsIn)
{
    // Having no password value is not the same as having an empty one: here even an empty login is
    // answered with 0.
    standard.SetPassword(std::nullopt);
    RawPeer peer = Dial(StandardId);
    ExpectBytes(peer, StandardGreeting + StandardWelcome + FormatAndState);
    peer.Send(LoginFrame("", 1));
    EXPECT_EQ(peer.ReadFrame(), LoginReplyFrame(1, 0));
}

TEST_F(Service, LoginThatCameWithTheIdentifierIsAnsweredBeforeTheWelcome)
{
    drm.SetPassword("secret");
    // The login travels in the same bytes as the identifier, so what follows the identifier must
    // reach the service along with the socket. The reply then falls between the greeting and the
    // welcome.
    RawPeer peer = Dial(std::string(DrmId) + LoginFrame("secret", 101).Wire());
    ExpectBytes(peer,
                DrmGreeting + LoginReplyFrame(101, 1).Wire() + "(logged in)" + DrmWelcome + FormatAndState);
}

TEST_F(Service, LoginThatComesWhileTheHostStartsTheDemodulatorIsJudgedAfterTheWelcome)
{
    standard.SetPassword("secret");
    for (const std::string password : {"wrong", "secret"})
    {
        // Makes sure that each round has to start the demodulator, since the action runs only
        // inside that call.
        host.StopPlugin(simhost::StandardDemodulator);
        RawPeer peer = Dial();
        WhileStarting([&] {
            // A connection that has no owner yet answers a ping, which shows that it has read the login.
            peer.Send(LoginFrame(password, 1).Wire() + PingFrame().Wire());
            EXPECT_EQ(peer.ReadFrame(), PingFrame());
        });
        peer.Send(StandardId);
        ASSERT_TRUE(PumpUntil([&] { return host.IsRunning(simhost::StandardDemodulator); }));

        // A login that arrived this early gets no reply frame. A wrong one closes the connection
        // after the welcome, whereas a wrong login sent after joining is merely answered with 0.
        if (password == "wrong")
            EXPECT_EQ(peer.ReadUntilClosed(), StandardGreeting + StandardWelcome);
        else
            ExpectBytes(peer, StandardGreeting + StandardWelcome + "(logged in)" + FormatAndState);
    }
    EXPECT_THAT(events, ElementsAre("started 1", "added", "removed", "started 1", "added"));
}

TEST_F(Service, PeerThatLeavesWhileTheHostStartsTheDemodulatorDoesNotBlockTheService)
{
    RawPeer peer = Dial();
    // The socket is moved over by hand, as the switch would do it, so that the test holds a
    // pointer through which it can see the connection close during the start.
    ConnectionPtr connection = drm.CreateSocket();
    connection->AttachWSocket(router->GetSocket(0).DetachWSocket());
    router->DeleteSocket(0);
    WhileStarting([&] {
        peer.Close();
        EXPECT_TRUE(PumpUntil([&] { return connection->IsClosed(); }));
    });
    drm.AddSocket(connection);
    // Gives up the test's own share, leaving the connection to the service.
    connection.reset();
    EXPECT_TRUE(AwaitNoConnections());
}

TEST_F(Service, LockedSettingsForbidStartingADemodulatorButNotJoiningARunningOne)
{
    standard.LockMask = drm.LockMask = 0xD7F;
    for (const auto identifier : {StandardId, DrmId})
        EXPECT_EQ(Dial(identifier).ReadUntilClosed(), TextFrame("Receiver settings are locked.", 3).Wire());
    // The wildcards stand for the message that announces each connecting client.
    EXPECT_THAT(view.Texts(forms::clLime),
                ElementsAre(_, "Receiver settings locked - can not start Q5RX Demodulator.", _,
                            "Receiver settings locked - can not start the DRM Demodulator."));

    // Started in the host directly, so the service finds it running and has no need of the start
    // that the lock forbids.
    host.StartPlugin(simhost::DrmDemodulator);
    Join(DrmId);
    EXPECT_EQ(host.Calls().Count(StartPlugin), 0u);
}

TEST_F(Service, FailedStartIsExplainedAndTheDrmServicePausesFirst)
{
    // The answer has to hold for repeated calls, because the DRM service tries more than one name.
    host.AlwaysAnswer(StartPlugin, 2);
    host.AlwaysAnswer(NextPlugin, 0);
    EXPECT_EQ(Dial(StandardId).ReadUntilClosed(),
              TextFrame("Failed to start the Q5RX Demodulator.", 3).Wire());

    const auto start = platform::Uptime();
    EXPECT_EQ(Dial(DrmId).ReadUntilClosed(), TextFrame("Falied to start the DRM Demodulator", 3).Wire());
    EXPECT_GE((platform::Uptime() - start).count(), 1000);

    EXPECT_THAT(view.Texts(forms::clRed),
                ElementsAre("Failed to start the Q5RX Demodulator.", "Failed to start the DRM Demodulator."));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Service, ConnectionOfAnotherKindIsRefused)
{
    // The router creates sockets of the switch's own kind, which a service does not take in.
    EXPECT_FALSE(drm.AddSocket(router->CreateSocket()));
    EXPECT_THAT(view.Texts(forms::clRed), ElementsAre("Failed to connect."));
}

TEST_F(Service, PingThatStaysUnansweredThroughFourChecksClosesTheConnection)
{
    // The interval is far longer than the test, so the checks counted here are the ones made by
    // hand.
    EXPECT_EQ(drm.GetLinkCheckInterval(), 30000);
    RawPeer peer = Join(DrmId);
    const std::string ping = "[Y51](8)" + Int(0) + Int(0);
    const auto check = [&](int times) {
        while (times-- > 0)
            drm.LinkCheckTimer();
    };

    // An answer at the last moment starts the count again.
    check(4);
    ExpectBytes(peer, ping);
    peer.Send(ping);
    Settle(peer);
    check(4);
    EXPECT_TRUE(drm.GetSocket(0).IsConnected());

    check(1);
    EXPECT_EQ(peer.ReadUntilClosed(), ping);
    // In each run of four, the first check sends the ping and the other three find no reply, which
    // makes 3 + 3 = 6. The single check after them is the seventh and also the fourth in a row
    // without an answer, so it closes the connection.
    EXPECT_THAT(view.Texts(forms::clLime), Contains("No reply to Ping " + PeerText(peer)).Times(7));
    EXPECT_THAT(view.Texts(forms::clRed), ElementsAre("Connection to " + PeerText(peer) + " timed out"));
    EXPECT_TRUE(AwaitNoConnections());
}

TEST_F(Service, LinkChecksRunAtTheirIntervalUntilSwitchedOff)
{
    RawPeer peer = Join(DrmId);
    // Keeps the unanswered pings from closing the connection while checks run every 20 ms.
    drm.FailThreshold = INT_MAX;
    drm.SetLinkCheckInterval(20);
    EXPECT_EQ(peer.ReadFrame(), PingFrame());

    // A negative interval counts as 0, which means off, and the change also reaches clients
    // already connected.
    drm.SetLinkCheckInterval(-5);
    EXPECT_EQ(drm.GetLinkCheckInterval(), 0);
    EXPECT_EQ(drm.GetSocket(0).linkCheck.interval.count(), 0);
}

TEST_F(Service, ClientIsSentAwayWhenItsOwnDemodulatorStops)
{
    RawPeer peer = Join(DrmId);
    // The standard demodulator is not the one this client uses, so Settle must find nothing sent.
    router->PluginStopped(0, "Q5RX Demodulator");
    Settle(peer);

    platform::Thread hostThread;
    // The notice comes from another thread here, and the client must still get its farewell and be
    // removed.
    hostThread.Start([&] { router->PluginStopped(0, "Q5RX DRM Demodulator/Decoder"); });
    EXPECT_EQ(peer.ReadUntilClosed(), TextFrame("Demodulator stopped. Bye!", 4).Wire());
    EXPECT_TRUE(AwaitNoConnections());
}

TEST_F(Service, OnlyRealChangesOfFormatAndStreamingAreAnnounced)
{
    RawPeer peer = Join(StandardId);
    // The second round sets the same values again and must add no frame and no message.
    for (int round = 0; round < 2; ++round)
    {
        standard.SetStreamingFormat(FormatOf(Adpcm));
        standard.SetSamplingFormat(FormatOf(Pcm8k));
        standard.SetAudioStreaming(false);
    }
    // These two formats differ from Adpcm only in the extra bytes after its first 16, which does
    // not count as a change.
    standard.SetStreamingFormat(FormatOf(Adpcm.substr(0, 18) + "other extra bytes"));
    standard.SetStreamingFormat(FormatOf(Adpcm.substr(0, 16) + Int(1000) + std::string(1000, 'x')));

    ExpectBytes(peer, Frame{"49", Block(Adpcm)}.Wire() + Frame{"48", Block(Pcm8k)}.Wire() +
                          TextFrame("Audio streaming disabled", 255).Wire());
    Settle(peer);
    const std::string change = "Server setting change: Audio ";
    EXPECT_THAT(view.Texts(forms::clFuchsia),
                ElementsAre(change + "streaming format \"" + GetAcmFormatText(FormatOf(Adpcm)) + '"',
                            change + "sampling format \"" + GetAcmFormatText(FormatOf(Pcm8k)) + '"'));

    peer.Close();
    ASSERT_TRUE(AwaitNoConnections());
    // A newcomer is told the format and state as they now stand. This text ends with a full stop,
    // unlike the one announced to a client already connected.
    EXPECT_THAT(Dial(StandardId).ReadFramesUntil(TextFrame("Audio streaming disabled.", 255)),
                ElementsAre(_, Frame{"49", Block(Adpcm)}));
}

TEST_F(Service, AudioThreadIsNotHeldUpWhileAClientIsTakenInAndStreamsToItOnlyAfterwards)
{
    std::vector<int> seen;
    // Walks the clients on another thread while this one waits for it. If the service held the
    // lock of its client list during a start or a login handler, the walk could not finish before
    // the deadline.
    const auto walk = [&](auto&&...) {
        int clients = 0;
        platform::Thread audio;
        audio.Start([&] { drm.ForEachStreamingClient([&](CQ5SocketLite&) { ++clients; }); });
        // A stuck thread still refers to the local count, so the test cannot just fail and return.
        if (!audio.Join(Deadline))
            std::terminate();
        seen.push_back(clients);
    };
    WhileStarting(walk);
    drm.FOnAuthenticated = walk;

    const RawPeer peer = Join(DrmId);
    walk();
    // The client is not yet counted during the start or in the login handler, and is counted once
    // it has joined.
    EXPECT_THAT(seen, ElementsAre(0, 0, 1));
}

TEST_F(Service, ClosedConnectionStaysUntilItsHandlerHasReturned)
{
    drm.FOnRemoteCall = [&](CQ5SocketLite& client, auto...) {
        // The handler closes its own connection and forces a cleanup at once. The client must
        // still be usable on the lines below, and "removed" may come only after "handled".
        client.Disconnect();
        drm.CleanupTimer();
        events.push_back("handled " + client.GetPeerAddr());
        return 0;
    };
    RawPeer peer = Join(DrmId);
    peer.Send(CallFrame(64, 1, 0, "", 1));

    EXPECT_EQ(peer.ReadUntilClosed(), "");
    EXPECT_TRUE(AwaitNoConnections());
    EXPECT_THAT(events, ElementsAre("started 2", "added", "handled 127.0.0.1", "removed"));
}

/// The host may close the plug-in from inside any call that reaches it.
struct ServiceDestroyed : Service, WithParamInterface<std::string_view>
{};

TEST_P(ServiceDestroyed, FromInsideAHandlerOrHostCallClosesTheConnection)
{
    // Builds a handler for each place, of which only the one named by the test's parameter
    // destroys the router. Returning 0 serves the remote call, which needs a result.
    const auto destroyAt = [&](std::string_view here) {
        return [this, here](auto&&...) {
            // The router owns the services that store these handlers, so nothing captured may be
            // touched after the reset.
            if (here == GetParam())
                router.reset();
            return 0;
        };
    };
    WhileStarting(destroyAt("start"));
    drm.FOnClientChange = destroyAt("added");
    drm.FOnAuthenticated = destroyAt("login");
    drm.FOnRemoteCall = destroyAt("call");

    RawPeer peer = Dial(DrmId);
    if (GetParam() == "call")
    {
        peer.ReadFramesUntil(StreamingEnabled);
        // Two calls go out together, so the second may already have been received when the first
        // one destroys the router.
        peer.Send(CallFrame(64, 1, 0, "", 1).Wire() + CallFrame(64, 1, 0, "", 2).Wire());
    }
    // What arrives before the close depends on where the router was destroyed, so only the close
    // itself is awaited.
    peer.ReadUntilClosed();
    EXPECT_EQ(router, nullptr);
}

INSTANTIATE_TEST_SUITE_P(, ServiceDestroyed, Values("start", "added", "login", "call"));

} // namespace
} // namespace server
