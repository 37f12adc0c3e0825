#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace server {

/// Calls a function once per interval on the multimedia timer's thread, so a busy window delays nothing.
/// An interval that is too long for that timer is counted out in seconds.
class LoggingTimer
{
public:
    explicit LoggingTimer(std::function<void()> onTick) : onTick_(std::move(onTick)) {}
    LoggingTimer(const LoggingTimer&) = delete;
    LoggingTimer& operator=(const LoggingTimer&) = delete;
    ~LoggingTimer() { Stop(); }

    /// Replaces a running timer. False when the interval is not positive or Windows has no timer to give.
    bool Start(int32_t seconds);

    /// No tick runs any more when this returns. False when the timer was not running.
    bool Stop();

    bool Running() const { return id_ != 0; }

    /// What the end of one of the multimedia timer's periods does.
    void Elapse();

private:
    static void CALLBACK Callback(UINT id, UINT message, DWORD_PTR self, DWORD_PTR, DWORD_PTR);

    std::function<void()> onTick_;
    UINT id_ = 0;
    int32_t periodsPerTick_ = 1;
    int32_t periods_ = 0;
};

} // namespace server
