/*
 * Checks that calls and messages for a window run on the thread that made it, and that pending
 * calls are dropped when the window goes. The test's own thread owns the windows, so nothing
 * arrives until it pumps messages. Other threads act as the senders.
 */
#include "platform/module.h"
#include "platform/window_thread.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

TEST(WindowThread, RunsMoreCallsThanAMessageQueueHoldsInOrder)
{
    // By default Windows lets a thread's queue hold 10,000 posted messages, so one message for
    // each call would lose some.
    constexpr size_t Count = 12'000;
    WindowThread window;
    std::vector<size_t> seen;
    window.Post([] { throw std::runtime_error("must not stop the others"); });

    Thread poster;
    poster.Start([&] {
        // A call on the wrong thread records 0, which spoils the order or the last value.
        for (size_t i = 0; i < Count; ++i)
            window.Post([&, i] { seen.push_back(window.IsCurrent() ? i : 0); });
    });
    // Joined before the pumping starts, so that the calls pile up first.
    poster.Join();

    ASSERT_TRUE(test::PumpUntil([&] { return seen.size() == Count; }));
    EXPECT_TRUE(std::ranges::is_sorted(seen) && seen.back() == Count - 1);
}

TEST(WindowThread, ACallThatDestroysItCancelsTheRestAndLeavesNoClass)
{
    auto window = std::make_unique<WindowThread>();
    window->Post([&] { window.reset(); });
    window->Post([] { ADD_FAILURE() << "ran after its owner had gone"; });
    ASSERT_TRUE(test::PumpUntil([&] { return !window; }));
    // Gives a call that outlived the window its chance to run and fail the test.
    test::PumpMessages();

    WNDCLASSA info;
    EXPECT_FALSE(GetClassInfoA(ThisModule(), "Q5TevMessageWindow", &info));
}

TEST(SendOrPost, GivesUpOnAThreadThatWaitsForTheSenderAndStillDelivers)
{
    bool handled = false;
    const MessageWindow window([&](UINT, WPARAM, LPARAM) { handled = true; });

    Thread sender;
    sender.Start([&] { SendOrPost(window.Handle(), WM_USER, std::chrono::milliseconds(10)); });
    // This thread does not pump while it joins, so the send has to give up after its 10 ms; the
    // message then arrives through the pump below.
    EXPECT_TRUE(sender.Join(test::Deadline));
    EXPECT_TRUE(test::PumpUntil([&] { return handled; }));
}

} // namespace
} // namespace platform
