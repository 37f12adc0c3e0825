/*
 * Takes log items from any thread into a queue in memory and lets one writer thread carry them to
 * the store. `data_` wakes the writer, which takes the whole queue at once and stores it item by
 * item; `stop_` ends it. The queue and the store have separate locks, so adding an item does not
 * wait while the store is being read or written.
 */
#include "server/logs/signal_logger.h"

#include "platform/guard.h"

namespace server {

using namespace platform;

CtbTevLogger::~CtbTevLogger()
{
    stop_.Set();
    writer_.Join();
}

LogError CtbTevLogger::Open(const std::string& directory)
{
    if (directory.empty())
        return LogError::InvalidParameter;
    if (const LogError error = Close(); Failed(error))
        return error;
    directory_ = directory;
    return store_.Open(directory_);
}

LogError CtbTevLogger::Close()
{
    if (const LogError error = Stop(); Failed(error))
        return error;
    store_.Close();
    return LogError::None;
}

LogError CtbTevLogger::Start()
{
    if (!IsOpen())
        return LogError::NotOpen;
    if (IsRunning())
        return LogError::AlreadyRunning;

    // Both events keep their state from the last run. `stop_` is still set after a `Stop` and
    // would end the new writer at once; `data_` may be set although the queue was emptied.
    data_.Reset();
    stop_.Reset();
    if (!writer_.Start([this] { WriterThread(); }))
        return LogError::ThreadNotStarted;

    // Items are accepted only once the writer exists, so a failed start leaves none behind in the
    // queue.
    const Lock lock(queueLock_);
    accepting_ = true;
    return LogError::None;
}

LogError CtbTevLogger::Stop()
{
    stop_.Set();
    // After a timeout the queue and `accepting_` stay as they are, and `writer_` remains joinable,
    // so a later call can try again.
    if (!writer_.Join(StopLimit))
        return LogError::ThreadNotStopped;

    const Lock lock(queueLock_);
    accepting_ = false;
    queue_.clear();
    return LogError::None;
}

LogError CtbTevLogger::AddItem(const tbTevLogItem& item)
{
    const Lock lock(queueLock_);
    if (!accepting_)
        return LogError::NotRunning;
    if (queue_.size() >= MaxQueuedItems)
        return LogError::BufferFull;
    if (!Guarded([&] { queue_.push_back(item); }))
        return LogError::OutOfMemory;
    // Only the step from empty to one item needs a signal. `TakeQueue` resets the event under the
    // same lock as it empties the queue, so no item is left waiting without one.
    if (queue_.size() == 1)
        data_.Set();
    return LogError::None;
}

LogError CtbTevLogger::SetTimeLimit(int32_t days)
{
    if (days < 0)
        return LogError::InvalidParameter;
    timeLimit_ = days;
    return LogError::None;
}

LogError CtbTevLogger::SetSizeLimit(uint32_t megabytes)
{
    if (megabytes > MaxSizeLimit)
        return LogError::InvalidParameter;
    sizeLimit_ = megabytes;
    return LogError::None;
}

std::optional<CtbTevLogRecords> CtbTevLogger::GetRecords(TDateTime start, TDateTime end, int32_t maxCount)
{
    LogError ignored;
    return Query(start, end, maxCount, ignored);
}

std::optional<CtbTevLogRecords> CtbTevLogger::GetOldestRecords(int32_t maxCount, LogError& error)
{
    return Query(0, 0, maxCount, error);
}

LogError CtbTevLogger::DeleteRecords(TDateTime start, TDateTime end)
{
    const Lock lock(indexLock_);
    return store_.DeleteRecords(start, end);
}

void CtbTevLogger::WriterThread()
{
    // Of two set events the wait reports the first, so stopping wins.
    const HANDLE events[] = {stop_.Get(), data_.Get()};
    while (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
    {
        // The stop event is not looked at within a batch, so a `Stop` has to wait until all the
        // items already taken are stored.
        for (const tbTevLogItem& item : TakeQueue())
        {
            // Locking for each item rather than for the batch lets queries and deletions in
            // between.
            const Lock lock(indexLock_);
            store_.StoreItem(item, {.days = timeLimit_, .megabytes = sizeLimit_});
        }
    }
}

std::vector<tbTevLogItem> CtbTevLogger::TakeQueue()
{
    const Lock lock(queueLock_);
    data_.Reset();
    return std::exchange(queue_, {});
}

std::optional<CtbTevLogRecords> CtbTevLogger::Query(TDateTime start, TDateTime end, int32_t maxCount,
                                                    LogError& error)
{
    const Lock lock(indexLock_);
    CtbTevLogRecords records;
    error = store_.ReadRecords(start, end, maxCount, records);
    // Records that were read are returned even if `error` reports a failure, so a caller has to
    // look at both.
    return records.empty() ? std::nullopt : std::optional(std::move(records));
}

} // namespace server
