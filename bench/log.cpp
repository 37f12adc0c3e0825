/*
 * Writes signal logs straight to disk and times the server's log code on them. Opening and reading
 * a large log are set against plain reads of the same files, and storing into a large log that is
 * at its size limit against storing into a small one. The reading rows come first, because they
 * expect exactly the number of items written and storing would change the log.
 */
#include "bench/groups.h"
#include "platform/path.h"
#include "server/logs/signal_logger.h"
#include "tests/support/files.h"

using namespace server;

namespace bench {
namespace {

// The two logs differ 25 times in size while the storing row allows a ratio of only 1.5, so a cost
// that grows with the log shows up as a miss.
constexpr int LargeLog = 1'000'000;
constexpr int SmallLog = 40'000;

/// The reading of a second, counted from the start of 2020.
tbTevLogItem ItemAt(int second)
{
    // Time is in days, with the second as a fraction: second 43,200 becomes 43,831.5, noon on the
    // first day.
    return {43'831 + static_cast<double>(second) / platform::SecondsPerDay, 7'325'000, -73, 1};
}

void ReadFilesOnce(const std::string& folder)
{
    // One buffer serves all the files, which keeps repeated allocation out of the baseline.
    platform::Bytes contents(CtbTevLogFile::FileSize);
    for (const std::string& name : platform::ListFiles(folder, LogFileExtension))
        Require(platform::File::OpenToRead(platform::JoinPath(folder, name)).Read(0, contents),
                "A log file cannot be read.");
}

/// A log that `WriteLog` has left with whole files, under a limit that allows no further one.
class FullLog
{
public:
    // The limit is the size of the whole files, rounded down to megabytes but at least 1: files of
    // 2.5 MB give a limit of 2. New items carry on at second `count`, right after the last one
    // written.
    FullLog(const std::string& folder, int count)
        : limits_{.megabytes = std::max<uint32_t>(count / SlotsPerFile * CtbTevLogFile::FileSize >> 20, 1)},
          nextSecond_(count)
    {
        Require(!Failed(store_.Open(folder)), "The log cannot be opened.");
    }

    // Each call stores 2000 further items and `nextSecond_` runs on between calls, so no time is
    // stored twice. `Compare` calls this 22 times, which adds 44,000 items to each log.
    double SecondsPerItem()
    {
        constexpr int Items = 2000;
        const auto store = [this] {
            for (int i = 0; i < Items; ++i)
                Require(!Failed(store_.StoreItem(ItemAt(nextSecond_++), limits_)), "An item was not stored.");
        };
        return Seconds(store) / Items;
    }

private:
    LogStore store_;
    LogLimits limits_;
    int nextSecond_;
};

Rows MeasureOpeningAndReading(const std::string& folder)
{
    CtbTevLogger logger;
    const auto open = [&] {
        // Closing stays outside the timed part. The logger is left open after each round, and
        // `read` depends on that.
        logger.Close();
        return Seconds([&] { Require(!Failed(logger.Open(folder)), "The log cannot be opened."); });
    };
    const auto read = [&] {
        return Seconds([&] {
            const auto records = logger.GetRecords(0, 0);
            Require(records && records->size() == LargeLog, "The log was not read whole.");
        });
    };
    const auto readFiles = [&] { return Seconds([&] { ReadFilesOnce(folder); }); };
    // The elements of a braced list are evaluated in order, so the opening rounds are over, and
    // the log is open, before the first read.
    return {{"opening a log of 1,000,000 items", Compare(open, readFiles), Reach::TimesAtMost, 10},
            {"reading all of it", Compare(read, readFiles), Reach::TimesAtMost, 10}};
}

} // namespace

void WriteLog(const std::string& folder, int count)
{
    // A file at a time: storing a million items one by one would take longer than all the measurements.
    platform::CreateFolders(folder);
    // Every file gets all its slots. In the last one, those from `count` on have the time 0 but
    // still take up their place. A count of 0 leaves an empty folder.
    for (int first = 0; first < count; first += SlotsPerFile)
    {
        LogHeaderBlock header{LogHeaderBlock::ExpectedMagic, LogHeaderBlock::ExpectedVersion};
        platform::ByteWriter items;
        for (int slot = 0; slot < SlotsPerFile; ++slot)
        {
            const tbTevLogItem item = ItemAt(first + slot);
            header.SlotTimes[slot] = first + slot < count ? item.Time : 0;
            items.Write(item.Frequency).Write(item.Level).Write(item.Flag);
        }
        // The name is made anew for each file, when the earlier ones already exist; `CREATE_NEW`
        // fails rather than overwrite one.
        const std::string path = platform::JoinPath(folder, CtbTevLogFile::MakeUniqueName(folder).value());
        platform::File file = platform::File::Open(path, GENERIC_WRITE, 0, CREATE_NEW);
        // The header with the times of all slots goes first, then the other fields of the items in
        // the same slot order.
        Require(file.Append(platform::BytesOf(header)) && file.Append(items.View()),
                "The log cannot be written.");
    }
}

Rows MeasureLog()
{
    // Declared before the stores, so that the folders outlast them.
    const test::TempFolder largeFolder, smallFolder;
    WriteLog(largeFolder.Path(), LargeLog);
    WriteLog(smallFolder.Path(), SmallLog);
    Rows rows = MeasureOpeningAndReading(largeFolder.Path());

    FullLog large(largeFolder.Path(), LargeLog);
    FullLog small(smallFolder.Path(), SmallLog);
    rows.push_back({"storing at the size limit, 1,000,000 items",
                    Compare([&] { return large.SecondsPerItem(); }, [&] { return small.SecondsPerItem(); }),
                    Reach::TimesAtMost, 1.5});
    return rows;
}

} // namespace bench
