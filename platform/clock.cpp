#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using namespace std::chrono;

constexpr sys_days DayZero = 1899y / December / 30;
constexpr sys_days FirstDay = 1y / January / 1;
constexpr sys_days LastDay = 9999y / December / 31;

TDateTime Encode(const SYSTEMTIME& time)
{
    return EncodeDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond,
                          time.wMilliseconds)
        .value_or(0);
}

sys_time<milliseconds> ToMoment(TDateTime time)
{
    constexpr double first = (FirstDay - DayZero).count();
    constexpr double last = (LastDay - DayZero).count() + 1 - 1.0 / MillisecondsPerDay;
    time = std::isnan(time) ? 0 : std::clamp(time, first, last);
    return DayZero + milliseconds(std::llround(time * MillisecondsPerDay));
}

} // namespace

milliseconds Uptime()
{
    return milliseconds(GetTickCount64());
}

TDateTime Now()
{
    SYSTEMTIME time;
    GetLocalTime(&time);
    return Encode(time);
}

TDateTime NowUtc()
{
    SYSTEMTIME time;
    GetSystemTime(&time);
    return Encode(time);
}

std::optional<TDateTime> EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                                        int millisecond)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59) || !within(millisecond, 0, 999))
        return std::nullopt;

    const year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    const double sinceMidnight = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>((sys_days(date) - DayZero).count()) + sinceMidnight / MillisecondsPerDay;
}

SYSTEMTIME DecodeDateTime(TDateTime time)
{
    const auto moment = ToMoment(time);
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss clock(moment - midnight);
    return {
        .wYear = static_cast<WORD>(static_cast<int>(date.year())),
        .wMonth = static_cast<WORD>(static_cast<unsigned>(date.month())),
        .wDayOfWeek = static_cast<WORD>(weekday(midnight).c_encoding()),
        .wDay = static_cast<WORD>(static_cast<unsigned>(date.day())),
        .wHour = static_cast<WORD>(clock.hours().count()),
        .wMinute = static_cast<WORD>(clock.minutes().count()),
        .wSecond = static_cast<WORD>(clock.seconds().count()),
        .wMilliseconds = static_cast<WORD>(clock.subseconds().count()),
    };
}

TTimeStamp ToTimeStamp(TDateTime time)
{
    const auto moment = ToMoment(time);
    const sys_days midnight = floor<days>(moment);
    return {static_cast<int32_t>((moment - midnight).count()),
            static_cast<int32_t>((midnight - FirstDay).count() + 1)};
}

TDateTime FromTimeStamp(TTimeStamp stamp)
{
    constexpr double dateOfDayZero = (DayZero - FirstDay).count() + 1;
    return stamp.Date - dateOfDayZero + static_cast<double>(stamp.Time) / MillisecondsPerDay;
}

} // namespace platform
