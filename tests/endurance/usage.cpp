/*
 * Counts what the process holds and waits for the counts to come back to an earlier level. Handles
 * and atoms are counted by trying one value after another, thread slots by taking what is left,
 * and threads and heap blocks by walking the system's lists. Usage::Measure puts the counts
 * together, Excess words the growth over a level, and ExpectReturnTo repeats both while messages
 * are pumped. The counts are made one after another, so threads at work meanwhile can shift them.
 */
#include "tests/endurance/usage.h"

#include "platform/handle.h"
#include "tests/support/ui.h"

#include <tlhelp32.h>

#include <algorithm>

namespace test {
namespace {

/// Handles are given out from the low end of their tables, and no test comes near this many.
constexpr uintptr_t Slots = 2048;

// Tries Slots values beginning at `first`. With 4 and 4 these are 4, 8, 12 and so on up to 4 +
// 2047 * 4 = 8192.
template <class Handle>
int CountSlots(uintptr_t first, uintptr_t step, bool (*isHeld)(Handle))
{
    int count = 0;
    for (uintptr_t slot = 0; slot < Slots; ++slot)
        count += isHeld(reinterpret_cast<Handle>(first + slot * step));
    return count;
}

bool IsKernelObject(HANDLE handle)
{
    // The flags are of no interest; the call fails for a value that is no open handle, and that is
    // the answer.
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags);
}

bool IsUserObject(HANDLE handle)
{
    // Window handles are valid across processes, so a window counts only if this process owns it.
    if (DWORD process = 0; GetWindowThreadProcessId(static_cast<HWND>(handle), &process))
        return process == GetCurrentProcessId();
    if (ICONINFO icon{}; GetIconInfo(static_cast<HICON>(handle), &icon))
    {
        // GetIconInfo hands out new bitmaps that belong to the caller. Kept, they would raise the
        // GDI count with each measure.
        DeleteObject(icon.hbmColor);
        DeleteObject(icon.hbmMask);
        return true;
    }
    return IsMenu(static_cast<HMENU>(handle));
}

/// A class holds an atom for its name, in the table that it shares with clipboard formats.
bool IsNamedAtom(void* atom)
{
    char name[256];
    return GetClipboardFormatNameA(static_cast<UINT>(reinterpret_cast<uintptr_t>(atom)), name, sizeof name) >
           0;
}

int CountThreads()
{
    // The snapshot lists the threads of the whole system, whatever process is asked for, hence the
    // comparison of owners below.
    const platform::Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{.dwSize = sizeof thread};
    int count = 0;
    for (BOOL more = Thread32First(snapshot.Get(), &thread); more;
         more = Thread32Next(snapshot.Get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

int CountThreadSlots()
{
    // Windows gives a process 64 slots and 1024 more for expansion. If 1080 can still be taken, 8
    // are in use.
    constexpr int SlotsOfAProcess = 1088;
    std::vector<DWORD> free;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        free.push_back(slot);
    // Until this line no other thread of the process can get a slot, so nothing slow belongs
    // between the two loops.
    std::ranges::for_each(free, TlsFree);
    return SlotsOfAProcess - static_cast<int>(free.size());
}

std::string Excess(const Usage& now, const Usage& level, int64_t heapSlack)
{
    std::string text;
    const auto compare = [&](const char* name, auto member, int64_t slack = 0) {
        // Falling below the level is no excess, and growth equal to the slack still passes. From
        // 120 to 123 handles gives "3 more handles; ".
        if (const int64_t growth = now.*member - level.*member; growth > slack)
            text += std::to_string(growth) + " more " + name + "; ";
    };
    compare("handles", &Usage::handles);
    compare("GDI objects", &Usage::gdiObjects);
    compare("user objects", &Usage::userObjects);
    compare("window classes", &Usage::windowClasses);
    compare("threads", &Usage::threads);
    compare("thread slots", &Usage::threadSlots);
    compare("heap bytes", &Usage::heapBytes, heapSlack);
    return text;
}

} // namespace

Usage Usage::Measure()
{
    // Initialisers run in the order written, so the heap is read last, after CountThreadSlots has
    // freed its list.
    return {
        .handles = CountSlots(4, 4, IsKernelObject),
        .gdiObjects = CountGdiObjects(),
        .userObjects = CountSlots(0x20, 2, IsUserObject),
        .windowClasses = CountSlots(MAXINTATOM, 1, IsNamedAtom),
        .threads = CountThreads(),
        .threadSlots = CountThreadSlots(),
        .heapBytes = HeapBytes(),
    };
}

int64_t HeapBytes()
{
    HANDLE heaps[64];
    const size_t count = std::min<size_t>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    int64_t bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(count))
    {
        // Keeps other threads from changing the heap during the walk, which starts at the first
        // block because the entry is zeroed.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

void ExpectReturnTo(const Usage& level, int64_t heapSlack)
{
    std::string excess;
    const auto returned = [&] {
        PumpMessages();
        // Overwritten at each try, so the failure message tells what was left at the last one.
        excess = Excess(Usage::Measure(), level, heapSlack);
        return excess.empty();
    };
    EXPECT_TRUE(PumpUntil(returned)) << excess;
}

} // namespace test
