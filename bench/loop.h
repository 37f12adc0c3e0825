#pragma once

#include "platform/sync.h"

#include <atomic>

namespace bench {

/// A host's bare message loop, for as long as `done` is false. Only a message may change it. Throws when
/// that takes half a minute.
void LoopUntil(const std::function<bool()>& done);

/// A thread with windows of its own, as the program at the other end of a connection would have.
class LoopThread
{
public:
    /// `body` sets up what is to live on the thread, calls `serve`, which returns when this object goes, and
    /// clears up. The constructor waits for that call, and throws when `body` ends without it.
    explicit LoopThread(std::function<void(const std::function<void()>& serve)> body);
    ~LoopThread();

private:
    std::atomic<DWORD> servingThread_ = 0;
    platform::Event started_;
    platform::Thread thread_;
};

} // namespace bench
