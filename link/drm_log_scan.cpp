/*
 * Searches a log file block by block for dated entries and works out where a copy of it breaks
 * off. `NextEntry` finds a start marker with a valid time, and `SkipPast` then looks for the end
 * marker. Both advance `position_`, which is also the offset of the next read, while `ok_` tells a
 * read error from the end of the file.
 */
#include "link/drm_log_scan.h"

#include "link/drm_records.h"

#include <array>
#include <cstdio>

namespace link {
namespace {

constexpr size_t BlockSize = 64 * 1024;

/// Ample for a date and a time with the blanks that align them.
constexpr size_t StartTimeSize = 255;

} // namespace

bool DrmLogScanner::SkipPast(std::string_view marker)
{
    for (size_t matched = 0; matched < marker.size(); ++position_)
    {
        if (unread_.empty() && !Refill())
            return false;
        matched = unread_.front() == marker[matched] ? matched + 1 : 0;
        unread_.remove_prefix(1);
    }
    return true;
}

std::optional<platform::TDateTime> DrmLogScanner::NextEntry()
{
    while (ok_ && SkipPast(DrmLogStartMarker))
    {
        if (const auto time = PeekStartTime())
            return time;
    }
    return std::nullopt;
}

bool DrmLogScanner::Refill()
{
    block_.resize(BlockSize);
    const auto size = ok_ ? file_.ReadSome(position_, block_) : std::nullopt;
    ok_ = size.has_value();
    unread_ = platform::AsText(block_).substr(0, size.value_or(0));
    return !unread_.empty();
}

// Looks ahead without moving `position_`. When the block holds too little, the text comes from the
// file, so a block boundary cannot split it.
std::optional<platform::TDateTime> DrmLogScanner::PeekStartTime()
{
    // The extra zero byte ends the text for `sscanf`, even when all 255 others are filled.
    std::array<char, StartTimeSize + 1> text{};
    if (unread_.size() >= StartTimeSize)
        unread_.copy(text.data(), StartTimeSize);
    else
        ok_ = file_.ReadSome(position_, platform::WritableBytesOf(text).first(StartTimeSize)).has_value();

    int year, month, day, hour, minute, second;
    if (std::sscanf(text.data(), "%9d-%9d-%9d %9d:%9d:%9d", &year, &month, &day, &hour, &minute, &second) !=
        6)
        return std::nullopt;
    return platform::EncodeDateTime(year, month, day, hour, minute, second);
}

std::optional<DrmLogResume> ScanLogFile(const platform::File& copy)
{
    DrmLogScanner scanner(copy);
    DrmLogResume resume;
    while (const auto time = scanner.NextEntry())
    {
        const uint64_t behindMarker = scanner.Position();
        const bool whole = scanner.SkipPast(DrmLogEndMarker);
        // Each entry replaces the one before. An unfinished one records the bytes behind its
        // marker: from 1000 to a file end at 1300 gives 300.
        resume = {*time, whole ? DrmLogResume::WholeEntry : scanner.Position() - behindMarker};
    }
    return scanner.Ok() ? std::optional(resume) : std::nullopt;
}

} // namespace link
