/*
 * Drives LiveBuffer with byte counts alone, without any sound. Queued tells whether the output may
 * run, Released whether it must pause, and Admits together with HasRoom whether another block may
 * come in. SetRates has to come first, because it turns a length in seconds into byte limits.
 */
#include "client/audio/live_buffer.h"

#include <gtest/gtest.h>

namespace client {
namespace {

/// Half a second, which is 8000 bytes.
LiveBuffer HalfSecondBuffer()
{
    LiveBuffer buffer;
    buffer.SetRates(16'000, 16'000);
    return buffer;
}

TEST(LiveBuffer, PlaysOnceFullAndPausesAtTheLowMark)
{
    LiveBuffer buffer = HalfSecondBuffer();
    EXPECT_FALSE(buffer.Queued(7999));
    EXPECT_TRUE(buffer.Queued(1));
    EXPECT_FALSE(buffer.Released(7199, false));
    // The low mark is a tenth of the buffer: 8000 - 7200 leaves 800 bytes.
    EXPECT_TRUE(buffer.Released(1, false));

    EXPECT_TRUE(buffer.Released(5000, true));
    EXPECT_TRUE(buffer.Queued(8000)) << "releasing too much must not leave a debt";
}

TEST(LiveBuffer, AfterAnOverflowDropsUntilItIsMerelyFull)
{
    LiveBuffer buffer = HalfSecondBuffer();
    // 11,200 bytes are 140 % of the buffer and still admitted; 12,800 are 160 % and start the
    // dropping, which lasts until 8000 is reached.
    buffer.Queued(11'200);
    EXPECT_TRUE(buffer.Admits() && buffer.HasRoom());
    buffer.Queued(1600);
    EXPECT_FALSE(buffer.Admits());
    buffer.Released(4799, false);
    EXPECT_FALSE(buffer.Admits());
    buffer.Released(1, false);
    EXPECT_TRUE(buffer.Admits() && buffer.HasRoom());
}

TEST(LiveBuffer, WhenOffPlaysEveryBlockAtOnceButHoldsNoMoreThanFourSeconds)
{
    LiveBuffer buffer = HalfSecondBuffer();
    buffer.StepLength(-5);
    EXPECT_TRUE(buffer.Queued(1));
    // 64,000 bytes are four seconds at 16,000 bytes a second, and exactly that much still counts
    // as having room.
    EXPECT_TRUE(buffer.Queued(63'999));
    EXPECT_TRUE(buffer.Admits() && buffer.HasRoom());
    EXPECT_TRUE(buffer.Queued(1'000'000)) << "a block that has room plays, however long";
    EXPECT_FALSE(buffer.Admits() && buffer.HasRoom());
    EXPECT_FALSE(buffer.Released(999'999, false)) << "the output never pauses";
    EXPECT_FALSE(buffer.Admits() && buffer.HasRoom());
    EXPECT_FALSE(buffer.Released(1, false));
    EXPECT_TRUE(buffer.Admits() && buffer.HasRoom());

    EXPECT_FALSE(buffer.Released(1'000'000, true));
    EXPECT_TRUE(buffer.Admits() && buffer.HasRoom());
    EXPECT_EQ(buffer.FillText(), "Not Used");
}

TEST(LiveBuffer, LengthIsOffOrBetweenTheStreamsMinimumAndAMinute)
{
    LiveBuffer buffer;
    EXPECT_EQ(buffer.LengthText(), "0.5 s");
    // At this rate the minimum is 1.5 s, so the default of 0.5 s counts as off.
    buffer.SetRates(2000, 16'000);
    EXPECT_EQ(buffer.LengthText(), "Off");

    const std::pair<int32_t, const char*> steps[] = {
        {7, "Off"},  {1, "1.5 s"}, {1, "1.6 s"},          {-1, "1.5 s"},
        {-1, "Off"}, {-1, "Off"},  {INT32_MAX, "60.0 s"}, {INT32_MAX, "60.0 s"},
    };
    for (const auto& [step, text] : steps)
    {
        buffer.StepLength(step);
        EXPECT_EQ(buffer.LengthText(), text) << "after a step of " << step;
    }
}

TEST(LiveBuffer, ShowsTheMeanOfTheLastFourFills)
{
    EXPECT_EQ(LiveBuffer().FillText(), "0%");

    LiveBuffer buffer = HalfSecondBuffer();
    for (const char* text : {"6.2%", "18.8%", "37.5%", "62.5%", "87.5%"})
    {
        // Each call adds 25 %, and fills not yet seen count as zero: 25 / 4 gives 6.2, and later
        // (50 + 75 + 100 + 125) / 4 gives 87.5.
        buffer.Queued(2000);
        EXPECT_EQ(buffer.FillText(), text);
    }
    // Emptying the buffer also clears the older fills, or the mean would stay above zero.
    buffer.Released(10'000, true);
    EXPECT_EQ(buffer.FillText(), "0.0%");
}

} // namespace
} // namespace client
