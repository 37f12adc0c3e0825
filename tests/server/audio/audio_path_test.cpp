/*
 * Drives an audio path through its whole cycle: a demodulator start selects the mode, a sampling
 * format is set, host blocks go in, and the converted blocks are drained and counted. In Standard
 * mode the samples follow the head inside the block, while in Drm mode the block carries the
 * address of samples held elsewhere. The path keeps its mode between steps, so a test has to stop
 * one demodulator before it enters another mode.
 */
#include "link/host_interface.h"
#include "server/audio/audio_path.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using enum AudioMode;
using link::THostAudioBlock;

constexpr THostAudioBlock Head{16'000, 16, 1, 2048};

class AudioPathTest : public testing::Test
{
protected:
    void Enter(AudioMode mode, int channels = 1, int bits = 16)
    {
        ASSERT_EQ(path.DemodulatorStarted(mode), mode);
        path.SetSamplingFormat(link::InitPcmFormat(16'000, channels, bits));
    }

    // The path wants three bytes after the samples: with a slack of 3 the block is taken, with 2
    // it is dropped.
    platform::Bytes Inline(THostAudioBlock head = Head, size_t slack = 3) const
    {
        return platform::ByteWriter()
            .Write(head)
            .Block(std::as_bytes(std::span(samples)))
            .Zeros(slack)
            .Take();
    }

    // The block holds just the address, so the target must live until Feed has returned.
    static platform::Bytes Pointing(const void* target, THostAudioBlock head = Head)
    {
        return platform::ByteWriter().Write(head).Write(reinterpret_cast<uintptr_t>(target)).Take();
    }

    /// The number of blocks that come of one of the host's.
    int Feed(platform::ByteView hostBlock, int32_t value = 3)
    {
        // The path is drained completely, so that no block is left to be counted by the next call;
        // last keeps the final one.
        path.Add(value, hostBlock);
        int count = 0;
        while (path.TakeBlock(last) != None)
            ++count;
        return count;
    }

    AudioPath path;
    AudioPath::Block last{};
    std::vector<int16_t> samples = std::vector<int16_t>(2048, 0x4080);
};

TEST_F(AudioPathTest, PendingModeWaitsForTheRunningDemodulatorAlone)
{
    Enter(Standard);
    // The pending Drm silences Standard at once. Stopping Drm withdraws it and the sound returns;
    // stopping Standard starts it instead.
    EXPECT_EQ(path.DemodulatorStarted(Drm), None);
    EXPECT_EQ(Feed(Inline()), 0);
    EXPECT_EQ(path.DemodulatorStopped(None), None);
    EXPECT_EQ(path.DemodulatorStopped(Drm), None);
    EXPECT_EQ(Feed(Inline()), 2);

    path.DemodulatorStarted(Drm);
    EXPECT_EQ(path.DemodulatorStopped(Standard), Drm);
    EXPECT_EQ(path.DemodulatorStopped(Drm), None);
    EXPECT_EQ(Feed(Pointing(samples.data())), 0);
}

TEST_F(AudioPathTest, UnsoundBlocksAreDropped)
{
    Enter(Standard);
    EXPECT_EQ(Feed(Inline(Head, 2)) + Feed(Inline(), 2) + Feed({}), 0);

    path.DemodulatorStopped(Standard);
    Enter(Drm);
    // Each field needs its own check, as products can look valid: -1 * -2048 is positive again,
    // and 0x10001 channels * 0x8000 samples * 2 bytes is 0x100010000, which wraps to 0x10000 in 32
    // bits.
    const THostAudioBlock heads[] = {{0, 16, 1, 2048},           {16'000, 16, -1, -2048},
                                     {16'000, -16, 1, 2048},     {16'000, 16, 1, 0},
                                     {16'000, 16, 1, INT32_MAX}, {16'000, 16, 0x10001, 0x8000}};
    for (const THostAudioBlock& head : heads)
        EXPECT_EQ(Feed(Pointing(samples.data(), head)), 0);
    EXPECT_EQ(Feed(Pointing(nullptr)), 0);

    const platform::Bytes sound = Pointing(samples.data());
    // One byte of the address is missing here. The whole block then works, so the drops before it
    // have left no trace in the path.
    EXPECT_EQ(Feed(std::span(sound).first(sound.size() - 1)), 0);
    EXPECT_EQ(Feed(sound), 2);
}

TEST_F(AudioPathTest, SamplesTakeTheWidthAndChannelsOfTheSamplingFormat)
{
    Enter(Drm, 1, 8);
    // 2048 samples of 8 bits make 2048 bytes, one block; 16-bit stereo makes four times that.
    // 8-bit PCM is unsigned, so 0x4080 becomes 0x40 + 0x80 = 0xC0.
    EXPECT_EQ(Feed(Pointing(samples.data())), 1);
    EXPECT_EQ(last.back(), std::byte{0xC0});

    path.SetSamplingFormat(link::InitPcmFormat(16'000, 2, 16));
    EXPECT_EQ(Feed(Pointing(samples.data())), 4);
}

TEST_F(AudioPathTest, NewClientCostsSeventyFiveBlocks)
{
    Enter(Standard);
    path.SkipForNewClient();
    // The count is of the host's blocks, not of the two that come of each.
    for (int block = 0; block < 75; ++block)
        ASSERT_EQ(Feed(Inline()), 0);
    EXPECT_EQ(Feed(Inline()), 2);
}

TEST_F(AudioPathTest, RunOfFailuresIsReportedOnce)
{
    std::vector<bool> reports;
    // A success is not reported but ends the run, so the failure after it counts as a new one.
    for (const bool succeeded : {false, false, true, false})
        reports.push_back(path.NoteDelivery(succeeded));
    EXPECT_THAT(reports, testing::ElementsAre(true, false, false, true));
}

} // namespace
} // namespace server
