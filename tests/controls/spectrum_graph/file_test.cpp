/*
 * Checks the graph's file format byte by byte, and that a failed save or load leaves nothing
 * behind. TwoLineFile builds the reference file by hand; one test compares a saved graph with it,
 * and others load copies with bytes changed or cut off. The file is a 79 byte header, then a 92
 * byte record for each line, then the samples of the lines in the same order as floats. Offsets in
 * the tests refer to this layout, so they must move together with it.
 */
#include "platform/path.h"
#include "tests/controls/spectrum_graph/fixture.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"

namespace controls {
namespace {

using namespace forms;
using namespace platform;
using namespace test;

using Block = std::array<std::byte, 32>;

void Put(Bytes& file, size_t offset, ByteView bytes)
{
    std::ranges::copy(bytes, file.begin() + offset);
}

/// Two lines from 1000 to 1020 Hz in steps of 10.
Bytes TwoLineFile()
{
    Bytes file(287);
    Put(file, 0, TextBytes("Q5 Spectrum scope"));
    // From offset 19 stand the number of lines and the start, end and step, with the low byte
    // first: 2, 1000, 1020 and 10. The caller's block of 32 bytes follows at 47.
    Put(file, 19, Hex("02000000 E803000000000000 FC03000000000000 0A00000000000000"));
    Put(file, 47, TextBytes("0123456789abcdefghijklmnopqrstuv"));

    // A record starts with colour, alternative flag, capacity, sample count and line position,
    // here -7. The capacity is the index of the last point, (1020 - 1000) / 10 = 2, so three
    // samples are stored for it.
    Put(file, 79, Hex("11223300 00000000 02000000 01000000 F9FFFFFF"));
    Put(file, 99, TextBytes("Level"));
    Put(file, 131, TextBytes("dBm"));
    Put(file, 167, Hex("01"));

    Put(file, 171, Hex("FF000000 01000000 02000000 02000000 00000000"));
    // Names and units have 32 bytes including the closing zero, so 31 characters are the longest
    // that survive.
    Put(file, 191, TextBytes(std::string(31, 'n')));
    Put(file, 223, TextBytes(std::string(31, 'u')));

    // The samples are -50 for the first line and 1 and 2.5 for the second. Slots past a line's
    // count are zero.
    Put(file, 263, Hex("000048C2 00000000 00000000  0000803F 00002040 00000000"));
    return file;
}

class SpectrumGraphFile : public SpectrumGraphTest
{
protected:
    bool Load(ByteView bytes)
    {
        SaveFile(path_, bytes);
        return graph_.LoadFromFile(path_, block_);
    }

    TempFolder folder_;
    const std::string path_ = folder_ / "sweep.dat";
    Block block_{};
};

TEST_F(SpectrumGraphFile, SavingWritesEveryFieldInItsPlaceAndZerosElsewhere)
{
    graph_.SetRange(1000, 1020, 10);
    AddLine(Rgb(0x11, 0x22, 0x33), {-40, -40, -40});
    // The samples of -40 were there before clearing; none of them may turn up in the unused slots
    // of the file.
    graph_.ClearGraphLine(0);
    graph_.AddSample(0, -50, false);
    graph_.SetLinePos(0, -7);
    graph_.AddGraphLine(std::string(40, 'n'), std::string(40, 'u'), clRed, true);
    graph_.AddSample(1, 1, false);
    graph_.AddSample(1, 2.5, false);
    graph_.SetShowLine(1, false);
    std::ranges::copy(TextBytes("0123456789abcdefghijklmnopqrstuv"), block_.begin());
    // The longer file already at this path must be cut down to the new length, not just
    // overwritten at its start.
    SaveText(path_, std::string(1000, 'x'));

    ASSERT_TRUE(graph_.SaveToFile(path_, block_));
    EXPECT_EQ(LoadFile(path_), TwoLineFile());

    graph_.ClearGraph();
    ASSERT_TRUE(graph_.SaveToFile(path_, block_));
    EXPECT_EQ(LoadFile(path_).size(), 79u);
}

TEST_F(SpectrumGraphFile, AFailedSaveLeavesNoFile)
{
    AddLine(clLime, std::vector(21, -50.0));
    EXPECT_FALSE(graph_.SaveToFile(folder_ / "missing\\sweep.dat", block_));
    // The complete file takes 79 + 92 + 21 * 4 = 255 bytes. The first limit is reached inside the
    // line's record, the second one byte before the end.
    for (const int room : {100, 254})
    {
        const FullDisk disk(room);
        EXPECT_FALSE(graph_.SaveToFile(path_, block_));
        EXPECT_FALSE(FileExists(path_));
    }
}

TEST_F(SpectrumGraphFile, LoadedLinesStartHiddenAndJoinThoseOfTheSameRange)
{
    // The bytes changed here lie behind the magic's end, in the upper bytes of flags, behind a
    // unit and in an unused sample slot. Loading must ignore them, and saving again must write
    // zeros in their place.
    Bytes file = TwoLineFile();
    for (const size_t unread : {18, 84, 163, 168, 267})
        Put(file, unread, Hex("AA"));
    AddLine(clLime, {-60});
    graph_.SetZoom(4);

    ASSERT_TRUE(Load(file));
    EXPECT_EQ(AsText(block_), "0123456789abcdefghijklmnopqrstuv");
    EXPECT_EQ(graph_.GetZoom(), 1);
    EXPECT_EQ(graph_.GetLength(), 20);
    EXPECT_FALSE(graph_.GetShowLine(0));

    graph_.SetShowLine(0, true);
    ASSERT_TRUE(graph_.SaveToFile(path_, block_));
    EXPECT_EQ(LoadFile(path_), TwoLineFile());

    graph_.SetSample(1, 1010, 9, false);
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(graph_.GetLinesCount(), 4);
    EXPECT_EQ(graph_.GetSample(1, 1010), 9);
    EXPECT_EQ(graph_.GetSample(3, 1010), 2.5);
}

TEST_F(SpectrumGraphFile, ADamagedFileIsRefusedAndChangesNothing)
{
    AddLine(clLime, {-60});
    graph_.SetZoom(4);
    // Nothing has been written to the path yet, so this is the case of a missing file.
    EXPECT_FALSE(graph_.LoadFromFile(path_, block_));

    const struct
    {
        const char* what;
        size_t offset;
        const char* bytes;
    } damages[] = {
        {"magic", 3, "73"},
        {"magic without its end", 17, "20"},
        {"negative line count", 19, "FFFFFFFF"},
        {"more lines than records", 19, "03"},
        {"reversed range", 31, "0000"},
        {"step of 0", 39, "00"},
        {"a single step", 39, "0B"},
        {"negative capacity", 179, "FFFFFFFF"},
        {"capacity of 0", 87, "00"},
        {"capacity beyond the file", 179, "03"},
        {"largest capacity and count", 179, "FFFFFF7F FFFFFF7F"},
        {"negative count", 183, "00000080"},
        {"count beyond the capacity", 91, "04"},
        {"endless name", 222, "6E"},
        {"endless unit", 254, "75"},
    };
    for (const auto& damage : damages)
    {
        Bytes file = TwoLineFile();
        Put(file, damage.offset, Hex(damage.bytes));
        EXPECT_FALSE(Load(file)) << damage.what;
    }
    // The cuts fall at the borders between parts and one byte before them: 170 and 262 each leave
    // a record a byte short, and 275 keeps the first line's samples but none of the second's.
    for (const size_t size : {0, 18, 22, 78, 79, 170, 262, 275, 286})
        EXPECT_FALSE(Load(ByteView(TwoLineFile()).first(size))) << size;

    EXPECT_EQ(graph_.GetLinesCount(), 1);
    EXPECT_EQ(graph_.GetSample(0, 88 * MHz), -60);
    EXPECT_EQ(graph_.GetZoom(), 4);
}

TEST_F(SpectrumGraphFile, ElevenLinesAreSavedButNotLoaded)
{
    for (const int count : {10, 11})
    {
        graph_.ClearGraph();
        for (int i = 0; i < count; ++i)
            AddLine(clLime, {});
        ASSERT_TRUE(graph_.SaveToFile(path_, block_));
        // Even an empty line takes its full 21 samples in the file. Loading accepts ten lines at
        // the most, while saving has no such limit at eleven.
        EXPECT_EQ(LoadFile(path_).size(), 79u + count * (92 + 21 * 4));
        EXPECT_EQ(graph_.LoadFromFile(path_, block_), count == 10);
    }
}

} // namespace
} // namespace controls
