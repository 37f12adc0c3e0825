#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// Two times in seconds, or two rates in bytes a second.
struct Comparison
{
    double measured;
    double baseline;
};

/// What the ratio of a row is to reach, which also tells how its figures read.
enum class Reach
{
    TimesAtMost,
    ShareAtMost,
    RateAtLeast,
};

struct Row
{
    std::string what;
    Comparison figures;
    Reach reach;
    double limit;
};

using Rows = std::vector<Row>;
using Round = std::function<double()>;

/// How long `work` takes.
double Seconds(const std::function<void()>& work);

/// The value that this fraction of the others do not exceed.
double Percentile(std::vector<double> values, double fraction);

/// The medians of several rounds, after one to warm up. The two take turns, so that a busy moment of the
/// machine falls on both.
Comparison Compare(const Round& measured, const Round& baseline);

/// Throws unless the condition holds: a figure of work that failed would mean nothing.
void Require(bool condition, const char* failure);

} // namespace bench
