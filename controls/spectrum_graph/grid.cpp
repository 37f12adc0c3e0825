/*
 * Paints the frame of a graph from a finished layout. DrawPlotGrid sets the pen and then calls one
 * helper for each scale and one for the grid; the helpers for the two main axes draw with the pen
 * they find, so the order of calls decides their colours. Positions come from Plot and texts from
 * the label format stored with each grid step.
 */
#include "controls/spectrum_graph/grid.h"

#include <ranges>

using namespace forms;

namespace controls {
namespace {

constexpr int TickLength = 5;
constexpr int ValueLabelGap = 7;
constexpr int FrequencyLabelGap = 6;
constexpr int PrintedDotPitch = 5;

void DrawMainScale(TCanvas& canvas, const Plot& plot)
{
    for (const double value : plot.axes.mainScale.Ticks(plot.mainGrid.step))
    {
        const int y = plot.RowOf(value, false);
        const std::string label = plot.mainGrid.format.Text(value);
        canvas.Line(plot.left, y, plot.left - TickLength, y);
        // Right-aligned: the text ends seven pixels left of the axis, two beyond the end of the
        // tick, and is centred on the tick's row.
        canvas.TextOut(plot.left - ValueLabelGap - canvas.TextWidth(label), y - plot.textHeight / 2, label);
    }
}

// Draws its own axis line as well as the ticks, all with the pen that the caller has set. The
// labels get their colour through WriteInColor instead.
void DrawAltScale(TCanvas& canvas, const Plot& plot)
{
    const int x = plot.Right();
    canvas.Line(x, plot.top, x, plot.Bottom());
    for (const double value : plot.axes.altScale.Ticks(plot.altGrid.step))
    {
        const int y = plot.RowOf(value, true);
        canvas.Line(x, y, x + TickLength, y);
        WriteInColor(canvas, {x + ValueLabelGap, y - plot.textHeight / 2}, plot.altGrid.format.Text(value),
                     plot.axes.altColor);
    }
}

void DrawFrequencyScale(TCanvas& canvas, const Plot& plot)
{
    for (const int64_t frequency : plot.view.Ticks(plot.frequencyGrid.step))
    {
        const int x = plot.CanvasColumnOf(frequency);
        canvas.Line(x, plot.Bottom(), x, plot.Bottom() + TickLength);

        // A label that would stick out at the right ends with the plot instead.
        const std::string label = plot.frequencyGrid.format.MegahertzText(frequency);
        const int half = canvas.TextWidth(label) / 2;
        // With the plot's right edge at 500, a tick at 490 and a label 41 wide, half is 20 and 510
        // is too far, so the label starts at 500 - 40 - 1 = 459. The extra 1 makes up for the half
        // pixel lost on odd widths.
        const int left = x + half > plot.Right() ? plot.Right() - 2 * half - 1 : x - half;
        canvas.TextOut(left, plot.Bottom() + FrequencyLabelGap, label);
    }
}

/// Dots from a point on, rightwards or downwards. A printer's own dotted line is all but solid.
void PrintDots(TCanvas& canvas, TPoint from, TPoint direction, int length)
{
    // A length of 12 gives dots at 0, 5 and 10. The colour is the current pen's, so the pen must
    // be set first.
    for (int k = 0; k < length; k += PrintedDotPitch)
        canvas.SetPixel(from.X + k * direction.X, from.Y + k * direction.Y, canvas.Pen.Color);
}

void DrawGridLines(TCanvas& canvas, const Plot& plot, Medium medium)
{
    // Replaces the axis pen and does not put it back, so the ticks of the main axes have to be
    // drawn before this.
    canvas.Pen = {.Color = plot.axes.gridColor, .Style = psDot};
    for (const int64_t frequency : plot.view.Ticks(plot.frequencyGrid.step))
    {
        const int x = plot.CanvasColumnOf(frequency);
        // A line here would run over the value axis.
        if (x == plot.left)
            continue;
        if (medium == Medium::Paper)
            PrintDots(canvas, {x, plot.top}, {0, 1}, plot.height);
        else
            canvas.Line(x, plot.top, x, plot.Bottom());
    }

    const std::vector<double> values = plot.axes.mainScale.Ticks(plot.mainGrid.step);
    // The first tick is the low end itself, whose row is the frequency axis. Dropping it also
    // works on the empty list of a scale without ticks.
    for (const double value : values | std::views::drop(1))
    {
        const int y = plot.RowOf(value, false);
        if (medium == Medium::Paper)
            PrintDots(canvas, {plot.left, y}, {1, 0}, plot.width);
        else
            canvas.Line(plot.Right(), y, plot.left, y);
    }
}

} // namespace

void DrawPlotGrid(TCanvas& canvas, const Plot& plot, Medium medium, int y0)
{
    const GraphAxes& axes = plot.axes;
    const bool paper = medium == Medium::Paper;

    const int baseline = plot.Bottom() + (paper ? 1 : 0);
    canvas.Pen = {axes.color};
    canvas.Polyline({{plot.left, plot.top}, {plot.left, baseline}, {plot.Right(), baseline}});
    // Starts where the plot ends; TryLayout has taken the width of this text off the plot.
    WriteInColor(canvas, {plot.Right(), plot.Bottom()}, axes.legendX, axes.color);
    if (axes.showLegendY)
        WriteInColor(canvas, {0, y0}, axes.legendY, axes.color);

    DrawMainScale(canvas, plot);
    DrawFrequencyScale(canvas, plot);
    if (axes.showGrid)
        DrawGridLines(canvas, plot, medium);
    if (axes.showAltScale)
    {
        // Set after the grid lines, which leave their own pen behind.
        canvas.Pen = {.Color = axes.altColor, .Style = paper ? psDot : psSolid};
        DrawAltScale(canvas, plot);
    }
}

void WriteInColor(TCanvas& canvas, TPoint corner, std::string_view text, TColor color)
{
    // The main labels are written in the font's own colour on the same canvas, so the old colour
    // must come back.
    const TColor own = std::exchange(canvas.Font.Color, color);
    canvas.TextOut(corner.X, corner.Y, text);
    canvas.Font.Color = own;
}

} // namespace controls
