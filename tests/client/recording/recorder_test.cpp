#include "client/recording/player.h"
#include "client/recording/recorder.h"
#include "tests/client/recording/samples.h"

#include <gmock/gmock.h>

namespace client {
namespace {

TEST(Recorder, BlocksThatDoNotFitThePendingOneAreNotLost)
{
    const test::TempFolder folder;
    const platform::Bytes stream = test::Pattern(256 * 500);
    Recorder recorder;
    ASSERT_TRUE(recorder.Start(folder / "a.kqr", {}, test::ImaAdpcm(), link::InitPcmFormat(8000, 1, 16), 0));

    // A block of the file holds about 92 of the codec's.
    platform::ByteReader rest(stream);
    for (const size_t blocks : {70, 70, 353, 7})
        EXPECT_EQ(recorder.Write(rest.Block(blocks * 256)), Recorder::Outcome::Stored);
    EXPECT_TRUE(recorder.Stop());

    RecordingReader file;
    ASSERT_TRUE(file.Open(folder / "a.kqr"));
    EXPECT_NEAR(file.Length().count(), 500 * 505 / 8, 20);
    EXPECT_EQ(test::ReadRest(file), stream);
}

TEST(Player, SilenceIsTheMiddleOfTheSampleRange)
{
    for (const link::WaveFormat& format : {link::InitPcmFormat(8000, 1, 8), link::InitPcmFormat(8000, 1, 16)})
    {
        platform::Bytes block = test::Pattern(100);
        Silence(block, format);
        EXPECT_THAT(block, testing::Each(format->wBitsPerSample == 8 ? std::byte{128} : std::byte{0}));
    }
}

} // namespace
} // namespace client
