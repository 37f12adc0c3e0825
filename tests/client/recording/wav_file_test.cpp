#include "client/recording/wav_file.h"
#include "tests/client/recording/samples.h"
#include "tests/support/full_disk.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using namespace test;
using platform::Bytes;
using platform::SecondsPerDay;

// The chunks of a file with 8000 Hz mono PCM of 16 bits.
const Bytes FormatChunk = Hex("666d7420 10000000 0100 0100 401f0000 803e0000 0200 1000");
const Bytes FactChunk = Hex("66616374 04000000 03000000");
const Bytes DataChunk = Hex("64617461 06000000 010203040506");
const Bytes OddChunk = Hex("6e6f7465 03000000 616263 00");
constexpr size_t DataOffset = 56;

Bytes Wave(std::initializer_list<platform::ByteView> chunks)
{
    const Bytes content = Joined({platform::TextBytes("WAVE"), Joined(chunks)});
    return platform::ByteWriter().Block(platform::TextBytes("RIFF")).SizedBlock(content).Take();
}

class WavFile : public testing::Test
{
protected:
    /// Empty when the reader refuses the file.
    std::optional<Bytes> Played()
    {
        CpdWAVFileRead player;
        return player.Open(path) ? std::optional(ReadRest(player)) : std::nullopt;
    }

    void Record(platform::ByteView audio)
    {
        ASSERT_TRUE(writer.Append(path, format));
        ASSERT_EQ(writer.Write(audio), audio.size());
        ASSERT_TRUE(writer.Close());
    }

    void ExpectAppendIsRefused()
    {
        const Bytes before = LoadFile(path);
        EXPECT_FALSE(writer.Append(path, format));
        EXPECT_FALSE(writer.IsOpen());
        EXPECT_EQ(LoadFile(path), before);
    }

    TempFolder folder;
    std::string path = folder / ("a.b+c" + std::string(130, 'x') + ".wav");
    link::WaveFormat format = link::InitPcmFormat(8000, 1, 16);
    CpdWAVFileWrite writer;
    CpdWAVFileRead reader;
};

TEST_F(WavFile, PcmFileHasItsLayoutEvenBeforeItIsClosed)
{
    SaveFile(path, Pattern(1000));
    ASSERT_TRUE(writer.Create(path, format));
    EXPECT_EQ(writer.Write(Hex("0102")), 2u);
    EXPECT_EQ(writer.Write(Hex("03040506")), 4u);
    EXPECT_EQ(writer.GetFileSize(), DataOffset + 6);
    EXPECT_EQ(LoadFile(path), Wave({FormatChunk, FactChunk, DataChunk}));

    ASSERT_TRUE(writer.Close() && reader.Open(path));
    EXPECT_EQ(LoadFile(path), Wave({FormatChunk, FactChunk, DataChunk}));
    EXPECT_EQ(*reader.GetFormat(), format);
    EXPECT_EQ(writer.Write(Hex("07")), 0u);
}

TEST_F(WavFile, CompressedFileCarriesItsWholeFormatAndFrameCount)
{
    format = ImaAdpcm();
    Record(Pattern(256, 1));
    format = link::WaveFormat(*format.Get());
    Record(Pattern(256, 2));

    EXPECT_EQ(LoadFile(path),
              Wave({Hex("666d7420 14000000"), ImaAdpcm().Bytes(), Hex("66616374 04000000 f2030000"),
                    Hex("64617461 00020000"), Pattern(256, 1), Pattern(256, 2)}));
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(*reader.GetFormat(), ImaAdpcm());
}

TEST_F(WavFile, DestroyedWriterPadsOddDataAndAppendTakesThePaddingBack)
{
    format = link::InitPcmFormat(8000, 1, 8);
    {
        CpdWAVFileWrite shortLived;
        ASSERT_TRUE(shortLived.Create(path, format));
        shortLived.Write(Hex("010203"));
    }
    EXPECT_EQ(Piece(LoadFile(path), 4, 4), Hex("34000000"));
    EXPECT_EQ(Piece(LoadFile(path), DataOffset - 4), Hex("03000000 010203 00"));

    Record(Hex("04"));
    EXPECT_EQ(Piece(LoadFile(path), DataOffset - 4), Hex("04000000 01020304"));
}

TEST_F(WavFile, PositionsAreAlignedAndStayWithinTheData)
{
    const Bytes audio = Pattern(16'000 * 12);
    Record(audio);
    ASSERT_TRUE(reader.Open(path));
    EXPECT_DOUBLE_EQ(reader.GetLength() * SecondsPerDay, 12);

    for (double second = 0; second <= 12; ++second)
        EXPECT_DOUBLE_EQ(reader.SetPosition(second / SecondsPerDay) * SecondsPerDay, second);
    reader.SetPosition((11 + 3.5 / 16'000) / SecondsPerDay);
    EXPECT_EQ(ReadRest(reader), Piece(audio, 176'002));

    EXPECT_EQ(reader.SetPosition(-1), 0);
    EXPECT_EQ(reader.SetPosition(1e9), reader.GetLength());
    EXPECT_EQ(reader.SeekData(-5), 0u);
    EXPECT_EQ(reader.SeekData(1'000'000), audio.size());

    reader.Close();
    EXPECT_EQ(reader.GetLength(), 0);
    EXPECT_EQ(reader.GetFormat(), nullptr);
    EXPECT_EQ(ReadRest(reader), Bytes());
}

TEST_F(WavFile, AppendLeavesAFileInUseOrOfAnotherFormatAlone)
{
    Record(Hex("0102"));
    {
        const auto inUse = platform::File::Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        ExpectAppendIsRefused();
    }
    format = link::InitPcmFormat(11025, 1, 16);
    ExpectAppendIsRefused();
}

TEST_F(WavFile, ForeignOrDamagedFileIsRefusedOrPlayedAsFarAsItIsWhole)
{
    const Bytes good = Wave({FormatChunk, FactChunk, DataChunk});
    const Bytes audio = Hex("010203040506");
    const Bytes boastingFormat = Hex("666d7420 14000000 0100 0100 401f0000 803e0000 0200 1000 ffff abcd");

    const struct
    {
        const char* kind;
        Bytes file;
        std::optional<Bytes> played;
        bool appends = false;
    } cases[] = {
        {"no fact", Wave({FormatChunk, DataChunk}), audio},
        {"format last", Wave({FactChunk, DataChunk, FormatChunk}), audio},
        {"chunk before the data", Wave({FormatChunk, FactChunk, OddChunk, DataChunk}), audio, true},
        {"chunk after the data", Wave({FormatChunk, FactChunk, DataChunk, OddChunk}), audio},
        {"huge cbSize", Wave({boastingFormat, FactChunk, DataChunk}), audio, true},
        {"huge data size", Patched(good, 52, "ffffffff"), audio, true},
        {"cut in the data", Piece(good, 0, good.size() - 1), Piece(audio, 0, 4), true},
        {"cut in the format", Piece(good, 0, 30)},
        {"empty", {}},
        {"not RIFF", Patched(good, 0, "58")},
        {"not WAVE", Patched(good, 8, "58")},
        {"no data", Wave({FormatChunk, FactChunk})},
        {"short format", Wave({Hex("666d7420 02000000 0100"), FactChunk, DataChunk})},
        {"huge format", Patched(good, 16, "f0ffffff")},
        {"chunk that leads to itself", Patched(good, 40, "f8ffffff")},
        {"byte rate 0", Patched(good, 28, "00000000")},
        {"huge byte rate", Patched(good, 28, "ffffffff")},
        {"alignment 0", Patched(good, 32, "0000")},
    };
    for (const auto& [kind, file, played, appends] : cases)
    {
        SCOPED_TRACE(kind);
        SaveFile(path, file);
        EXPECT_EQ(Played(), played);
        if (!appends)
        {
            ExpectAppendIsRefused();
            continue;
        }
        Record(Hex("0708"));
        EXPECT_EQ(Played(), Joined({*played, Hex("0708")}));
    }
}

TEST_F(WavFile, FullDiskIsReportedAndLeavesAValidFile)
{
    ASSERT_TRUE(writer.Create(path, format));
    const FullDisk disk(DataOffset + 9);
    EXPECT_EQ(writer.Write(Hex("010203040506")), 6u);
    EXPECT_EQ(writer.Write(Hex("0708090a")), 0u);
    EXPECT_EQ(LoadFile(path), Wave({FormatChunk, FactChunk, DataChunk}));
}

TEST_F(WavFile, WriterStopsAtFourGibibytesWithAValidFile)
{
    // The file is nearly all one hole, which takes no room on the disk.
    constexpr uint32_t size = 0xFFFF'FF00;
    SaveFile(path, Patched(Wave({FormatChunk, FactChunk, DataChunk}), 52, "00ffffff"));
    ASSERT_TRUE(platform::File::Open(path, GENERIC_WRITE, 0, OPEN_EXISTING).Resize(DataOffset + size));

    ASSERT_TRUE(writer.Append(path, format));
    EXPECT_EQ(writer.Write(Pattern(1000)), 198u);
    EXPECT_EQ(writer.Write(Pattern(1000)), 0u);
    ASSERT_TRUE(writer.Close() && reader.Open(path));

    uint32_t riffSize = 0;
    platform::File::OpenToRead(path).Read(4, platform::WritableBytesOf(riffSize));
    EXPECT_EQ(uint64_t{riffSize} + 8, reader.GetFileSize());
    reader.SeekData(size);
    EXPECT_EQ(ReadRest(reader), Pattern(198));
}

} // namespace
} // namespace client
