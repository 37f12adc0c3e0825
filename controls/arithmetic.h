#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace controls {

// Sums, differences and conversions that stop at the ends of their type instead of wrapping round.

constexpr int64_t SaturatedAdd(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}

constexpr int64_t SaturatedSubtract(int64_t a, int64_t b)
{
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}

constexpr int64_t SaturatedMultiply(int64_t a, int64_t b)
{
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return product;
}

template <std::signed_integral T>
constexpr T Saturated(int64_t value)
{
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

/// Cuts the fraction off. What is not a number gives 0.
template <std::signed_integral T = int>
T Truncated(double value)
{
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return std::isnan(value) ? 0 : static_cast<T>(value);
}

/// Rounds to nearest, ties to even.
template <std::signed_integral T = int>
T Rounded(double value)
{
    return Truncated<T>(std::nearbyint(value));
}

/// The distance from `low` up to `high`, which may be more than a signed number holds.
constexpr uint64_t Distance(int64_t low, int64_t high)
{
    return static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
}

constexpr uint64_t Magnitude(int64_t value)
{
    return value < 0 ? Distance(value, 0) : Distance(0, value);
}

} // namespace controls
