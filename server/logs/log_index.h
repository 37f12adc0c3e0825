#pragma once

#include "server/logs/log_header.h"

#include <deque>
#include <memory>
#include <ranges>

namespace server {

/// Where one stored item lies.
struct tbTevLogItemIndex
{
    platform::TDateTime Time;
    CtbTevLoggerHeader* File;
    int32_t Slot;
};
static_assert(sizeof(tbTevLogItemIndex) <= 24);

/// Oldest first. A full log drops its first entry for each one that it appends, which a deque does in
/// constant time.
using LogIndex = std::deque<tbTevLogItemIndex>;
using LogIndexRange = std::ranges::subrange<LogIndex::const_iterator>;
using LogFiles = std::vector<std::unique_ptr<CtbTevLoggerHeader>>;

/// An entry for every used slot of the files.
LogIndex BuildIndex(const LogFiles& files);

/// The newest entry goes last; any other goes before the entries of the same time.
void InsertIndex(LogIndex& index, const tbTevLogItemIndex& entry);

/// The entries from `start` to `end`, both included; 0 leaves that end open. None when a bound is no number.
LogIndexRange FindRange(const LogIndex& index, platform::TDateTime start, platform::TDateTime end);

} // namespace server
