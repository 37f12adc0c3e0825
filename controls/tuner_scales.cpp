/*
 * Draws two scales on the control's canvas: frequencies above the tuning box, and increments to
 * the right of it on a logarithmic scale. Both put their ticks at powers of ten or multiples of
 * one. Their erased strips meet at `LabelDistance` above the box without overlapping, so either
 * scale can be redrawn alone.
 */
#include "controls/arithmetic.h"
#include "controls/tuner.h"
#include "platform/text.h"

using namespace forms;

namespace controls {
namespace {

constexpr int ClosestTicks = 3;
constexpr int LabelSpacing = 5;
constexpr int LabelDigits = 9;

/// The lowest power of ten, from 1 on, that is not below `value`; or the highest that 64 bits hold.
int64_t DecadeReaching(double value)
{
    int64_t decade = 1;
    // The second test stops at 10^18, since another factor of ten would overflow.
    while (decade < value && decade <= INT64_MAX / 10)
        decade *= 10;
    return decade;
}

} // namespace

void Tpd2DTuner::UseScaleTools()
{
    TCanvas& canvas = GetCanvas();
    canvas.Font = GetFont();
    canvas.Brush.Style = bsClear;
    canvas.Pen = {clYellow};
}

void Tpd2DTuner::DrawFrequencyRange(bool erase)
{
    TCanvas& canvas = GetCanvas();
    if (erase)
    {
        const TRect area = GetTuningRect();
        canvas.FillRect({0, 0, GetClientWidth(), area.Top - LabelDistance}, GetColor());
        canvas.FillRect({area.Left, area.Top - LabelDistance, area.Right, area.Top}, GetColor());
    }
    if (!HasScales())
        return;

    // `ColumnOf` divides by the step, so an increment of zero is replaced by the resolution.
    const double step = VisibleIncrement() > 0 ? VisibleIncrement() : resolution_;
    UseScaleTools();
    DrawMark(ColumnOf(minFreq_, step), TickLength);
    DrawMark(ColumnOf(maxFreq_, step), TickLength);
    DrawFrequencyTicks(step);
    canvas.Pen = {clRed};
    DrawMark(ColumnOf(tunedFreq_, step), LabelDistance);
}

/// Every tenth tick is longer and, if there is room, labelled in MHz.
void Tpd2DTuner::DrawFrequencyTicks(double step)
{
    // At 50 Hz a column, ticks must be at least 150 Hz apart, so they come every 1000 Hz, which is
    // 20 columns.
    const int64_t decade = DecadeReaching(ClosestTicks * step);
    int labelsEnd = INT_MIN;
    // Starts at the multiple at or below the range start and adds before drawing: from 7,012,345
    // with a decade of 1000 the first tick is 7,013,000. The condition keeps that addition from
    // overflowing.
    for (int64_t frequency = rangeStart_ / decade * decade; frequency <= INT64_MAX - decade;)
    {
        frequency += decade;
        const double x = ColumnOf(frequency, step);
        if (frequency > std::min(rangeEnd_, maxFreq_) || x >= InnerRect().Right)
            break;

        const bool tenth = frequency / decade % 10 == 0;
        if (frequency < minFreq_ || !DrawMark(x, tenth ? TickLength : TickLength / 2) || !tenth)
            continue;

        const std::string label = platform::FormatGeneral(frequency * 1e-6, LabelDigits);
        const int half = GetCanvas().TextWidth(label) / 2;
        // A label that would touch the one before it is dropped, while its tick remains.
        if (const int left = Truncated(x - half); left > labelsEnd)
        {
            GetCanvas().TextOut(left, 0, label);
            labelsEnd = Truncated(x + half + LabelSpacing);
        }
    }
}

double Tpd2DTuner::ColumnOf(int64_t frequency, double step) const
{
    // A long double holds any 64-bit number exactly.
    const auto offset = static_cast<double>(static_cast<long double>(frequency) - rangeStart_);
    // At a step of 50, a frequency 4999 Hz above the range start falls 100 columns from the left.
    return InnerRect().Left + (offset + 1) / step;
}

/// False when the column is out of view.
bool Tpd2DTuner::DrawMark(double column, int length)
{
    const TRect area = GetTuningRect();
    // Tested before the conversion to int, so a mark far out of view is not converted at all.
    const bool visible = column > area.Left && column < area.Right - 1;
    if (visible)
        GetCanvas().Line(Truncated(column), area.Top - 1, Truncated(column), area.Top - length);
    return visible;
}

/// A tick for each power of ten, labelled in kHz.
void Tpd2DTuner::DrawIncrementRange(bool erase)
{
    TCanvas& canvas = GetCanvas();
    const TRect area = GetTuningRect();
    if (erase) // The top label may reach above the area.
        canvas.FillRect({area.Right, area.Top - LabelDistance, GetClientWidth(), GetClientHeight()},
                        GetColor());

    UseScaleTools();
    const double full = GetFullRangeIncrement();
    for (auto step = static_cast<double>(DecadeReaching(resolution_)); step < full; step *= 10)
    {
        // Equal factors get equal heights. With a resolution of 1, a full increment of 10,000 and
        // 200 rows, the steps 1, 10, 100 and 1000 rise by 0, 50, 100 and 150. If the full
        // increment does not exceed the resolution, the loop does not run, and no logarithm of 1
        // is divided by.
        const double rise =
            std::log10(step / resolution_) * InnerSpan().Height / std::log10(full / resolution_);
        const int y = Truncated(InnerRect().Bottom - 1 - rise);
        const std::string label = platform::FormatGeneral(step * 0.001, LabelDigits);
        canvas.Line(area.Right, y, area.Right + TickLength, y);
        canvas.TextOut(area.Right + LabelDistance, y - canvas.TextHeight(label) / 2, label);
    }
}

} // namespace controls
