#pragma once

#include "server/logs/log_index.h"

namespace server {

/// When a new item takes the place of the oldest. 0 means no limit.
struct LogLimits
{
    int32_t days = 0;
    uint32_t megabytes = 0;
};

/// The log files of one directory and the index of their items. Whatever fails, the index stays true to the
/// files. Every call waits for the disk; its user serialises them.
class LogStore
{
public:
    /// Creates the directory when missing, reserves it with a lock file and loads it. A damaged file is left
    /// alone and gives the result, but the store is then open with all the others.
    LogError Open(const std::string& directory);
    void Close();
    bool IsOpen() const { return static_cast<bool>(lockFile_); }

    /// The time must be a number other than 0.
    LogError StoreItem(const tbTevLogItem& item, LogLimits limits = {});

    /// The oldest items from `start` to `end`, where 0 leaves that end open; at most `maxCount` of them, when
    /// that is positive. After a failure `records` is empty.
    LogError ReadRecords(platform::TDateTime start, platform::TDateTime end, int32_t maxCount,
                         CtbTevLogRecords& records);

    /// Deletes the items of such a range, oldest first, and the files that become empty. Stops at an error.
    LogError DeleteRecords(platform::TDateTime start, platform::TDateTime end);

private:
    LogError LoadDirectory();

    bool OldestHasExpired(platform::TDateTime now, int32_t days) const;
    bool HasRoomForFile(uint32_t megabytes) const;
    CtbTevLoggerHeader* FindFileWithRoom() const;
    LogError ReplaceOldest(const tbTevLogItem& item);
    LogError StoreInFreeSlot(const tbTevLogItem& item, CtbTevLoggerHeader& file);
    LogError StoreInNewFile(const tbTevLogItem& item);

    LogError ReadRange(LogIndexRange range, CtbTevLogRecords& records);
    LogError RemoveIfEmpty(CtbTevLoggerHeader& file);
    CtbTevLoggerHeader& MakeCurrent(CtbTevLoggerHeader& file);

    std::string directory_;
    platform::File lockFile_;
    LogFiles files_;
    CtbTevLoggerHeader* current_ = nullptr; ///< The only file that is kept open.
    LogIndex index_;
};

} // namespace server
