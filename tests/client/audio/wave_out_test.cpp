/*
 * Exercises TWaveOut on the machine's sound device, so it needs one that can play. The fixture
 * queues three blocks on a paused device, and the tests then get them back through DoneNotify and
 * DataOutEvent by playing, resetting, closing or reopening. News of played blocks arrives as
 * window messages, so a test must pump messages to see it.
 */
#include "client/audio/wave_out.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace client {
namespace {

using platform::Bytes;
using testing::ElementsAre;

TEST(WaveOut, StartsClosedAndRefusesWhatNeedsADevice)
{
    TWaveOut out;
    EXPECT_EQ(out.GetFormat().nAvgBytesPerSec, 22050u);
    EXPECT_FALSE(out.Play(Bytes(10)));
    EXPECT_TRUE(out.Close());
    EXPECT_FALSE(out.Pause());
    EXPECT_NE(out.GetErrText(), "");
    EXPECT_EQ(out.GetPitch(), 0);

    // Device numbers end at the count minus one, so the count itself falls back to the wave
    // mapper.
    out.SetActualDev(TWaveOut::GetDevCount());
    EXPECT_EQ(out.GetActualDev(), TWaveOut::WaveMapper);
}

class WaveOutRealTimeSound : public testing::Test
{
protected:
    void SetUp() override
    {
        out->DataOutEvent = [this](int32_t bytes) { returned.push_back(bytes); };
        out->SetFormat(8000, 1, 16);
        // Pausing before the first Play keeps the blocks queued until a test decides otherwise.
        ASSERT_TRUE(out->Open() && out->Pause()) << out->GetErrText();
        for (const size_t size : {200, 400, 600})
            ASSERT_TRUE(out->Play(Bytes(size)));
    }

    // Declared before out so that it is destroyed after it, since the handler appends to it.
    std::vector<int32_t> returned;
    std::unique_ptr<TWaveOut> out = std::make_unique<TWaveOut>();
};

TEST_F(WaveOutRealTimeSound, PlayedBlocksComeBackInOrderAndAreCountedBeforeTheEvents)
{
    std::vector<int> left;
    out->DoneNotify = [&] { left.push_back(out->GetBuffersInDevice()); };
    ASSERT_TRUE(out->Restart());
    ASSERT_TRUE(test::PumpUntil([&] { return returned.size() == 3; }));
    EXPECT_THAT(returned, ElementsAre(200, 400, 600));
    EXPECT_THAT(left, ElementsAre(2, 1, 0));
}

TEST_F(WaveOutRealTimeSound, ResetReturnsEveryQueuedBlockAtOnceAndOnlyOnce)
{
    EXPECT_EQ(out->GetBuffersInDevice(), 3);
    ASSERT_TRUE(out->Reset());
    EXPECT_THAT(returned, ElementsAre(200, 400, 600));

    // The device's messages about the old blocks are still waiting.
    ASSERT_TRUE(out->Pause() && out->Play(Bytes(200)));
    // The paused device cannot finish the new block, so a count other than 1 would mean that an
    // old message was taken for it.
    test::PumpMessages();
    EXPECT_EQ(out->GetBuffersInDevice(), 1);
    EXPECT_EQ(returned.size(), 3u);
}

TEST_F(WaveOutRealTimeSound, HandlerMayReopenTheDevice)
{
    out->DataOutEvent = [&](int32_t bytes) {
        returned.push_back(bytes);
        if (bytes == 200)
        {
            // This reopens the device inside the event for its first block; 400 and 600 must still
            // be reported ahead of the new 800.
            EXPECT_TRUE(out->Open() && out->Play(Bytes(800)));
        }
    };
    ASSERT_TRUE(out->Restart());
    ASSERT_TRUE(test::PumpUntil([&] { return returned.size() == 4; }));
    EXPECT_THAT(returned, ElementsAre(200, 400, 600, 800));
}

TEST_F(WaveOutRealTimeSound, HandlerMayDestroyIt)
{
    // The handler destroys the object that holds it, so Close may touch no member afterwards.
    // DataOutEvent stays silent because DoneNotify runs first.
    out->DoneNotify = [&] { out.reset(); };
    out->Close();
    test::PumpMessages();
    EXPECT_FALSE(out);
    EXPECT_THAT(returned, ElementsAre());
}

TEST_F(WaveOutRealTimeSound, QueryTellsWhetherAFormatPlaysAndOpensNothing)
{
    EXPECT_TRUE(out->Open(true));
    // The query also leaves the device that SetUp opened closed.
    EXPECT_FALSE(out->GetActive());

    out->SetFormat(0, 1, 16);
    EXPECT_FALSE(out->Open(true));
    EXPECT_FALSE(out->Open());
    EXPECT_FALSE(out->GetActive());
}

TEST_F(WaveOutRealTimeSound, VolumeAndCapabilitiesComeFromTheDevice)
{
    ASSERT_TRUE(out->SetVolume(0x8000));
    EXPECT_NEAR(out->GetVolume(), 0x8000, 0x100);
    ASSERT_TRUE(out->SetVolume(0xFFFF));

    out->SetActualDev(0);
    EXPECT_EQ(out->GetActualDev(), 0);
    EXPECT_NE(out->GetName(), "0");
    EXPECT_GT(out->GetChanSupport(), 0);
    EXPECT_TRUE(out->GetSupport() & WAVECAPS_VOLUME);
    EXPECT_TRUE(out->GetFormatSupport() & WAVE_FORMAT_2M08);
}

} // namespace
} // namespace client
