/*
 * Stores, queries and deletes readings across the log files of one directory, which a lock file
 * reserves while the store is open. Opening loads the file headers and merges their times into one
 * index, and queries and deletions then walk a range of that index. A new item overwrites the
 * oldest, fills a free slot or starts a new file, depending on the limits. Index entries point to
 * headers owned by the file list, so entries must go no later than their header is last used
 * through them.
 */
#include "server/logs/log_store.h"

#include "platform/path.h"

#include <cmath>
#include <unordered_map>

namespace server {
namespace {

using namespace platform;

constexpr uint64_t BytesPerMegabyte = 1024 * 1024;

template <class Action>
LogError CatchingOutOfMemory(Action action)
{
    try
    {
        return action();
    }
    catch (const std::bad_alloc&)
    {
        return LogError::OutOfMemory;
    }
    catch (const std::length_error&)
    {
        return LogError::OutOfMemory;
    }
}

/// How many of the first entries lie in neighbouring slots of one file.
int32_t CountNeighbours(LogIndexRange range)
{
    // The range must not be empty. Slots 4, 5, 6, 9 of one file give 3, so one write can free the
    // first three.
    const tbTevLogItemIndex& first = range.front();
    int32_t count = 0;
    for (const tbTevLogItemIndex& entry : range)
    {
        if (entry.File != first.File || entry.Slot != first.Slot + count)
            break;
        ++count;
    }
    return count;
}

/// The lock file goes with its holder's handle. A power cut leaves it behind with no holder, and then nobody
/// has it open: that one is taken over, or a remote site would log nothing until someone deleted it.
File TakeLock(const std::string& path)
{
    constexpr DWORD Access = GENERIC_READ | GENERIC_WRITE;
    constexpr DWORD Flags = FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE;
    // Share mode 0 makes any second open fail while the handle lives, so the retry below gets the
    // file only when nobody holds it.
    File lock = File::Open(path, Access, 0, CREATE_NEW, Flags);
    if (!lock && GetLastError() == ERROR_FILE_EXISTS)
        lock = File::Open(path, Access, 0, OPEN_EXISTING, Flags);
    return lock;
}

} // namespace

LogError LogStore::Open(const std::string& directory)
{
    // This also gives up the store's own lock, so the same directory can be opened again.
    Close();
    directory_ = directory;
    if (!CreateFolders(directory))
        return LogError::DirectoryNotOpened;

    lockFile_ = TakeLock(JoinPath(directory, "lock"));
    if (!lockFile_)
        return LogError::Locked;

    const LogError error = CatchingOutOfMemory([&] { return LoadDirectory(); });
    // Running out of memory may leave the files without a complete index, so the store does not
    // stay open.
    if (error == LogError::OutOfMemory)
        Close();
    return error;
}

void LogStore::Close()
{
    // The index and the current pointer refer to headers in the file list and go before it. The
    // lock goes last, after the log files' handles.
    index_ = LogIndex();
    current_ = nullptr;
    files_.clear();
    lockFile_.Close();
}

LogError LogStore::StoreItem(const tbTevLogItem& item, LogLimits limits)
{
    if (!IsOpen())
        return LogError::NotOpen;
    if (item.Time == 0 || !std::isfinite(item.Time))
        return LogError::InvalidParameter;

    return CatchingOutOfMemory([&] {
        // Expiry is tested first, so an old item is overwritten even when free slots exist. Each
        // call replaces at most one item, so the log does not shrink by age.
        if (OldestHasExpired(item.Time, limits.days))
            return ReplaceOldest(item);
        if (CtbTevLoggerHeader* file = FindFileWithRoom())
            return StoreInFreeSlot(item, *file);
        return HasRoomForFile(limits.megabytes) ? StoreInNewFile(item) : ReplaceOldest(item);
    });
}

LogError LogStore::ReadRecords(TDateTime start, TDateTime end, int32_t maxCount, CtbTevLogRecords& records)
{
    LogIndexRange range = FindRange(index_, start, end);
    // The range is cut at its newer end, before any file is read.
    if (maxCount > 0 && maxCount < std::ssize(range))
        range = {range.begin(), range.begin() + maxCount};

    records.clear();
    const LogError error = CatchingOutOfMemory([&] { return ReadRange(range, records); });
    if (Failed(error))
        records.clear();
    return error;
}

LogError LogStore::DeleteRecords(TDateTime start, TDateTime end)
{
    LogIndexRange rest = FindRange(index_, start, end);
    const auto first = rest.begin();
    const LogError result = CatchingOutOfMemory([&] {
        while (!rest.empty())
        {
            CtbTevLoggerHeader& file = MakeCurrent(*rest.front().File);
            const int32_t count = CountNeighbours(rest);
            if (const LogError error = file.DeleteItems(rest.front().Slot, count); Failed(error))
                return error;
            // The slots are free by now, so their entries count as done even if removing the empty
            // file fails.
            rest.advance(count);
            if (const LogError error = RemoveIfEmpty(file); Failed(error))
                return error;
        }
        return LogError::None;
    });
    // Erasing waits until here because it would invalidate the iterators of `rest`. After an error
    // it drops just the entries whose slots were freed.
    index_.erase(first, rest.begin());
    return result;
}

LogError LogStore::LoadDirectory()
{
    LogError firstError = LogError::None;
    for (const std::string& name : ListFiles(directory_, LogFileExtension))
    {
        auto file = std::make_unique<CtbTevLoggerHeader>();
        const LogError error = file->Load(JoinPath(directory_, name));
        // Releasing each header at once keeps loading from holding a handle per file.
        file->ReleaseFile();
        if (!Failed(error))
            files_.push_back(std::move(file));
        else if (!Failed(firstError))
            firstError = error;
    }
    index_ = BuildIndex(files_);
    return firstError;
}

bool LogStore::OldestHasExpired(TDateTime now, int32_t days) const
{
    // Times count in days: with a limit of 30, an oldest item at 40000.0 has expired at 40030.5
    // but not at 40030.0.
    return days > 0 && !index_.empty() && now - index_.front().Time > days;
}

bool LogStore::HasRoomForFile(uint32_t megabytes) const
{
    const uint64_t fileCount = files_.size() + 1;
    // The file to be added is counted too. One megabyte is 1,048,576 bytes, which fits four files
    // of 210,008 bytes but not five.
    return megabytes == 0 || fileCount * CtbTevLogFile::FileSize <= megabytes * BytesPerMegabyte;
}

CtbTevLoggerHeader* LogStore::FindFileWithRoom() const
{
    // Every used slot has one entry, so a full log needs no search.
    if (index_.size() == files_.size() * SlotsPerFile)
        return nullptr;
    // Staying with the open file avoids closing it and opening another for each item.
    if (current_ && current_->GetFreeCount() > 0)
        return current_;
    const auto found =
        std::ranges::find_if(files_, [](const auto& file) { return file->GetFreeCount() > 0; });
    return found == files_.end() ? nullptr : found->get();
}

LogError LogStore::ReplaceOldest(const tbTevLogItem& item)
{
    // A copy is needed, since the entry is popped before its file and slot are used again.
    const tbTevLogItemIndex oldest = index_.front();
    if (const LogError error = MakeCurrent(*oldest.File).WriteItem(item, oldest.Slot); Failed(error))
        return error;
    index_.pop_front();
    // The new time need not be the latest, so the entry is sorted in rather than just appended.
    InsertIndex(index_, {item.Time, oldest.File, oldest.Slot});
    return LogError::None;
}

LogError LogStore::StoreInFreeSlot(const tbTevLogItem& item, CtbTevLoggerHeader& file)
{
    const auto slot = file.FindFreeSlot();
    if (!slot)
        return LogError::Internal;
    if (const LogError error = MakeCurrent(file).WriteItem(item, *slot); Failed(error))
        return error;
    InsertIndex(index_, {item.Time, &file, *slot});
    return LogError::None;
}

LogError LogStore::StoreInNewFile(const tbTevLogItem& item)
{
    auto header = std::make_unique<CtbTevLoggerHeader>();
    CtbTevLogFile file;
    if (const LogError error = file.Create(directory_); Failed(error))
        return error;
    if (const LogError error = header->Attach(std::move(file)); Failed(error))
        return error;
    // The file is listed before the write. If that fails, the empty file stays known and can take
    // the next item.
    return StoreInFreeSlot(item, *files_.emplace_back(std::move(header)));
}

LogError LogStore::ReadRange(LogIndexRange range, CtbTevLogRecords& records)
{
    // The items of several files may alternate in time. Each file is read once and kept until its last item.
    struct Source
    {
        SlotItems items;
        int32_t taken = 0;
    };
    std::unordered_map<CtbTevLoggerHeader*, Source> sources;

    records.reserve(range.size());
    for (auto entry = range.begin(); entry != range.end();)
    {
        CtbTevLoggerHeader* const file = entry->File;
        Source& source = sources[file];
        // Nothing taken yet means the entry was just created, so its file has to be read.
        if (source.taken == 0)
            if (const LogError error = MakeCurrent(*file).ReadItems(source.items); Failed(error))
                return error;

        for (; entry != range.end() && entry->File == file; ++entry, ++source.taken)
        {
            const auto item = source.items.ReadItem(entry->Slot, entry->Time);
            if (!item)
                return LogError::IoFailed;
            records.push_back(*item);
        }
        // Once all used slots are copied, no later entry can need this buffer. A file only partly
        // in the range keeps its buffer until the return.
        if (source.taken == file->GetUsedCount())
            sources.erase(file);
    }
    return LogError::None;
}

LogError LogStore::RemoveIfEmpty(CtbTevLoggerHeader& file)
{
    if (file.GetUsedCount() > 0)
        return LogError::None;
    if (const LogError error = file.RemoveFile(); Failed(error))
        return error;
    // The file was made current by the deletion, so the pointer must be dropped before the header
    // is destroyed. The caller's reference is dead afterwards.
    current_ = nullptr;
    std::erase_if(files_, [&](const auto& listed) { return listed.get() == &file; });
    return LogError::None;
}

CtbTevLoggerHeader& LogStore::MakeCurrent(CtbTevLoggerHeader& file)
{
    // The previous file is closed here; the new one is opened by its header on the next access.
    if (current_ && current_ != &file)
        current_->ReleaseFile();
    current_ = &file;
    return file;
}

} // namespace server
