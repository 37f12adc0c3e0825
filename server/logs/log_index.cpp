/*
 * Builds and searches the time-ordered list of all stored items. Building splits each file into
 * ascending runs and merges them through a heap, and later inserts keep that order, on which the
 * binary searches depend.
 */
#include "server/logs/log_index.h"

#include <cmath>
#include <queue>

namespace server {
namespace {

using platform::TDateTime;

/// Neighbouring used slots of one file whose times do not fall.
struct Run
{
    tbTevLogItemIndex head;
    // One past the last slot of the run.
    int32_t endSlot;

    // Used with std::greater, this puts the run with the earliest head on top of the queue.
    bool operator>(const Run& other) const { return head.Time > other.head.Time; }
};

using RunQueue = std::priority_queue<Run, std::vector<Run>, std::greater<>>;

void AddRuns(CtbTevLoggerHeader& file, RunQueue& runs)
{
    const auto times = file.GetSlotTimes();
    for (int32_t end = 0; end < SlotsPerFile;)
    {
        const int32_t first = end++;
        if (times[first] == 0)
            continue;
        // Times 5, 6, 4, 0, 7 give the runs of slots 0 to 1, slot 2 and slot 4.
        while (end < SlotsPerFile && times[end] != 0 && times[end] >= times[end - 1])
            ++end;
        runs.push({{times[first], &file, first}, end});
    }
}

LogIndex::const_iterator FindIndex(const LogIndex& index, TDateTime time)
{
    return std::ranges::lower_bound(index, time, {}, &tbTevLogItemIndex::Time);
}

} // namespace

LogIndex BuildIndex(const LogFiles& files)
{
    // Items are stored in time order, so a file is mostly one or two runs. Merging those takes linear time.
    RunQueue runs;
    for (const auto& file : files)
        AddRuns(*file, runs);

    LogIndex index;
    while (!runs.empty())
    {
        const auto [head, endSlot] = runs.top();
        runs.pop();
        const TDateTime limit = runs.empty() ? INFINITY : runs.top().head.Time;
        const auto times = head.File->GetSlotTimes();
        int32_t slot = head.Slot;
        // The head is never later than the limit, so each round takes at least one entry. With
        // runs 1, 2, 5 and 3, 4, the first round takes 1 and 2 and puts the rest back with head 5.
        for (; slot < endSlot && times[slot] <= limit; ++slot)
            index.push_back({times[slot], head.File, slot});
        if (slot < endSlot)
            runs.push({{times[slot], head.File, slot}, endSlot});
    }
    return index;
}

void InsertIndex(LogIndex& index, const tbTevLogItemIndex& entry)
{
    if (index.empty() || entry.Time >= index.back().Time)
        index.push_back(entry);
    else
        index.insert(FindIndex(index, entry.Time), entry);
}

LogIndexRange FindRange(const LogIndex& index, TDateTime start, TDateTime end)
{
    if (std::isnan(start) || std::isnan(end))
        return {index.end(), index.end()};
    const auto first = start == 0 ? index.begin() : FindIndex(index, start);
    if (end == 0)
        return {first, index.end()};
    // Searching from `first` makes the range empty when `end` lies before `start`. For times 1, 2,
    // 2, 3, the bounds 2 and 2 select both middle entries.
    return {first, std::ranges::upper_bound(first, index.end(), end, {}, &tbTevLogItemIndex::Time)};
}

} // namespace server
