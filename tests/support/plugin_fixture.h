#pragma once

#include "platform/registry.h"
#include "simhost/host.h"
#include "tests/support/files.h"
#include "tests/support/raw_peer.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace test {

using Lines = std::vector<std::string>;

/// A frame without its sequence number: "note 2048=100", "call 7=1 +8", "text 255 ...", or else its tag.
std::string Describe(const Frame& frame);
Lines Describe(const std::vector<Frame>& frames);

/// The block of a notification, a radio record or a remote call.
std::string BlockOf(const Frame& frame);

/// A raw peer that has named its service.
class Visitor : public RawPeer
{
public:
    Visitor(uint16_t port, std::string_view protocol);

    /// Sends a message that is answered, and returns the frames that come before the answer.
    std::vector<Frame> Ask(int id, int32_t code, int32_t value = 0, std::string_view block = {});
    Lines Call(int32_t code, int32_t value = 0, std::string_view block = {});

    /// All that the server has sent by now, apart from its queued streams.
    std::vector<Frame> Drain() { return Ask(64, 99); }

    /// Sends a remote call without waiting.
    void Post(int32_t code, int32_t value = 0, std::string_view block = {});

private:
    int32_t sequence_ = 100;
};

/// A receiver with a registry key, a folder and a port of its own, all of which go with the object.
class TestReceiver
{
public:
    TestReceiver();
    ~TestReceiver();

    std::string KeyPath() const;
    platform::RegistryKey Key() const { return platform::RegistryKey::Create(KeyPath()); }

    /// The server's window; null when there is none.
    HWND Window() const;
    std::string EventLog() const;
    [[nodiscard]] bool AwaitLogged(std::string_view text) const;

    /// Waits until the window has dealt with its start-up message.
    void AwaitStartup();
    void AwaitListening() const;

    /// Clients that have logged in without a password and have nothing left to read.
    Visitor JoinStandard() const { return Join("Q5RXTev-PROTOCOL"); }
    Visitor JoinDrm() const { return Join("Q5RXTev-DRM-PROTOCOL"); }
    void Leave(Visitor& client);

    const std::string serial;
    const uint16_t port = FreePort();
    const TempFolder folder;
    simhost::Host host{serial};

private:
    Visitor Join(std::string_view protocol) const;
};

class ReceiverFixture : public testing::Test, public TestReceiver
{};

/// The same with the real DLL.
class PluginFixture : public ReceiverFixture
{
protected:
    ~PluginFixture() override { host.Close(); }

    void Start();

    simhost::Plugin plugin{BuiltFile("Q5TevServer.dll")};
};

} // namespace test
