/*
 * Measures the server plug-in and a client over loopback: a waiting request, the delivery of
 * audio, and a log download. Each measurement builds its own `Session`, in which the server's host
 * runs on a second thread and the client on the calling one, and which is ready for use once its
 * constructor returns. Requests and downloads are compared with a `BareLink` that carries frames
 * of the same size, audio with the playing time of a block. Each run also checks its results, so
 * that a failed exchange throws instead of giving a figure.
 */
#include "bench/bare_link.h"
#include "bench/groups.h"
#include "link/log_calls.h"
#include "link/protocol_connection.h"
#include "server/logs/log_item.h"
#include "simhost/tone.h"
#include "tests/support/plugin_fixture.h"

using namespace link;

namespace bench {
namespace {

/// The server plug-in in a host with a thread of its own, and a client on this thread that has joined it.
struct Session
{
    // The order matters: the log is on disk before the server starts, the server is serving before
    // the client connects, and the client's handlers are set before the connection can call them.
    // The last wait dispatches this thread's messages until the decoder is ready.
    explicit Session(int logItems = 0)
    {
        WriteLog(receiver.folder / receiver.serial, logItems);
        receiver.host.Calls().Disable();
        clientHost.Calls().Disable();
        serverThread.emplace([this](const auto& serve) {
            // The plug-in outlives the `Close` below, which runs on this same thread whether or
            // not the start succeeded. If `serve` is not reached, the `LoopThread` constructor
            // throws.
            const simhost::Plugin plugin(test::BuiltFile("Q5TevServer.dll"));
            if (receiver.host.Start(plugin) != NoInstance &&
                test::PumpUntil([&] { return receiver.host.AudioSelected(); }))
                serve();
            receiver.host.Close();
        });

        client.OnSessionConnected = [this](auto&, int) { client.SendStr(StandardProtocolIdentifier); };
        client.OnDataAvailable = [this](auto&, int) { client.ReceiveCommands(); };
        client.SetAuthenticated(true);
        client.ConnectTo("127.0.0.1", receiver.port);
        LoopUntil([this] { return client.IsDecoderReady(); });
    }

    // Members go in reverse order: the client before its host, and the server's thread before the
    // receiver that it uses.
    test::TestReceiver receiver;
    std::optional<LoopThread> serverThread;
    simhost::Host clientHost{DemoModeText};
    CQ5SocketLite client{clientHost.Link()};
};

/// On the wire. A call and a reply both have four numbers beside their block.
size_t FrameSize(int32_t id, size_t blockSize = 0)
{
    // Four numbers make 16 bytes, so a frame without a block is the header and 16 more. The header
    // is formatted for real, so its length is the true one.
    const size_t payload = 4 * sizeof(int32_t) + blockSize;
    return FormatHeader(id, static_cast<int32_t>(payload)).size() + payload;
}

constexpr int AudioBlockLength = 512;

/// Plays blocks to the server from a demodulator's thread, and returns the time that each notification took.
std::vector<double> Play(simhost::Host& host, int blocks)
{
    std::vector<double> times;
    test::Aside([&] {
        simhost::Tone tone;
        for (int block = 0; block < blocks; ++block)
        {
            // Made outside the timed part, so that only the delivery counts.
            const auto samples = tone.Next(1000, simhost::StandardSampleRate, AudioBlockLength);
            times.push_back(Seconds([&] { host.DeliverAudio(samples); }));
            Sleep(2); // Far faster than it plays, but each block still finds the one before it sent.
        }
    });
    return times;
}

Row MeasureNotification(const std::string& client, simhost::Host& host)
{
    // Of the 200 deliveries in a round this takes the third slowest, so two stray delays do not
    // set the figure.
    const auto slowest = [&] { return Percentile(Play(host, 200), 0.99); };
    // Not a measurement but the time that a block lasts when played. The ratio is thus the share
    // of real time that a delivery takes, and the limit of 0.02 allows 2 % of it. The `double`
    // keeps the division from dropping the fraction.
    const auto playingTime = [] { return double{AudioBlockLength} / simhost::StandardSampleRate; };
    return {"audio notification, 99th pct., " + client, Compare(slowest, playingTime), Reach::ShareAtMost,
            0.02};
}

} // namespace

Rows MeasureRequest()
{
    constexpr int Requests = 500;
    constexpr int32_t Frequency = 7'325'000;

    Session session;
    // A known value, so that each reply can be checked.
    session.receiver.host.SetItem(notification::Frequency, Frequency);
    const auto ask = [&] {
        for (int i = 0; i < Requests; ++i)
            Require(session.client.RequestRemote(true, command::ReadItem, notification::Frequency) ==
                        Frequency,
                    "A request was not answered.");
    };
    // The same bytes on the wire as the real exchange, without the work of the protocol.
    BareLink bare(FrameSize(message::Request), FrameSize(message::Reply));
    // Both sides divide by the number of requests, so the row shows the time of a single one.
    const Comparison times = Compare([&] { return Seconds(ask) / Requests; },
                                     [&] { return Seconds([&] { bare.Exchange(Requests); }) / Requests; });
    return {{"a waiting request, there and back", times, Reach::TimesAtMost, 1.5}};
}

Rows MeasureAudio()
{
    Session session;
    simhost::Host& host = session.receiver.host;

    size_t heard = 0;
    session.client.OnAudioData = [&](auto&, platform::ByteView audio) { heard += audio.size(); };
    // Has to come before the stall, since the client does not read again in this session.
    Rows rows{MeasureNotification("reading client", host)};
    Require(heard > 0, "The client got no audio.");

    // The client has stalled once the network's buffers and the server's queue are all full.
    session.client.OnDataAvailable = nullptr;
    // The server's event log tells when the stall is complete. At most 50 runs of 200 blocks,
    // 10,000 in all, are played before this gives up.
    for (int tries = 0; session.receiver.EventLog().find("Audio packet dropped") == std::string::npos;
         ++tries)
    {
        Require(tries < 50, "The server goes on sending to a client that does not read.");
        Play(host, 200);
    }
    rows.push_back(MeasureNotification("stalled client", host));
    // Without this check, a server that had dropped the client would give a good figure for doing
    // nothing.
    Require(session.receiver.host.Peer().has_value(), "The stalled client was disconnected.");
    return rows;
}

Rows MeasureDownload()
{
    // Rounded down to whole items, so `ChunkBytes` may be a little under 10,240.
    constexpr int ItemsPerChunk = 10240 / sizeof(server::tbTevLogItem);
    constexpr size_t ChunkBytes = ItemsPerChunk * sizeof(server::tbTevLogItem);
    constexpr int Chunks = 500;
    constexpr size_t LogBytes = Chunks * ChunkBytes;

    // The log fills exactly 500 chunks. A partly filled last one would fail the size check below.
    Session session(Chunks * ItemsPerChunk);
    size_t received = 0;
    bool ended = false;
    session.client.OnRemoteCall = [&](CQ5SocketLite& client, int32_t code, int32_t value,
                                      platform::ByteView data) {
        if (code == log_call::Data && value == log_call::DataChunk)
        {
            // An empty chunk marks the end of the log; any other has to match the frame that the
            // bare link sends.
            Require(data.empty() || data.size() == ChunkBytes, "The chunks differ from the baseline's.");
            received += data.size();
            ended = data.empty();
            // Every chunk is acknowledged, the empty one too. The bare link copies this pattern,
            // with the acknowledgement as its question and the chunk as its answer.
            client.CallRemote(false, log_call::ChunkReceived);
        }
        return 0;
    };
    const auto download = [&] {
        received = 0;
        ended = false;
        // The range is left at its defaults; the byte count checked below requires that the whole
        // log comes back.
        session.client.CallRemote(false, log_call::Download, 0, platform::BytesOf(LogRange{}));
        LoopUntil([&] { return ended; });
        Require(received == LogBytes, "The log did not arrive whole.");
    };
    session.client.CallRemote(true, log_call::SpeedLimit, 0);

    BareLink bare(FrameSize(message::RemoteCall), FrameSize(message::RemoteCall, ChunkBytes));
    // Both rates count only the bytes of the items, not the headers, so they share the same
    // numerator.
    const Comparison rates = Compare([&] { return LogBytes / Seconds(download); },
                                     [&] { return LogBytes / Seconds([&] { bare.Exchange(Chunks); }); });
    return {{"log download with no speed limit", rates, Reach::RateAtLeast, 0.5}};
}

} // namespace bench
