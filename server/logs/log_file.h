#pragma once

#include "platform/file.h"
#include "server/logs/log_error.h"
#include "server/logs/log_item.h"

#include <array>
#include <string>

namespace server {

constexpr std::string_view LogFileExtension = ".tvg";
constexpr int32_t SlotsPerFile = 10'000;

/// How a log file begins. The rest of each item follows, slot by slot.
struct LogHeaderBlock
{
    static constexpr uint32_t ExpectedMagic = 0x00C50106;
    static constexpr uint32_t ExpectedVersion = 2;

    uint32_t Magic;
    uint32_t Version;
    std::array<platform::TDateTime, SlotsPerFile> SlotTimes; ///< 0 marks a free slot.
};
static_assert(sizeof(LogHeaderBlock) == 80'008);

/// The frequencies, levels and flags of one file, read in one piece.
class SlotItems
{
public:
    /// Empty when the file ends before the slot does.
    std::optional<tbTevLogItem> ReadItem(int32_t slot, platform::TDateTime time) const;

private:
    friend class CtbTevLogFile;

    platform::Bytes bytes_;
};

/// One open ".tvg" file, which others may only read. Not locked: its user serialises the calls.
class CtbTevLogFile
{
public:
    static constexpr size_t SlotItemSize = 13;
    static constexpr size_t FileSize = sizeof(LogHeaderBlock) + SlotsPerFile * SlotItemSize;

    /// Opens an existing file, unless it is the open one.
    LogError Open(const std::string& path);

    /// Creates an empty file under the first unused name. A failure leaves no file behind.
    LogError Create(const std::string& directory);

    void Close();

    /// Empty while no file is open.
    const std::string& GetFullPath() const { return path_; }

    /// What a short file lacks reads as zeros.
    LogError ReadHeader(LogHeaderBlock& header) const;

    /// The number of slots whose items the file holds whole: all of them, unless it has been cut.
    LogError CountWholeSlots(int32_t& count) const;

    LogError ReadItems(SlotItems& items) const;
    LogError WriteItem(int32_t slot, const tbTevLogItem& item);

    /// Frees neighbouring slots. Their items' bytes stay as they were.
    LogError ClearSlots(int32_t first, int32_t count);

    /// The first of "aaaaaa.tvg" to "zzzzzz.tvg" that the directory lacks; empty when it has them all.
    static std::optional<std::string> MakeUniqueName(const std::string& directory);

private:
    LogError Format();
    LogError Write(uint64_t offset, platform::ByteView bytes);

    std::string path_;
    platform::File file_;
};

} // namespace server
