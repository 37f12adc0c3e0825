#pragma once

#include "simhost/receiver.h"
#include "tests/client/fixture/client_fixture.h"
#include "tests/support/raw_peer.h"

namespace test {

/// Both real DLLs on loopback. The client and `host` are those of `ClientFixture`. The server lives on a
/// thread of its own, with its own message loop, as it would in another process.
class SystemFixture : public ClientFixture
{
protected:
    SystemFixture();
    ~SystemFixture() override { StopServer(); }

    /// Loads the server's DLL and returns once it listens on `port`, with the DRM demodulator running.
    void StartServer();

    /// Stops the receiver, closes the server and unloads its DLL.
    void StopServer();

    /// Starts both and waits until the client has logged in and the server is ready to stream to it.
    void StartConnected();

    /// Runs `action` on the server's thread, and waits for it while this thread's messages flow.
    void OnServerThread(const std::function<void()>& action);

    /// Waits until each end has dealt with all that the other has sent, apart from the queued streams.
    void Settle();

    /// Lets the receiver run, as fast as the link takes it, until the condition holds.
    [[nodiscard]] bool ReceiveUntil(const std::function<bool()>& condition);

    /// Read when the server starts.
    static platform::RegistryKey ServerSettings();

    const uint16_t port = FreePort();
    const std::string drmLog = profile.documents / "drm.log";
    simhost::Host serverHost;
    simhost::Receiver receiver{serverHost};

private:
    void RunServer();

    std::atomic<platform::WindowThread*> serverLoop_ = nullptr;
    platform::Thread serverThread_;
};

} // namespace test
