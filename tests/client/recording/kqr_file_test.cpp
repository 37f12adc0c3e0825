/*
 * Records blocks with CKQRFileWrite, reads them back with CKQRFileRead and compares both the audio
 * and the raw bytes of the file. A file is a 256-byte header followed by blocks of one fixed size,
 * which hold a small header, stream data and events. The writer gathers data and events in a
 * pending block, which FlushBlock, Close or the destructor writes out. Create starts a file anew,
 * while Append continues one that matches. The block number seeds both audio and time, so a test
 * can tell which blocks were played.
 */
#include "client/recording/kqr_file.h"
#include "tests/client/recording/samples.h"
#include "tests/support/full_disk.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using namespace test;
using platform::Bytes;
using platform::TTimeStamp;

constexpr size_t HeaderSize = 256;
constexpr size_t BlockSize = 6464;
// Beside the 32-byte block header and this much audio, 1432 bytes remain for events of 12 bytes.
constexpr size_t BlockData = 5000;

/// A stream of 1000 bytes a second in frames of 10 bytes, which decodes to 8000 Hz of 16 bits.
link::WaveFormat SlowStream()
{
    // Little-endian WAVEFORMATEX fields: tag 0x1234, one channel, 8000 Hz, 1000 bytes a second,
    // alignment 10, no bit depth and two extra bytes.
    return FormatOf("3412 0100 401f0000 e8030000 0a00 0000 0200 abcd");
}

TTimeStamp StartOfBlock(int number)
{
    // Time counts milliseconds since midnight, so block 1 starts at 3,605,000, which is 01:00:05.
    return {.Time = 3'600'000 + number * 5000, .Date = 730'000};
}

/// The stream bytes of those blocks, one after the other.
Bytes Audio(std::initializer_list<int> numbers)
{
    platform::ByteWriter audio;
    for (const int number : numbers)
        audio.Block(Pattern(BlockData, number));
    return audio.Take();
}

class KqrFile : public testing::Test
{
protected:
    // Writes one block of five seconds: 5000 stream bytes that stand for 80,000 bytes of PCM, or
    // 40,000 samples.
    bool AddBlock(int number)
    {
        return writer.WriteData(Audio({number}), StartOfBlock(number), 80'000) && writer.FlushBlock();
    }

    void Record(int first, int count)
    {
        // Append also creates the file when there is none, so Record serves for first and later
        // recordings.
        ASSERT_TRUE(writer.Append(params, {}));
        for (int number = first; number < first + count; ++number)
            ASSERT_TRUE(AddBlock(number));
        ASSERT_TRUE(writer.Close());
    }

    void AddEvents(EventKind kind, size_t count, int32_t firstValue)
    {
        TRecordEvents events;
        while (events[kind].size() < count)
            events[kind].push_back({StartOfBlock(0), firstValue++});
        writer.AddEvents(events);
        EXPECT_TRUE(events[kind].empty());
    }

    /// Empty when the reader refuses the file.
    std::optional<Bytes> Played()
    {
        CKQRFileRead player;
        return player.Open(path) ? std::optional(ReadRest(player)) : std::nullopt;
    }

    TKQRFileHeader StoredHeader() { return platform::ByteReader(LoadFile(path)).Read<TKQRFileHeader>(); }

    void ExpectAppendIsRefused()
    {
        const Bytes before = LoadFile(path);
        EXPECT_FALSE(writer.Append(params, {}));
        EXPECT_FALSE(writer.IsOpen());
        EXPECT_EQ(LoadFile(path), before);
    }

    // Declared first so that it is destroyed last, after writer and reader have let go of the file
    // inside it.
    TempFolder folder;
    std::string path = folder / "take.kqr";
    TRecordingParams params{.FileName = path,
                            .Format = SlowStream(),
                            .PcmFormat = link::InitPcmFormat(8000, 1, 16),
                            .EventKinds = 0b111};
    CKQRFileWrite writer;
    CKQRFileRead reader;
};

TEST_F(KqrFile, HeaderAndBlockHaveTheirLayout)
{
    params.Comment = "hi";
    ASSERT_TRUE(writer.Create(params, {.InfoValue = 7, .HostName = "pc"}));
    ASSERT_TRUE(writer.WriteData(Hex("010203"), StartOfBlock(0), 16'000));
    // 24,001 bytes of PCM make 12,000 whole samples, or 1500 ms; the odd byte is not counted.
    ASSERT_TRUE(writer.WriteData(Hex("0405"), StartOfBlock(1), 8'001));
    AddEvents(ModeEvent, 1, 18);
    AddEvents(SignalLevelEvent, 2, -2);
    EXPECT_EQ(writer.GetBlockDuration(), 1500);
    EXPECT_EQ(writer.GetBlockSeconds(), 5);
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(writer.GetBlockSeconds(), -1);

    // The 1.5 s are stored as 1 whole second, and the unused end of the header is zero.
    Bytes header = Joined({platform::TextBytes("Kestrova Wave File"),
                           Hex("1a00 40190000 01000000 07000000 e02e000000000000 00000000 00000000 01000000"
                               "401f0000 1000 0100"
                               "3412 0100 401f0000 e8030000 0a00 0000 0200 abcd 0000"
                               "07000000 706300 686900")});
    // Events are stored by kind, not in the order added: the counts 2, 0 and 1 stand before the
    // data, and behind it both signal levels precede the mode.
    Bytes block = Hex("80ee3600 90230b00 dc050000 e02e0000 05000000"
                      "02000000 00000000 01000000"
                      "0102030405"
                      "80ee3600 90230b00 feffffff  80ee3600 90230b00 ffffffff  80ee3600 90230b00 12000000");
    header.resize(HeaderSize);
    block.resize(BlockSize);
    EXPECT_EQ(LoadFile(path), Joined({header, block}));

    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(*reader.GetFormat(), SlowStream());
    EXPECT_EQ(reader.GetSettings().InfoValue, 7);
    EXPECT_EQ(reader.GetSettings().HostName, "pc");
    EXPECT_EQ(reader.GetComment(), "hi");
    EXPECT_EQ(reader.GetEvents()[ModeEvent], std::vector<TRecordEvent>({{StartOfBlock(0), 18}}));
    EXPECT_EQ(ReadRest(reader), Hex("0102030405"));
}

TEST_F(KqrFile, LongHostNameIsCutAtTheEndOfTheHeader)
{
    params.Comment = "no room";
    ASSERT_TRUE(writer.Create(params, {.HostName = std::string(170, 'x')}));
    ASSERT_TRUE(AddBlock(0) && writer.Close());
    // The name starts at byte 86 and has 170 bytes left: 166 characters, three dots and the
    // terminator, which leaves nothing for the comment.
    EXPECT_EQ(Piece(LoadFile(path), 250, 6), Hex("7878 2e2e2e 00"));

    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetSettings().HostName, std::string(63, 'x'));
    EXPECT_EQ(reader.GetComment(), "");
}

TEST_F(KqrFile, StereoAt48000HzHasItsTrueLength)
{
    params.Format = params.PcmFormat = link::InitPcmFormat(48000, 2, 16);
    const Bytes audio = Pattern(2 * 192'000);
    ASSERT_TRUE(writer.Create(params, {}));
    ASSERT_TRUE(writer.WriteData(audio, StartOfBlock(0), 2 * 192'000) && writer.Close());

    EXPECT_EQ(Piece(LoadFile(path), 52, 8), Hex("80bb0000 1000 0200"));
    // A sample here is a frame of both channels: 384,000 / 4 = 96,000.
    EXPECT_EQ(StoredHeader().TotalSamples, 96'000u);
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetTotalLength(), 2000u);
    reader.Seek(1500);
    EXPECT_EQ(ReadRest(reader), Piece(audio, 288'000));
}

TEST_F(KqrFile, FileWithTheOldWrongRateOpensAndIsContinuedAtTheTrueOne)
{
    Record(0, 1);
    params.PcmFormat = link::InitPcmFormat(48000, 1, 16);
    ASSERT_TRUE(writer.Append(params, {}));
    ASSERT_TRUE(writer.WriteData(Audio({1}), StartOfBlock(1), 96'000) && writer.Close());

    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetHeader().SampleRate, 48000u);
    // The length adds up the durations of the blocks, 5000 + 1000 ms; the 88,000 samples at 48,000
    // Hz would make only 1833.
    EXPECT_EQ(reader.GetTotalLength(), 6000u);
}

TEST_F(KqrFile, DataThatDoNotFitAreRefusedWholeAndEventsAreKeptAsFarAsTheyFit)
{
    // Leaves 30 bytes free: one too few for the 31 below, but enough for two events of 12.
    const Bytes audio = Pattern(BlockSize - 32 - 30);
    ASSERT_TRUE(writer.Create(params, {}));
    ASSERT_TRUE(writer.WriteData(audio, StartOfBlock(0), 0));
    EXPECT_FALSE(writer.WriteData(Pattern(31), StartOfBlock(0), 16'000));
    EXPECT_EQ(writer.GetBlockDuration(), 0);
    AddEvents(FrequencyEvent, 3, 100);
    ASSERT_TRUE(writer.Close());

    // The stored count is 3 although only two events fit, so the reader has to go by the space as
    // well.
    EXPECT_EQ(Piece(LoadFile(path), HeaderSize + 24, 4), Hex("03000000"));
    ASSERT_TRUE(reader.Open(path));
    ASSERT_EQ(reader.GetEvents()[FrequencyEvent].size(), 2u);
    EXPECT_EQ(reader.GetEvents()[FrequencyEvent][1].Value, 101);
    EXPECT_EQ(ReadRest(reader), audio);
}

TEST_F(KqrFile, SeekLandsOnAFrameAndBeyondTheEndRestartsTheBlock)
{
    Record(0, 3);
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetTotalLength(), 15'000u);

    // 6239 is 1239 ms into block 1, which is byte 1239, rounded down to 1230 for the 10-byte
    // frames. The result is the start time of the block, not of the exact position.
    EXPECT_EQ(reader.Seek(6239), platform::FromTimeStamp(StartOfBlock(1)));
    EXPECT_EQ(ReadRest(reader), Piece(Audio({1, 2}), 1230));

    reader.Seek(5000);
    // The end itself is out of range, so the current block, here block 1, starts again.
    EXPECT_EQ(reader.Seek(15'000), platform::FromTimeStamp(StartOfBlock(1)));
    EXPECT_EQ(ReadRest(reader), Audio({1, 2}));

    reader.Close();
    EXPECT_EQ(reader.Seek(0), 0);
    EXPECT_EQ(ReadRest(reader), Bytes());
}

TEST_F(KqrFile, RingKeepsTheNewestBlocksAlsoAcrossAnAppend)
{
    // Makes room for 17 / 5 = 3 whole blocks. Block 3 replaces block 0 and block 4 replaces block
    // 1, so the oldest is in slot 2 and the newest in slot 1.
    params.RingSeconds = 17;
    Record(0, 4);
    Record(4, 1);

    const TKQRFileHeader header = StoredHeader();
    EXPECT_EQ(header.BlocksUsed, 3);
    EXPECT_EQ(header.OldestBlock, 2);
    EXPECT_EQ(header.NewestBlock, 1);
    EXPECT_EQ(header.TotalSamples, 120'000u);
    EXPECT_EQ(header.LengthSeconds, 15);

    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetStartTime(), platform::FromTimeStamp(StartOfBlock(2)));
    EXPECT_EQ(ReadRest(reader), Audio({2, 3, 4}));
    reader.Seek(10'000);
    EXPECT_EQ(ReadRest(reader), Audio({4}));
    reader.Close();

    // No ring, two blocks and four blocks: none matches the three of the file.
    for (const uint32_t otherRing : {0, 10, 20})
    {
        params.RingSeconds = otherRing;
        ExpectAppendIsRefused();
    }
}

TEST_F(KqrFile, RingShorterThanABlockKeepsOne)
{
    params.RingSeconds = 1;
    Record(0, 3);
    EXPECT_EQ(Played(), Audio({2}));
    EXPECT_EQ(StoredHeader().LengthSeconds, 5);
}

TEST_F(KqrFile, AppendContinuesOnlyTheSameFormat)
{
    Record(0, 2);
    // Rebuilt from the bare structure, the format must still count as the same; the kinds of
    // events may differ.
    params.Format = link::WaveFormat(*SlowStream().Get());
    params.EventKinds = 0;
    Record(2, 1);
    EXPECT_EQ(Played(), Audio({0, 1, 2}));
    EXPECT_EQ(StoredHeader().TotalSamples, 120'000u);
    EXPECT_EQ(StoredHeader().LengthSeconds, 15);

    params.Format = ImaAdpcm();
    ExpectAppendIsRefused();
}

TEST_F(KqrFile, FileInUseOrWithoutABlockIsNeitherPlayedNorReplaced)
{
    // Flushing without data succeeds but writes no block, which leaves the header alone.
    ASSERT_TRUE(writer.Create(params, {}) && writer.FlushBlock() && writer.Close());
    EXPECT_FALSE(Played());
    ExpectAppendIsRefused();

    ASSERT_TRUE(writer.Create(params, {}) && AddBlock(0));
    EXPECT_FALSE(Played());
    writer.Close();

    ASSERT_TRUE(reader.Open(path));
    ExpectAppendIsRefused();
}

TEST_F(KqrFile, FormatThatCannotBeRecordedLeavesTheOldFileAlone)
{
    const auto withExtraBytes = [](std::string_view count) {
        return *link::WaveFormat::FromBytes(Patched(Joined({SlowStream().Bytes(), Bytes(200)}), 16, count));
    };
    // The extra bytes of the format start at byte 78 of the header, so 178 of them (0xb2) end
    // exactly at 256 and 179 would not fit.
    params.Format = withExtraBytes("b200");
    Record(0, 1);

    for (const auto& format :
         {withExtraBytes("b300"), FormatOf("0100 0100 401f0000 ffffffff 0200 1000 0000")})
    {
        params.Format = format;
        EXPECT_FALSE(writer.Create(params, {}));
        EXPECT_EQ(Played(), Audio({0}));
    }
}

TEST_F(KqrFile, FullDiskIsReportedAndLosesNoWrittenBlock)
{
    ASSERT_TRUE(writer.Create(params, {}) && AddBlock(0));
    {
        // Block 1 can be written only in part. The size must stay at whole blocks and the block
        // must stay pending, so that the flush below can write it.
        const FullDisk disk(HeaderSize + BlockSize + 100);
        EXPECT_FALSE(AddBlock(1));
        EXPECT_EQ(writer.GetFileSize(), HeaderSize + BlockSize);
    }
    EXPECT_TRUE(writer.FlushBlock());

    const FullDisk disk(HeaderSize + 2 * BlockSize);
    EXPECT_FALSE(AddBlock(2));
    EXPECT_FALSE(writer.Close());
    EXPECT_EQ(Played(), Audio({0, 1}));
}

TEST_F(KqrFile, DestroyedWriterFlushesItsPendingBlock)
{
    {
        CKQRFileWrite shortLived;
        ASSERT_TRUE(shortLived.Create(params, {}) && shortLived.WriteData(Audio({0}), StartOfBlock(0), 2));
    }
    EXPECT_EQ(Played(), Audio({0}));
}

TEST_F(KqrFile, FileOfAKilledWriterPlaysToItsLastWholeBlockAndCanBeContinued)
{
    ASSERT_TRUE(writer.Create(params, {}));
    // states[n] is the file after n flushed blocks, so states[0] is the header alone.
    std::vector<Bytes> states{LoadFile(path)};
    for (const int number : {0, 1})
    {
        ASSERT_TRUE(AddBlock(number));
        states.push_back(LoadFile(path));
    }
    writer.Close();

    // Joins a file whose header counts the given blocks with the first bytes of the next block, as
    // left by a writer that stopped before it updated the header.
    const auto killed = [&](int counted, size_t bytesOfNextBlock) {
        const Bytes& next = states[counted + 1];
        SaveFile(path, Joined({states[counted], Piece(next, next.size() - BlockSize, bytesOfNextBlock)}));
        return Played();
    };
    EXPECT_EQ(killed(0, BlockSize), Audio({0}));
    EXPECT_EQ(killed(1, 0), Audio({0}));
    EXPECT_EQ(killed(1, 3000), Audio({0}));
    EXPECT_EQ(killed(1, BlockSize), Audio({0, 1}));

    Record(2, 1);
    EXPECT_EQ(Played(), Audio({0, 1, 2}));
    // The block that the header did not count is included: 3 * 40,000.
    EXPECT_EQ(StoredHeader().TotalSamples, 120'000u);
}

TEST_F(KqrFile, DamagedFileIsRefusedOrPlayedAsFarAsItIsWhole)
{
    Record(0, 3);
    const Bytes good = LoadFile(path);
    const size_t second = HeaderSize + BlockSize;

    // Byte 20 of the header holds the block size, 24 the block count, 40 and 44 the oldest and
    // newest slot; second + 16 is the data size of the second block. A block cut behind its audio
    // still plays, since only room for events is missing.
    const struct
    {
        const char* damage;
        Bytes file;
        std::optional<Bytes> played;
        bool appends = false;
    } cases[] = {
        {"empty", {}},
        {"short header", Piece(good, 0, 255)},
        {"header alone", Piece(good, 0, HeaderSize)},
        {"magic", Patched(good, 19, "01")},
        {"block size 0", Patched(good, 20, "00000000")},
        {"huge block size", Patched(good, 20, "c0ffffff"), Audio({0})},
        {"no blocks", Patched(good, 24, "00000000")},
        {"negative count", Patched(good, 24, "ffffffff")},
        {"huge count", Patched(Patched(good, 24, "ffffff7f"), 44, "feffff7f"), Audio({0, 1, 2}), true},
        {"negative oldest", Patched(good, 40, "ffffffff")},
        {"oldest beyond", Patched(good, 40, "03000000")},
        {"newest beyond", Patched(good, 44, "03000000")},
        {"sample rate 0", Patched(good, 52, "00000000")},
        {"byte rate 0", Patched(good, 68, "00000000")},
        {"huge byte rate", Patched(good, 68, "ffffffff")},
        {"alignment 0", Patched(good, 72, "0000")},
        {"huge cbSize", Patched(good, 76, "ffff")},
        {"huge data size", Patched(good, second + 16, "ffffffff"), Audio({0, 2})},
        {"huge event count", Patched(good, second + 20, "ffffffff"), Audio({0, 1, 2}), true},
        {"cut in the data", Piece(good, 0, second + 100), Audio({0}), true},
        {"cut after the data", Piece(good, 0, second + 32 + BlockData), Audio({0, 1}), true},
    };
    for (const auto& [damage, file, played, appends] : cases)
    {
        SCOPED_TRACE(damage);
        SaveFile(path, file);
        EXPECT_EQ(Played(), played);
        if (!appends)
        {
            ExpectAppendIsRefused();
            continue;
        }
        // The new block must follow directly on what was playable and so take the place of a block
        // that was cut short.
        Record(9, 1);
        EXPECT_EQ(Played(), Joined({*played, Audio({9})}));
    }
}

TEST_F(KqrFile, PlayerKeepsOnlyTheLatestEvents)
{
    ASSERT_TRUE(writer.Create(params, {}));
    for (int number = 0; number < 20; ++number)
    {
        // 20 * 100 events carry the values 0 to 1999, of which the last 1024 stay. 100 events take
        // 1200 bytes and so fit beside the audio.
        AddEvents(SignalLevelEvent, 100, number * 100);
        ASSERT_TRUE(AddBlock(number));
    }
    ASSERT_TRUE(writer.Close() && reader.Open(path));

    const std::vector<TRecordEvent>& levels = reader.GetEvents()[SignalLevelEvent];
    ReadRest(reader);
    EXPECT_EQ(levels.size(), 1024u);
    EXPECT_EQ(levels.back().Value, 1999);

    // Seeking drops what was gathered and takes up the events of block 1, which are 100 to 199.
    reader.Seek(5000);
    ASSERT_EQ(levels.size(), 100u);
    EXPECT_EQ(levels.front().Value, 100);
}

} // namespace
} // namespace client
