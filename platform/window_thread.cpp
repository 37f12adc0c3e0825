#include "platform/window_thread.h"

#include "platform/guard.h"

namespace platform {

WindowThread::WindowThread() : window_([this](UINT, WPARAM, LPARAM) { RunPosted(); }) {}

void WindowThread::Post(std::function<void()> call)
{
    const Lock lock(lock_);
    calls_.push_back(std::move(call));
    Wake();
}

void WindowThread::RunPosted()
{
    size_t count = 0;
    {
        const Lock lock(lock_);
        wakePosted_ = false;
        count = calls_.size();
    }

    // Later calls wait for the next message, so that a busy poster cannot hold the loop here.
    const auto self = lifetime_.Watch();
    for (; count > 0 && !self.expired(); --count)
        if (const auto call = TakeNext())
            Guarded(call);
}

std::function<void()> WindowThread::TakeNext()
{
    const Lock lock(lock_);
    if (calls_.empty())
        return nullptr;
    auto call = std::move(calls_.front());
    calls_.pop_front();

    // The call may open a dialog; the rest then run from that dialog's loop.
    if (!calls_.empty())
        Wake();
    return call;
}

void WindowThread::Wake()
{
    // One message for any number of calls: a thread's queue holds only 10,000.
    if (!wakePosted_)
        wakePosted_ = window_.Post(WM_USER);
}

} // namespace platform
