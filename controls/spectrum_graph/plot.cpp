/*
 * Converts between frequencies or values and pixels. Frequencies are scaled in 64-bit integers,
 * with floating point as the way out when a product is too large. Results meant for the canvas
 * pass through Reachable, so points far outside the view still give coordinates that can be drawn
 * with.
 */
#include "controls/spectrum_graph/plot.h"

#include "controls/arithmetic.h"

namespace controls {
namespace {

/// (value * factor + bias) / divisor, exact unless the sum is too large for its type.
int64_t Scaled(int64_t value, int64_t factor, int64_t bias, int64_t divisor)
{
    const int64_t sum = SaturatedAdd(SaturatedMultiply(value, factor), bias);
    // A product that saturates at the lower end has the bias added afterwards, so the limit to
    // compare with moves up by the bias.
    if (sum != INT64_MAX && sum > INT64_MIN + bias)
        return sum / divisor;
    return Rounded<int64_t>(static_cast<double>(value) * factor / divisor);
}

} // namespace

int64_t Plot::ColumnOf(int64_t frequency) const
{
    if (view.length <= 0)
        return 0;
    // Half the length as bias rounds to the nearest column: 126 Hz into a view of 1000 Hz, 101
    // columns wide, gives (12600 + 500) / 1000 = 13.
    return Scaled(SaturatedSubtract(frequency, view.position), width - 1, view.length / 2, view.length);
}

int Plot::RowOf(double value, bool alternative) const
{
    // Rows count downwards, so a larger value gets a smaller row.
    return Bottom() - Reachable(Truncated(axes.Scale(alternative).FractionOf(value) * height));
}

int64_t Plot::FrequencyAt(int column) const
{
    // A plot one column wide would divide by zero, so it answers the view's start.
    return SaturatedAdd(view.position, width > 1 ? Scaled(view.length, column, 0, width - 1) : 0);
}

int Plot::CanvasColumnOf(int64_t frequency) const
{
    return left + Reachable(ColumnOf(frequency));
}

int Reachable(int64_t coordinate)
{
    constexpr int64_t Reach = 1 << 26;
    return static_cast<int>(std::clamp(coordinate, -Reach, Reach));
}

} // namespace controls
