/*
 * Times pieces of work with the performance counter and boils repeated rounds down to medians, so
 * that one slow round does not decide a figure.
 */
#include "bench/measure.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bench {

double Seconds(const std::function<void()>& work)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Percentile(std::vector<double> values, double fraction)
{
    // The place is rounded to the nearest index: for 200 values and 0.99 it is 197, the third
    // largest. `values` must not be empty. It is a copy, as `nth_element` reorders it.
    const auto place = values.begin() + std::lround(fraction * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

Comparison Compare(const Round& measured, const Round& baseline)
{
    // Odd, so the median is a round that was really measured: index 10 of 21.
    constexpr int Rounds = 21;

    measured();
    baseline();
    std::vector<double> ours, theirs;
    for (int round = 0; round < Rounds; ++round)
    {
        ours.push_back(measured());
        theirs.push_back(baseline());
    }
    return {Percentile(ours, 0.5), Percentile(theirs, 0.5)};
}

void Require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

} // namespace bench
