/*
 * Reads and writes the fixed layout of one log file: a block of 10,000 slot times, then 13 bytes
 * per slot for the rest of each item. Opening or creating sets the handle and the path, and the
 * other calls work at computed offsets on that handle. A slot is in use exactly when its time is
 * not 0, so the order in which times and item bytes are written decides what a reader sees after
 * an interruption.
 */
#include "server/logs/log_file.h"

#include "platform/path.h"

namespace server {
namespace {

using namespace platform;

constexpr size_t SlotItemSize = CtbTevLogFile::SlotItemSize;

// The times start after the 8 bytes of magic and version, so slot 2 has its time at 8 + 2 * 8 =
// 24.
uint64_t TimeOffset(int32_t slot)
{
    return offsetof(LogHeaderBlock, SlotTimes) + slot * sizeof(TDateTime);
}

// Slot 2 has its item bytes at 80,008 + 2 * 13 = 80,034.
uint64_t ItemOffset(int32_t slot)
{
    return sizeof(LogHeaderBlock) + slot * SlotItemSize;
}

/// A slot holds what lies between an item's time and its padding.
template <class ItemBytes>
ItemBytes SlotPart(ItemBytes item)
{
    // This takes bytes 8 to 20 of the 24: frequency, level and flag.
    return item.subspan(offsetof(tbTevLogItem, Frequency), SlotItemSize);
}

File OpenToWrite(const std::string& path, DWORD disposition)
{
    return File::Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, disposition);
}

/// Counts up with the last letter fastest. False when "zzzzzz" has rolled over.
bool Advance(std::string& letters)
{
    for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter)
    {
        // "aaaaaz" carries: the last letter returns to 'a' and the next one rises, giving
        // "aaaaba".
        if (++*letter <= 'z')
            return true;
        *letter = 'a';
    }
    return false;
}

} // namespace

std::optional<tbTevLogItem> SlotItems::ReadItem(int32_t slot, TDateTime time) const
{
    const size_t offset = slot * SlotItemSize;
    // A partly read slot is refused too: with 100 bytes, slot 7 would need bytes 91 to 103.
    if (offset + SlotItemSize > bytes_.size())
        return std::nullopt;
    tbTevLogItem item{.Time = time};
    std::memcpy(SlotPart(WritableBytesOf(item)).data(), &bytes_[offset], SlotItemSize);
    return item;
}

LogError CtbTevLogFile::Open(const std::string& path)
{
    if (path.empty())
        return LogError::InvalidParameter;
    // Callers can therefore ask for the file before each access without paying for a new handle.
    if (path == path_)
        return LogError::None;

    Close();
    file_ = OpenToWrite(path, OPEN_EXISTING);
    if (!file_)
        return LogError::FileNotOpened;
    path_ = path;
    return LogError::None;
}

LogError CtbTevLogFile::Create(const std::string& directory)
{
    Close();
    if (directory.empty())
        return LogError::InvalidDirectory;
    const auto name = MakeUniqueName(directory);
    if (!name)
        return LogError::NamesExhausted;

    const std::string path = JoinPath(directory, *name);
    // CREATE_NEW fails if the name was taken after the search, so an existing file is never
    // overwritten.
    file_ = OpenToWrite(path, CREATE_NEW);
    if (!file_)
        return LogError::FileNotCreated;

    if (const LogError error = Format(); Failed(error))
    {
        // On a full disk every further item would leave one more stump.
        Close();
        // The handle must be closed first, as it was opened without sharing deletion.
        DeleteFileA(path.c_str());
        return error;
    }
    path_ = path;
    return LogError::None;
}

void CtbTevLogFile::Close()
{
    file_.Close();
    path_.clear();
}

LogError CtbTevLogFile::ReadHeader(LogHeaderBlock& header) const
{
    if (!file_)
        return LogError::NoSuchFile;
    const ByteSpan bytes = WritableBytesOf(header);
    const auto read = file_.ReadSome(0, bytes);
    if (!read)
        return LogError::ReadFailed;
    // An empty file thus gets a magic of 0 and fails validation, while missing times read as free
    // slots.
    std::ranges::fill(bytes.subspan(*read), std::byte{0});
    return LogError::None;
}

LogError CtbTevLogFile::CountWholeSlots(int32_t& count) const
{
    if (!file_)
        return LogError::NoSuchFile;
    const auto size = file_.Size();
    if (!size)
        return LogError::ReadFailed;
    // The clamp keeps the subtraction from wrapping when the file is shorter than its header. A
    // size of 80,100 leaves 92 bytes, which is 7 whole slots.
    const uint64_t itemBytes = std::clamp<uint64_t>(*size, ItemOffset(0), FileSize) - ItemOffset(0);
    count = static_cast<int32_t>(itemBytes / SlotItemSize);
    return LogError::None;
}

LogError CtbTevLogFile::ReadItems(SlotItems& items) const
{
    if (!file_)
        return LogError::NoSuchFile;
    items.bytes_.resize(SlotsPerFile * SlotItemSize);
    const auto read = file_.ReadSome(ItemOffset(0), items.bytes_);
    // Shrinking to what was really read lets the slot reader notice a cut file.
    items.bytes_.resize(read.value_or(0));
    return read ? LogError::None : LogError::IoFailed;
}

LogError CtbTevLogFile::WriteItem(int32_t slot, const tbTevLogItem& item)
{
    // The time goes last: it is what makes the slot count as used.
    const LogError error = Write(ItemOffset(slot), SlotPart(BytesOf(item)));
    return Failed(error) ? error : Write(TimeOffset(slot), BytesOf(item.Time));
}

LogError CtbTevLogFile::ClearSlots(int32_t first, int32_t count)
{
    return Write(TimeOffset(first), Bytes(count * sizeof(TDateTime)));
}

std::optional<std::string> CtbTevLogFile::MakeUniqueName(const std::string& directory)
{
    std::string letters = "aaaaaa";
    do
    {
        const std::string name = letters + std::string(LogFileExtension);
        if (const std::string path = JoinPath(directory, name); !FileExists(path) && !FolderExists(path))
            return name;
    } while (Advance(letters));
    return std::nullopt;
}

LogError CtbTevLogFile::Format()
{
    ByteWriter empty;
    empty.Write(LogHeaderBlock::ExpectedMagic).Write(LogHeaderBlock::ExpectedVersion);
    // The file gets its full 210,008 bytes at once, so storing an item later needs no growth.
    empty.Zeros(FileSize - empty.View().size());
    return Write(0, empty.View());
}

LogError CtbTevLogFile::Write(uint64_t offset, ByteView bytes)
{
    if (!file_)
        return LogError::NoSuchFile;
    return file_.Write(offset, bytes) ? LogError::None : LogError::IoFailed;
}

} // namespace server
