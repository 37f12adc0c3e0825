/*
 * Checks how a connection moves bytes: rate counting, the receive buffer, handing a socket to
 * another object, and the queue for outgoing audio and spectra. A raw peer on the loopback address
 * supplies exact byte sequences and reads what comes back. Receiving and the sending of queued
 * messages advance through the message loop, so the tests pump when something should move and
 * refrain when a queue has to fill up. Whatever one connection buffered or queued must be gone
 * before the next one starts.
 */
#include "link/posted_messages.h"
#include "tests/link/fixtures.h"

namespace link {
namespace {

using namespace std::chrono_literals;

TEST(RateMeter, TruncatesAndIsNotResetWithinOneMillisecond)
{
    RateMeter meter(1000ms);
    meter.Add(20'001);
    // 20'001 bytes in the 2000 ms since the start are 10'000.5 a second, and the fraction is cut
    // off.
    EXPECT_EQ(meter.Read(3000ms, false), 10'000);
    EXPECT_EQ(meter.Read(3000ms, true), 10'000);
    meter.Add(5'000'000'000);
    // No time has passed since the reset at 3000 ms, so the rate is 0 rather than a division by
    // zero, and this reset is ignored. Otherwise the bytes just added would be missing from the
    // next reading.
    EXPECT_EQ(meter.Read(3000ms, true), 0);
    // 5'000'000'000 bytes over 10 seconds; the count itself does not fit into 32 bits.
    EXPECT_EQ(meter.Read(13'000ms, true), 500'000'000);
}

TEST_F(ClientEnd, BothDirectionsAreCountedUntilAReset)
{
    Exchange({CallFrame(64, 1, 0, std::string(1000, 'x'), 1)});
    EXPECT_TRUE(PumpUntil([&] { return connection->GetSendRate(false) > 0; }));
    // A call with 1000 bytes is answered by a short reply, so more comes in than goes out. Both
    // readings also reset their meters, which the next line relies on.
    EXPECT_GT(connection->GetReceiveRate(true), connection->GetSendRate(true));
    EXPECT_EQ(connection->GetReceiveRate(false) + connection->GetSendRate(false), 0);
}

TEST_F(ClientEnd, NamesItsPeer)
{
    EXPECT_EQ(connection->GetPeerText(), "[127.0.0.1:" + std::to_string(listener.Port()) + "]");
    EXPECT_EQ(connection->GetHostName(), "Unknown URL");

    std::optional<std::string> name;
    connection->OnDnsLookupDone = [&](CBaseServerSocket& sender, int) { name = sender.GetHostName(); };
    connection->ReverseDnsLookup(connection->GetPeerAddr());
    ASSERT_TRUE(PumpUntil([&] { return name.has_value(); }));
    // The name of the loopback address differs between machines, so the expected one is looked up
    // the same way.
    EXPECT_EQ(name, platform::LookUpName("127.0.0.1").text);
}

TEST_F(ClientEnd, AFullReceiveBufferReadsNoMoreUntilItIsEmptied)
{
    // Without a handler nothing but the calls below takes bytes from the socket.
    connection->OnDataAvailable = nullptr;
    // 10'237 dots and "aab" make exactly 10'240 bytes, so "more" has to wait in the socket.
    peer.Send(std::string(10'237, '.') + "aab" + "more");
    ASSERT_TRUE(PumpUntil([&] { return connection->ReceiveToBuffer() == 10'240; }));
    EXPECT_EQ(connection->ReceiveToBuffer(), 10'240u);
    // The match starts at the second "a", so the search has to recover from a false start at the
    // first. "abm" would need a byte that has not been received yet.
    EXPECT_TRUE(connection->FindInBuffer("ab"));
    EXPECT_FALSE(connection->FindInBuffer("abm"));

    // A null target discards the bytes. One "b" remains, and the four waiting bytes bring the
    // count to 5.
    EXPECT_EQ(connection->ReadFromBuffer(nullptr, 10'239), 10'239u);
    ASSERT_TRUE(PumpUntil([&] { return connection->ReceiveToBuffer() == 5; }));
    platform::Bytes rest(100);
    rest.resize(connection->ReadFromBuffer(rest.data(), rest.size()));
    EXPECT_EQ(Raw(rest), "bmore");
}

TEST_F(ClientEnd, DataReportedWhileTheBufferIsFullIsNotLostSightOf)
{
    connection->OnDataAvailable = [](CBaseServerSocket& sender, int) {
        // Below the limit the handler merely collects; it executes commands once the buffer is
        // full, so the ping's answer shows that the full buffer was reported.
        if (sender.GetBytesHeld() < DispatchBufferSize)
            sender.ReceiveToBuffer(DispatchBufferSize);
        else
            static_cast<CQ5SocketLite&>(sender).ReceiveCommands();
    };
    peer.Send(PingFrame().Wire() + std::string(DispatchBufferSize, '.'));
    EXPECT_EQ(peer.ReadFrame(), PingFrame());
    // The bytes that did not fit are still in the socket and have to be reported again after the
    // buffer was worked off.
    EXPECT_TRUE(PumpUntil([&] { return connection->GetBytesHeld() > 0; }));
}

TEST(Connection, MovesToAnotherObjectWithItsBytesFromInsideItsOwnEvent)
{
    RawListener listener;
    End routed(Role::Server);
    // The taker already has a connection of its own, which the attached socket has to replace.
    routed.connection->ConnectTo("127.0.0.1", listener.Port());
    const RawPeer previous = listener.Accept();

    CQ5SocketLite& taker = *routed.connection;
    auto pending = std::make_unique<CQ5SocketLite>(Host());
    pending->OnDataAvailable = [&](CBaseServerSocket& giver, int) {
        // The order matters: bytes are fetched while the giver still has its socket, and its
        // buffer is copied before the giver is destroyed.
        giver.ReceiveToBuffer();
        taker.AttachWSocket(giver.DetachWSocket());
        taker.CopyBufferFrom(giver);
        pending.reset();
        taker.ReceiveCommands();
    };
    pending->ConnectTo("127.0.0.1", listener.Port());
    RawPeer peer = listener.Accept();

    const std::string second = CallFrame(64, 0, 0, "", 2).Wire();
    // The second call is cut after 10 bytes. That piece has to move with the buffer, or the
    // remainder sent later would not complete a frame.
    peer.Send("Q5RXTev-PROTOCOL" + CallFrame(64, 0, 0, "", 1).Wire() + second.substr(0, 10));
    EXPECT_EQ(peer.ReadFrame(), ReplyFrame(64, 1, 0));
    peer.Send(second.substr(10));
    EXPECT_EQ(peer.ReadFrame(), ReplyFrame(64, 2, 0));
}

TEST_F(ClientEnd, NothingOfOneConnectionLeaksIntoTheNext)
{
    // The header announces 1000 bytes, but few follow, so an unfinished frame stays in the buffer.
    peer.Send(PingFrame().Wire() + "[64](1000)half a frame");
    EXPECT_EQ(peer.ReadFrame(), PingFrame());
    // More than one chunk, so part of it may still be queued when the connection ends.
    connection->SendAudioPacket(platform::Bytes(30'000));
    connection->Disconnect();
    EXPECT_TRUE(connection->IsClosed());
    EXPECT_FALSE(connection->SendAudioPacket(platform::Bytes(1)));

    peer = Dial();
    EXPECT_FALSE(connection->IsClosed());
    // An old half frame would swallow this call, and old audio would show up before the reply.
    EXPECT_THAT(Exchange({CallFrame(64, 1, 0, "", 9)}), ElementsAre(ReplyFrame(64, 9, 0)));
}

TEST_F(ServerEnd, AQueuedMessageLeavesChunkByChunkAndOthersPassBetween)
{
    // Three integers and a length take 16 bytes, so the payload is 25'000 bytes long and leaves in
    // chunks of 10'240, 10'240 and 4'520.
    const std::string bins(25'000 - 16, 's');
    connection->SendIFSpectrum(1, {}, 2, platform::TextBytes(bins));
    connection->SendAudioPacket(platform::TextBytes("after"));
    connection->SendTextMessage("between", TextCode::News);

    const std::string payload = Int(1) + Block("") + Int(2) + Block(bins);
    // The text does not join the queue and slips in behind the first chunk, while the audio waits
    // for the whole spectrum.
    EXPECT_THAT(peer.ReadFramesUntil({"A1", "after"}),
                ElementsAre(Frame{"32", payload.substr(0, 10'240)}, TextFrame("between", 255),
                            Frame{"32", payload.substr(10'240, 10'240)},
                            Frame{"32", payload.substr(20'480)}));
}

TEST_F(ServerEnd, SpectrumGivesWayAtTenMessagesAndAudioAtTwenty)
{
    // The queue moves on only from the message loop.
    const platform::Bytes audio(10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(connection->SendAudioPacket(audio));
    // Ten messages are waiting, so the spectrum is refused and the owner is told. Audio is still
    // taken until there are twenty.
    connection->SendIFSpectrum(0, {}, 0, audio);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(connection->SendAudioPacket(audio));
    EXPECT_FALSE(connection->SendAudioPacket(audio));

    // Nineteen frames come before A20, so the queue held the audio and nothing else.
    EXPECT_EQ(peer.ReadFramesUntil({"A20", Raw(audio)}).size(), 19u);
    EXPECT_THAT(Exchange(), IsEmpty());
    EXPECT_THAT(owner.posted, ElementsAre(Posted(posted::SpectrumDropped, 0, 0)));
}

TEST_F(ServerEnd, AudioNumbersRunToNinetyNineAndStartAgain)
{
    for (int i = 0; i < 101; ++i)
    {
        connection->SendAudioPacket(platform::TextBytes("a"));
        // The remainder of 99 gives 99 for i = 98 and then 1 for i = 99; there is no A0 or A100.
        ASSERT_EQ(peer.ReadFrame().tag, "A" + std::to_string(i % 99 + 1));
        PumpMessages();
    }
}

TEST_F(ServerEnd, APeerThatStopsReadingCostsMessagesNotMemory)
{
    // Twice what would end the connection if it piled up in the socket.
    const platform::Bytes audio(100'000);
    size_t accepted = 0;
    for (size_t offered = 0; offered < 2 * platform::TWSocket::MaxUnsentBytes; offered += audio.size())
    {
        // A refused packet counts as nothing, so the sum is what the peer must be able to read
        // later.
        accepted += connection->SendAudioPacket(audio) ? audio.size() : 0;
        PumpMessages();
    }
    EXPECT_TRUE(connection->IsConnected());
    EXPECT_LT(accepted, platform::TWSocket::MaxUnsentBytes);

    // The failure check ends the loop if a read brings nothing, as the sum would then stop
    // growing.
    for (size_t arrived = 0; arrived < accepted && !HasFailure();)
        arrived += peer.ReadFrame().payload.size();
    // Once the peer has read everything, there is room for audio again.
    EXPECT_TRUE(connection->SendAudioPacket(audio));
}

} // namespace
} // namespace link
