#include "link/awaited_replies.h"

#include "link/protocol_limits.h"

namespace link {
namespace {

constexpr int32_t LastSequence = 999;
constexpr int32_t SequenceAfterLast = 10;

} // namespace

AwaitedReply::AwaitedReply(int32_t sequence, bool withEvent) : sequence_(sequence)
{
    if (withEvent)
        event_.emplace();
}

void AwaitedReply::Finish(std::optional<Reply> reply)
{
    reply_ = std::move(reply);
    finished_ = true;
    if (event_)
        event_->Set();
}

void AwaitedReply::Wait(std::chrono::milliseconds limit, const platform::Event* cancel) const
{
    const HANDLE events[] = {event_->Get(), cancel ? cancel->Get() : nullptr};
    WaitForMultipleObjects(cancel ? 2 : 1, events, FALSE, static_cast<DWORD>(limit.count()));
}

int32_t AwaitedReplies::NextSequence()
{
    const platform::Lock lock(lock_);
    sequence_ = sequence_ == LastSequence ? SequenceAfterLast : sequence_ + 1;
    return sequence_;
}

std::shared_ptr<AwaitedReply> AwaitedReplies::Expect(int32_t sequence, bool withEvent)
{
    const platform::Lock lock(lock_);
    std::erase_if(calls_, [](const auto& call) { return call.expired(); });
    if (calls_.size() >= MaxWaitingCalls)
        return nullptr;

    auto call = std::make_shared<AwaitedReply>(sequence, withEvent);
    calls_.push_back(call);
    return call;
}

void AwaitedReplies::Deliver(Reply reply)
{
    const platform::Lock lock(lock_);
    for (const auto& entry : calls_)
        if (const auto call = entry.lock();
            call && !call->IsFinished() && call->GetSequence() == reply.sequence)
            return call->Finish(std::move(reply));
}

void AwaitedReplies::AbandonAll()
{
    const platform::Lock lock(lock_);
    for (const auto& entry : calls_)
        if (const auto call = entry.lock(); call && !call->IsFinished())
            call->Finish(std::nullopt);
}

} // namespace link
