/*
 * Checks where an interrupted download of a DRM log picks up, how a transfer cuts and paces its
 * chunks, and how the logging interval is counted and shown. A transfer sends a chunk, waits for
 * its acknowledgement, and finishes with an empty chunk; after a failure that empty chunk is
 * missing, but Ended is still called. The fixture acknowledges from inside SendChunk, and its
 * tests read chunks after ended has been set.
 */
#include "link/drm_log_scan.h"
#include "server/logs/drm_log_resume.h"
#include "server/logs/log_texts.h"
#include "server/logs/log_transfer.h"
#include "server/logs/logging_timer.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using namespace std::chrono_literals;
using platform::File;
using testing::ElementsAre;

class LogDownload : public testing::Test
{
protected:
    File FileOf(std::string_view text, const char* name = "drm.log")
    {
        test::SaveText(folder / name, text);
        return File::OpenToRead(folder / name);
    }

    // With write access alone the file is open, but reading from it fails.
    File Unreadable() { return File::Open(folder / "closed.log", GENERIC_WRITE, 0, CREATE_ALWAYS); }

    const test::TempFolder folder;
    const std::string early = ">>>>\nStarttime (UTC)  2010-05-12 06:00:00\none\n<<<<\r\n";
    // The first Starttime line has no date and has to be passed over; the second gives the month
    // without a leading zero.
    const std::string middle =
        ">>>>\nStarttime (UTC) soon\nStarttime (UTC) 2010-5-12 12:00:00\ntwo\n<<<<\r\n";
    const std::string late = ">>>>\nStarttime (UTC) 2010-05-12 18:00:00\nthree";

    // These are declared before transfer, and so destroyed after it, because it and its callbacks
    // use them.
    std::atomic<int32_t> speedLimit = 0;
    std::vector<size_t> chunks;
    platform::Event ended;
    TLogTransfer transfer{{.SendChunk =
                               [this](platform::ByteView chunk) {
                                   chunks.push_back(chunk.size());
                                   transfer.Acknowledge();
                               },
                           .Ended = [this] { ended.Set(); }},
                          speedLimit};
};

TEST_F(LogDownload, ResumePointFollowsTheRequest)
{
    const File log = FileOf(early + middle + late);
    const size_t size = log.Size().value();
    // 40'310.25 is 06:00 on 2010-05-12. The count runs from just after "Starttime (UTC)", at 5 +
    // 15 = 20, so 7.9 leads to 27; a negative count skips the entry. A time that no entry has
    // leads to the start of the next later entry, whatever the count, or else to the end of the
    // file.
    const std::pair<link::DrmLogResume, uint64_t> cases[] = {
        {{0, 5}, 0},
        {{40'310.25, 0}, 20},
        {{40'310.25 + 1e-11, 7.9}, 27},
        {{40'310.25, -1}, early.size()},
        {{40'310.3, 7}, early.size()},
        {{40'310.6, -1}, early.size() + middle.size()},
        {{40'310.75, -1}, size},
        {{40'311, 0}, size},
    };
    for (const auto& [request, offset] : cases)
        EXPECT_EQ(FindResumePoint(log, request), offset) << request.StartTime << " " << request.Count;
    EXPECT_EQ(DrmLogHeader(FindResumePoint(log, {40'310.25, 1e300}).value(), size).Count, 1);
    EXPECT_EQ(FindResumePoint(Unreadable(), {40'310, 0}), std::nullopt);
}

TEST_F(LogDownload, CopyCutAnywhereInAnEntryIsContinuedAtItsLastByte)
{
    // The second entry's date lies across the end of the first block that the scanner reads.
    const std::string head = early + std::string(65'536 - 25 - early.size(), ' ');
    // late starts at 65'511, so its date runs from 65'532 to 65'550 and the block ends right after
    // the year.
    const std::string text = head + late;
    const File log = FileOf(text);

    // An earlier cut would leave the copy without the entry's complete date.
    for (size_t cut = text.find("\nthree"); cut <= text.size(); ++cut)
    {
        const auto request = link::ScanLogFile(FileOf(text.substr(0, cut), "copy.log"));
        EXPECT_EQ(FindResumePoint(log, request.value()), cut);
    }
}

TEST_F(LogDownload, HugeSpeedLimitMakesBoundedChunks)
{
    speedLimit = INT32_MAX;
    ASSERT_TRUE(transfer.StartRecords(CtbTevLogRecords(90'000)));
    ASSERT_TRUE(ended.Wait(test::Deadline));
    // Chunks hold whole records of 24 bytes: 85'333 of them are 2'047'992 bytes, and the other
    // 4667 follow.
    EXPECT_THAT(chunks, ElementsAre(85'333 * 24, 4667 * 24, 0));
}

TEST_F(LogDownload, NegativeSpeedLimitIsNone)
{
    speedLimit = -1;
    ASSERT_TRUE(transfer.StartFile(FileOf(std::string(20'480, 'a')), 0, 20'480));
    ASSERT_TRUE(ended.Wait(test::Deadline));
    // The limit of -1 neither blocks the transfer nor shrinks its chunks.
    EXPECT_THAT(chunks, ElementsAre(10'240, 10'240, 0));
}

TEST_F(LogDownload, SpeedLimitHoldsEachChunkBack)
{
    speedLimit = 1;
    const auto began = platform::Uptime();
    ASSERT_TRUE(transfer.StartRecords(CtbTevLogRecords(17)));
    ASSERT_TRUE(ended.Wait(test::Deadline));
    // The 17 records go out as 8 + 8 + 1, then the end.
    EXPECT_THAT(chunks, ElementsAre(192, 192, 24, 0));
    EXPECT_GE(platform::Uptime() - began, 500ms);
}

TEST_F(LogDownload, ClientThatFallsSilentStopsARecordsDownloadWithoutAnEnd)
{
    std::vector<size_t> sent;
    TLogTransfer silent{{.SendChunk = [&](platform::ByteView chunk) { sent.push_back(chunk.size()); },
                         .Ended = [this] { ended.Set(); }},
                        speedLimit};
    // The default is checked before it is shortened. If the transfer took the limit for files
    // instead of the one for records, it would sit waiting for an hour.
    EXPECT_EQ(silent.acknowledgementLimits.records, 10s);
    silent.acknowledgementLimits = {.records = 100ms, .file = 1h};

    const auto began = platform::Uptime();
    ASSERT_TRUE(silent.StartRecords(CtbTevLogRecords(1000)));
    ASSERT_TRUE(ended.Wait(test::Deadline));
    EXPECT_GE(platform::Uptime() - began, 100ms);
    // 426 whole records fit into 10'240 bytes. Nothing follows them, not even the empty chunk.
    EXPECT_THAT(sent, ElementsAre(426 * 24));
    EXPECT_EQ(silent.Failure(), "Log data packet lost. Log sending stopped.");
}

TEST_F(LogDownload, ReadErrorIsNotTheEnd)
{
    ASSERT_TRUE(transfer.StartFile(Unreadable(), 0, 100));
    ASSERT_TRUE(ended.Wait(test::Deadline));
    // An empty chunk here would tell the client that the log was complete.
    EXPECT_TRUE(chunks.empty());
    EXPECT_EQ(transfer.Failure(), "Failed to read log data.");
}

TEST(LoggingInterval, HoursAreCountedOutInSeconds)
{
    std::atomic<int> ticks = 0;
    LoggingTimer timer([&] { ++ticks; });
    ASSERT_TRUE(timer.Start(7200));
    // Stop halts the real timer but keeps the interval, so the seconds counted are those of the
    // loop below.
    ASSERT_TRUE(timer.Stop());

    for (int second = 0; second < 2 * 7200 + 100; ++second)
        timer.Elapse();
    EXPECT_EQ(ticks, 2);
}

TEST(LoggingInterval, IsShownInTheLargestWholeUnit)
{
    std::vector<std::string> texts;
    // 90 is no whole number of minutes and 3660 no whole number of hours, so each stays in the
    // smaller unit.
    for (const int32_t seconds : {0, 59, 90, 300, 3660, 7200})
        texts.push_back(IntervalText(seconds));
    EXPECT_THAT(texts, ElementsAre("N/A", "59 s", "90 s", "5 m", "61 m", "2 h"));
}

} // namespace
} // namespace server
