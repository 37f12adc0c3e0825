/*
 * Runs the real server plug-in in a host on a second thread, while the test's own thread drives
 * the receiver and its form. The two share serverLoop_, which is set only while the server's
 * message loop can take work; StartServer waits for it, OnServerThread posts through it and
 * StopServer clears it. Waits on the test's thread keep pumping messages, so that either side can
 * answer the other.
 */
#include "tests/system/system_fixture.h"

namespace test {

using namespace std::chrono_literals;

SystemFixture::SystemFixture()
{
    platform::RegistryKey key = ServerSettings();
    key.WriteText("Addrress", "127.0.0.1");
    key.WriteInt("Port", port);
    key.WriteBool("AutoStart", true);
    serverHost.SetDrmLogPath(drmLog);
    serverHost.StartPlugin(simhost::DrmDemodulator);
}

platform::RegistryKey SystemFixture::ServerSettings()
{
    return platform::RegistryKey::Create(R"(Software\Kestrova Communications\Q5 Tev Server\)" +
                                         std::string(simhost::DefaultSerial));
}

void SystemFixture::StartServer()
{
    serverThread_.Start([this] { RunServer(); });
    ASSERT_TRUE(PumpUntil([&] { return serverLoop_ != nullptr; }));
}

void SystemFixture::RunServer()
{
    const simhost::Plugin server(BuiltFile("Q5TevServer.dll"));
    platform::WindowThread loop;
    ASSERT_NE(serverHost.Start(server), link::NoInstance);
    // Posted rather than set directly, so that StartServer returns only once this loop is
    // dispatching. If the host fails to start, the pointer stays null and StartServer fails at its
    // deadline.
    loop.Post([&] { serverLoop_ = &loop; });

    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    serverHost.Close();
}

void SystemFixture::StopServer()
{
    receiver.Stop();
    // Clearing the pointer first means that a second call posts nothing to a loop that has gone.
    // PostQuitMessage has to run on the server's thread, as it ends the loop of its caller.
    if (platform::WindowThread* loop = serverLoop_.exchange(nullptr))
        loop->Post([] { PostQuitMessage(0); });
    EXPECT_TRUE(PumpUntil([&] { return !serverThread_.Joinable() || serverThread_.Join(0ms); }));
}

void SystemFixture::StartConnected()
{
    // A fatal assertion leaves only the function it stands in, so each step is checked before the
    // next.
    ASSERT_NO_FATAL_FAILURE(StartServer());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ConnectTo(port));
    Settle();
}

// Needs a running server, since serverLoop_ is null before StartServer and after StopServer.
void SystemFixture::OnServerThread(const std::function<void()>& action)
{
    std::atomic<bool> done = false;
    serverLoop_.load()->Post([&] {
        action();
        done = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
}

void SystemFixture::Settle()
{
    // The scanner's "back to normal" is a request that waits for its answer. What that lets in may need
    // answers too.
    const bool bandwidthEnabled = Form().top.aeRBW.GetEnabled();
    for (int round = 0; round < 2; ++round)
        host.Notify(link::notification::SingleSpectrum, 0);
    // Both controls get the state that aeRBW had on entry, so settling does not change what a test
    // finds there.
    Form().top.aeRBW.SetEnabled(bandwidthEnabled);
    Form().top.udRBW.SetEnabled(bandwidthEnabled);
}

bool SystemFixture::ReceiveUntil(const std::function<bool()>& condition)
{
    return PumpUntil(
        [&] {
            // Time moves on before the condition is tested, so even one that already holds costs a
            // step of 100 ms. The limit is 120 seconds, four times the usual.
            receiver.Advance(100ms);
            Settle();
            return condition();
        },
        4 * Deadline);
}

} // namespace test
