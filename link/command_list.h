#pragma once

#include "link/command.h"
#include "platform/sync.h"

#include <deque>
#include <optional>

namespace link {

/// Messages that have been received and not yet executed, oldest first. Any thread. The lock is never held
/// while a message runs, so nobody waits here for the dispatcher.
class CCommandList
{
public:
    void Add(CCommand command)
    {
        const platform::Lock lock(lock_);
        commands_.push_back(std::move(command));
    }

    std::optional<CCommand> TakeFirst()
    {
        const platform::Lock lock(lock_);
        if (commands_.empty())
            return std::nullopt;
        CCommand first = std::move(commands_.front());
        commands_.pop_front();
        return first;
    }

    void Clear()
    {
        const platform::Lock lock(lock_);
        commands_.clear();
    }

private:
    platform::CriticalSection lock_;
    std::deque<CCommand> commands_;
};

} // namespace link
