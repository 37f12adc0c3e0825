/*
 * Checks a store that keeps log items in .tvg files of 10,000 slots and indexes them when a
 * directory is opened. A file has an 8-byte header, then the times of all slots, then their items;
 * a time of zero marks a free slot. A new item takes a free slot or, once a limit is reached, that
 * of the oldest item, and queries return time order wherever the items lie. The tests therefore
 * compare query results, the raw slots on disk, and the query after reopening. Files are prepared
 * before Open, which is what reads them in.
 */
#include "platform/path.h"
#include "server/logs/log_store.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"

#include <gmock/gmock.h>

#include <cmath>

namespace server {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Times = std::vector<double>;

// 8 header bytes + 10'000 times of 8 bytes; each item after that takes 13 bytes.
constexpr size_t FirstItemOffset = 80008;

/// An item whose other fields follow from its time, so that one read from the wrong slot shows.
tbTevLogItem Item(double time)
{
    // Times in steps of 1/8 give whole numbers, so that even close neighbours differ: 100.875
    // gives 807 and 101.0 gives 808.
    const auto number = static_cast<int64_t>(time * 8);
    return {time, number * 1000, -static_cast<float>(number % 140), static_cast<uint8_t>(number)};
}

Times Sequence(double first, size_t count, double step = 1)
{
    Times times(count);
    for (size_t i = 0; i < count; ++i)
        times[i] = first + i * step;
    return times;
}

Bytes FileImage(Times times)
{
    // The added zeros make the remaining slots free ones.
    times.resize(10000);
    ByteWriter image;
    image.Block(test::Hex("0601C500 02000000")).Block(std::as_bytes(std::span(times)));
    for (const double time : times)
    {
        // Converting NaN or infinity to an integer is undefined, so such a slot gets the item of
        // time 0.
        const tbTevLogItem item = Item(std::isfinite(time) ? time : 0);
        // Written field by field, 8 + 4 + 1 bytes, because the file has no padding between items.
        image.Write(item.Frequency).Write(item.Level).Byte(item.Flag);
    }
    return image.Take();
}

class LogStoreTest : public testing::Test
{
protected:
    void Prepare(std::string_view name, const Times& times)
    {
        test::SaveFile(folder / name, FileImage(times));
    }
    LogError Open() { return store.Open(folder.Path()); }
    std::vector<std::string> Files() const { return ListFiles(folder.Path(), ".tvg"); }

    void Store(double time, LogLimits limits = {})
    {
        EXPECT_EQ(store.StoreItem(Item(time), limits), LogError::None) << time;
    }

    Times Read(double start = 0, double end = 0, int32_t maxCount = 0)
    {
        CtbTevLogRecords records;
        EXPECT_EQ(store.ReadRecords(start, end, maxCount, records), LogError::None);
        Times times;
        // A negative time in the result marks an item whose other fields do not belong to its
        // time.
        for (const tbTevLogItem& item : records)
            times.push_back(item == Item(item.Time) ? item.Time : -item.Time);
        return times;
    }

    Times SlotTimes(std::string_view name, size_t count) const
    {
        Times times(count);
        // Reads the file without the store, in slot order; the 8 skips the header.
        std::memcpy(times.data(), test::LoadFile(folder / name).data() + 8, count * sizeof(double));
        return times;
    }

    /// While this is held, the store can neither open nor delete the file.
    File Hold(std::string_view name) const
    {
        File file = File::Open(folder / name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        EXPECT_TRUE(file);
        return file;
    }

    void ExpectTheSameAfterReopening()
    {
        // A reopened store knows only what is on disk, so a difference means that the index and
        // the files had drifted apart.
        const Times before = Read();
        EXPECT_EQ(Open(), LogError::None);
        EXPECT_EQ(Read(), before);
    }

    test::TempFolder folder;
    LogStore store;
};

TEST_F(LogStoreTest, FileHasItsFixedLayout)
{
    ASSERT_EQ(Open(), LogError::None);
    for (const double time : {1.0, 1.0, 1.0})
        store.StoreItem({.Time = time});
    store.StoreItem({.Time = 39146.5, .Frequency = 0x0102030405060708, .Level = -73.5f, .Flag = 0xAB});

    // Slot 3 has its time at 8 + 3 * 8 = 32 and its item at 80'008 + 3 * 13 = 80'047. The first
    // three items were given nothing but a time, so their 13 bytes stay zero.
    Bytes expected(210008);
    const auto put = [&](size_t offset, std::string_view hex) {
        std::ranges::copy(test::Hex(hex), expected.begin() + offset);
    };
    put(0, "0601C500 02000000 000000000000F03F 000000000000F03F 000000000000F03F");
    put(32, "00000000501DE340");
    put(80047, "0807060504030201 000093C2 AB");
    EXPECT_TRUE(test::LoadFile(folder / "aaaaaa.tvg") == expected);

    // Freeing a slot clears its time alone.
    EXPECT_EQ(store.DeleteRecords(2, 0), LogError::None);
    // The range from 2 with an open end takes in just the item of slot 3.
    put(32, "0000000000000000");
    EXPECT_TRUE(test::LoadFile(folder / "aaaaaa.tvg") == expected);
}

TEST_F(LogStoreTest, NewFileTakesTheFirstUnusedName)
{
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (letter != 'b')
            test::SaveText(folder / (std::string("aaaaa") + letter + ".tvg"), "");
    EXPECT_EQ(CtbTevLogFile::MakeUniqueName(folder.Path()), "aaaaab.tvg");

    // A folder of that name counts as used too. After z the letter to the left moves on, so the
    // next name is aaaaba.
    CreateFolders(folder / "aaaaab.tvg");
    EXPECT_EQ(CtbTevLogFile::MakeUniqueName(folder.Path()), "aaaaba.tvg");
}

TEST_F(LogStoreTest, LockFileReservesTheDirectory)
{
    const std::string directory = folder / "one\\two";
    LogStore second;
    ASSERT_EQ(store.Open(directory), LogError::None);
    EXPECT_EQ(second.Open(directory), LogError::Locked);
    EXPECT_FALSE(second.IsOpen());
    // "lock" is a file here, so no directory can be made below it.
    EXPECT_EQ(second.Open(directory + "\\lock\\below"), LogError::DirectoryNotOpened);

    store.Close();
    EXPECT_FALSE(FileExists(directory + "\\lock"));
    EXPECT_EQ(second.Open(directory), LogError::None);
}

TEST_F(LogStoreTest, LockFileLeftByAPowerCutIsTakenOver)
{
    const std::string lock = folder / "lock";
    // The file exists but nobody has it open. What reserves a directory is the open file, as the
    // second Open shows.
    test::SaveText(lock, "");
    ASSERT_EQ(store.Open(folder.Path()), LogError::None);
    EXPECT_EQ(LogStore().Open(folder.Path()), LogError::Locked);

    store.Close();
    EXPECT_FALSE(FileExists(lock));
}

TEST_F(LogStoreTest, ItemPastTheTimeLimitReplacesTheOldest)
{
    Open();
    // 101.0 is exactly one day after 100.0 and still takes a new slot. 101.125 is more than a day
    // after it and overwrites slot 0. For 101.25 the oldest item is 100.875, within the day, so
    // slot 3 is used.
    for (const double time : {100.0, 100.875, 101.0, 101.125, 101.25})
        Store(time, {.days = 1});

    EXPECT_THAT(SlotTimes("aaaaaa.tvg", 5), ElementsAre(101.125, 100.875, 101.0, 101.25, 0));
    EXPECT_THAT(Read(), ElementsAre(100.875, 101.0, 101.125, 101.25));
    ExpectTheSameAfterReopening();
}

TEST_F(LogStoreTest, SizeLimitAllowsFourFilesAMegabyteAndThenReplacesTheOldest)
{
    // Four files take 4 * 210'008 = 840'032 bytes; a fifth would pass 1'048'576. Here 30000 fills
    // the last free slot of aaaaac, and 30001 needs the fourth file.
    Prepare("aaaaaa.tvg", Sequence(10001, 10000));
    Prepare("aaaaab.tvg", Sequence(1, 10000));
    Prepare("aaaaac.tvg", Sequence(20001, 9999));
    Open();
    for (const double time : Sequence(30000, 2))
        Store(time, {.megabytes = 1});
    EXPECT_THAT(SlotTimes("aaaaad.tvg", 2), ElementsAre(30001, 0));

    store.Close();
    Prepare("aaaaad.tvg", Sequence(30001, 10000));
    Open();
    // The oldest items, 1 and 2, lie in slots 0 and 1 of aaaaab. They are overwritten although
    // another file comes first by name.
    for (const double time : Sequence(40001, 2))
        Store(time, {.megabytes = 1});
    EXPECT_EQ(Files().size(), 4u);
    EXPECT_THAT(SlotTimes("aaaaab.tvg", 3), ElementsAre(40001, 40002, 3));
    EXPECT_TRUE(Read() == Sequence(3, 40000));

    // Without a limit nothing is replaced, so a fifth file is made.
    Store(40003);
    EXPECT_EQ(Files().size(), 5u);
    ExpectTheSameAfterReopening();
}

TEST_F(LogStoreTest, QueriesFindRangesInTimeOrderWhereverTheItemsLie)
{
    // The times are unsorted, leave a free slot in the middle, and overlap between the files; 5
    // occurs in both.
    Prepare("aaaaaa.tvg", {7, 9, 0, 1, 3, 5});
    Prepare("aaaaab.tvg", {8, 6, 5, 4, 2});
    Open();
    Store(4.5);

    // Both ends are inclusive, zero leaves an end open, and a count of zero or less means no
    // limit. A start after the end, or NaN at either end, finds nothing but is not an error.
    const struct
    {
        double start, end;
        int32_t maxCount;
        Times expected;
    } cases[] = {
        {0, 0, 0, {1, 2, 3, 4, 4.5, 5, 5, 6, 7, 8, 9}},
        {0, 0, 2, {1, 2}},
        {5, 5, 0, {5, 5}},
        {2.5, 4.75, -1, {3, 4, 4.5}},
        {8, 0, 5, {8, 9}},
        {0, 2, 0, {1, 2}},
        {6, 3, 0, {}},
        {10, 0, 0, {}},
        {NAN, 0, 0, {}},
        {0, NAN, 0, {}},
    };
    for (const auto& [start, end, maxCount, expected] : cases)
        EXPECT_EQ(Read(start, end, maxCount), expected) << start << " to " << end;
}

TEST_F(LogStoreTest, LateItemGoesBeforeOthersOfItsTimeAndTheNewestAfterThem)
{
    Open();
    // {1, 11} arrives when 2 is already stored and goes ahead of {1, 10}. {2, 21} is not older
    // than the newest item, so it goes to the end.
    for (const tbTevLogItem item : {tbTevLogItem{1, 10}, {2, 20}, {1, 11}, {2, 21}})
        store.StoreItem(item);

    CtbTevLogRecords records;
    store.ReadRecords(0, 0, 0, records);
    EXPECT_EQ(records, (CtbTevLogRecords{{1, 11}, {1, 10}, {2, 20}, {2, 21}}));
}

TEST_F(LogStoreTest, DeletionAcrossFilesRemovesTheEmptiedOnesAndFreesSlots)
{
    Prepare("aaaaaa.tvg", Sequence(1, 10000));
    Prepare("aaaaab.tvg", Sequence(10001, 10000));
    Prepare("aaaaac.tvg", Sequence(20001, 10000));
    Open();

    // A start after the end deletes nothing. The second call empties aaaaab, whose file is
    // removed, and leaves 1 and 2 in aaaaaa and 29999 and 30000 in the last two slots of aaaaac.
    EXPECT_EQ(store.DeleteRecords(5, 4), LogError::None);
    EXPECT_EQ(store.DeleteRecords(3, 29998), LogError::None);
    EXPECT_THAT(Files(), UnorderedElementsAre("aaaaaa.tvg", "aaaaac.tvg"));
    Store(30001);
    // The new item takes a freed slot of aaaaac, although aaaaaa has free ones as well.
    EXPECT_THAT(SlotTimes("aaaaac.tvg", 2), ElementsAre(30001, 0));
    EXPECT_THAT(Read(), ElementsAre(1, 2, 29999, 30000, 30001));
    ExpectTheSameAfterReopening();

    EXPECT_EQ(store.DeleteRecords(0, 0), LogError::None);
    EXPECT_THAT(Files(), IsEmpty());
    Store(5);
    EXPECT_THAT(Files(), ElementsAre("aaaaaa.tvg"));
    EXPECT_THAT(Read(), ElementsAre(5));
}

TEST_F(LogStoreTest, DamagedFileIsLeftAloneAndHidesNoGoodItems)
{
    const std::pair<size_t, LogError> damages[] = {{0, LogError::InvalidSignature},
                                                   {4, LogError::InvalidVersion}};
    for (const auto& [offset, error] : damages)
    {
        // The store of the round before has to let go of the directory before its files are
        // replaced.
        store.Close();
        Bytes damaged = FileImage({3});
        damaged[offset] = std::byte{1};
        Prepare("aaaaaa.tvg", {1, 4});
        test::SaveFile(folder / "aaaaab.tvg", damaged);
        Prepare("aaaaac.tvg", {2});

        EXPECT_EQ(Open(), error);
        // Open reports the damage, yet the store works on with the other files. Item 1 is nine
        // days older than 10 and is overwritten; one store replaces one item, so 2 stays although
        // it is past the limit as well.
        Store(10, {.days = 5});
        EXPECT_THAT(Read(), ElementsAre(2, 4, 10));
        EXPECT_EQ(store.DeleteRecords(0, 0), LogError::None);
        EXPECT_TRUE(test::LoadFile(folder / "aaaaab.tvg") == damaged);
    }
}

TEST_F(LogStoreTest, SlotsWithoutANumberOrWithACutItemAreNotIndexed)
{
    Bytes cut = FileImage({1, NAN, INFINITY, 2, 3, 4, 5});
    // The file ends one byte short of the fifth item, so the slot of time 3 has a cut item and
    // those of 4 and 5 have none.
    cut.resize(FirstItemOffset + 5 * 13 - 1);
    test::SaveFile(folder / "aaaaaa.tvg", cut);

    EXPECT_EQ(Open(), LogError::None);
    EXPECT_THAT(Read(), ElementsAre(1, 2));
    EXPECT_EQ(store.StoreItem({.Time = NAN}), LogError::InvalidParameter);
    // New items can make the file grow again. The times 3, 4 and 5 must not come back with it,
    // which the reopening checks.
    for (const double time : {6, 7, 8})
        Store(time);
    EXPECT_THAT(Read(), ElementsAre(1, 2, 6, 7, 8));
    ExpectTheSameAfterReopening();
}

TEST_F(LogStoreTest, FileThatCannotBeOpenedFailsItsOperationsAndLosesNothing)
{
    Prepare("aaaaaa.tvg", {1, 2});
    Prepare("aaaaab.tvg", {3, 4});
    Open();
    {
        // This can be taken after Open because the store keeps no file open for writing between
        // calls.
        const File held = Hold("aaaaab.tvg");
        CtbTevLogRecords records;
        EXPECT_EQ(store.ReadRecords(0, 0, 0, records), LogError::FileNotOpened);
        // There is no partial result: 1 and 2 are withheld although their file can be read.
        EXPECT_THAT(records, IsEmpty());
        // The call fails, but aaaaaa is cleared all the same, which is why only 3 and 4 are left
        // below.
        EXPECT_EQ(store.DeleteRecords(0, 0), LogError::FileNotOpened);
        // With the limit this item would overwrite 3, and without it the item would take a free
        // slot. Either way the held file is needed, and the failure must leave the index as it
        // was.
        EXPECT_EQ(store.StoreItem(Item(9), {.days = 1}), LogError::FileNotOpened);
        EXPECT_EQ(store.StoreItem(Item(9)), LogError::FileNotOpened);
    }
    EXPECT_THAT(Read(), ElementsAre(3, 4));
    Store(9);
    EXPECT_THAT(SlotTimes("aaaaab.tvg", 4), ElementsAre(3, 4, 9, 0));
    ExpectTheSameAfterReopening();
}

TEST_F(LogStoreTest, WriteThatBreaksOffLeavesNoUsedSlotAndNoStumpOfAFile)
{
    // Room for every time, but only for the first item and a piece of the second.
    const uint64_t room = FirstItemOffset + 13 + 5;
    Open();
    {
        const test::FullDisk disk(room);
        // A new file takes its full 210'008 bytes, so this fails although the first item alone
        // would fit, and the unfinished file is removed again.
        EXPECT_EQ(store.StoreItem(Item(1)), LogError::IoFailed);
    }
    EXPECT_THAT(Files(), IsEmpty());

    Store(2);
    {
        const test::FullDisk disk(room);
        // The second item would run from 80'021 to 80'034, but the room ends at 80'026. Its slot
        // has to stay free on disk and in the index, so that the next item can use it.
        EXPECT_EQ(store.StoreItem(Item(3)), LogError::IoFailed);
    }
    EXPECT_THAT(SlotTimes("aaaaaa.tvg", 2), ElementsAre(2, 0));
    EXPECT_THAT(Read(), ElementsAre(2));

    Store(4);
    EXPECT_THAT(SlotTimes("aaaaaa.tvg", 3), ElementsAre(2, 4, 0));
    ExpectTheSameAfterReopening();
}

TEST_F(LogStoreTest, EmptiedFileThatCannotBeDeletedIsUsedAgain)
{
    Open();
    Store(1);
    {
        // The open reader lets the store write but not delete: the slots are cleared, the file
        // remains, and the result reports it.
        const File reader = File::OpenToRead(folder / "aaaaaa.tvg");
        EXPECT_EQ(store.DeleteRecords(0, 0), LogError::IoFailed);
    }
    EXPECT_THAT(Read(), IsEmpty());
    // The item goes into the file left behind; a store that had forgotten it would make
    // aaaaab.tvg.
    Store(2);
    EXPECT_THAT(Files(), ElementsAre("aaaaaa.tvg"));
    ExpectTheSameAfterReopening();
}

} // namespace
} // namespace server
