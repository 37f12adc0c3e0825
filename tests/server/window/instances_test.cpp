/*
 * Drives the plug-in through its exported functions and follows its window from start to close and
 * the DLL to its unloading. A simulated host starts it, passes notifications in and records the
 * calls that come back, so that their order and number can be compared. Closing is tried from the
 * host, from the user, from inside a callback, from another thread and under an open dialog.
 * ServerUnloading brings its own DLL, while the other tests share the fixture's plug-in.
 */
#include "forms/timer.h"
#include "tests/support/plugin_fixture.h"

namespace test {
namespace {

using simhost::CodeAndValue;
using testing::ElementsAre;
using testing::HasSubstr;

using ServerInstances = PluginFixture;

TEST_F(ServerInstances, InitNamesThePluginWithinTheBuffer)
{
    EXPECT_EQ(plugin.InitResult(), 33);
    EXPECT_EQ(plugin.Name(), "Q5 Tev Server");

    // With a size of 5, five characters are written and no terminating zero; the remaining '#'
    // marks show that nothing went past the limit.
    std::string name = "########";
    plugin.Exports().init(0, nullptr, name.data(), 5);
    EXPECT_EQ(name, "Q5 Te###");
}

TEST_F(ServerInstances, OnlyTheFirstStartNeedsAutoStart)
{
    Key().WriteBool("AutoStart", false);
    EXPECT_EQ(host.Start(plugin), -1);
    EXPECT_FALSE(Window());

    EXPECT_NE(host.Start(plugin), -1);
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(host.StartValue(), 0);
    // Starting makes no call to the host by itself; the two calls below come while AwaitStartup
    // runs.
    EXPECT_TRUE(host.Calls().All().empty());

    AwaitStartup();
    EXPECT_THAT(host.Calls().Commands(), ElementsAre(CodeAndValue(16389, 0), CodeAndValue(5385, 3)));
    EXPECT_EQ(host.Calls().Last(5385)->instance, host.Instance());
    EXPECT_THAT(EventLog(), HasSubstr("Server Socket bound to \"[IP: 127.0.0.1]\" on port \"" +
                                      std::to_string(port) + '"'));
}

TEST_F(ServerInstances, HostClosesTheWindowAndItsClient)
{
    Start();
    Visitor client = JoinDrm();
    // Drops the calls made by startup and by the client's joining, so that the list below holds
    // those of the closing alone.
    host.Calls().Clear();

    host.Close();

    EXPECT_FALSE(Window());
    EXPECT_THAT(host.Calls().Commands(),
                ElementsAre(CodeAndValue(5385, -1), CodeAndValue(16389, 1), CodeAndValue(16898, 0),
                            CodeAndValue(16384, 0), CodeAndValue(16400, 0)));
    EXPECT_EQ(Raw(host.Calls().Last(16898)->data), Text("Q5 Tev Server"));
    EXPECT_EQ(Raw(host.Calls().Last(16384)->data), Text("Q5 Tev Server"));
    client.ReadUntilClosed();
}

TEST_F(ServerInstances, WindowClosedByTheUserHearsNoMore)
{
    Start();
    host.Calls().Clear();

    SendMessageA(Window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !Window(); }));
    host.Notify(2048, 1000);
    host.Notify(16384);

    // A window that receives 2048 reads item 3332, so a count of zero shows that the late
    // notification reached nothing.
    EXPECT_EQ(host.Calls().Count(16386, 3332), 0u);
    EXPECT_THAT(host.Calls().Commands(), ElementsAre(CodeAndValue(16389, 1), CodeAndValue(16898, 0)));
}

TEST_F(ServerInstances, NotificationsFindTheirOwnInstance)
{
    Start();
    simhost::Host newer(serial);
    newer.Start(plugin);

    // An id that belongs to no instance must be ignored rather than given to one of the two
    // windows.
    plugin.Exports().notify(newer.Id() + 1000, 2048, 1000, 0, nullptr);
    newer.Notify(2048, 1000);
    newer.Close();
    host.Notify(2048, 1000);
    host.Notify(2048, 2000);

    // The number of reads of item 3332 equals the number of 2048 notifications each window got:
    // one for the newer, two for the older.
    EXPECT_EQ(newer.Calls().Count(16386, 3332), 1u);
    EXPECT_EQ(host.Calls().Count(16386, 3332), 2u);
}

TEST_F(ServerInstances, HostMayCloseFromInsideItsCallback)
{
    Start();
    Visitor client = JoinDrm();
    // The client's tune makes the window call the host with 2049, so the window is closed while
    // its own call is still running.
    host.Answer(2049, [&](int32_t, platform::ByteSpan) {
        host.Close();
        return 0;
    });

    client.Send(CallFrame(16, 2048, 1000, {}, 1));
    client.ReadUntilClosed();

    EXPECT_FALSE(Window());
    EXPECT_EQ(host.Calls().Count(16384), 1u);
}

TEST_F(ServerInstances, HostMayCloseFromAnotherThread)
{
    Start();
    std::atomic<bool> returned = false;
    size_t endsReported = 0;
    platform::Thread closer;
    closer.Start([&] {
        host.Close();
        // Counted right after Close returns, which proves that the end has been reported by then
        // and not at some later time.
        endsReported = host.Calls().Count(16384);
        returned = true;
    });

    // The window belongs to this thread, which has to keep handling messages or the close asked
    // for by the other thread could not finish.
    ASSERT_TRUE(PumpUntil([&] { return returned.load(); }));
    EXPECT_EQ(endsReported, 1u);
    EXPECT_FALSE(Window());
}

TEST_F(ServerInstances, ClosingWaitsForANotificationOnAnotherThread)
{
    Start();
    platform::Event inside;
    std::atomic<bool> finished = false;
    host.Answer(16386, [&, window = Window()](int32_t item, platform::ByteSpan) -> std::optional<int32_t> {
        if (item == 3335)
        {
            // A host that takes its calls over to the thread that is closing the window.
            inside.Set();
            EXPECT_TRUE(PumpUntil([&] { return host.Calls().Count(16384) > 0; }));
            // A message sent from another thread is answered only if the closing thread still
            // handles messages; IsWindow then shows that the window has outlived the notification.
            SendMessageA(window, WM_NULL, 0, 0);
            finished = IsWindow(window);
        }
        return std::nullopt;
    });
    platform::Thread demodulator;
    demodulator.Start([&] { host.DeliverSpectrum(std::vector<uint32_t>(16)); });

    // Close must not start before the other thread is inside the host's callback, or there would
    // be nothing to wait for.
    ASSERT_TRUE(inside.Wait(Deadline));
    host.Close();
    EXPECT_TRUE(finished);
}

TEST_F(ServerInstances, Q5VXHostGetsItsOwnDemodulatorStarted)
{
    // The host name given to init decides which demodulator is started when a standard client
    // joins.
    plugin.Exports().init(0, "Kestrova Q5VX", nullptr, 0);
    host.ListPlugins({"Q5RX Demodulator", "Q5VX Demodulator"});
    Start();
    JoinStandard();
    EXPECT_TRUE(host.IsRunning("Q5VX Demodulator"));
}

/// Loads a copy of the DLL, since one that has had to stay can never be unloaded again.
class ServerUnloading : public ReceiverFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CopyFileA(BuiltFile("Q5TevServer.dll").c_str(), path.c_str(), FALSE));
        ASSERT_NE(host.Start(plugin.emplace(path)), link::NoInstance);
        AwaitStartup();
    }

    // The window has to be closed before the library is released, as its code runs until then.
    void CloseAndUnload()
    {
        host.Close();
        plugin.reset();
    }

    const std::string path = folder / (serial + ".dll");
    std::optional<simhost::Plugin> plugin;
};

TEST_F(ServerUnloading, DllLeavesAfterAnOrdinaryClose)
{
    Visitor client = JoinStandard();
    CloseAndUnload();
    EXPECT_FALSE(GetModuleHandleA(path.c_str()));
}

TEST_F(ServerUnloading, HostMayCloseAndUnloadUnderAnOpenDialog)
{
    forms::TTimer closer(10, [&] {
        // The test for plugin comes first, so that a tick after the unloading does not close a
        // second time.
        if (plugin && FindWindowA(nullptr, "Server Help"))
            CloseAndUnload();
    });

    // Posted rather than sent, so that the dialog opens inside PumpUntil, where the timer can
    // tick.
    PostMessageA(Window(), WM_KEYDOWN, VK_F1, 0);

    ASSERT_TRUE(PumpUntil([&] { return !plugin; }));
    // Only the windows are checked here, not the module: the dialog's code was still running when
    // the host let go of the DLL.
    EXPECT_FALSE(Window());
    EXPECT_FALSE(FindWindowA(nullptr, "Server Help"));
}

} // namespace
} // namespace test
