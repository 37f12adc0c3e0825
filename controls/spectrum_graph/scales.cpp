/*
 * Does the arithmetic behind the axes. FrequencyView works in whole hertz and ValueScale in
 * floating point, and each turns a grid step into a list of ticks. The same step also yields a
 * LabelFormat, so the number of decimals follows the distance between the labels.
 */
#include "controls/spectrum_graph/scales.h"

#include "controls/arithmetic.h"
#include "platform/text.h"

namespace controls {
namespace {

constexpr int SignificantDigits = 15;
constexpr int MostValueDecimals = 4;
constexpr int MegahertzDecimals = 6;
constexpr int MostDoublings = 6;

/// From here on a label is written with an exponent.
constexpr double HugeValue = 1e18;

} // namespace

// Division drops the fraction towards zero: with start 100 and step 10, 95 still gives index 0,
// while 85 gives -1.
int64_t FrequencyView::IndexOf(int64_t frequency) const
{
    return step > 0 ? SaturatedSubtract(frequency, start) / step : 0;
}

int64_t FrequencyView::FrequencyOf(int64_t index) const
{
    return SaturatedAdd(start, SaturatedMultiply(index, step));
}

int64_t FrequencyView::NearestPoint(int64_t frequency) const
{
    if (step <= 0)
        return start;
    const auto past = static_cast<int64_t>(Distance(start, frequency) % step);
    // With points at 0 and 10, 7 goes up to 10 and 5 goes down to 0.
    return step - past < past ? SaturatedAdd(frequency, step - past) : frequency - past;
}

int64_t FrequencyView::Confined(int64_t wanted) const
{
    // The view must not be longer than the range, since clamp needs its bounds in order.
    return std::clamp(wanted, start, stop - length);
}

int64_t FrequencyView::PositionAround(int64_t centre) const
{
    return Confined(SaturatedSubtract(centre, length / 2));
}

std::vector<int64_t> FrequencyView::Ticks(int64_t gridStep) const
{
    // The remainder takes the sign of the position. For a step of 10, position 95 gives 5 and a
    // first tick at 100; position -95 gives -5 and a first tick at -90.
    const int64_t past = position % gridStep;
    const int64_t firstOffset = past > 0 ? gridStep - past : -past;

    std::vector<int64_t> ticks;
    // Unsigned, because the offset and the step may each come near the signed limit, and their sum
    // still fits here.
    for (uint64_t offset = firstOffset; offset <= static_cast<uint64_t>(length); offset += gridStep)
        ticks.push_back(position + static_cast<int64_t>(offset));
    return ticks;
}

void ValueScale::SetLow(double value)
{
    // Equal ends are left alone and make an empty scale, for which FractionOf answers 0.
    low = value;
    if (low > high)
        high = low + 1;
}

void ValueScale::SetHigh(double value)
{
    high = value;
    if (high < low)
        low = high - 1;
}

double ValueScale::Clamped(double value) const
{
    // The comparison fails for a value that is not a number, which sends it to the low end.
    return value >= low ? std::min(value, high) : low;
}

double ValueScale::FractionOf(double value) const
{
    const double span = high - low;
    return std::isnormal(span) ? (value - low) / span : 0;
}

double ValueScale::GridStep(int textHeight, int plotHeight) const
{
    const double span = high - low;
    const double perLabel = span * textHeight / plotHeight;
    // Also catches a text height of 0, by which the loop below would divide.
    if (!std::isnormal(perLabel) || perLabel < 0)
        return 0;

    // A span of 100 on 260 pixels with text 13 high allows 20 labels and gives 5 per label, so the
    // step starts at 1. Doubling to 2 and 4 still gives 51 and 26 labels; 8 gives 13 and is taken.
    double step = std::pow(10.0, std::floor(std::log10(perLabel)));
    for (int i = 0; i < MostDoublings && Truncated((span + step) / step) > plotHeight / textHeight; ++i)
        step *= 2;
    return std::isnormal(step) ? step : 0;
}

std::vector<double> ValueScale::Ticks(double gridStep) const
{
    if (gridStep <= 0)
        return {};

    // Counted, since a step may be too small to change a large value.
    const int most = Rounded((high - low) / gridStep);
    std::vector<double> ticks;
    // The count is rounded and may be one too high, so the high end is checked as well: a span of
    // 11 with step 4 counts 3, but 12 lies past the end.
    for (int i = 0; i <= most && low + i * gridStep <= high; ++i)
        ticks.push_back(low + i * gridStep);
    return ticks;
}

LabelFormat LabelFormat::ForValueStep(double step)
{
    if (step >= HugeValue)
        return {};

    // A step of 0.25 becomes 0.2500, which gives one digit and two decimals. For 8.0000 the search
    // stops at the point, which gives no decimals.
    const std::string text = platform::Format("%.*f", MostValueDecimals, step);
    const size_t point = text.find('.');
    return {static_cast<int>(point), static_cast<int>(text.find_last_not_of('0') - point)};
}

LabelFormat LabelFormat::ForFrequencyStep(int64_t step)
{
    // A step of 200000 Hz can be divided by ten five times, which leaves one decimal, as in 0.2
    // MHz.
    int decimals = MegahertzDecimals;
    for (; decimals > 0 && step >= 10; step /= 10)
        --decimals;
    return {.decimals = decimals};
}

std::string LabelFormat::Text(double value) const
{
    // Negated so that what is not a number goes this way too.
    if (!(std::abs(value) < HugeValue))
        return GeneralValueText(value);

    // Rounds to whole units of the last decimal and puts the separator in afterwards. With one
    // decimal, 0.5 becomes 5, then 05, then 0.5; -0.04 becomes 0 units and so loses its minus
    // sign.
    const double units = std::round(std::abs(value) * std::pow(10.0, decimals));
    std::string text = platform::Format("%0*.0f", digits + decimals, units);
    if (decimals > 0)
        text.insert(text.end() - decimals, platform::DecimalSeparator());
    return value < 0 && units != 0 ? "-" + text : text;
}

std::string GeneralValueText(double value)
{
    return platform::FormatGeneral(value, SignificantDigits);
}

} // namespace controls
