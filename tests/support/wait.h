#pragma once

#include <chrono>
#include <functional>

namespace test {

/// Only a failing test waits this long.
constexpr std::chrono::seconds Deadline{30};

/// Dispatches the messages that wait for this thread, as a host's bare loop would.
void PumpMessages();

/// Runs that loop until the condition holds. False when the deadline passed first.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds deadline = Deadline);

} // namespace test
