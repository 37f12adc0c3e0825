#include "tests/support/wait.h"

#include "platform/clock.h"
#include "platform/guard.h"
#include "platform/sync.h"

#include <gtest/gtest.h>

#include <atomic>

namespace test {
namespace {

bool DispatchOne()
{
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return true;
}

} // namespace

void PumpMessages()
{
    // Bounded, because on a slow processor a fast timer keeps the queue from ever being empty.
    for (int count = 0; count < 500 && DispatchOne(); ++count)
        continue;
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    // What the condition watches may change without a message, so the wait for one is short.
    constexpr DWORD PollMilliseconds = 2;

    const auto end = platform::Uptime() + deadline;
    while (!condition())
    {
        if (platform::Uptime() > end)
            return false;
        if (!DispatchOne())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, PollMilliseconds, QS_ALLINPUT);
    }
    return true;
}

void Aside(const std::function<void()>& work)
{
    std::atomic<bool> done = false;
    platform::Thread thread;
    ASSERT_TRUE(thread.Start([&] {
        EXPECT_TRUE(platform::Guarded(work));
        done = true;
    }));

    // The work's own waits have deadlines, and may need this loop to the last.
    while (!PumpUntil([&] { return done.load(); }))
        continue;
}

} // namespace test
