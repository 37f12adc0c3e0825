#include "forms/timer.h"

namespace forms {
namespace {

constexpr UINT_PTR TimerId = 1;

} // namespace

TTimer::TTimer(int interval, TNotifyEvent onTimer, bool enabled)
    : OnTimer(std::move(onTimer)), interval_(interval), enabled_(enabled),
      window_([this](UINT message, WPARAM, LPARAM) {
          if (message == WM_TIMER)
              Tick();
      })
{
    Schedule();
}

void TTimer::SetEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        Schedule();
}

void TTimer::SetInterval(int interval)
{
    if (std::exchange(interval_, interval) != interval)
        Schedule();
}

void TTimer::Restart()
{
    enabled_ = true;
    Schedule();
}

void TTimer::Tick()
{
    if (enabled_)
        Fire(OnTimer);
}

void TTimer::Schedule()
{
    KillTimer(window_.Handle(), TimerId);
    if (enabled_ && interval_ > 0)
        SetTimer(window_.Handle(), TimerId, interval_, nullptr);
}

} // namespace forms
