/*
 * Runs a periodic multimedia timer and counts its periods until a whole interval has passed, then
 * calls the tick function.
 */
#include "server/logs/logging_timer.h"

#include "platform/guard.h"

#include <mmsystem.h>

#include <utility>

namespace server {
namespace {

constexpr UINT ResolutionMilliseconds = 50;

int32_t LongestPeriodSeconds()
{
    TIMECAPS limits{};
    timeGetDevCaps(&limits, sizeof limits);
    return static_cast<int32_t>(limits.wPeriodMax / 1000);
}

} // namespace

bool LoggingTimer::Start(int32_t seconds)
{
    Stop();
    if (seconds <= 0)
        return false;

    // If the longest period were 1000 s, an interval of 3600 s would run as 3600 periods of one
    // second, and one of 900 s as a single period.
    const int32_t period = seconds <= LongestPeriodSeconds() ? seconds : 1;
    periodsPerTick_ = seconds / period;
    periods_ = 0;
    // The synchronous flag makes `timeKillEvent` wait for a running callback, on which the promise
    // of `Stop` rests.
    id_ = timeSetEvent(static_cast<UINT>(period) * 1000, ResolutionMilliseconds, Callback,
                       reinterpret_cast<DWORD_PTR>(this), TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    return Running();
}

bool LoggingTimer::Stop()
{
    return Running() && timeKillEvent(std::exchange(id_, 0)) == TIMERR_NOERROR;
}

void LoggingTimer::Elapse()
{
    if (++periods_ < periodsPerTick_)
        return;
    periods_ = 0;
    onTick_();
}

void CALLBACK LoggingTimer::Callback(UINT, UINT, DWORD_PTR self, DWORD_PTR, DWORD_PTR)
{
    platform::Guarded([self] { reinterpret_cast<LoggingTimer*>(self)->Elapse(); });
}

} // namespace server
