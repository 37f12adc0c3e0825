/*
 * Runs the message loops of both ends of a measured connection. `LoopUntil` dispatches on the
 * calling thread until a condition holds or the deadline passes, while `LoopThread` keeps a second
 * thread dispatching until its destructor posts WM_QUIT.
 */
#include "bench/loop.h"

#include "bench/measure.h"
#include "platform/clock.h"
#include "platform/guard.h"
#include "tests/support/wait.h"

namespace bench {
namespace {

bool DispatchNext()
{
    MSG message;
    // `GetMessageA` returns 0 for WM_QUIT and -1 for an error; both end the loop.
    if (GetMessageA(&message, nullptr, 0, 0) <= 0)
        return false;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return true;
}

} // namespace

void LoopUntil(const std::function<bool()>& done)
{
    // The timer wakes the loop for a look at the clock.
    const UINT_PTR timer = SetTimer(nullptr, 0, 1000, nullptr);
    const auto end = platform::Uptime() + test::Deadline;
    while (!done() && platform::Uptime() < end && DispatchNext())
        continue;
    // Before the check, which may throw and would leave the timer running.
    KillTimer(nullptr, timer);
    Require(done(), "The other end has fallen silent.");
}

LoopThread::LoopThread(std::function<void(const std::function<void()>&)> body)
{
    const auto serve = [this] {
        // Stored before the event is set, because the constructor reads it as soon as its wait
        // ends.
        servingThread_ = GetCurrentThreadId();
        started_.Set();
        while (DispatchNext())
            continue;
    };
    thread_.Start([=, this] {
        platform::Guarded([&] { body(serve); });
        // Also wakes the constructor when `body` fails or ends early; the thread number is then
        // still 0, which makes it throw.
        started_.Set();
    });
    Require(started_.Wait(test::Deadline) && servingThread_ != 0, "The other end did not start.");
}

LoopThread::~LoopThread()
{
    PostThreadMessageA(servingThread_, WM_QUIT, 0, 0);
}

} // namespace bench
