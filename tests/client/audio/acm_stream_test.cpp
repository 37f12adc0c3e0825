/*
 * Tests TAcmStream against the audio codecs installed in Windows, and its own PCM converters
 * against fixed values. The stream tests follow one order: choose the input and output formats,
 * open, then convert. They cover the catalogue of drivers, the choice of formats, input held back
 * until a block is full, and the cases in which the own resampler takes over from the driver.
 */
#include "client/audio/acm_stream.h"
#include "tests/client/recording/samples.h"

#include <gmock/gmock.h>

namespace client {
namespace {

using namespace test;
using platform::Bytes;

constexpr int Any = TAcmStream::Any;

Bytes Encoded(const std::vector<int>& samples, int bits)
{
    platform::ByteWriter out;
    // Takes the low bytes of each int, which come first in memory on Windows: -3 becomes FD with 8
    // bits and FD FF with 16.
    for (const int sample : samples)
        out.Block(platform::BytesOf(sample).first(bits / 8));
    return out.Take();
}

Bytes Converted(TAcmStream& stream, platform::ByteView input)
{
    // Throws when Convert returns nothing, so the stream must be open. An empty result is fine: it
    // means that the input is still waiting for more.
    return Joined({stream.Convert(input).value()});
}

void OpenPcm(TAcmStream& stream, int rateIn, int rateOut)
{
    ASSERT_EQ(stream.SetInputFormat(rateIn, 1, 16, 0), 1);
    ASSERT_EQ(stream.SetOutputFormat(rateOut, 1, 16, 0), 1);
    ASSERT_TRUE(stream.Open());
}

TEST(OlderAcmStream, CatalogueIsSharedAndListsPcmOnceAndFirst)
{
    TAcmStream stream;
    // Compares addresses, which shows that separate streams use one catalogue.
    EXPECT_EQ(&TAcmStream().getdrivers(), &stream.getdrivers());
    EXPECT_EQ(stream.GetDriverName(), "MS-PCM");
    EXPECT_EQ(stream.gettags().front()->Driver->Name, "MS-PCM");
    EXPECT_EQ(std::ranges::count(stream.gettags(), WAVE_FORMAT_PCM, &ACMtag::Number), 1);

    const ACMformat* ima = stream.GetFormat(ImaAdpcm());
    ASSERT_TRUE(ima);
    EXPECT_THAT(ima->Tag->Name, testing::HasSubstr("ADPCM"));
    EXPECT_FALSE(stream.GetFormat(link::WaveFormat(*ImaAdpcm().Get())));
    EXPECT_TRUE(stream.GetFormat(FormatOf("0100 0100 401f0000 803e0000 0200 1000 0100 ff")));

    int tagIndex = -1;
    // Driver indexes start at 0, so the size is the first one that does not exist.
    EXPECT_EQ(stream.FindFormat(ImaAdpcm(), static_cast<int>(stream.getdrivers().size()), tagIndex), -1);
}

TEST(OlderAcmStream, FormatsAreChosenByTagAndByFieldsAndAFailedChoiceChangesNothing)
{
    TAcmStream stream;
    ASSERT_EQ(stream.SetDriver(WAVE_FORMAT_PCM, WAVE_FORMAT_MULAW, 0), 1);
    // The last argument picks among the matches, counted from 0. Here it takes the second, the
    // stereo format, as the channel count below confirms; an index of 2 finds no match.
    EXPECT_EQ(stream.SetOutputFormat(11025, Any, Any, 1), 2);

    EXPECT_EQ(stream.SetOutputFormat(11025, Any, Any, 2), -1);
    // Returns 1 just as the first choice did, yet the tags checked at the end are still mu-law and
    // PCM. The result alone does not tell whether the choice took effect.
    EXPECT_EQ(stream.SetDriver(WAVE_FORMAT_PCM, WAVE_FORMAT_IMA_ADPCM, 1), 1);
    EXPECT_EQ(stream.SetDriver(WAVE_FORMAT_MULAW, WAVE_FORMAT_MULAW, 0), 0);
    EXPECT_FALSE(stream.SetFormatOut(0, -1));
    EXPECT_FALSE(stream.SetFormatOut(1000, 0));
    EXPECT_FALSE(stream.SetEnvironment(0, 0, 0, 0, 1000));

    // Brings the chosen output to the input side, where the checks can read its rate and channels.
    stream.SwapInOut();
    EXPECT_EQ(stream.GetTagIn(), WAVE_FORMAT_MULAW);
    EXPECT_EQ(stream.GetFreqIn(), 11025);
    EXPECT_EQ(stream.GetChannelsIn(), 2);
    EXPECT_EQ(stream.GetTagOut(), WAVE_FORMAT_PCM);
}

TEST(OlderAcmStream, SuggestedCodecCarriesInputUntilItHasABlock)
{
    TAcmStream stream;
    ASSERT_EQ(stream.SetInputFormat(8000, 1, 16, 0), 1);
    EXPECT_EQ(stream.SuggestOutput(WAVE_FORMAT_IMA_ADPCM, Any, Any, Any, 1), -1);
    ASSERT_EQ(stream.SuggestOutput(WAVE_FORMAT_IMA_ADPCM, Any, Any, Any, 0), 1);
    EXPECT_EQ(stream.GetOutput()->Format, ImaAdpcm());

    // One block takes 505 samples, or 1010 bytes, and yields 256 bytes, so this is exactly three
    // blocks.
    const Bytes pcm = Pattern(3 * 1010);
    // Opening with true succeeds but leaves no stream that converts.
    EXPECT_TRUE(stream.Open(true));
    EXPECT_FALSE(stream.Convert(pcm));

    ASSERT_TRUE(stream.Open());
    const Bytes atOnce = Converted(stream, pcm);
    ASSERT_EQ(atOnce.size(), 3u * 256);

    // Leaves 500 bytes waiting. Opening again must drop them, or the next 1000 bytes would already
    // fill a block.
    Converted(stream, Pattern(500));
    ASSERT_TRUE(stream.Open());
    EXPECT_EQ(Converted(stream, Piece(pcm, 0, 1000)), Bytes());
    // 2000 bytes in all fill one block and leave 990. The last 1030 bring that to 2020, exactly
    // two more blocks.
    EXPECT_EQ(Converted(stream, Piece(pcm, 1000, 1000)), Piece(atOnce, 0, 256));
    EXPECT_EQ(Converted(stream, Piece(pcm, 2000)), Piece(atOnce, 256));
}

TEST(OlderAcmStream, OwnResamplerServesOnlyAHigherRate)
{
    TAcmStream plain;
    TAcmStream own;
    own.HQ_PCM = true;
    const Bytes pcm = Pattern(4000);

    // A lower and an equal rate: for both, the result must be the same as without the own
    // resampler.
    for (const int rate : {8000, 22050})
    {
        OpenPcm(plain, 22050, rate);
        OpenPcm(own, 22050, rate);
        EXPECT_EQ(Converted(own, pcm), Converted(plain, pcm));
    }

    OpenPcm(own, 8000, 22050);
    // 2000 frames at 8000 Hz become 5512.5 at 22050 Hz, rounded down, with two bytes each.
    Bytes expected(2 * 5512);
    TAcmStream::m16tom16(pcm, expected);
    EXPECT_EQ(Converted(own, pcm), expected);

    // Half a frame waits for its other half.
    OpenPcm(own, 11025, 22050);
    // Five bytes hold the frames 0 and 100 and half of a third. The rate doubles, so two frames
    // give four.
    EXPECT_EQ(Converted(own, Hex("0000 6400 c8")), Encoded({0, 50, 100, 100}, 16));
    // The late byte completes the frame 200. It is not blended with the 100 before it, since each
    // call interpolates only within its own frames.
    EXPECT_EQ(Converted(own, Hex("00")), Encoded({200, 200}, 16));

    BYTE buffer[8] = {};
    // Two frames would become four, which need 8 bytes, one more than the buffer offers.
    ACMSTREAMHEADER tooSmall{.pbSrc = buffer, .cbSrcLengthUsed = 4, .pbDst = buffer, .cbDstLength = 7};
    EXPECT_EQ(own.ConvertHQPCM(tooSmall), 512u);

    // A width that it lacks is left to the driver, which finds the stream closed, unless the rate goes up.
    own.Close();
    ACMSTREAMHEADER wide{.pbSrc = buffer, .cbSrcLengthUsed = 3, .pbDst = buffer, .cbDstLength = 8};
    ASSERT_EQ(own.SetInputFormat(44100, 1, 24, 0), 1);
    EXPECT_EQ(own.ConvertHQPCM(wide), MMRESULT{MMSYSERR_INVALHANDLE});
    // The output is still at 22050 Hz, so 44100 was a step down and this is a step up.
    ASSERT_EQ(own.SetInputFormat(11025, 1, 24, 0), 1);
    EXPECT_EQ(own.ConvertHQPCM(wide), 512u);
}

TEST(PcmInterpolation, EveryConverterScalesMixesAndRoundsAsItShould)
{
    // Two frames each; in the stereo lists left and right alternate.
    const std::vector<int> m8{10, -3};
    const std::vector<int> m16{1000, -2001};
    const std::vector<int> s8{10, 20, -3, -5};
    const std::vector<int> s16{1000, 3000, -2001, -1000};

    // Two frames become four: the first, the midpoint, and the last one twice.
    const struct
    {
        PcmConverter convert;
        std::vector<int> input;
        // Written out rather than computed, because rounding differs between converters: m16tom16
        // turns the midpoint -500.5 into -500, while s16tom16 mixes -2001 and -1000 into -1501.
        std::vector<int> output;
    } cases[] = {
        {TAcmStream::m8tom8, m8, {10, 3, -3, -3}},
        {TAcmStream::m8tom16, m8, {2560, 896, -768, -768}},
        {TAcmStream::m8tos8, m8, {10, 10, 3, 3, -3, -3, -3, -3}},
        {TAcmStream::m8tos16, m8, {2560, 2560, 896, 896, -768, -768, -768, -768}},
        {TAcmStream::m16tom8, m16, {3, -1, -7, -7}},
        {TAcmStream::m16tom16, m16, {1000, -500, -2001, -2001}},
        {TAcmStream::m16tos8, m16, {3, 3, -1, -1, -7, -7, -7, -7}},
        {TAcmStream::m16tos16, m16, {1000, 1000, -500, -500, -2001, -2001, -2001, -2001}},
        {TAcmStream::s8tom8, s8, {15, 5, -3, -3}},
        {TAcmStream::s8tom16, s8, {3840, 1408, -1024, -1024}},
        {TAcmStream::s8tos8, s8, {10, 20, 3, 7, -3, -5, -3, -5}},
        {TAcmStream::s8tos16, s8, {2560, 5120, 896, 1920, -768, -1280, -768, -1280}},
        {TAcmStream::s16tom8, s16, {7, 0, -6, -6}},
        {TAcmStream::s16tom16, s16, {2000, 249, -1501, -1501}},
        {TAcmStream::s16tos8, s16, {3, 11, -1, 3, -7, -3, -7, -3}},
        {TAcmStream::s16tos16, s16, {1000, 3000, -500, 1000, -2001, -1000, -2001, -1000}},
    };
    for (const auto& [convert, input, output] : cases)
    {
        // The caller sizes the output, here four frames: 16 bytes for 16-bit stereo, 4 for 8-bit
        // mono.
        Bytes result(4 * convert.to.FrameBytes());
        convert(Encoded(input, convert.from.bits), result);
        EXPECT_EQ(result, Encoded(output, convert.to.bits)) << testing::PrintToString(output);
    }
}

} // namespace
} // namespace client
