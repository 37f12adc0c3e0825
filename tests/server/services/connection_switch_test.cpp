/*
 * Plays raw network peers against the switch, which searches a new connection's first bytes for an
 * identifier and hands the socket to the matching service. A connection that succeeds moves from
 * the router's socket list to the service's, and the tests follow it by the counts of both. The
 * other tests cover peers that are silent, filtered, surplus or busy, and what happens to everyone
 * when the router is destroyed.
 */
#include "tests/server/services/server_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace test;
using namespace testing;

using Switch = ServerFixture;

TEST_F(Switch, IdentifierIsFoundAmongOtherBytesAcrossSegmentsAndAfterAFullBuffer)
{
    const auto awaitHeld = [&](size_t count) {
        return PumpUntil([&] { return router->GetSocket(0).GetBytesHeld() == count; });
    };
    RawPeer peer = Dial(std::string(10240, 'x'));
    ASSERT_TRUE(awaitHeld(10240));
    peer.Send("xyQ5RXTev-");
    // The count falls from 10240 to the 10 bytes just sent, so the full buffer was dropped and the
    // start of an identifier was kept. The next segment completes "Q5RXTev-DRM-PROTOCOL" behind
    // the stray "xy".
    ASSERT_TRUE(awaitHeld(10));
    peer.Send("DRM-PROTOCOL");

    peer.ReadFramesUntil(StreamingEnabled);
    EXPECT_EQ(drm.GetSocketCount(), 1u);
    EXPECT_EQ(router->GetSocketCount(), 0u);
    EXPECT_EQ(router->GetAcceptedCount(), 1u);
    EXPECT_EQ(router->GetRefusedCount(), 0u);
}

TEST_F(Switch, SilentPeerIsClosedAfterTwoSeconds)
{
    // Taken before dialling, so the measured time cannot be shorter than the connection's age.
    const auto start = platform::Uptime();
    RawPeer peer = Dial();
    EXPECT_EQ(peer.ReadUntilClosed(), "");
    EXPECT_GT((platform::Uptime() - start).count(), 2000);
    EXPECT_TRUE(AwaitNoConnections());
    EXPECT_EQ(router->GetRefusedCount(), 1u);
    EXPECT_THAT(view.Texts(), IsEmpty());
}

TEST_F(Switch, SilentPeerIsClosedAtTheFirstCheckPastTheLimit)
{
    constexpr auto Limit = CClientSocketSwitch::IdentificationLimit;
    RawPeer peer = Dial();
    ASSERT_TRUE(PumpUntil([&] { return router->GetSocketCount() == 1; }));
    // A peer can outlast the limit by one check interval, so their sum is the latest moment at
    // which it is closed.
    EXPECT_LE(Limit + router->GetPendingCheckInterval(), 2500ms);

    // Without the message loop only the checks made here can close it.
    link::CBaseServerSocket& pending = router->GetSocket(0);
    const auto end = platform::Uptime() + Deadline;
    while (!pending.IsClosed() && platform::Uptime() < end)
    {
        const auto age = pending.GetAge();
        router->PendingTimer();
        // The age is read before the check: if it was already past the limit, this check must have
        // closed the socket. The next line covers the other direction, that no socket is closed
        // early.
        ASSERT_TRUE(age <= Limit || pending.IsClosed()) << age.count();
        ASSERT_TRUE(!pending.IsClosed() || pending.GetAge() > Limit);
        Sleep(10);
    }

    EXPECT_EQ(peer.ReadUntilClosed(), "");
    EXPECT_TRUE(AwaitNoConnections());
    EXPECT_EQ(router->GetPendingCheckInterval(), 0ms);
}

TEST_F(Switch, SecondPeerOfEitherServiceIsBusyAndTheFirstStays)
{
    RawPeer first = Join(StandardId);
    const std::string busy = "[2](9)" + Text("Busy") + Int(1);

    EXPECT_EQ(Dial(DrmId).ReadUntilClosed(), busy);
    EXPECT_FALSE(host.IsRunning(simhost::DrmDemodulator));

    RawPeer second = Dial(StandardId);
    const std::string secondText = PeerText(second);
    EXPECT_EQ(second.ReadUntilClosed(), busy);
    EXPECT_THAT(view.Texts(forms::clRed),
                ElementsAre("Q5RX Radio Server: client allready connected, incoming connection " +
                            secondText + " rejected!"));

    first.Send(LoginFrame("", 7));
    EXPECT_EQ(first.ReadFrame(), LoginReplyFrame(7, 1));
    EXPECT_THAT(events, ElementsAre("started 1", "added"));
}

TEST_F(Switch, PeerThatComesRightAfterAClientLeftIsNotBusy)
{
    RawPeer first = Join(DrmId);
    RawPeer second = Dial();
    // Without this handler the closed socket stays in the service's list. The next peer must
    // therefore be judged by whether the old connection is still open, not by the socket count.
    drm.GetSocket(0).OnSessionClosed = nullptr; // As if the cleanup had not come round yet.
    drm.GetSocket(0).Close();

    second.Send(DrmId);
    second.ReadFramesUntil(StreamingEnabled);
    EXPECT_EQ(drm.GetSocket(0).GetPeerText(), PeerText(second));
}

TEST_F(Switch, FilteredPeerIsClosedWithoutAWord)
{
    router->Filters.Rules = {{.RangeStart = "127.0.0.0", .RangeEnd = "127.255.255.255"}};
    // Filtering waits until the identifier names a service, so Dial can still read the switch's
    // greeting.
    RawPeer peer = Dial(DrmId);

    EXPECT_EQ(peer.ReadUntilClosed(), "");
    EXPECT_THAT(view.Texts(forms::clRed),
                ElementsAre("Access to service \"Receiver Control\" DENIED! Client: " + PeerText(peer)));
    EXPECT_TRUE(AwaitNoConnections());
    EXPECT_EQ(router->GetRefusedCount(), 1u);
    EXPECT_THAT(host.Calls().All(), IsEmpty());
}

TEST_F(Switch, PeerBeyondTheLimitGetsNoGreetingAndThoseThatLeaveAreRemoved)
{
    router->MaxConnections = 2;
    RawPeer first = Dial();
    RawPeer second = Dial();
    // Built directly, because Dial would expect the greeting that a surplus peer does not get.
    EXPECT_EQ(RawPeer(listener.GetLocalPort()).ReadUntilClosed(), "");

    int removed = 0;
    router->FOnClientChange = [&](auto&, auto&, ClientChange change) {
        removed += change == ClientChange::Removed;
    };
    first.Close();
    second.Abort();
    EXPECT_TRUE(AwaitNoConnections());
    EXPECT_EQ(removed, 2);
}

TEST_F(Switch, DestructionReportsTheClientWhileBothServicesStillExist)
{
    RawPeer client = Join(DrmId);
    RawPeer pending = Dial();
    std::optional<std::string> password;
    standard.SetPassword("still here");
    // Runs while the router is being destroyed and reads from the other service, so neither
    // service may be gone before the clients of both have been reported.
    drm.FOnClientChange = [&](auto&, auto&, ClientChange) { password = standard.GetPassword(); };

    router.reset();
    EXPECT_EQ(password, "still here");
    EXPECT_EQ(client.ReadUntilClosed(), "");
    EXPECT_EQ(pending.ReadUntilClosed(), "");
}

} // namespace
} // namespace server
