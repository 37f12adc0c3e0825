/*
 * Exercises calls that send a numbered frame and wait for the reply with the same number, over
 * real socket connections. Some tests join a client and a server, others put a scripted raw peer
 * at the far end to control the order of frames exactly. Waits go on executing incoming messages,
 * so handlers can run, call and wait inside another wait; much of what is checked here is that
 * nested and parallel waits keep their answers apart. Blocking work is moved to a second thread
 * wherever this one has to keep its message loop running.
 */
#include "link/lock_mask.h"
#include "tests/link/fixtures.h"

namespace link {
namespace {

using namespace std::chrono_literals;

TEST(AwaitedReplies, SequenceNumbersStartAt101AndWrapTo10)
{
    AwaitedReplies replies;
    for (int32_t expected = 101; expected <= 999; ++expected)
        ASSERT_EQ(replies.NextSequence(), expected);
    // After 999 the numbers go on at 10, not at 101. That a new connection begins at 101 is what
    // the scripted replies below depend on.
    EXPECT_EQ(replies.NextSequence(), 10);
}

/// The client's waits would stop a server on the same thread, so it calls from another.
template <class Call>
int32_t FromAnotherThread(Call call)
{
    int32_t result = 0;
    std::atomic<bool> done = false;
    platform::Thread thread;
    thread.Start([&] {
        result = call();
        // Set last, so that the result is complete when the pumping thread sees the flag.
        done = true;
    });
    // Pumping lets the server on this thread receive the call and answer it; a plain join here
    // would leave the caller waiting.
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    return result;
}

TEST_F(BothEnds, LogInRequestAndCallEachOther)
{
    server.owner.password = "pass";
    server.connection->SetAuthenticated(false);
    // The password is compared with regard to case, so "Pass" is refused and "pass" accepted.
    EXPECT_EQ(FromAnotherThread([&] { return client.connection->Login("Pass"); }), LoginRefused);
    EXPECT_EQ(FromAnotherThread([&] { return client.connection->Login("pass"); }), LoginAccepted);

    server.host.SetItem(3335, 42, platform::TextBytes("span"));
    // Exactly as large as the item's four bytes. The item's value, 42, comes back as the result
    // and its data in this block.
    platform::Bytes block(4);
    EXPECT_EQ(FromAnotherThread([&] { return client.connection->RequestRemote(true, 16386, 3335, block); }),
              42);
    EXPECT_EQ(Raw(block), "span");

    client.connection->OnRemoteCall = [](CQ5SocketLite&, int32_t code, int32_t value,
                                         platform::ByteView data) {
        // Gives each argument its own decimal place: code 7, value 1 and four bytes make 714.
        return code * 100 + value * 10 + static_cast<int32_t>(data.size());
    };
    EXPECT_EQ(FromAnotherThread([&] { return server.connection->CallRemote(true, 7, 1, block); }), 714);

    server.connection->SendRadioInfo(*server.host.Radio().Get());
    // The client shows the record under a replacement serial, while the model arrives unchanged.
    ASSERT_TRUE(PumpUntil([&] { return client.host.Radio().Serial() == "Remote Client"; }));
    EXPECT_EQ(client.host.Radio().Model(), simhost::RadioRecord::ModelText);
}

TEST_F(BothEnds, ARetuneCrossesOnceInEachDirectionAndNotPastTheLock)
{
    // Both ends forward what their host reports. If a received change were reported back, the two
    // would send it to and fro, and the lists below would hold more than one value.
    for (End* end : {&server, &client})
        end->host.Listen([end](int32_t code, int32_t value, int32_t, void*) {
            if (code == notification::Frequency)
                end->connection->SendNotification(code, value);
        });
    // A full round trip behind the notification gives it, and any echo of it, time to be handled
    // before the next change.
    const auto settle = [&] { FromAnotherThread([&] { return client.connection->CallRemote(true, 0); }); };

    client.host.Change(2048, 7'000'000);
    settle();
    server.host.Change(2048, 8'000'000);
    settle();
    // From here the server refuses a retune: 9'000'000 is missing from its commands, and its owner
    // is sent one message instead.
    server.owner.lockMask = lock::ReceiverSettings;
    client.host.Change(2048, 9'000'000);
    settle();

    EXPECT_THAT(server.host.Calls().Values(2049), ElementsAre(7'000'000));
    EXPECT_THAT(client.host.Calls().Values(2049), ElementsAre(8'000'000));
    EXPECT_EQ(server.owner.posted.size(), 1u);
}

// In these, the peer's answers are under way before the call is made; its number is known to be 101.

TEST_F(ClientEnd, OnlyTheAwaitedReplyEndsAWaitOrFillsItsBuffer)
{
    // The first frame has an older number and the second another kind, so neither may end the
    // wait. The third does, and the fourth repeats a number that is already answered.
    peer.Send(ReplyFrame(17, 100, 1, "late").Wire() + ReplyFrame(16, 101, 2, "note").Wire() +
              ReplyFrame(17, 101, 3, "too long").Wire() + ReplyFrame(17, 101, 4, "twice").Wire());
    platform::Bytes buffer(4);
    EXPECT_EQ(connection->RequestRemote(true, 16386, 3335, std::span(buffer).first(3)), 3);
    // The span admits three of the reply's eight bytes, and the buffer's fourth byte must stay
    // untouched.
    EXPECT_EQ(Raw(buffer), Text("too"));
}

TEST_F(ClientEnd, ANestedCallDoesNotDisturbTheOuterOne)
{
    platform::Bytes outer(5);
    platform::Bytes inner(5);
    connection->OnServerMessage = [&](CQ5SocketLite& sender, const std::string&, int32_t) {
        // This reply is sent behind the outer one, so "outer" arrives during the inner wait and
        // has to be kept for the call it belongs to.
        peer.Send(ReplyFrame(17, 102, 2, "inner"));
        EXPECT_EQ(sender.RequestRemote(true, 16386, 0, inner), 2);
        EXPECT_EQ(sender.CallRemote(false, 16), 0);
    };
    // The text frame comes first, so its handler runs while call 101 is still waiting.
    peer.Send(TextFrame("", 0).Wire() + ReplyFrame(17, 101, 1, "outer").Wire());

    EXPECT_EQ(connection->RequestRemote(true, 16386, 0, outer), 1);
    EXPECT_EQ(Raw(outer) + Raw(inner), "outerinner");
}

TEST_F(ServerEnd, HandlersOfMessagesThatCameTogetherCanEachWait)
{
    connection->OnRemoteCall = [](CQ5SocketLite& sender, int32_t code, int32_t, platform::ByteView) {
        // Answers a call with the result of a call back to the peer, so the handler stays on the
        // stack until that reply comes.
        return sender.CallRemote(true, code);
    };
    platform::Thread client;
    // The peer's reads block, so its script runs beside this thread, which has to pump messages
    // for the connection.
    client.Start([&] {
        peer.Send(CallFrame(64, 1, 0, "", 11).Wire() + CallFrame(64, 2, 0, "", 12).Wire());
        EXPECT_EQ(peer.ReadFrame(), CallFrame(64, 1, 0, "", 101));
        peer.Send(ReplyFrame(64, 101, 10));
        EXPECT_EQ(peer.ReadFrame(), CallFrame(64, 2, 0, "", 102));
        peer.Send(ReplyFrame(64, 102, 20));
        // The second call was executed inside the first one's wait, so the handlers finish from
        // the inside out: 12 is answered with 20 before 11 with 10.
        EXPECT_EQ(peer.ReadFrame(), ReplyFrame(64, 12, 20));
        EXPECT_EQ(peer.ReadFrame(), ReplyFrame(64, 11, 10));
    });
    // A join with no waiting time merely asks whether the script has ended, so pumping continues.
    EXPECT_TRUE(PumpUntil([&] { return client.Join(0ms); }));
}

TEST_F(ServerEnd, CallsOnTwoThreadsGetTheirOwnAnswers)
{
    platform::Thread download;
    download.Start([&] { EXPECT_EQ(connection->CallRemote(true, 7), 70); });
    // Reading this frame first makes sure that the other thread has taken number 101, which leaves
    // 102 for the call below.
    EXPECT_EQ(peer.ReadFrame(), CallFrame(64, 7, 0, "", 101));

    // The other thread's answer comes first. The wait on this thread must pass it on and end with
    // 50, not 70.
    peer.Send(ReplyFrame(64, 101, 70).Wire() + ReplyFrame(64, 102, 50).Wire());
    EXPECT_EQ(connection->CallRemote(true, 5), 50);
}

TEST_F(ClientEnd, AWaitForASilentPeerEndsAfterFiveSeconds)
{
    const auto start = platform::Uptime();
    EXPECT_EQ(connection->Login("pw"), NotAvailable);
    EXPECT_GE(platform::Uptime() - start, 5s);
    // The late reply to 101 has no effect, and the login was sent once, without a repeat.
    EXPECT_THAT(Exchange({LoginReplyFrame(101, 1)}), ElementsAre(LoginFrame("pw", 101)));
}

TEST_F(ClientEnd, AWaitEndsWithTheConnectionEvenIfThatIsDestroyed)
{
    // Destroys the connection whose Login is still running, so the wait must not touch the object
    // once it has ended.
    connection->OnSessionClosed = [&](CBaseServerSocket&, int) { connection.reset(); };
    peer.Close();
    const auto start = platform::Uptime();
    EXPECT_EQ(connection->Login(""), NotAvailable);
    EXPECT_LT(platform::Uptime() - start, ReplyTimeout);
    // The close may be reported after Login has returned, hence the further pumping.
    EXPECT_TRUE(PumpUntil([&] { return !connection; }));
}

TEST_F(ServerEnd, AnotherThreadsWaitEndsOnCancelOrCloseWithoutTheMessageLoop)
{
    platform::Event cancel(platform::Event::ManualReset);
    // Cancelling comes first because it leaves the connection open for the second round; closing
    // does not.
    const std::function<void()> endings[] = {[&] { cancel.Set(); }, [&] { connection->Close(); }};
    for (const auto& end : endings)
    {
        // A manual-reset event stays set, and would end the second wait before the close could.
        cancel.Reset();
        const auto start = platform::Uptime();
        platform::Thread download;
        download.Start([&] { EXPECT_EQ(connection->CallRemote(true, 7, 0, {}, &cancel), NotAvailable); });
        // The call's frame has to be out before the ending is triggered, so that a call under way
        // is what gets ended.
        peer.AwaitFrame("64");
        end();
        // This blocks the thread with the message loop, so the wait has to end without any message
        // being handled.
        download.Join();
        EXPECT_LT(platform::Uptime() - start, ReplyTimeout);
    }
}

TEST_F(ServerEnd, APeerCannotNestWaitsWithoutEnd)
{
    size_t depth = 0;
    size_t deepest = 0;
    connection->OnRemoteCall = [&](CQ5SocketLite& sender, int32_t, int32_t, platform::ByteView) {
        // Counts the handlers on the stack; the scoped value restores the depth when one of them
        // returns.
        const platform::ScopedValue nested(depth, depth + 1);
        deepest = std::max(deepest, depth);
        return sender.CallRemote(true, 7);
    };
    std::string calls;
    for (int i = 0; i < 500; ++i)
        calls += CallFrame(64, 6, 0, std::string(1000, 'x'), 1).Wire();
    // Closes from within an event at the greatest depth, which has to release all the waits
    // stacked below it.
    connection->OnDataSent = [&](CBaseServerSocket& sender, int) {
        if (deepest > MaxWaitingCalls)
            sender.Close();
    };
    platform::Thread sender;
    // About half a megabyte may block the sender until this thread reads, so it is sent from
    // another one.
    sender.Start([&] { peer.Send(calls); });

    ASSERT_TRUE(PumpUntil([&] { return connection->IsClosed(); }));
    // The call past the limit still reaches its handler, but that handler's own call does not
    // wait. Without a limit, 500 unanswered calls could nest 500 deep.
    EXPECT_EQ(deepest, MaxWaitingCalls + 1);
}

} // namespace
} // namespace link
