#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace controls {

/// The frequencies of a graph's points and the part of them that shows, in hertz. Any step is safe here:
/// without a positive one, every frequency counts as the first point.
struct FrequencyView
{
    int64_t start = 0;
    int64_t stop = 0;
    int64_t step = 0;
    int64_t position = 0;
    int64_t length = 0;

    bool IsEmpty() const { return length <= 0 || step <= 0; }
    int64_t End() const { return position + length; }

    int64_t IndexOf(int64_t frequency) const;
    int64_t FrequencyOf(int64_t index) const;
    /// For a frequency from `start` on. A tie goes to the lower point.
    int64_t NearestPoint(int64_t frequency) const;

    /// The nearest position at which the view lies inside the range.
    int64_t Confined(int64_t wanted) const;
    int64_t PositionAround(int64_t centre) const;

    /// The multiples of a positive `gridStep` that are in view.
    std::vector<int64_t> Ticks(int64_t gridStep) const;
};

/// The values at the bottom and the top of a plot.
struct ValueScale
{
    double low = 0;
    double high = 0;

    /// An end that passes the other pushes it along.
    void SetLow(double value);
    void SetHigh(double value);

    /// What is not a number becomes the low end.
    double Clamped(double value) const;

    /// 0 at the low end and 1 at the high one; always 0 on a scale that is empty or not finite.
    double FractionOf(double value) const;

    /// The step between labels `textHeight` high on a plot `plotHeight` high; 0 when there is none.
    double GridStep(int textHeight, int plotHeight) const;

    /// The values from the low end up, for a step that `GridStep` gave.
    std::vector<double> Ticks(double gridStep) const;
};

/// How the numbers along an axis are written.
struct LabelFormat
{
    int digits = 1; ///< The fewest before the decimal separator.
    int decimals = 0;

    /// As many digits on either side as the step has, with four decimals at most.
    static LabelFormat ForValueStep(double step);
    /// For megahertz, down to the first digit of a step in hertz.
    static LabelFormat ForFrequencyStep(int64_t step);

    /// With the user's decimal separator. A half is rounded away from zero.
    std::string Text(double value) const;
    std::string MegahertzText(int64_t hz) const { return Text(static_cast<double>(hz) / 1e6); }
};

/// The shortest text of a value.
std::string GeneralValueText(double value);

} // namespace controls
