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

/// Runs `work` on another thread while this one runs that loop: for a peer whose answers the plug-in waits
/// for.
void Aside(const std::function<void()>& work);

} // namespace test
