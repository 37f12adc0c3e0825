#pragma once

#include "link/command.h"
#include "platform/sync.h"

#include <atomic>
#include <memory>
#include <vector>

namespace link {

/// A call that waits for its reply. It refers to nothing of the connection, which may go first.
class AwaitedReply
{
public:
    /// A caller on another thread than the dispatcher's needs an event to sleep on.
    AwaitedReply(int32_t sequence, bool withEvent);

    int32_t GetSequence() const { return sequence_; }

    /// Ends the wait, with no reply when the connection has ended. At most once.
    void Finish(std::optional<Reply> reply);
    bool IsFinished() const { return finished_; }

    /// Null until a reply has come.
    const Reply* GetReply() const { return finished_ && reply_ ? &*reply_ : nullptr; }

    /// Sleeps until `Finish`, until `cancel` (which may be null) is set or until the time is up.
    void Wait(std::chrono::milliseconds limit, const platform::Event* cancel) const;

private:
    int32_t sequence_;
    std::optional<platform::Event> event_;
    std::optional<Reply> reply_;
    std::atomic<bool> finished_ = false;
};

/// Numbers a connection's calls and brings each reply to the one call that waits for it. Any thread.
class AwaitedReplies
{
public:
    ~AwaitedReplies() { AbandonAll(); }

    /// 101, 102 ... 999, 10, 11 ...
    int32_t NextSequence();

    /// To be called before the call is sent, or a quick reply would be missed. The call is awaited for as
    /// long as the result is held. Null when too many are waiting already.
    std::shared_ptr<AwaitedReply> Expect(int32_t sequence, bool withEvent);

    /// A reply that nobody awaits is dropped.
    void Deliver(Reply reply);
    void AbandonAll();

private:
    platform::CriticalSection lock_;
    int32_t sequence_ = 100;
    std::vector<std::weak_ptr<AwaitedReply>> calls_;
};

} // namespace link
