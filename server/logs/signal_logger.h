#pragma once

#include "platform/sync.h"
#include "server/logs/log_store.h"

#include <atomic>

namespace server {

/// The signal-strength log: a store, and a thread that writes to it so that no one else waits for the disk.
/// `AddItem` may be called on any thread, everything else on the window's.
class CtbTevLogger
{
public:
    static constexpr size_t MaxQueuedItems = 100'000;
    static constexpr uint32_t MaxSizeLimit = 2040;
    static constexpr std::chrono::milliseconds StopLimit{3000};

    explicit CtbTevLogger(std::string directory = {}) : directory_(std::move(directory)) {}

    /// Waits for the writer, however long that takes.
    ~CtbTevLogger();

    /// Closes first. When the result tells of a damaged file, the logger is open with all the others.
    LogError Open(const std::string& directory);

    /// Stops first, and changes nothing more when that fails.
    LogError Close();

    /// The directory last asked for, also when it could not be opened or has been closed.
    const std::string& GetDirectory() const { return directory_; }
    bool IsOpen() const { return store_.IsOpen(); }
    bool IsRunning() const { return writer_.Joinable(); }

    LogError Start();

    /// Discards the items that the writer has not taken yet. After a failure the logger counts as running.
    LogError Stop();

    /// Queues an item; never waits for the disk. An item that cannot be stored is lost without a report.
    LogError AddItem(const tbTevLogItem& item);

    /// A log that has reached either limit stops growing and reuses its oldest slots. 0 means no limit.
    LogError SetTimeLimit(int32_t days);
    LogError SetSizeLimit(uint32_t megabytes);

    /// The items from `start` to `end`, where 0 leaves that end open; only the oldest `maxCount`, when that
    /// is positive. Empty when there are none or they cannot be read.
    std::optional<CtbTevLogRecords> GetRecords(platform::TDateTime start, platform::TDateTime end,
                                               int32_t maxCount = 0);

    /// The same over the whole log. `error` tells an empty log from a failure.
    std::optional<CtbTevLogRecords> GetOldestRecords(int32_t maxCount, LogError& error);

    /// Deletes the items of such a range. After an error, the older ones may be gone.
    LogError DeleteRecords(platform::TDateTime start, platform::TDateTime end);
    LogError DeleteAll() { return DeleteRecords(0, 0); }

protected:
    /// Guards the store while the writer runs. No thread holds it together with the queue's lock.
    platform::CriticalSection indexLock_;

private:
    void WriterThread();
    std::vector<tbTevLogItem> TakeQueue();
    std::optional<CtbTevLogRecords> Query(platform::TDateTime start, platform::TDateTime end,
                                          int32_t maxCount, LogError& error);

    std::string directory_;
    LogStore store_;
    std::atomic<int32_t> timeLimit_ = 0;
    std::atomic<uint32_t> sizeLimit_ = 0;

    platform::CriticalSection queueLock_;
    std::vector<tbTevLogItem> queue_;
    bool accepting_ = false;

    platform::Event data_{platform::Event::ManualReset};
    platform::Event stop_{platform::Event::ManualReset};
    platform::Thread writer_;
};

} // namespace server
