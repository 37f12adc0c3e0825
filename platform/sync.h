#pragma once

// Locks, events and threads straight from Windows. The standard library's go through a POSIX layer whose
// per-thread state would outlive an unloaded plug-in.

#include "platform/handle.h"

#include <chrono>
#include <functional>
#include <mutex>

namespace platform {

/// A lock that the thread which holds it may take again. Hold it with a `Lock`.
class CriticalSection
{
public:
    CriticalSection() { InitializeCriticalSection(&section_); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection() { DeleteCriticalSection(&section_); }

    void lock() { EnterCriticalSection(&section_); }
    void unlock() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
};

using Lock = std::lock_guard<CriticalSection>;

/// Waits for a kernel object. False when the time ran out.
bool WaitFor(HANDLE object, std::chrono::milliseconds limit);

class Event
{
public:
    enum Kind
    {
        AutoReset,
        ManualReset,
    };

    /// Throws `std::system_error` when Windows has no event to give.
    explicit Event(Kind kind = AutoReset);

    void Set() { SetEvent(Get()); }
    void Reset() { ResetEvent(Get()); }
    bool Wait(std::chrono::milliseconds limit) const { return WaitFor(Get(), limit); }
    HANDLE Get() const { return event_.Get(); }

private:
    Handle event_;
};

/// A thread that is joined when its owner goes. An exception ends the thread, not the process.
class Thread
{
public:
    Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread() { Join(); }

    /// Joins the previous thread first. False when the new one could not be started.
    bool Start(std::function<void()> body);

    /// True from `Start` until a join, even when the body has returned.
    bool Joinable() const { return static_cast<bool>(thread_); }

    void Join();

    /// False, with the thread still joinable, when it did not end in time.
    bool Join(std::chrono::milliseconds limit);

private:
    static unsigned __stdcall Run(void* self);

    std::function<void()> body_;
    Handle thread_;
};

} // namespace platform
