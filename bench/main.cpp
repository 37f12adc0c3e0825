// bench [GROUP...]   prints a table of measurements, of all groups or of those named

#include "bench/groups.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

using platform::Format;

struct Group
{
    std::string_view name;
    Rows (*measure)();
};

// The order here is the order of the printed table, whatever the order of the arguments.
constexpr Group Groups[] = {
    {"request", MeasureRequest}, {"audio", MeasureAudio}, {"download", MeasureDownload}, {"log", MeasureLog}};

// Rates print in millions of bytes a second. Times below a millisecond print in microseconds:
// 0.00025 gives "250.0 us" and 0.0042 gives "4.2 ms".
std::string FigureText(double figure, Reach reach)
{
    if (reach == Reach::RateAtLeast)
        return Format("%.1f MB/s", figure / 1e6);
    return figure < 1e-3 ? Format("%.1f us", figure * 1e6) : Format("%.1f ms", figure * 1e3);
}

std::string RatioText(double ratio, Reach reach)
{
    // A share of 0.0213 prints as "2.13 %"; other ratios print as they are.
    return reach == Reach::ShareAtMost ? Format("%.2f %%", ratio * 100) : Format("%.2f", ratio);
}

void PrintLine(const std::string& what, const std::string& measured, const std::string& baseline,
               const std::string& ratio, const std::string& reach)
{
    std::printf("| %-46s | %10s | %10s | %7s | %-22s |\n", what.c_str(), measured.c_str(), baseline.c_str(),
                ratio.c_str(), reach.c_str());
    // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

void Print(const Row& row)
{
    const double ratio = row.figures.measured / row.figures.baseline;
    const bool atLeast = row.reach == Reach::RateAtLeast;
    // A rate has to reach its limit and a time has to stay within it; equality passes both ways. A
    // rate of 60 MB/s against 100 gives 0.60, which passes a limit of 0.5.
    const bool reached = atLeast ? ratio >= row.limit : ratio <= row.limit;
    PrintLine(row.what, FigureText(row.figures.measured, row.reach),
              FigureText(row.figures.baseline, row.reach), RatioText(ratio, row.reach),
              (atLeast ? "at least " : "at most ") + RatioText(row.limit, row.reach) +
                  (reached ? "" : ", missed"));
}

void Run(const std::vector<std::string_view>& names)
{
    // All names are checked before anything is measured, so a misspelt last one does not cost the
    // run of the others.
    for (const std::string_view name : names)
        Require(std::ranges::count(Groups, name, &Group::name) > 0,
                "The groups are request, audio, download and log.");

    PrintLine("what", "measured", "baseline", "ratio", "reach");
    PrintLine("---", "---:", "---:", "---:", "---");
    // Goes through the table rather than the arguments, so a group named twice still runs once.
    for (const Group& group : Groups)
        if (names.empty() || std::ranges::count(names, group.name) > 0)
            std::ranges::for_each(group.measure(), Print);
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    try
    {
        // Skips the program's own name. Without arguments the list is empty, which selects all
        // groups.
        bench::Run({argv + 1, argv + argc});
        return 0;
    }
    catch (const std::exception& error)
    {
        // Only an exception leads to the exit code 1. A row that missed its limit says so in the
        // table, and the program still returns 0.
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
