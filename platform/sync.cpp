/*
 * Waits, events and threads on Win32 handles. A thread's body lives in its `Thread` object, to
 * which the new thread holds a pointer, so object and body must stay in place until a join.
 */
#include "platform/sync.h"

#include "platform/guard.h"

#include <process.h>

#include <algorithm>
#include <system_error>

namespace platform {

bool WaitFor(HANDLE object, std::chrono::milliseconds limit)
{
    // A negative limit becomes a poll; one beyond 32 bits becomes INFINITE, which is how `Join`
    // without a limit waits for ever.
    const auto milliseconds = std::clamp<int64_t>(limit.count(), 0, INFINITE);
    return WaitForSingleObject(object, static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
}

Event::Event(Kind kind) : event_(CreateEventA(nullptr, kind == ManualReset, FALSE, nullptr))
{
    if (!event_)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateEvent");
}

bool Thread::Start(std::function<void()> body)
{
    Join();
    body_ = std::move(body);
    thread_.Reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Run, this, 0, nullptr)));
    return Joinable();
}

void Thread::Join()
{
    Join(std::chrono::milliseconds::max());
}

bool Thread::Join(std::chrono::milliseconds limit)
{
    if (thread_ && !WaitFor(thread_.Get(), limit))
        return false;
    thread_.Reset();
    body_ = nullptr;
    return true;
}

unsigned __stdcall Thread::Run(void* self)
{
    Guarded(static_cast<Thread*>(self)->body_);
    return 0;
}

} // namespace platform
