/*
 * Checks the values that pass between the host and the link: frequencies, mode names, radio
 * records, wave formats and the ACM stream that converts audio. The first groups compare results
 * with fixed tables or bytes. The stream tests rely on ImaAdpcm turning 1010 bytes of PCM into a
 * block of 256, and watch what the stream carries from one call to the next and what it forgets
 * when it is opened again.
 */
#include "link/frequency_text.h"
#include "link/host_values.h"
#include "link/radio_info.h"
#include "platform/text.h"
#include "simhost/tone.h"
#include "tests/link/fixtures.h"
#include "tests/support/files.h"

namespace link {
namespace {

TEST(HostValues, AFrequencyChangesUnitAtTwoThousand)
{
    const std::pair<int64_t, std::string> cases[] = {{-5000, "-5000 Hz"},
                                                     {1999, "1999 Hz"},
                                                     {2000, "2 kHz"},
                                                     {2500, "2.5 kHz"},
                                                     {1'999'999, "1999.999 kHz"},
                                                     {2'000'000, "2 MHz"},
                                                     {7'325'001, "7.325001 MHz"},
                                                     {1'999'999'999, "1999.999999 MHz"},
                                                     {2'000'000'000, "2 GHz"},
                                                     {21'474'836'470, "21.47483647 GHz"}};
    // Each case is copied, as its text is changed to the decimal separator in use before the
    // comparison.
    for (auto [hertz, text] : cases)
    {
        std::ranges::replace(text, '.', platform::DecimalSeparator());
        EXPECT_EQ(FormatFrequency(hertz), text);
    }
}

TEST(HostValues, TheTopBitOfAFrequencyCountsTens)
{
    EXPECT_EQ(DecodeHostFrequency(INT32_MAX), INT32_MAX);
    // The low 31 bits hold 1000, which the top bit multiplies by ten. With all bits set it is
    // 2147483647 * 10.
    EXPECT_EQ(DecodeHostFrequency(INT32_MIN + 1000), 10'000);
    EXPECT_EQ(DecodeHostFrequency(-1), 21'474'836'470);
}

TEST(HostValues, ModesHaveNamesWithAGap)
{
    std::string names;
    // Code 18 is DRM, with unknown codes on both sides of it.
    for (uint32_t code = 0; code < 20; ++code)
        names += ModeName(code) + " ";
    EXPECT_EQ(names + ModeName(UINT32_MAX),
              "CW AM FMN FMW LSB USB FMM FSK AMS DAB FM3 FM6 AMN DSB ISB Unknown "
              "Unknown Unknown DRM Unknown Unknown");
}

TEST(RadioInfo, ACopyPointsIntoItself)
{
    const simhost::RadioRecord original("SERIAL");
    const RadioInfoCopy copy = CopyRadioInfo(original.Get());
    // The record is read back from the bytes of the copy alone, so its pointers must lead into the
    // copy and not to the original.
    const auto read = simhost::RadioRecord::Read(RadioInfoBytes(*copy));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->SameReceiver(original));
    EXPECT_FALSE(CopyRadioInfo(nullptr));
}

TEST(RadioInfo, AShortRecordIsNeitherReadNorRelocatedPastItsEnd)
{
    std::vector<uint32_t> words(100, 1);
    words[0] = 186; // It ends inside its second pointer field.
    const RadioInfoCopy copy = CopyRadioInfo(reinterpret_cast<const TUlxRadioInfo*>(words.data()));
    // Of the bytes from 184 on, only the two below the stated 186 are copied, 01 and 00. The rest
    // of the 388 is filled with zeros.
    EXPECT_EQ(Raw(*copy).substr(184), "\x01" + std::string(203, '\0'));

    std::vector<uint32_t> expected = words;
    // The pointer at 172 lies wholly inside the 186 bytes and moves from 1 to 6. The one that the
    // end cuts through must keep its value.
    expected[172 / 4] = 6;
    RelocateRadioInfo(std::as_writable_bytes(std::span(words)).first(186), 5);
    EXPECT_EQ(words, expected);
}

TEST(WaveFormat, PcmIsLaidOutAndFormatsAreNamed)
{
    // The block size is channels * bits / 8, which is 2 both here and for 8-bit stereo below;
    // times 16000 that gives 32000, or 7d00 in hex, bytes per second.
    EXPECT_EQ(Raw(InitPcmFormat(16000, 1, 16).Bytes()),
              Raw(Hex("0100 0100 803e0000 007d0000 0200 1000 0000")));
    EXPECT_EQ(Raw(InitPcmFormat(16000, 2, 8).Bytes()),
              Raw(Hex("0100 0200 803e0000 007d0000 0200 0800 0000")));
    EXPECT_THAT(GetAcmFormatText(InitPcmFormat(16000, 1, 16)), testing::StartsWith("PCM 16"));
    EXPECT_THAT(GetAcmFormatText(ImaAdpcm()), testing::HasSubstr("ADPCM 8"));
    EXPECT_EQ(GetAcmFormatText(WaveFormat(WAVEFORMATEX{0x7777, 1, 8000, 8000, 1, 8, 0})), "N/A");
    EXPECT_GE(GetMaxFormatSize(), ImaAdpcm().Bytes().size());
}

struct AcmStream : testing::Test
{
    AcmStream()
    {
        stream.SetSourceFormat(InitPcmFormat(8000, 1, 16));
        stream.SetDestinationFormat(ImaAdpcm());
    }

    CAcmStream stream;
    // Starts at 1 so that a test can tell a 0 written by Convert from a value left alone.
    size_t used = 1;
};

TEST_F(AcmStream, CarriesInputUntilABlockIsFullAndDropsItOnReopening)
{
    const platform::Bytes piece(1000);
    EXPECT_THAT(stream.Convert(platform::Bytes(2000), &used), IsEmpty());
    EXPECT_EQ(used, 0u);

    ASSERT_TRUE(stream.Open());
    EXPECT_THAT(stream.Convert(piece, &used), IsEmpty());
    // 2000 bytes have now come in; one block uses 1010 and the other 990 are carried over.
    EXPECT_EQ(stream.Convert(piece, &used).size(), 256u);
    EXPECT_EQ(used, 1010u);

    ASSERT_TRUE(stream.Open());
    // With the 990 bytes still there, this piece would have filled a block.
    EXPECT_THAT(stream.Convert(piece), IsEmpty());
}

TEST_F(AcmStream, OutputDoesNotDependOnHowTheInputIsCut)
{
    const std::vector<int16_t> tone = simhost::Tone().Next(700, 8000, 5050);
    const auto convert = [&](size_t size) {
        EXPECT_TRUE(stream.Open());
        std::string output;
        for (platform::ByteReader in(std::as_bytes(std::span(tone))); !in.Rest().empty();)
            output += Raw(stream.Convert(in.Block(std::min(size, in.Rest().size()))));
        return output;
    };

    const std::string whole = convert(10'100);
    EXPECT_EQ(whole.size(), 2560u);
    // The sizes are odd, so cuts fall inside 16-bit samples as well as inside blocks. convert
    // reopens the stream each time, so no run inherits input from the one before.
    for (const size_t size : {7, 1009, 3001})
        EXPECT_TRUE(convert(size) == whole) << size;
}

TEST_F(AcmStream, StaysClosedWithoutACodec)
{
    EXPECT_FALSE(CAcmStream().Open());
    ASSERT_TRUE(stream.Open());
    stream.SetDestinationFormat(WaveFormat(WAVEFORMATEX{0x7777, 1, 8000, 8000, 1, 8, 0}));
    // A failed Open also closes the stream that was open before.
    EXPECT_FALSE(stream.Open());
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_NE(stream.GetLastResult(), 0u);
}

} // namespace
} // namespace link
