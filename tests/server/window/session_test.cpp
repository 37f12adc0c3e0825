/*
 * Checks what the server tells a client in the course of a session, and in what order: the
 * greeting, the login, the receiver's current values and then each later change that concerns it.
 * The fixture gives the simulated host recognisable values, and Around builds the list of notes
 * expected from them. Frames are compared as short descriptions, so a missing, additional or
 * misplaced one fails the test. Calls to the host are checked where the client's arrival or
 * command causes them.
 */
#include "tests/support/plugin_fixture.h"

namespace test {
namespace {

using simhost::CodeAndValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServerSession : public PluginFixture
{
protected:
    ServerSession()
    {
        // Each item holds its own number plus one, so a note such as "2048=2049" cannot come from
        // the wrong item.
        for (const int32_t item : {256, 3332, 2048, 3329, 3073, 3334, 2304, 3336, 3328})
            host.SetItem(item, item + 1);
        host.SetItem(2817, 3, platform::TextBytes(squelch));
        // A value that the host lacks is still announced, as -2147483648 at the end of the list in
        // Around.
        host.RemoveItem(3331);
    }

    // Puts the notes that every login brings between what a test expects before and after them.
    // The first list is taken by value because it is extended and returned.
    static Lines Around(Lines before, const Lines& after)
    {
        before.insert(before.end(),
                      {"call 5=0 +12", "note 256=257", "note 3332=3333", "note 2048=2049", "note 3329=3330",
                       "note 3073=3074", "note 3334=3335", "note 2817=3 +28", "note 2817=3", "note 2304=2305",
                       "note 3336=3337", "note 3328=3329", "note 3331=-2147483648"});
        before.insert(before.end(), after.begin(), after.end());
        return before;
    }

    const std::string squelch = std::string(28, 's');
    // Closes the greeting, so reading up to this frame collects what was sent before it.
    const Frame streamingText = TextFrame("Audio streaming enabled.", 255);
};

TEST_F(ServerSession, ClientWithoutPasswordIsToldEverythingInOrder)
{
    host.SetItem(3585, 5);
    Start();
    host.Calls().Clear();

    Visitor client(port, "Q5RXTev-PROTOCOL");
    const std::vector<Frame> frames = client.ReadFramesUntil(streamingText);

    // The position in this list is also the index used below: 2 is the logging state and 9 the
    // note with the 28 squelch bytes.
    ASSERT_EQ(Describe(frames), Around({"18", "text 0 Welcome (Q5 Tev STD Server 1.0.0)"}, {"49"}));
    EXPECT_STREQ(BlockOf(frames[0]).c_str() + 76, serial.c_str());
    EXPECT_EQ(BlockOf(frames[2]), Int(0) + Int(1) + Int(0));
    EXPECT_EQ(BlockOf(frames[9]), squelch);
    // The three 4353 calls set 1, then 0, then the 5 that the host held in item 3585 before the
    // client came.
    EXPECT_THAT(host.Calls().Commands(),
                ElementsAre(CodeAndValue(16897, 0), CodeAndValue(5385, 3), CodeAndValue(4353, 1),
                            CodeAndValue(4353, 0), CodeAndValue(4353, 5), CodeAndValue(16400, 0)));
    EXPECT_STREQ(host.Peer()->Address, "127.0.0.1");
    EXPECT_EQ(host.Peer()->Port, client.LocalPort());
    EXPECT_THAT(EventLog(),
                HasSubstr("Connection attempt by [127.0.0.1:" + std::to_string(client.LocalPort()) + "]"));

    Leave(client);
    EXPECT_THAT(EventLog(), HasSubstr("Client disconnected"));
}

TEST_F(ServerSession, MuteThatTheHostLacksIsNotGivenBackToIt)
{
    host.RemoveItem(3585);
    Start();
    host.Calls().Clear();

    Visitor client = JoinStandard();
    // Without item 3585 there is no earlier value to restore, so the third call is left out.
    EXPECT_THAT(host.Calls().Values(4353), ElementsAre(1, 0));
}

TEST_F(ServerSession, SettingsAndDrmStatusWaitForTheLogin)
{
    Key().WriteText("Password", "secret");
    host.StartPlugin(simhost::DrmDemodulator);
    Start();
    // Delivered before anyone is connected, so the server has to keep it; it reaches the client
    // after the login, behind the other values.
    host.DeliverDrmStatus({.Valid = 1, .Text = "Hello"});

    Visitor client(port, "Q5RXTev-DRM-PROTOCOL");
    // Before the login the client gets the greeting and the audio format, but none of the
    // receiver's values.
    EXPECT_THAT(Describe(client.ReadFramesUntil(streamingText)),
                ElementsAre("18", "text 0 Welcome (Q5 Tev DRM Server 1.0.0)", "49"));

    client.Send(LoginFrame("secret", 1));
    EXPECT_EQ(Describe(client.Drain()), Around({"65535"}, {"note 3603=102 +4514"}));
}

TEST_F(ServerSession, TuneIsAppliedAndNotEchoed)
{
    Start();
    Visitor client = JoinDrm();

    client.Send(CallFrame(16, 2048, 7'325'000, {}, 1));
    // The reply is all that comes back; a note would repeat to the client its own tuning. The
    // host's own change further down is reported.
    EXPECT_THAT(Describe(client.Drain()), ElementsAre("65535"));
    EXPECT_EQ(host.Item(2048), 7'325'000);

    host.Change(2048, 9'410'000);
    EXPECT_THAT(Describe(client.Drain()), ElementsAre("note 2048=9410000"));
}

TEST_F(ServerSession, LockedTuneSpringsBack)
{
    Key().WriteInt("LockFlags", 3455);
    host.StartPlugin(simhost::DrmDemodulator);
    Start();
    Visitor client = JoinDrm();

    client.Send(CallFrame(16, 2048, 7'325'000, {}, 1));
    EXPECT_EQ(Describe(client.ReadFrame()), "text 4 This parameter is locked.");
    // The refusal is followed by the frequency still in force, so that the client's display can
    // return to it.
    EXPECT_EQ(Describe(client.ReadFrame()), "note 2048=2049");
    EXPECT_EQ(host.Calls().Count(2049), 0u);

    // Item 3329 is one that clients are told about, but a message with this first parameter must
    // not send it.
    SendMessageA(Window(), WM_APP + 2, 0x1234, 3329);
    EXPECT_THAT(client.Drain(), IsEmpty());
}

TEST_F(ServerSession, EachServiceGetsItsShareOfTheHostsChanges)
{
    const auto change = [&] {
        // The order matters: 2821 is held back while 2304 is 1 and passes once it is 3, and of the
        // three values for 3328 only 3 gets through.
        for (const auto& [code, value] : std::initializer_list<CodeAndValue>{{3328, 1},
                                                                             {2304, 1},
                                                                             {2821, 2},
                                                                             {3328, 3},
                                                                             {3328, 4},
                                                                             {2304, 3},
                                                                             {2821, 5},
                                                                             {2816, 6},
                                                                             {2818, 7},
                                                                             {2048, 8}})
            host.Change(code, value);
        host.ChangeRadio(host.Radio());
    };
    Start();

    Visitor standard = JoinStandard();
    change();
    EXPECT_THAT(Describe(standard.Drain()),
                ElementsAre("note 3328=3", "note 2821=5", "note 2818=7", "note 2048=8", "18"));
    Leave(standard);

    Visitor drm = JoinDrm();
    change();
    // The same changes give a DRM client just these two notes, and the new radio record is not
    // passed on to it either.
    EXPECT_THAT(Describe(drm.Drain()), ElementsAre("note 2818=7", "note 2048=8"));

    // While item 3332 is 0, a new frequency is not reported.
    host.SetItem(3332, 0);
    host.Change(2048, 9);
    host.SetItem(3332, 1);
    // After this command the client gets no more notes, even with item 3332 back at 1.
    EXPECT_THAT(drm.Ask(17, 3840, 1), IsEmpty());
    host.Change(2048, 10);
    EXPECT_THAT(drm.Drain(), IsEmpty());
}

TEST_F(ServerSession, NewRadioRecordRenamesTheWindowUnlessItIsCutShort)
{
    Start();
    const HWND window = Window();
    const simhost::RadioRecord original = host.Radio();
    const simhost::RadioRecord other("OTHER");

    // Only the first 100 bytes of the record are passed on, so it has to be ignored and the window
    // keeps its title.
    host.Notify(16389, 0, other.View().first(100));
    EXPECT_EQ(Window(), window);

    platform::Thread thread;
    thread.Start([&] { host.ChangeRadio(other); });
    // The record arrives on another thread, so this one handles messages until the title has
    // changed; it must still be the same window.
    EXPECT_TRUE(PumpUntil([&] { return FindWindowA(nullptr, "Q5 Tev Server - OTHER") == window; }));
    host.ChangeRadio(original);
}

} // namespace
} // namespace test
