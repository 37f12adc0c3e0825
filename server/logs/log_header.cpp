/*
 * Keeps the slot times of one log file in memory, so that free slots and used counts are known
 * without reading the disk. Loading checks the header and discards unusable times. Later changes
 * go to the file first and reach the memory copy only on success, and each reopens the file by its
 * remembered path if it was released.
 */
#include "server/logs/log_header.h"

#include <cmath>

namespace server {
namespace {

int32_t CountUsed(std::span<const platform::TDateTime> times)
{
    return static_cast<int32_t>(std::ssize(times) - std::ranges::count(times, 0.0));
}

} // namespace

LogError CtbTevLoggerHeader::Load(const std::string& path)
{
    CtbTevLogFile file;
    const LogError error = file.Open(path);
    return Failed(error) ? error : Attach(std::move(file));
}

LogError CtbTevLoggerHeader::Attach(CtbTevLogFile file)
{
    int32_t wholeSlots = 0;
    if (const LogError error = file.ReadHeader(block_); Failed(error))
        return error;
    if (const LogError error = Validate(); Failed(error))
        return error;
    if (const LogError error = file.CountWholeSlots(wholeSlots); Failed(error))
        return error;

    // Free slots are filled from the front, so a cut file never grows over a time that was dropped here.
    const std::span times(block_.SlotTimes);
    // A time whose item bytes are missing would otherwise lead to an index entry that cannot be
    // read.
    std::ranges::fill(times.subspan(wholeSlots), 0.0);
    std::ranges::replace_if(
        times, [](double time) { return !std::isfinite(time); }, 0.0);
    usedCount_ = CountUsed(times);
    // Zero is a valid lower bound whatever the slots hold; the next write moves it up.
    usedBelow_ = 0;

    // The path is copied before the move, which may empty the source.
    path_ = file.GetFullPath();
    file_ = std::move(file);
    return LogError::None;
}

std::optional<int32_t> CtbTevLoggerHeader::FindFreeSlot() const
{
    // Without this test a full file would yield slot 10,000, one past the end.
    if (GetFreeCount() == 0)
        return std::nullopt;
    const auto times = GetSlotTimes();
    return static_cast<int32_t>(std::find(times.begin() + usedBelow_, times.end(), 0.0) - times.begin());
}

LogError CtbTevLoggerHeader::ReadItems(SlotItems& items)
{
    const LogError error = ReopenFile();
    return Failed(error) ? error : file_.ReadItems(items);
}

LogError CtbTevLoggerHeader::WriteItem(const tbTevLogItem& item, int32_t slot)
{
    if (const LogError error = ReopenFile(); Failed(error))
        return error;
    if (const LogError error = file_.WriteItem(slot, item); Failed(error))
        return error;

    // Only a slot that was free raises the count; overwriting a used one leaves it unchanged.
    if (std::exchange(block_.SlotTimes[slot], item.Time) == 0)
        ++usedCount_;
    // With slots 0, 1 and 3 in use, filling slot 2 moves the bound from 2 to 4.
    while (usedBelow_ < SlotsPerFile && block_.SlotTimes[usedBelow_] != 0)
        ++usedBelow_;
    return LogError::None;
}

LogError CtbTevLoggerHeader::DeleteItems(int32_t first, int32_t count)
{
    const auto times = std::span(block_.SlotTimes).subspan(first, count);
    const int32_t used = CountUsed(times);
    if (used == 0)
        return LogError::None;
    if (const LogError error = ReopenFile(); Failed(error))
        return error;
    if (const LogError error = file_.ClearSlots(first, count); Failed(error))
        return error;

    std::ranges::fill(times, 0.0);
    usedCount_ -= used;
    // Freeing from slot 20 lowers a bound of 50 to 20, while freeing from slot 80 leaves it at 50.
    usedBelow_ = std::min(usedBelow_, first);
    return LogError::None;
}

LogError CtbTevLoggerHeader::RemoveFile()
{
    if (path_.empty())
        return LogError::NoSuchFile;
    ReleaseFile();
    if (!DeleteFileA(path_.c_str()))
        return LogError::IoFailed;
    // The path is cleared only after the deletion, so a file that could not be deleted can be
    // reopened.
    path_.clear();
    return LogError::None;
}

LogError CtbTevLoggerHeader::Validate() const
{
    if (block_.Magic != LogHeaderBlock::ExpectedMagic)
        return LogError::InvalidSignature;
    return block_.Version == LogHeaderBlock::ExpectedVersion ? LogError::None : LogError::InvalidVersion;
}

LogError CtbTevLoggerHeader::ReopenFile()
{
    return path_.empty() ? LogError::NoSuchFile : file_.Open(path_);
}

} // namespace server
