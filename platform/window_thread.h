#pragma once

#include "platform/lifetime.h"
#include "platform/message_window.h"
#include "platform/sync.h"

#include <deque>
#include <functional>

namespace platform {

/// Runs calls, in order, from the message loop of the thread that made it. Calls that have not begun when it
/// is destroyed never run, so one that is a member may safely capture its owner. A call may destroy it.
class WindowThread
{
public:
    WindowThread();

    bool IsCurrent() const { return window_.OnOwnThread(); }

    /// Any thread; never waits for the window's thread.
    void Post(std::function<void()> call);

    /// Runs what has been posted so far. The window's thread only.
    void RunPosted();

private:
    std::function<void()> TakeNext();
    void Wake();

    CriticalSection lock_;
    std::deque<std::function<void()>> calls_;
    bool wakePosted_ = false;
    MessageWindow window_;
    Lifetime lifetime_;
};

} // namespace platform
