/*
 * Connects a listener, a switch and its two services to a simulated host, and gives tests raw
 * peers to talk to them. The listener's handler passes an accepted connection to the router, which
 * owns both services, and the services' handlers note in events what happens to clients and
 * demodulators. Dial brings a peer as far as the switch's greeting, and Join as far as being a
 * service's client.
 */
#pragma once

#include "server/services/connection_switch.h"
#include "server/services/services.h"
#include "simhost/host.h"
#include "tests/server/logs/log_pane.h"
#include "tests/support/raw_peer.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace test {

constexpr std::string_view StandardId = "Q5RXTev-PROTOCOL";
constexpr std::string_view DrmId = "Q5RXTev-DRM-PROTOCOL";

inline const std::string SwitchGreeting = "Kestrova Server series Q5 LiteClient Socket Switch";
inline const Frame StreamingEnabled = TextFrame("Audio streaming enabled.", 255);

/// A switch with both services behind a loopback port, put together as the server's window does it.
class ServerFixture : public testing::Test
{
protected:
    ServerFixture()
    {
        for (server::ReceiverService* service : Services())
        {
            service->FOnClientChange = [this](auto&, auto&, server::ClientChange change) {
                // HostNameKnown is left out, so the exact event lists in the tests need not allow
                // for it.
                if (change != server::ClientChange::HostNameKnown)
                    events.push_back(change == server::ClientChange::Added ? "added" : "removed");
            };
            // Puts the login into the peer's byte stream, where a test can see what was sent
            // before and after it.
            service->FOnAuthenticated = [](link::CQ5SocketLite& client) { client.SendStr("(logged in)"); };
            service->FOnDemodulatorStarted = [this](auto&, server::Demodulator demodulator) {
                events.push_back("started " + std::to_string(static_cast<int>(demodulator)));
            };
        }
        listener.OnSessionAvailable = [this](int) {
            // Tests reset the router while the listener lives on; a connection accepted after that
            // is simply dropped.
            if (auto handle = listener.Accept(); handle && router)
                router->AcceptSocket(std::move(handle));
        };
        listener.SetAddr("127.0.0.1");
        EXPECT_TRUE(listener.Listen());
    }

    std::array<server::ReceiverService*, 2> Services() { return {&standard, &drm}; }

    /// A peer that has read the switch's greeting and sent its first bytes.
    RawPeer Dial(std::string_view bytes = {})
    {
        RawPeer peer(listener.GetLocalPort());
        EXPECT_EQ(peer.Read(SwitchGreeting.size()), SwitchGreeting);
        peer.Send(bytes);
        return peer;
    }

    /// A peer that a service has taken in, with nothing left to read.
    RawPeer Join(std::string_view identifier)
    {
        RawPeer peer = Dial(identifier);
        peer.ReadFramesUntil(StreamingEnabled);
        return peer;
    }

    static std::string PeerText(const RawPeer& peer)
    {
        return "[127.0.0.1:" + std::to_string(peer.LocalPort()) + "]";
    }

    [[nodiscard]] bool AwaitNoConnections()
    {
        // Needs a living router: after router.reset() the references to the services dangle too.
        return PumpUntil(
            [&] { return router->GetSocketCount() + standard.GetSocketCount() + drm.GetSocketCount() == 0; });
    }

    simhost::Host host;
    LogPane view;
    std::vector<std::string> events;
    // Declared after the host and events, because its destruction still reports clients to the
    // handlers that write there. The listener comes later still and is destroyed first, so nothing
    // new arrives meanwhile.
    std::unique_ptr<server::CClientSocketSwitch> router = std::make_unique<server::CClientSocketSwitch>();
    server::ReceiverService& standard =
        router->AddService(std::make_unique<server::CQ5ServerLite>(host.Link(), "Q5RX Demodulator"));
    server::ReceiverService& drm = router->AddService(std::make_unique<server::CQ5ServerDRM>(host.Link()));
    platform::TWSocket listener;
};

} // namespace test
