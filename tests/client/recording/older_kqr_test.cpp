/*
 * Records with TKQRwriter and reads back with TKQRreader, whose blocks can carry a frequency,
 * mode, signal strength and squelch value. The writer converts PCM into the format picked through
 * Choose and begins a new block when a piece does not fit into the current one. The reader indexes
 * the blocks in Open, converts them back to PCM and is moved by frame position. The last test
 * checks under which names the components are registered.
 */
#include "client/recording/older_kqr_reader.h"
#include "client/recording/older_kqr_writer.h"
#include "client/registration.h"
#include "platform/window_thread.h"
#include "tests/client/recording/samples.h"
#include "tests/support/full_disk.h"

#include <gmock/gmock.h>

#include <cmath>

namespace client {
namespace {

using namespace test;
using platform::Bytes;
using testing::ElementsAre;

constexpr size_t HeaderSize = 256;
constexpr int BlockSize = 1100;
// A block of 1100 bytes has no room for two pieces beside its 20-byte header.
constexpr size_t PieceSize = 1000;
constexpr double Millisecond = 1.0 / platform::MillisecondsPerDay;

/// 16-bit frames of a slow wave that does not repeat within them.
Bytes Wave(int frames)
{
    platform::ByteWriter out;
    // The angle grows faster with i, so samples from a wrong position differ, while the slow
    // change keeps the loss from compression small.
    for (int i = 0; i < frames; ++i)
        out.Write(static_cast<int16_t>(8000 * std::sin(i * (0.02 + i * 2e-6))));
    return out.Take();
}

int LargestDifference(platform::ByteView a, platform::ByteView b)
{
    int largest = 0;
    // The loop ends with the first view, so the second must be at least as long.
    for (platform::ByteReader left(a), right(b); !left.Rest().empty();)
        largest = std::max(largest, std::abs(left.Read<int16_t>() - right.Read<int16_t>()));
    return largest;
}

class OlderKqr : public testing::Test
{
protected:
    OlderKqr() { writer.SetBlockSize(BlockSize); }

    // SetFormat wants the index of a codec tag and the index of a format within it, so this looks
    // both up. The converter must know the format, because the entry is used unchecked.
    TKQRwriter::FormatResult Choose(const link::WaveFormat& format)
    {
        const auto& tags = writer.GetConverter().gettags();
        const ACMformat* entry = writer.GetConverter().GetFormat(format);
        const ACMformats& formats = entry->Tag->Formats;
        return writer.SetFormat(
            static_cast<int>(std::ranges::find(tags, entry->Tag) - tags.begin()),
            static_cast<int>(std::ranges::find(formats, format, &ACMformat::Format) - formats.begin()), true);
    }

    /// In PCM each piece fills a block of its own. The signal strength counts the pieces.
    void Record(const link::WaveFormat& format, platform::ByteView pcm)
    {
        ASSERT_EQ(Choose(format), TKQRwriter::FormatReady);
        ASSERT_TRUE(writer.Open(path));
        for (platform::ByteReader in(pcm); !in.Rest().empty(); ++writer.CurSS)
            ASSERT_TRUE(writer.Write(in.Block(std::min(PieceSize, in.Rest().size()))));
        ASSERT_TRUE(writer.Close());
    }

    TempFolder folder;
    std::string path = folder / "old.kqr";
    link::WaveFormat pcmFormat = link::InitPcmFormat(8000, 1, 16);
    Bytes audio = Pattern(3 * PieceSize);
    TKQRwriter writer;
    TKQRreader reader;
};

TEST_F(OlderKqr, FileHasItsLayout)
{
    // A header of 20 bytes and 16 for the four values leave 24 of the 60 for audio.
    writer.SetBlockSize(60);
    writer.SetHasFreq(true);
    writer.SetHasMode(true);
    writer.SetHasSS(true);
    writer.SetHasSquelch(true);
    writer.CurFreq = 3'000'000'000;
    writer.CurMode = 18;
    writer.CurSS = -2;
    writer.CurSquelch = 1;
    ASSERT_EQ(Choose(pcmFormat), TKQRwriter::FormatReady);
    ASSERT_TRUE(writer.Open(path));
    // This comes too late to matter: the open file keeps all four flags, 0x0f in its header.
    writer.SetHasMode(false);

    const platform::TDateTime before = platform::Now();
    EXPECT_TRUE(writer.Write(Pattern(16)));
    // 26 bytes exceed even an empty block and are refused. The 24 after them do not fit behind the
    // first 16, so they start a new block.
    EXPECT_FALSE(writer.Write(Pattern(26)));
    EXPECT_TRUE(writer.Write(Pattern(24)));
    // The values are stored when a block is written out: the first has left with the old
    // frequency, while the second is still pending and gets this one.
    writer.CurFreq = 2'000'000'000;
    ASSERT_TRUE(writer.Close());

    ASSERT_EQ(reader.Open(path), TKQRreader::Opened);
    EXPECT_GE(reader.GetStartTime(), before - Millisecond);
    EXPECT_LE(reader.GetStartTime(), platform::Now() + Millisecond);
    EXPECT_EQ(reader.GetFreq(), 3'000'000'000);
    EXPECT_THAT((std::array{reader.GetMode(), reader.GetSS(), reader.GetSquelch()}), ElementsAre(18, -2, 1));
    ASSERT_TRUE(reader.SetBlock(1));
    EXPECT_NEAR(reader.GetBlockTime(), reader.GetStartTime() + Millisecond, Millisecond / 10);
    // Rewrites the times in the file. Block 1 begins 1 ms after block 0 and so lands at time 0 of
    // the next day.
    ASSERT_TRUE(reader.SetStartTime(platform::FromTimeStamp({.Time = 86'399'999, .Date = 730'000})));

    Bytes header = Joined({platform::TextBytes("Kestrova Wave File"),
                           Hex("1a00 3c000000 02000000 0f000000 1400000000000000 00000000 01000000 00000000"
                               "401f0000 1000 0100  0100 0100 401f0000 803e0000 0200 1000")});
    header.resize(HeaderSize);
    // 3,000,000,000 is stored as a tenth, 300,000,000, with the top bit set, while 2,000,000,000
    // is stored as it is. Eight zero bytes fill up the first block, whose 8 frames last 1 ms.
    EXPECT_EQ(LoadFile(path), Joined({header, Hex("ff5b2605 90230b00 01000000 08000000 10000000"),
                                      Hex("00a3e191 12000000 feffffff 01000000"), Pattern(16), Bytes(8),
                                      Hex("00000000 91230b00 01000000 0c000000 18000000"),
                                      Hex("00943577 12000000 feffffff 01000000"), Pattern(24)}));
}

TEST_F(OlderKqr, CompressedRecordingIsReadBackByPosition)
{
    // A codec block holds 505 frames, so these make 20 whole ones, and the 50 frames added below
    // make none.
    constexpr int frames = 20 * 505;
    const Bytes wave = Wave(frames);
    writer.SetHasSS(true);
    Record(ImaAdpcm(), Joined({wave, Bytes(100)}));
    EXPECT_LT(LoadFile(path).size(), wave.size() / 3);

    // The frames that made no whole block of the codec are gone, which shows when the last block is decoded.
    ASSERT_EQ(reader.Open(path), TKQRreader::Opened);
    const Bytes decoded = ReadRest(reader);
    ASSERT_EQ(decoded.size(), wave.size());
    EXPECT_EQ(reader.GetTotalFrames(), uint64_t{frames});
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_LT(LargestDifference(decoded, wave), 400);

    std::vector<uint64_t> reported;
    reader.OnPositionChange = [&](uint64_t, uint64_t position) { reported.push_back(position); };
    reader.SetPos(4000);
    const int32_t levelBefore = reader.GetSS();
    // The odd byte has no room for a 16-bit frame, so 200 bytes or 100 frames are read.
    Bytes piece(201);
    EXPECT_EQ(reader.Read(piece), 200u);
    EXPECT_EQ(Piece(piece, 0, 200), Piece(decoded, 8000, 200));
    // The read enters a new block at 4040 = 8 * 505 and reports both parts; that block also brings
    // the higher signal strength.
    EXPECT_THAT(reported, ElementsAre(4000, 4040, 4100));
    EXPECT_GT(reader.GetSS(), levelBefore);

    reader.SetPos(frames + 5);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Read(piece), 0u);
    EXPECT_EQ(reader.GetPos(), uint64_t{frames});
}

TEST_F(OlderKqr, ReaderConvertsToTheNearestPcmItCanGet)
{
    Record(pcmFormat, audio);
    ASSERT_EQ(reader.Open(path), TKQRreader::Opened);
    ASSERT_TRUE(reader.SetFormat(8000, 2, 16));
    EXPECT_EQ(ReadRest(reader).size(), 2 * audio.size());

    // Seven channels are not to be had, so the call succeeds with mono, and reading starts over
    // from the beginning.
    ASSERT_TRUE(reader.SetFormat(8000, 7, 16));
    EXPECT_EQ(reader.GetChannels(), 1);
    EXPECT_EQ(ReadRest(reader), audio);
}

TEST_F(OlderKqr, OnlyATagsFirstFormatIsTakenOnceAudioIsWrittenAndTheWriterServesASecondFile)
{
    Record(pcmFormat, audio);
    ASSERT_TRUE(writer.Open(path) && writer.Write(Hex("0102")));
    // Once audio is written, a format other than the first of its tag is refused. Closing does not
    // lift this, but the next Open does.
    EXPECT_EQ(writer.SetFormat(0, 1, false), TKQRwriter::FormatRefused);
    ASSERT_TRUE(writer.Write(Hex("0304")) && writer.Close());
    EXPECT_FALSE(writer.Write(Hex("0506")));
    EXPECT_EQ(writer.SetFormat(0, 1, false), TKQRwriter::FormatRefused) << "until the next open";

    ASSERT_EQ(reader.Open(path), TKQRreader::Opened);
    EXPECT_EQ(ReadRest(reader), Hex("01020304"));

    ASSERT_TRUE(writer.Open(folder / "next.kqr") && writer.Write(Hex("01020304")));
    EXPECT_EQ(writer.SetFormat(0, 0, false), TKQRwriter::FormatReady);
    EXPECT_EQ(writer.GetConverter().GetOutput(), &writer.GetConverter().gettags()[0]->Formats[0]);
    writer.Close();
    ASSERT_TRUE(writer.Open(folder / "third.kqr"));
    EXPECT_EQ(writer.SetFormat(0, 1, false), TKQRwriter::FormatReady);
}

TEST_F(OlderKqr, FullDiskIsReportedAndLosesNoWrittenBlock)
{
    ASSERT_EQ(Choose(pcmFormat), TKQRwriter::FormatReady);
    ASSERT_TRUE(writer.Open(path));
    // Leaves room for the header, one block and 100 bytes of the second.
    const FullDisk disk(HeaderSize + BlockSize + 100);
    EXPECT_TRUE(writer.Write(Piece(audio, 0, PieceSize)));
    EXPECT_FALSE(writer.Write(Piece(audio, PieceSize, PieceSize)));
    writer.Close();

    ASSERT_EQ(reader.Open(path), TKQRreader::Opened);
    EXPECT_EQ(ReadRest(reader), Piece(audio, 0, PieceSize));
}

TEST_F(OlderKqr, HandlerMayStopTheIndexingOrDestroyTheReader)
{
    Record(pcmFormat, audio);
    bool done = false;
    // Stopping at this call leaves two of the three blocks readable; Open still succeeds and
    // OnReadDone still comes.
    reader.OnBlockRead = [](int number, bool& stop, int count) { stop = number == count - 1; };
    reader.OnReadDone = [&] { done = true; };
    ASSERT_EQ(reader.Open(path), TKQRreader::Opened);
    EXPECT_TRUE(done);
    EXPECT_EQ(ReadRest(reader), Piece(audio, 0, 2 * PieceSize));

    auto doomed = std::make_unique<TKQRreader>();
    // Once the handler has destroyed the reader, Open must return without touching it.
    doomed->OnBlockRead = [&](int, bool&, int) { doomed.reset(); };
    EXPECT_EQ(doomed->Open(path), TKQRreader::NotOpened);
}

TEST_F(OlderKqr, DamagedFileIsRefusedOrReadAsFarAsItIsWhole)
{
    Record(pcmFormat, audio);
    const Bytes good = LoadFile(path);
    const size_t second = HeaderSize + BlockSize;
    const Bytes first = Piece(audio, 0, PieceSize);

    // The huge cbSize needs another tag, 0x0011, because plain PCM ignores that field. Zeros at 52
    // do no harm, since the format at 60 decides. A huge data size ends the reading there, while a
    // block of one byte, too little for a frame, is only passed over.
    const struct
    {
        const char* damage;
        Bytes file;
        TKQRreader::OpenResult result = TKQRreader::NotOpened;
        Bytes pcm;
    } cases[] = {
        {"short header", Piece(good, 0, 100)},
        {"magic", Patched(good, 0, "00")},
        {"block size 0", Patched(good, 20, "00000000")},
        {"negative block size", Patched(good, 20, "ffffffff")},
        {"negative count", Patched(good, 24, "ffffffff")},
        {"huge cbSize", Patched(Patched(good, 60, "1100"), 76, "ffff")},
        {"alignment 0", Patched(good, 72, "0000")},
        {"unknown codec", Patched(good, 60, "3412"), TKQRreader::NoDecoder},
        {"no blocks", Patched(good, 24, "00000000"), TKQRreader::Opened},
        {"huge count", Patched(good, 24, "ffffff7f"), TKQRreader::Opened, audio},
        {"PCM fields 0", Patched(good, 52, "00000000 0000 0000"), TKQRreader::Opened, audio},
        {"huge frame count", Patched(good, second + 12, "ffffffff"), TKQRreader::Opened, audio},
        {"huge data size", Patched(good, second + 16, "ffffffff"), TKQRreader::Opened, first},
        {"cut in the data", Piece(good, 0, second + 100), TKQRreader::Opened, first},
        {"block that decodes to nothing", Patched(good, second + 16, "01000000"), TKQRreader::Opened,
         Joined({first, Piece(audio, 2 * PieceSize)})},
    };
    for (const auto& [damage, file, result, pcm] : cases)
    {
        SCOPED_TRACE(damage);
        SaveFile(path, file);
        EXPECT_EQ(reader.Open(path), result);
        EXPECT_EQ(ReadRest(reader), pcm);
        reader.Close();
    }
}

TEST_F(OlderKqr, BlockThatHasVanishedIsReportedAsCorruption)
{
    Record(pcmFormat, audio);
    ASSERT_EQ(reader.Open(path), TKQRreader::Opened);
    // Sharing must be allowed because the reader still holds the file. The new size keeps only the
    // first of three blocks.
    platform::File::Open(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING)
        .Resize(HeaderSize + BlockSize);

    std::string shown;
    platform::WindowThread thread;
    // Queued in advance, because SetPos does not return while its message box is open. 0xFFFF is
    // the id of the text in a message box.
    thread.Post([&] {
        const HWND box = FindWindowA("#32770", "Error");
        char text[64] = "";
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        shown = text;
        EndDialog(box, IDOK);
    });
    // Each block holds 500 frames, so 1200 lies in the third one, which is gone.
    reader.SetPos(1200);
    EXPECT_EQ(shown, "Corrupted file !");
    EXPECT_EQ(reader.GetPos(), 0u);
}

TEST(OlderComponents, AreListedOnTheirOwnPalettePage)
{
    forms::TPalette palette;
    RegisterOlderComponents(palette);

    std::vector<std::string> listed;
    for (const auto& entry : palette.GetEntries())
        listed.push_back(entry.Page + "/" + entry.ClassName);
    EXPECT_THAT(listed, ElementsAre("Samples/TAcmStream", "Samples/TKQRwriter", "Samples/TKQRreader"));
}

} // namespace
} // namespace client
