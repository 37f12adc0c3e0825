#pragma once

#include <cstdint>

namespace test {

/// What this process holds. Wine's own counters always answer 0, so each kind is counted by trying its
/// handles.
struct Usage
{
    int handles = 0;
    int gdiObjects = 0;
    int userObjects = 0; ///< Windows, menus and icons.
    int windowClasses = 0;
    int threads = 0;
    int threadSlots = 0; ///< Of thread-local storage, of which a process has little more than a thousand.
    int64_t heapBytes = 0;

    static Usage Measure();
};

/// The bytes in use on all heaps.
int64_t HeapBytes();

/// Fails the test unless, within the deadline, no count is above its level and the heap at most `heapSlack`.
void ExpectReturnTo(const Usage& level, int64_t heapSlack);

} // namespace test
