#pragma once

#include "platform/clock.h"

namespace server {

/// Keeps a line that may come due fifty times a second, for minutes, from flooding the event log.
class RepeatLimit
{
public:
    /// True the first time, and then once in each pause.
    bool Admits()
    {
        const auto now = platform::Uptime();
        if (now < next_)
            return false;
        next_ = now + Pause;
        return true;
    }

private:
    static constexpr std::chrono::seconds Pause{10};

    std::chrono::milliseconds next_{};
};

} // namespace server
