#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

/// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

constexpr int32_t SecondsPerDay = 86'400;
constexpr int32_t MillisecondsPerDay = SecondsPerDay * 1000;

/// A moment as recording files hold it.
struct TTimeStamp
{
    int32_t Time = 0; ///< Milliseconds since midnight.
    int32_t Date = 0; ///< 1 is 1 January 0001.

    bool operator==(const TTimeStamp&) const = default;
};

/// Time since Windows started. Unlike the 32-bit tick count it does not wrap after 49 days.
std::chrono::milliseconds Uptime();

TDateTime Now();
TDateTime NowUtc();

/// Empty when the fields are not a date of the years 1 to 9999 and a time of day.
std::optional<TDateTime> EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int millisecond = 0);

/// To the nearest millisecond. What lies outside the years 1 to 9999 becomes the nearer end.
SYSTEMTIME DecodeDateTime(TDateTime time);
TTimeStamp ToTimeStamp(TDateTime time);

TDateTime FromTimeStamp(TTimeStamp stamp);

} // namespace platform
