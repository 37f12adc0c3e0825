#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace link {

/// Bytes per second since the last reset.
class RateMeter
{
public:
    explicit RateMeter(std::chrono::milliseconds now) : start_(now) {}

    void Add(int64_t bytes) { total_ += bytes; }

    /// 0, and no reset, when no time has passed.
    int32_t Read(std::chrono::milliseconds now, bool reset)
    {
        const int64_t elapsed = (now - start_).count();
        if (elapsed <= 0)
            return 0;
        const int64_t rate = total_ * 1000 / elapsed;
        if (reset)
            *this = RateMeter(now);
        return static_cast<int32_t>(std::min<int64_t>(rate, INT32_MAX));
    }

private:
    std::chrono::milliseconds start_;
    int64_t total_ = 0;
};

} // namespace link
