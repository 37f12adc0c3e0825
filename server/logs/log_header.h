#pragma once

#include "server/logs/log_file.h"

#include <span>

namespace server {

/// What is kept in memory of one log file: the time of each slot. The file is opened when it is needed and
/// stays open until it is released. A failed write changes nothing here. Its user serialises the calls.
class CtbTevLoggerHeader
{
public:
    /// Reads an existing file. A slot whose time is no number, or whose item was cut off, counts as free.
    LogError Load(const std::string& path);

    /// Takes over an open file and reads it in the same way.
    LogError Attach(CtbTevLogFile file);

    int32_t GetUsedCount() const { return usedCount_; }
    int32_t GetFreeCount() const { return SlotsPerFile - usedCount_; }
    std::span<const platform::TDateTime> GetSlotTimes() const { return block_.SlotTimes; }

    /// The first free slot.
    std::optional<int32_t> FindFreeSlot() const;

    LogError ReadItems(SlotItems& items);
    LogError WriteItem(const tbTevLogItem& item, int32_t slot);

    /// Frees neighbouring slots; those that are free already need nothing.
    LogError DeleteItems(int32_t first, int32_t count);

    void ReleaseFile() { file_.Close(); }

    /// Deletes the file from the disk. After a failure it can still be used.
    LogError RemoveFile();

private:
    LogError Validate() const;
    LogError ReopenFile();

    std::string path_;
    CtbTevLogFile file_;
    LogHeaderBlock block_{};
    int32_t usedCount_ = 0;
    int32_t usedBelow_ = 0; ///< No slot before this one is free.
};

} // namespace server
