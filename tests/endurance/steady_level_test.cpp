/*
 * Repeats whole rounds of work, such as visits by clients or loading and unloading a DLL, and
 * checks that what the process holds comes back to where it was. ExpectSteadyLevel runs some
 * warm-up rounds, takes the level with Usage::Measure, runs the counted rounds and leaves the
 * verdict to ExpectReturnTo. The first test takes resources on purpose and expects the counts to
 * rise, without which a steady level would prove nothing. The DLL rounds end while a connection
 * still carries audio, and then wait for the module to leave the process.
 */
#include "platform/message_window.h"
#include "tests/endurance/rig.h"
#include "tests/endurance/usage.h"

namespace test {
namespace {

// Sets both the number of counted rounds and the heap slack, so the slack grows with the rounds.
// At 20 loads it is 4096 + 20 * 512 = 14336 bytes.
constexpr int Loads = Scaled(20, 2);

/// Wine and the C++ runtime keep a few small blocks of each load, some 400 bytes, that no DLL can reach.
constexpr int64_t HeapSlackOfLoads = 4096 + Loads * 512;

/// Windows and its codecs load and cache things at their first uses, so the level is taken after a few
/// rounds.
void ExpectSteadyLevel(int warmUp, int rounds, int64_t heapSlack, const std::function<void(int)>& round)
{
    // Both loops count from 0, and some tests pick a variant by the parity of the index. Two
    // warm-up rounds therefore go through the even and the odd variant before the level is taken.
    for (int index = 0; index < warmUp; ++index)
        round(index);
    // ExpectReturnTo pumps before it measures as well, so both measures are taken after queued
    // messages were handled.
    PumpMessages();
    const Usage level = Usage::Measure();
    // A round that failed may have left things behind, so more rounds would only bury the first
    // failure.
    for (int index = 0; index < rounds && !testing::Test::HasFailure(); ++index)
        round(index);
    ExpectReturnTo(level, heapSlack);
}

/// A name look-up that is still running holds the DLL a little longer.
void ExpectUnloaded(const char* dll)
{
    // GetModuleHandleA takes no reference, so asking repeatedly does not itself keep the DLL
    // loaded.
    EXPECT_TRUE(PumpUntil([dll] { return !GetModuleHandleA(dll); })) << dll << " stays loaded";
}

// The comparisons are lower bounds, because the system may take something of its own between the
// two measures.
TEST(SteadyLevel, EachMeasureSeesALeak)
{
    // Made before the first measure, yet the class count has to rise after it: the registration is
    // expected to come with Create, not with this constructor.
    const platform::WindowClass unused("Q5TevLeak", DefWindowProcA);
    const Usage before = Usage::Measure();

    // The event and the thread account for the two handles expected below. The thread waits on the
    // event by reference, so the event is declared first and destroyed last.
    platform::Event stop;
    platform::Thread thread;
    thread.Start([&] { stop.Wait(Deadline); });
    const HPEN pen = CreatePen(PS_DOT, 1, 0);
    const HWND window = unused.Create(0, 0, {}, HWND_MESSAGE, nullptr);
    const HMENU menu = CreatePopupMenu();
    // One bit for each of 16 * 16 pixels makes 32 bytes, which serve as both masks of the icon.
    const BYTE bits[32] = {};
    const HICON icon = CreateIcon(nullptr, 16, 16, 1, 1, bits, bits);
    const DWORD slot = TlsAlloc();
    // Both strings are too long to be stored inside the string object, so their characters come
    // from the heap, once as a modest block and once as a very large one.
    const std::string small(10'000, 'x');
    const std::string large(5'000'000, 'x');

    const Usage after = Usage::Measure();
    EXPECT_GE(after.handles, before.handles + 2);
    EXPECT_GE(after.gdiObjects, before.gdiObjects + 1);
    EXPECT_GE(after.userObjects, before.userObjects + 3);
    EXPECT_GE(after.windowClasses, before.windowClasses + 1);
    EXPECT_GE(after.threads, before.threads + 1);
    EXPECT_GE(after.threadSlots, before.threadSlots + 1);
    EXPECT_GE(after.heapBytes, before.heapBytes + std::ssize(small) + std::ssize(large));

    // Ends the thread's wait, which would otherwise last until the deadline.
    stop.Set();
    DeleteObject(pen);
    DestroyWindow(window);
    DestroyMenu(menu);
    DestroyIcon(icon);
    TlsFree(slot);
}

class Connections : public PluginFixture
{
protected:
    /// Comes and goes in one of several ways.
    void Visit(int way)
    {
        const std::string_view identifier = link::DrmProtocolIdentifier;
        // Pairs of ways share a stage, and the parity chooses between Abort and Close. Ways 6 and
        // 7 are both stage 3, which sends up to 30 characters of the identifier; stage 0 sends
        // none, and stage 4 tunes in completely.
        const size_t stage = way / 2 % 5;
        Visitor client = stage == 4 ? TuneIn(port) : Visitor(port, identifier.substr(0, stage * 10));
        if (stage == 3)
        {
            client.AwaitFrame("49");
            // The number in parentheses is far larger than the text after it, so the connection
            // ends with most of the announced data still owed.
            client.Send("[17](1000000)and no more");
        }
        way % 2 ? client.Abort() : client.Close();

        // The server has let go of it when it takes the next.
        Visitor next = JoinDrm();
        Leave(next);
    }
};

TEST_F(Connections, MadeAndDroppedWhileAudioFlowsLeaveNothingBehind)
{
    host.Calls().Disable();
    host.StartPlugin(simhost::DrmDemodulator);
    Start();
    // Each visit is two connections.
    ExpectSteadyLevel(1, Scaled(10, 1), 4096, [this](int) {
        {
            const Broadcast broadcast(host);
            // Ten ways go through the five stages once with each ending.
            for (int way = 0; way < 10; ++way)
                Visit(way);
        }
        PumpMessages();

        // The pane's text is bounded, but it would take hours to reach that bound.
        ClearTextPanes(Window());
    });
}

using ServerRounds = ReceiverFixture;

TEST_F(ServerRounds, LoadStartCloseAndUnloadInMidStreamLeaveNothingBehind)
{
    Key().WriteBool("LoggingEnabled", true);
    Key().WriteBool("SysTray", true);
    Key().WriteBool("SaveEventLog", true);
    Key().WriteText("EventLogSaveDir", folder.Path());
    host.Calls().Disable();
    host.StartPlugin(simhost::DrmDemodulator);

    ExpectSteadyLevel(2, Loads, HeapSlackOfLoads, [this](int round) {
        // Declared outside the inner block, so that the client is still connected when the plug-in
        // closes and unloads.
        std::optional<Visitor> client;
        {
            // The broadcast is declared after the plug-in and so ends before the plug-in is
            // destroyed.
            const simhost::Plugin plugin(BuiltFile(ServerDll));
            const Broadcast broadcast(host);
            // A failed ASSERT leaves this lambda but not the test; the loop in ExpectSteadyLevel
            // then stops because of HasFailure.
            ASSERT_NE(host.Start(plugin), link::NoInstance);
            AwaitStartup();
            AwaitListening();
            client.emplace(TuneIn(port));
            // Odd rounds call Close twice, once through Aside and once directly, so a second call
            // has to be harmless.
            if (round % 2)
                Aside([this] { host.Close(); });
            host.Close();
        }
        ExpectUnloaded(ServerDll);
        client->ReadUntilClosed();
    });
}

TEST(ClientRounds, LoadStartCloseAndUnloadInMidStreamLeaveNothingBehind)
{
    const TempFolder folder;
    RawListener listener;
    // Half a second of sound: 8000 samples a second of 16 bits on one channel take 16000 bytes a
    // second.
    const std::string audio(8000, '\x10');

    ExpectSteadyLevel(2, Loads, HeapSlackOfLoads, [&](int round) {
        // The flag and the thread outlive the client, because the thread goes on sending while the
        // client closes. The flag comes first since the thread writes to it.
        std::atomic<bool> recording = false;
        platform::Thread server;
        {
            ClientHost client;
            // Odd rounds need a name look-up and even ones do not, so unloading is tried with and
            // without one.
            client.host.ConnectTo(round % 2 ? "localhost" : "127.0.0.1", listener.Port());
            server.Start([&] {
                RawPeer peer = AdmitClient(listener, link::InitPcmFormat(8000, 1, 16));
                const auto see = [&](const Frame& frame) {
                    // Once set the flag stays set, whatever frames follow.
                    recording = recording || frame == Frame{"52", "\1"};
                };
                // Ends when Settle reports false, with a limit on the turns in case that never
                // happens.
                for (int turn = 0; turn < 10'000 && Settle(peer, see); ++turn)
                {
                    SendAudio(peer, audio);
                    peer.Send(Frame{"32", Int(0) + Block(std::string(20, '\1')) + Int(0) + Block(audio)});
                }
            });
            EXPECT_TRUE(PumpUntil([&] { return client.host.Peer().has_value(); }));
            client.Record(folder / "round.kqr");
            EXPECT_TRUE(PumpUntil([&] { return recording.load(); }));
            if (round % 2)
                Aside([&] { client.host.Close(); });
        }
        ExpectUnloaded(ClientDll);
    });
}

} // namespace
} // namespace test
