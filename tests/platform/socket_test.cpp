/*
 * Runs TWSocket over loopback and checks its events, its buffering and how sessions end. Events
 * arrive as window messages, so a test must pump messages before a handler can run; PumpUntil and
 * Reaches do this. In the fixture, a listener hands each accepted connection to `socket`, and a
 * RawPeer plays the other side. Several tests hold back the pumping or the reading on purpose, to
 * show what the socket does by itself meanwhile.
 */
#include "platform/socket.h"
#include "platform/socket_address.h"
#include "tests/support/raw_peer.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

#include <array>

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::PumpUntil;
using test::RawPeer;
using testing::ElementsAre;

/// A socket that notes its events and reads a few bytes at each.
struct Watched : TWSocket
{
    std::vector<std::string> events;
    std::string received;

    Watched()
    {
        OnChangeState = [this](SocketState state) {
            // Indexed by the number of the state, so the order must follow SocketState.
            constexpr const char* Names[] = {"closed", "bound", "listening", "connecting", "connected"};
            events.emplace_back(Names[static_cast<int>(state)]);
        };
        OnError = [this] { Note("error", GetLastError()); };
        OnSessionConnected = [this](int error) { Note("session", error); };
        OnSessionClosed = [this](int error) { Note("ended", error); };
        OnDataAvailable = [this](int) {
            // At most 100 bytes are taken at a time, so longer input arrives whole only if the
            // event is raised again for the rest.
            std::array<std::byte, 100> piece;
            received += AsText(std::span(piece).first(Receive(piece)));
        };
    }

    void Note(const std::string& event, int error)
    {
        events.push_back(error ? event + ": " + SocketErrorText(error) : event);
    }

    void Dial(const std::string& address, int port)
    {
        SetAddr(address);
        SetPort(port);
        Connect();
    }

    bool ListenOn(const std::string& address, int port)
    {
        SetAddr(address);
        SetPort(port);
        return Listen();
    }

    bool Reaches(SocketState state)
    {
        return PumpUntil([&] { return GetState() == state; });
    }
};

class Socket : public testing::Test
{
protected:
    void SetUp() override
    {
        listener.OnSessionAvailable = [this](int) { socket->Dup(listener.Accept()); };
        // Port 0 lets the system choose a free port, which Join and the tests then ask for.
        ASSERT_TRUE(listener.ListenOn("127.0.0.1", 0));
    }

    // Connects a raw peer to `socket` and clears the events, so that a test sees only what happens
    // after the connection was made.
    RawPeer Join()
    {
        RawPeer peer(listener.GetLocalPort());
        EXPECT_TRUE(socket->Reaches(SocketState::Connected));
        socket->events.clear();
        return peer;
    }

    Watched listener;
    std::unique_ptr<Watched> socket = std::make_unique<Watched>();
};

TEST_F(Socket, ConnectsByNameAndKnowsItsPeer)
{
    Watched dialler;
    dialler.Dial("localhost", listener.GetLocalPort());
    EXPECT_FALSE(dialler.SendStr("too early"));
    ASSERT_TRUE(dialler.Reaches(SocketState::Connected) && socket->Reaches(SocketState::Connected));
    dialler.SendStr("hello");
    ASSERT_TRUE(PumpUntil([&] { return socket->received.size() >= 5; }));

    EXPECT_EQ(socket->received, "hello");
    EXPECT_THAT(listener.events, ElementsAre("bound", "listening"));
    EXPECT_THAT(dialler.events, ElementsAre("connecting", "connected", "session"));
    EXPECT_EQ(dialler.GetPeerAddr(), "127.0.0.1");
    EXPECT_EQ(dialler.GetPeerPort(), listener.GetLocalPort());
    EXPECT_EQ(socket->GetPeerPort(), dialler.GetLocalPort());
}

TEST_F(Socket, AFailedConnectEndsClosedAndSaysSo)
{
    socket->Dial("127.0.0.1", test::FreePort());
    ASSERT_TRUE(socket->Reaches(SocketState::Closed));
    // The session is reported with its error before the state changes to closed, and the end comes
    // last. With no address to dial, below, there is no session to report, only an error.
    EXPECT_THAT(socket->events, ElementsAre("connecting", "session: Connection refused", "closed",
                                            "ended: Connection refused"));

    socket->events.clear();
    socket->Dial("", 3300);
    ASSERT_TRUE(socket->Reaches(SocketState::Closed));
    EXPECT_THAT(socket->events, ElementsAre("connecting", "closed", "error: Destination address required"));
}

TEST_F(Socket, ListenFailsQuietlyAndAFreedPortCanBeBoundAtOnce)
{
    const int port = listener.GetLocalPort();
    Watched second;
    EXPECT_FALSE(second.ListenOn("127.0.0.1", port));
    // Ports end at 65535.
    EXPECT_FALSE(second.ListenOn("127.0.0.1", 70000));
    EXPECT_FALSE(second.ListenOn("", 0));
    EXPECT_THAT(second.events, ElementsAre());

    RawPeer peer = Join();
    // The socket closes before its peer does. In TCP the side that closes first keeps the port
    // pair for a while, which could keep others from binding the port.
    socket->Close();
    peer.ReadUntilClosed();
    peer.Close();
    listener.Close();
    EXPECT_TRUE(second.ListenOn("127.0.0.1", port));
}

TEST_F(Socket, LastWordsArriveAlthoughInputWasLeftUnread)
{
    socket->OnDataAvailable = [&](int) {
        socket->SendStr("Busy");
        // The handler destroys the socket that is calling it, with input still unread. TCP
        // commonly answers such a close with a reset, which could cost the peer the text just
        // sent.
        socket.reset();
    };
    RawPeer peer = Join();
    peer.Send("never read");
    ASSERT_TRUE(PumpUntil([&] { return !socket; }));
    EXPECT_EQ(peer.ReadUntilClosed(), "Busy");
}

TEST_F(Socket, WhatThePeerSentBeforeClosingIsReadFirst)
{
    // 3000 bytes take 30 reads of 100, and the full stop must come after the last of them although
    // the peer has long closed.
    const std::string words(3000, 'w');
    socket->OnSessionClosed = [&](int) { socket->received += "."; };
    RawPeer peer(listener.GetLocalPort());
    peer.Send(words);
    peer.Close();

    ASSERT_TRUE(PumpUntil([&] { return socket->received.ends_with('.'); }));
    EXPECT_EQ(socket->received, words + ".");
}

TEST_F(Socket, AResetEndsTheSessionOnce)
{
    Join().Abort();
    // Sending into a broken connection must not report its end a second time.
    for (int i = 0; i < 3; ++i)
        socket->SendStr("into the void");
    ASSERT_TRUE(socket->Reaches(SocketState::Closed));
    test::PumpMessages();
    EXPECT_THAT(socket->events, ElementsAre("closed", testing::StartsWith("ended")));
}

TEST_F(Socket, MessagesOfAnEndedSessionDoNotReachTheNext)
{
    RawPeer first = Join();
    first.Send("stale");
    first.Close();
    Thread closer;
    // The session is closed from another thread, and the socket is soon dialled again. Whatever
    // was still under way from the first session, its bytes and its end included, must not show up
    // in the second.
    closer.Start([&] { socket->Close(); });
    closer.Join();
    EXPECT_FALSE(socket->IsConnected());

    test::RawListener next;
    socket->Dial("127.0.0.1", next.Port());
    RawPeer second = next.Accept();
    second.Send("fresh");
    ASSERT_TRUE(PumpUntil([&] { return socket->received.size() >= 5; }));
    EXPECT_EQ(socket->received, "fresh");
    EXPECT_THAT(socket->events, ElementsAre("connecting", "connected", "session"));
}

TEST_F(Socket, ThreadsSendWholePiecesWithoutWaitingForPeerOrWindow)
{
    // 2 * 40 pieces of 100,000 bytes make 8 MB, which the socket has to buffer, as the peer reads
    // nothing until all are sent.
    constexpr size_t PieceSize = 100'000;
    constexpr size_t PiecesEach = 40;
    RawPeer peer = Join();
    int emptied = 0;
    socket->OnDataSent = [&](int) { ++emptied; };
    {
        Thread senders[2];
        for (const int i : {0, 1})
            senders[i].Start([&, i] {
                for (size_t n = 0; n < PiecesEach; ++n)
                    EXPECT_TRUE(socket->SendStr(std::string(PieceSize, "ab"[i])));
            });
    }
    // The handler needs a pumped message, so it cannot have run yet.
    EXPECT_EQ(emptied, 0);

    for (size_t n = 0; n < 2 * PiecesEach; ++n)
    {
        const std::string piece = peer.Read(PieceSize);
        // Each thread sends one letter only, so a piece with two letters would mean that sends
        // were interleaved. The order of the pieces is left open.
        ASSERT_TRUE(piece == std::string(PieceSize, piece[0]));
    }
    EXPECT_TRUE(PumpUntil([&] { return emptied > 0; }));
}

TEST_F(Socket, AQuietSendIsReportedOnlyWhenBytesHadToWait)
{
    RawPeer peer = Join();
    int emptied = 0;
    socket->OnDataSent = [&](int) { ++emptied; };
    socket->SendQuietly(TextBytes("a"));
    test::PumpMessages();
    EXPECT_EQ(emptied, 0);

    // The byte put in the buffer has not been sent, so "c" has to queue behind it. That wait is
    // what makes the report due.
    socket->PutDataInSendBuffer(TextBytes("b"));
    socket->SendQuietly(TextBytes("c"));
    EXPECT_TRUE(PumpUntil([&] { return emptied == 1; }));
    EXPECT_EQ(peer.Read(3), "abc");

    // More than the network takes at once while the peer is not reading, so part of it has to
    // wait.
    const Bytes tooMuch(12 * 1024 * 1024);
    socket->SendQuietly(tooMuch);
    ASSERT_FALSE(socket->AllSent());
    peer.Read(tooMuch.size());
    EXPECT_TRUE(PumpUntil([&] { return emptied == 2; }));
}

TEST_F(Socket, APeerThatNeverReadsIsDisconnected)
{
    const RawPeer peer = Join();
    const Bytes megabyte(1024 * 1024);
    int accepted = 0;
    // The bound of 64 only ends the loop should Send never refuse. A refusal is expected between
    // 16 and 31 megabytes, and it closes the connection.
    while (accepted < 64 && socket->Send(megabyte))
        ++accepted;

    EXPECT_GE(accepted, 16);
    EXPECT_LT(accepted, 32) << "the network's own buffers hold a few";
    ASSERT_TRUE(socket->Reaches(SocketState::Closed));
    EXPECT_THAT(socket->events, ElementsAre("closed", "ended: No buffer space available"));
}

TEST_F(Socket, AWaitDispatchesOnlyItsOwnMessagesAndKeepsAQuit)
{
    RawPeer peer = Join();
    bool otherRan = false;
    const MessageWindow other([&](UINT, WPARAM, LPARAM) { otherRan = true; });
    // Both the message for the other window and the quit are queued before the waits begin, so the
    // waits have to pass them over.
    other.Post(WM_USER);
    PostQuitMessage(7);

    // The condition is never met, so this wait ends by its 20 ms.
    socket->DispatchUntil([] { return false; }, 20ms);
    peer.Send("x");
    socket->DispatchUntil([&] { return !socket->received.empty(); }, test::Deadline);
    EXPECT_EQ(socket->received, "x");
    EXPECT_FALSE(otherRan);

    MSG message;
    // GetMessageA returns 0 at the quit message, which ends the loop with the exit code in wParam.
    // The other window's message is dispatched before that.
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    EXPECT_EQ(message.wParam, 7u);
    EXPECT_TRUE(otherRan);
}

TEST_F(Socket, AReverseLookUpReportsOnlyItsLatestAndMayOutliveTheSocket)
{
    // This socket is destroyed at the end of the statement, while its look-up may still be
    // running.
    Watched().ReverseDnsLookup("127.0.0.1");

    std::vector<int> errors;
    socket->OnDnsLookupDone = [&](int error) { errors.push_back(error); };
    socket->ReverseDnsLookup("not an address");
    socket->ReverseDnsLookup("127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    // The first look-up could only have failed, so a single 0 shows that its result was discarded
    // when the second began.
    EXPECT_THAT(errors, ElementsAre(0));
    EXPECT_NE(socket->GetDnsResult(), "");
}

TEST(Network, ThisMachineHasANameAndUsableAddresses)
{
    EXPECT_NE(LocalHostName(), "");
    ASSERT_FALSE(LocalAddresses().empty());
    for (const std::string& address : LocalAddresses())
        EXPECT_TRUE(SocketAddress::Parse(address) && address != "0.0.0.0") << address;
}

} // namespace
} // namespace platform
