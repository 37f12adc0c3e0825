/*
 * Turns the samples in view into pixels for the screen or points for paper. DrawTrace takes the
 * stretch around the view and fills one vertical run per column when points outnumber columns, or
 * else draws a polyline. PrintedTrace walks the samples itself, thins them to four corners per
 * column and cuts the ends at the plot's edges.
 */
#include "controls/spectrum_graph/trace.h"

#include "controls/arithmetic.h"

using namespace forms;

namespace controls {
namespace {

/// The samples from the last one before the view to the first one after it.
struct Stretch
{
    // Points into the line's own samples, which must not change while the stretch is in use.
    std::span<const float> samples;
    double x = 0;     ///< Of the first.
    double pitch = 0; ///< Pixels from one to the next.
};

Stretch StretchInView(const Plot& plot, const TmyGraphLine& line)
{
    const FrequencyView& view = plot.view;
    const int64_t first = view.IndexOf(view.position);
    if (first >= line.Count())
        return {};

    const int64_t last = std::min<int64_t>(SaturatedAdd(view.IndexOf(view.End()), 1), line.Count() - 1);
    // The intervals in view share width - 1 pixels: width 101, length 1000 and step 50 give 100 /
    // 20 = 5.
    const double pitch = (plot.width - 1) / (static_cast<double>(view.length) / view.step);
    return {
        std::span(line.samples).subspan(static_cast<size_t>(first), static_cast<size_t>(last - first + 1)),
        plot.ColumnOf(view.start) + first * pitch, pitch};
}

/// Writes vertical runs straight into a bitmap, each stretched until it touches the one before.
class RunWriter
{
public:
    RunWriter(TBitmap& bitmap, TColor color, int firstRow)
        : pixel_(ColorToPixel(color)), lastColumn_(bitmap.GetWidth() - 1), top_(firstRow), bottom_(firstRow)
    {
        for (int y = 0; y < bitmap.GetHeight(); ++y)
            rows_.push_back(bitmap.ScanLine(y));
    }

    void Write(int column, int top, int bottom)
    {
        const int lastRow = static_cast<int>(rows_.size()) - 1;
        // bottom_ still belongs to the previous run here, and the old top is kept for the next
        // statement. After a run 10 to 20, a new 30 to 40 becomes 21 to 40, and a new 2 to 5
        // becomes 2 to 9.
        const int previousTop = std::exchange(top_, std::min(std::max(top, 0), bottom_ + 1));
        bottom_ = std::max(std::min(bottom, lastRow), previousTop - 1);

        const int x = std::clamp(column, 0, lastColumn_);
        for (int y = std::max(top_, 0); y <= std::min(bottom_, lastRow); ++y)
            rows_[y][x] = pixel_;
    }

private:
    std::vector<std::span<uint32_t>> rows_;
    uint32_t pixel_;
    int lastColumn_;
    int top_;
    int bottom_;
};

void DrawRuns(TBitmap& bitmap, const Plot& plot, const TmyGraphLine& line, const Stretch& stretch)
{
    const ValueScale& scale = plot.axes.Scale(line.alternative);
    double highest = stretch.samples.front();
    double lowest = highest;
    RunWriter runs(bitmap, line.color, plot.RowOf(highest, line.alternative));

    double x = stretch.x;
    int column = Truncated(x);
    for (const double sample : stretch.samples.subspan(1))
    {
        // x trails the loop by one: it belongs to the last sample already counted in highest and
        // lowest. The pitch is below one pixel here, so no column is skipped.
        if (const int reached = Truncated(x); reached > column)
        {
            column = reached;
            runs.Write(column, plot.RowOf(highest, line.alternative), plot.RowOf(lowest, line.alternative));
            // The limits are swapped so that the next sample replaces both: on a scale of 0 to
            // 100, a sample of 40 makes both 40.
            highest = scale.low;
            lowest = scale.high;
        }
        highest = std::max(highest, sample);
        lowest = std::min(lowest, sample);
        x += stretch.pitch;
    }
}

void DrawPolyline(TCanvas& canvas, const Plot& plot, const TmyGraphLine& line, const Stretch& stretch)
{
    std::vector<TPoint> points;
    double x = stretch.x;
    for (const float sample : stretch.samples)
    {
        points.push_back({Reachable(Truncated(x)), plot.RowOf(sample, line.alternative)});
        x += stretch.pitch;
    }
    canvas.Pen = {line.color};
    canvas.Polyline(points);
}

/// Where the straight line through two points crosses a column, reckoned from the first.
TPoint Crossing(TPoint from, TPoint to, int x)
{
    // Two points in one column would otherwise divide by zero.
    if (to.X <= from.X)
        return {x, from.Y};
    return {x, from.Y + Truncated(static_cast<double>(to.Y - from.Y) * (x - from.X) / (to.X - from.X))};
}

void AddCorner(std::vector<TPoint>& corners, TPoint point)
{
    constexpr size_t PerColumn = 4;
    // Columns never decrease, so if the fourth corner from the end shares the column, all four do.
    // With rows 5, 9, 2, 7 and a new 6, the corners become 5, 2, 9, 6.
    if (corners.size() < PerColumn || corners[corners.size() - PerColumn].X != point.X)
        return corners.push_back(point);

    const auto column = std::span(corners).last<PerColumn>();
    const auto [top, bottom] = std::minmax({column[1].Y, column[2].Y, column[3].Y});
    column[1].Y = top;
    column[2].Y = bottom;
    column[3] = point;
}

} // namespace

void DrawTrace(TBitmap& bitmap, const Plot& plot, const TmyGraphLine& line)
{
    const Stretch stretch = StretchInView(plot, line);
    if (stretch.samples.empty())
        return;

    // A width of 500 with length 10000 and step 10 has 1000 intervals and gets runs; with length
    // 2000 it has 200 and gets a polyline.
    if (plot.width < plot.view.length / plot.view.step)
        DrawRuns(bitmap, plot, line, stretch);
    else
        DrawPolyline(bitmap.GetCanvas(), plot, line, stretch);
}

std::vector<TPoint> PrintedTrace(const Plot& plot, const TmyGraphLine& line)
{
    const FrequencyView& view = plot.view;
    const int first = Saturated<int>(view.IndexOf(view.position));
    // At least one segment is needed, since the first corner is reckoned from samples first and
    // first + 1.
    if (first >= line.Count() - 1)
        return {};

    const auto pointAt = [&](int index) {
        return TPoint{plot.CanvasColumnOf(view.FrequencyOf(index)),
                      plot.RowOf(line.samples[index], line.alternative)};
    };
    std::vector corners{Crossing(pointAt(first), pointAt(first + 1), plot.left)};
    // Testing the previous point lets in the first one at or past the view's end, so the last
    // segment reaches the right edge, where Crossing cuts it.
    for (int i = first + 1; i < line.Count() && view.FrequencyOf(i - 1) < view.End(); ++i)
    {
        const TPoint point = pointAt(i);
        AddCorner(corners, point.X > plot.Right() ? Crossing(pointAt(i - 1), point, plot.Right()) : point);
    }
    return corners;
}

} // namespace controls
