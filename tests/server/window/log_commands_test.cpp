/*
 * Tests the logging commands as a connected client sees them: starting and stopping a recording,
 * and downloading and deleting what was logged. A standard client works on the stored
 * signal-strength records, a DRM client on a text file written by the host. A download begins with
 * command 6; the server sends a header and waits for the reply, then sends chunks and waits for
 * command 16 after each. Receive handles one such piece, and Finish, Fetch and Begin are built on
 * it, so a change to the exchange belongs there.
 */
#include "platform/path.h"
#include "server/logs/log_store.h"
#include "tests/support/plugin_fixture.h"

#include <cmath>

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Sixteen raw bytes, the body that commands 6 and 9 expect. For records they are the first and
// last time in days, and two zeros stand for the whole log.
std::string Pair(double first, double second)
{
    return Raw(first) + Raw(second);
}

// Three integers, 12 bytes, which is the block described as "call 5=0 +12" when the server reports
// its logging state.
std::string State(int signalLogging, int interval, int drmLogging)
{
    return Int(signalLogging) + Int(interval) + Int(drmLogging);
}

struct Download
{
    // Holds more than one entry when the log grows during the download and is announced again.
    Lines headers;
    std::vector<size_t> chunkSizes;
    std::string bytes;
};

// The window's thread waits for the answer to a header, so a client that downloads talks from another.
class ServerLogs : public PluginFixture
{
protected:
    /// Takes one piece of a download and confirms it. False at the end.
    static bool Receive(Visitor& client, Download& download, bool acknowledge = true)
    {
        const Frame frame = client.AwaitFrame("64");
        if (frame.payload.empty())
            return false;

        const std::string block = BlockOf(frame);
        // The value 1 marks a header. It is answered with the header's own number, read at -4, and
        // the server sends no data until then.
        if (frame.IntAt(4) == 1)
        {
            download.headers.push_back(block);
            client.Send(ReplyFrame(64, frame.IntAt(-4), 1));
            return true;
        }
        // An empty block ends the download just as an empty payload does.
        if (block.empty())
            return false;
        download.chunkSizes.push_back(block.size());
        download.bytes += block;
        if (acknowledge)
            client.Post(16);
        return true;
    }

    static void Finish(Visitor& client, Download& download)
    {
        Aside([&] {
            while (Receive(client, download))
                continue;
        });
    }

    static Download Fetch(Visitor& client, const std::string& request)
    {
        client.Post(6, 0, request);
        Download download;
        Finish(client, download);
        return download;
    }

    /// Takes the header and the first chunk, and leaves the server waiting for the acknowledgement.
    static Download Begin(Visitor& client)
    {
        // Two zeros ask for the whole log.
        client.Post(6, 0, Pair(0, 0));
        Download download;
        Aside([&] {
            Receive(client, download);
            Receive(client, download, false);
        });
        return download;
    }

    /// Fills the signal-strength log with items a day apart from day 40000 on, and returns their bytes.
    std::string StoreItems(int count)
    {
        // Being local, the store is closed on return; an open one would keep the server from the
        // same log.
        server::LogStore store;
        store.Open(folder / serial);
        std::string bytes;
        for (int index = 0; index < count; ++index)
        {
            store.StoreItem({40'000.0 + index, index, -80, 1});
            // One record takes 24 bytes: 8 for the time, 8 for the frequency, 4 for the level and
            // 4 for the last integer.
            bytes += Raw(40'000.0 + index) + Raw(int64_t{index}) + Raw(-80.0f) + Int(1);
        }
        return bytes;
    }

    Visitor ServeDrmLog(std::string_view text)
    {
        SaveText(drmLog, text);
        host.SetDrmLogPath(drmLog);
        Start();
        return JoinDrm();
    }

    const std::string drmLog = folder / "drm.log";
};

TEST_F(ServerLogs, ClientStartsAndStopsTheRecording)
{
    Start();
    Visitor client = JoinStandard();
    host.Change(2048, INT32_MIN + 5);
    host.Change(2816, 60);
    host.Change(3073, 0x107);
    client.Drain();

    const platform::TDateTime before = platform::NowUtc();
    EXPECT_EQ(BlockOf(client.Ask(64, 1, 1).at(0)), State(1, 1, 0));
    // A second start is refused, but the state is sent all the same, so the client can correct its
    // display.
    EXPECT_THAT(
        client.Call(1, 1),
        ElementsAre("text 255 Failed to start logging: The logger is already running.", "call 5=0 +12"));

    std::string bytes;
    // Recording runs at one-second intervals, so the log is fetched again until it holds two
    // records of 24 bytes.
    ASSERT_TRUE(PumpUntil([&] { return (bytes = Fetch(client, Pair(0, 0)).bytes).size() >= 48; }));
    // Times are in days, so 30 seconds are 30 / 86,400.
    EXPECT_NEAR(platform::ByteReader(platform::TextBytes(bytes)).Double(), before, 30.0 / 86'400);
    // The second record starts at byte 24 and its frequency at 32. The negative item value is
    // stored as the unsigned 0x80000005, and of 0x107 the low byte 7 remains.
    EXPECT_EQ(bytes.substr(32, 16), Raw(int64_t{0x80000005}) + Raw(-80.0f) + Int(7));

    client.Drain();
    EXPECT_EQ(BlockOf(client.Ask(64, 2).at(0)), State(0, 1, 0));
    EXPECT_THAT(EventLog(), HasSubstr("Logging stopped."));
}

TEST_F(ServerLogs, FailedStartsLeaveTheNextOnePossible)
{
    server::LogStore rival;
    // An open store locks the log, so the server's own attempt fails until the rival closes.
    rival.Open(folder / serial);
    Start();
    Visitor client = JoinStandard();

    EXPECT_EQ(client.Call(1, 5).at(0), "text 255 Failed to start logging: No log data are open.");
    EXPECT_THAT(EventLog(), HasSubstr("Log data locked."));
    rival.Close();

    // With the lock gone, an interval of 0 fails one step later, at the timer. Neither failure may
    // leave the logger marked as running, or the last start would be refused.
    EXPECT_EQ(client.Call(1, 0).at(0), "text 255 Failed to start logging: failed to create logging timer.");
    EXPECT_EQ(BlockOf(client.Ask(64, 1, 86'400).at(0)), State(1, 86'400, 0));
}

TEST_F(ServerLogs, LogThatCannotBeOpenedIsNotReportedAtEveryRequest)
{
    server::LogStore rival;
    rival.Open(folder / serial);
    Start();
    Visitor client = JoinStandard();

    for (int request = 0; request < 3; ++request)
    {
        // A failed read still begins with a header, but with an empty block; the text follows it.
        EXPECT_THAT(Fetch(client, Pair(0, 0)).headers, ElementsAre(""));
        EXPECT_EQ(client.AwaitFrame("2"), TextFrame("Failed to read log data.", 255));
    }
    const std::string log = EventLog();
    EXPECT_THAT(log, HasSubstr("Failed to open the log:"));
    // Equal first and last positions mean that the message does not occur twice, although three
    // requests were made.
    EXPECT_EQ(log.find("Log data locked."), log.rfind("Log data locked."));
}

TEST_F(ServerLogs, NothingIsLoggedBeforeTheReceiverIsTuned)
{
    host.SetItem(2048, 0);
    Start();
    Visitor client = JoinStandard();
    // The logger counts as running, yet it stores nothing while the frequency is 0.
    EXPECT_EQ(BlockOf(client.Ask(64, 1, 1).at(0)), State(1, 1, 0));
    host.Change(2048, 7'325'000);

    std::string bytes;
    ASSERT_TRUE(PumpUntil([&] { return !(bytes = Fetch(client, Pair(0, 0)).bytes).empty(); }));
    // Bytes 8 to 15 of the first record hold its frequency, so this also shows that no record with
    // 0 came before it.
    EXPECT_EQ(bytes.substr(8, 8), Raw(int64_t{7'325'000}));
}

TEST_F(ServerLogs, RecordsArriveByteForByte)
{
    const std::string items = StoreItems(1000);
    Start();
    Visitor client = JoinStandard();

    const Download all = Fetch(client, Pair(0, 0));
    EXPECT_THAT(all.headers, ElementsAre(Int(1000) + Int(24'000)));
    // Chunks hold whole records: 426 x 24 = 10,224 bytes is the most that fits into the 10,240
    // used for the text log, and 426 + 426 + 148 makes 1000.
    EXPECT_THAT(all.chunkSizes, ElementsAre(426 * 24, 426 * 24, 148 * 24));
    EXPECT_EQ(all.bytes, items);

    // Command 8 changes the size of the chunks: 10 gives 2040 bytes here, which is 85 records.
    client.Post(8, 10);
    // Both ends of the range count, so days 40,100 to 40,199 are 100 records, or 2400 bytes
    // starting at 100 x 24.
    const Download range = Fetch(client, Pair(40'100, 40'199));
    EXPECT_THAT(range.chunkSizes, ElementsAre(2040, 360));
    EXPECT_EQ(range.bytes, items.substr(2400, 2400));
}

TEST_F(ServerLogs, DeletedRecordsAreAnsweredLikeAFailedRead)
{
    const std::string items = StoreItems(3);
    Start();
    Visitor client = JoinStandard();
    Fetch(client, Pair(0, 0));
    client.Drain();

    // A body that is missing, too short or not a number gets no answer, and it must not be taken
    // for the zeros that mean everything.
    for (const std::string& unsound : {std::string(), std::string(15, 0), Pair(NAN, 0), Pair(0, NAN)})
    {
        EXPECT_THAT(client.Call(6, 0, unsound), IsEmpty());
        EXPECT_THAT(client.Call(9, 0, unsound), IsEmpty());
    }
    // Removes the records of days 40,000 and 40,001, so what is left starts at byte 48.
    client.Call(9, 0, Pair(0, 40'001));
    EXPECT_EQ(Fetch(client, Pair(0, 0)).bytes, items.substr(48));

    client.Post(9, 0, Pair(0, 0));
    EXPECT_THAT(Fetch(client, Pair(0, 0)).headers, ElementsAre(""));
    EXPECT_EQ(client.AwaitFrame("2"), TextFrame("Failed to read log data.", 255));
}

TEST_F(ServerLogs, DownloadGoesOnPastASecondRequestAndAStaleEndMessage)
{
    const std::string items = StoreItems(1000);
    Start();
    Visitor first = JoinStandard();
    Begin(first);
    // The first client leaves in the middle of its download, which must not block the next
    // client's.
    Leave(first);

    Visitor client = JoinStandard();
    Download download = Begin(client);
    // Sent, not posted, so the window has dealt with the end message before the download goes on.
    SendMessageA(Window(), WM_APP + 1, 0, 0);
    client.Post(6, 0, Pair(0, 0));
    EXPECT_EQ(client.AwaitFrame("2"), TextFrame("Transmisison in progress.", 255));

    client.Post(16);
    Finish(client, download);
    EXPECT_EQ(download.bytes, items);
    EXPECT_THAT(EventLog(), testing::Not(HasSubstr("packet lost")));

    Begin(client);
    host.Close();
    // Closing during a download must not send the client another frame 64, which it could take for
    // the end.
    EXPECT_THAT(client.ReadUntilClosed(), testing::Not(HasSubstr("[64]")));
}

TEST_F(ServerLogs, DrmLogIsResumedAndThenDeleted)
{
    const std::string first =
        ">>>>\r\nStarttime (UTC) 2010-05-12 10:30:00\r\n" + std::string(25'000, 'a') + "<<<<\r\n";
    const std::string second = ">>>>\r\nStarttime (UTC) 2010-05-12 12:00:00\r\nbbb\r\n<<<<\r\n";
    Visitor client = ServeDrmLog(first + second);

    const Download all = Fetch(client, Pair(0, 0));
    EXPECT_THAT(all.headers, ElementsAre(Int(0) + Int(25'103)));
    // The first entry has 25,049 bytes and the second 54, together 25,103; after two chunks of
    // 10,240 the remaining 4623 follow.
    EXPECT_THAT(all.chunkSizes, ElementsAre(10'240, 10'240, 4623));
    EXPECT_EQ(all.bytes, first + second);

    client.Post(8, 1);
    // 0.4375 of a day is 10:30, the start of the first entry. With -1 as the second number the
    // download begins at the entry after it.
    EXPECT_EQ(Fetch(client, Pair(40'310.4375, -1)).bytes, second);
    // A second number of 0 or more resumes within the entry, counted from the end of "(UTC)" at
    // byte 21: 24,800 + 21 = 24,821, which leaves 282 bytes, sent as 204 and 78.
    EXPECT_THAT(Fetch(client, Pair(40'310.4375, 24'800)).chunkSizes, ElementsAre(204, 78));

    Download nothing;
    // Half a day is 12:00, the start of the last entry, so nothing follows and the header
    // announces 0 bytes.
    client.Post(6, 0, Pair(40'310.5, -1));
    Aside([&] { Receive(client, nothing); });
    EXPECT_THAT(nothing.headers, ElementsAre(Int(1) + Int(0)));

    client.Post(1);
    EXPECT_EQ(BlockOf(client.AwaitFrame("64")), State(0, 1, 1));
    client.Drain();
    host.Calls().Clear();
    EXPECT_THAT(client.Call(9), ElementsAre("text 255 DRM log file deleted."));
    EXPECT_FALSE(platform::FileExists(drmLog));

    Lines orders;
    for (const simhost::Call& call : host.Calls().All(4365))
        orders.push_back(Raw(call.data).substr(128));
    const auto order = [](int byte) { return Int(103) + Int(1) + Int(byte); };
    // The order with 0 comes before the one with 1: logging that was running is stopped for the
    // deletion and then taken up again.
    EXPECT_THAT(orders, ElementsAre(order(0), order(2), order(1), order(2)));

    EXPECT_THAT(client.Call(9), ElementsAre("text 255 Failed to delete DRM log file."));
    EXPECT_THAT(client.Call(6, 0, Pair(0, 0)), ElementsAre("text 255 Failed to open the DRM log file."));
}

TEST_F(ServerLogs, GrowingDrmLogIsAnnouncedAgain)
{
    Visitor client = ServeDrmLog(std::string(15'000, 'a'));
    Download download = Begin(client);

    // Appended while the server waits for the first acknowledgement, with 10,240 of the 15,000
    // bytes sent. The second header gives the new total, and no byte is sent twice.
    platform::File::Open(drmLog, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING)
        .Append(platform::TextBytes("bbb"));
    client.Post(16);
    Finish(client, download);

    EXPECT_THAT(download.headers, ElementsAre(Int(0) + Int(15'000), Int(0) + Int(15'003)));
    EXPECT_EQ(download.bytes, std::string(15'000, 'a') + "bbb");
}

TEST_F(ServerLogs, SilentClientGetsNoEndAndCannotDeleteMeanwhile)
{
    Visitor client = ServeDrmLog(std::string(15'000, 'a'));
    client.Post(6, 0, Pair(0, 0));

    Download download;
    Aside([&] {
        const Frame header = client.AwaitFrame("64");
        // Both commands arrive while the header is still unanswered; they are refused at once
        // instead of waiting for the download to end.
        client.Post(9);
        client.Post(6, 0, Pair(0, 0));
        EXPECT_EQ(client.AwaitFrame("2"),
                  TextFrame("Can not delete DRM log file - transmission in progress.", 255));
        EXPECT_EQ(client.AwaitFrame("2"), TextFrame("Transmission in progress.", 255));
        client.Send(ReplyFrame(64, header.IntAt(-4), 1));
        // The first chunk is taken but not acknowledged, so the server gives up, logs the loss and
        // sends no end that could pass for a complete file.
        Receive(client, download, false);
    });

    ASSERT_TRUE(AwaitLogged("Log data packet lost. Log sending stopped."));
    EXPECT_THAT(client.Drain(), IsEmpty());
}

TEST_F(ServerLogs, UnnamedDrmLogCanBeNeitherFetchedNorDeleted)
{
    // Logging runs without the client asking for it, but the host has been given no path for its
    // file.
    Key().WriteBool("DRMLoggingEnabled", true);
    Start();
    Visitor client = JoinDrm();

    EXPECT_TRUE(host.DrmLogRunning());
    EXPECT_THAT(client.Call(6, 0, Pair(0, 0)), ElementsAre("text 255 Failed to get the DRM log file name."));
    EXPECT_THAT(client.Call(9),
                ElementsAre("text 255 Can not delete DRM log file - failed to get the DRM log file name."));
}

} // namespace
} // namespace test
