/*
 * Keeps the graph's lines and their samples, with lines addressed by index. The accessors test the
 * index with HasLine first and answer a wrong one with NoSuchLine, zero, false or the missing
 * value. Samples enter through SetSample, which turns a frequency into an index, and ChangeSample,
 * which clamps and stores the value. Adding a line, setting its position or storing a sample
 * without follow paints nothing here.
 */
#include "controls/arithmetic.h"
#include "controls/spectrum_graph/spectrum_graph.h"

using namespace forms;

namespace controls {

int TmyFreqGraph::AddGraphLine(std::string_view name, std::string_view unit, TColor color, bool alternative)
{
    // A full line holds one sample more than its capacity, and that number is an int as well.
    const auto capacity =
        static_cast<int32_t>(std::clamp<int64_t>(View().IndexOf(GetEnd()), 1, INT32_MAX - 1));
    // The capacity is fixed by the range in force now: if GetEnd() has index 100, the line takes
    // samples 0 to 100.
    lines_.push_back({.color = color,
                      .alternative = alternative,
                      .capacity = capacity,
                      .name = std::string(name.substr(0, TmyGraphLine::LongestText)),
                      .unit = std::string(unit.substr(0, TmyGraphLine::LongestText))});
    return Done;
}

void TmyFreqGraph::ClearGraph()
{
    lines_.clear();
    DrawGrid();
}

int TmyFreqGraph::ClearGraphLine(int line)
{
    if (!HasLine(line))
        return NoSuchLine;
    lines_[line].samples.clear();
    DrawGrid();
    return Done;
}

int TmyFreqGraph::GetLineLen(int line) const
{
    return HasLine(line) ? lines_[line].Count() : 0;
}

bool TmyFreqGraph::GetShowLine(int line) const
{
    return HasLine(line) && lines_[line].visible;
}

bool TmyFreqGraph::SetShowLine(int line, bool show)
{
    if (!HasLine(line))
        return false;
    lines_[line].visible = show;
    DrawGrid();
    return show;
}

TColor TmyFreqGraph::GetLineColor(int line) const
{
    return HasLine(line) ? lines_[line].color : 0;
}

void TmyFreqGraph::SetLineColor(int line, TColor color)
{
    if (HasLine(line))
        DrawWith(lines_[line].color, color);
}

int TmyFreqGraph::GetLinePos(int line) const
{
    return HasLine(line) ? lines_[line].position : 0;
}

int TmyFreqGraph::SetLinePos(int line, int position)
{
    if (HasLine(line))
        lines_[line].position = position;
    return GetLinePos(line);
}

int TmyFreqGraph::ChangeSample(int line, int index, double value, bool follow)
{
    if (!HasLine(line))
        return NoSuchLine;

    TmyGraphLine& target = lines_[line];
    // An index outside the samples means append, so a line never has gaps: with 5 samples, both -1
    // and 9 become 5. A full line refuses only appending; its existing samples can still be
    // replaced.
    if (index < 0 || index > target.Count())
        index = target.Count();
    if (index > target.capacity)
        return LineIsFull;

    if (index == target.Count())
        target.samples.emplace_back();
    target.samples[index] = static_cast<float>(axes_.Scale(target.alternative).Clamped(value));
    if (follow)
        Follow(GetFreq(index));
    return Done;
}

int TmyFreqGraph::SetSample(int line, int64_t frequency, double value, bool follow)
{
    // Saturating keeps a huge index from wrapping round to a valid one and overwriting the wrong
    // sample.
    return ChangeSample(line, Saturated<int>(View().IndexOf(frequency)), value, follow);
}

double TmyFreqGraph::GetSample(int line, int64_t frequency) const
{
    const double missing = GetMin() - 1;
    return HasLine(line) ? lines_[line].Sample(View().IndexOf(frequency)).value_or(missing) : missing;
}

void TmyFreqGraph::Follow(int64_t frequency)
{
    const int64_t before = GetPos();
    SetPos(View().PositionAround(frequency));
    // When the position did not change, the new sample still has to be painted.
    if (GetPos() == before)
        DrawGrid();

    const WatchedValue cursor(*this, VisiTune, true);
    const WatchedValue noLabel(*this, ShowTopLabel, false);
    // A row of 0 lies above the plot, so the cursor cannot count as near the marker. Unless the
    // marker is being dragged, this also fires OnVisiTune.
    FOnMouseMove({}, ScreenPlot().CanvasColumnOf(frequency), 0);
}

} // namespace controls
