/*
 * Keeps a run of samples of fixed length and plots it as a line, together with its average. A
 * change to the samples updates the maximum and the average before repainting, so that Paint can
 * rely on the stored values. The texts are drawn first because their height decides the rectangle
 * that the grid and the samples share.
 */
#include "controls/traffic_graph.h"

#include "controls/arithmetic.h"
#include "forms/palette.h"

#include <numeric>

using namespace forms;

namespace controls {
namespace {

// Also keeps the list from being empty or holding a single sample, which the maximum, the average
// and the column spacing in DrawSamples depend on.
constexpr int FewestSamples = 5;

} // namespace

TpdXYGraph::TpdXYGraph(std::string_view name)
{
    Name = name;
    SetCaption(name);
    SetColor(clBlack);
    SetFontColor(clLime);
    SetSize(300, 150);
    // Fills the empty list with zeros, so that there is something to measure and draw before the
    // first Add.
    SetNumSamples(20);
}

void TpdXYGraph::Add(int32_t value)
{
    samples_.Delete(0);
    samples_.Add(value);
    SamplesChanged();
}

void TpdXYGraph::SetNumSamples(int count)
{
    if (count < FewestSamples)
        return;

    while (samples_.Count() > count)
        samples_.Delete(0);
    while (samples_.Count() < count)
        samples_.Add(0);
    SamplesChanged();
}

void TpdXYGraph::SetGridHSpacing(int cells)
{
    // The value is a divisor in DrawGrid, so 0 must not get through.
    if (cells >= 1)
        Show(gridHSpacing_, cells);
}

void TpdXYGraph::SetGridVSpacing(int cells)
{
    if (cells >= 1)
        Show(gridVSpacing_, cells);
}

void TpdXYGraph::SamplesChanged()
{
    SearchMax();
    CalculateAverage();
    Repaint();
}

void TpdXYGraph::SearchMax()
{
    maximum_ = std::ranges::max(samples_);
}

void TpdXYGraph::CalculateAverage()
{
    // Summed in 64 bits, since a few large samples would overflow 32. The division drops the
    // fraction: 1, 2, 2, 2, 2 averages to 9 / 5 = 1.
    const int64_t sum = std::accumulate(samples_.begin(), samples_.end(), int64_t{0});
    average_ = static_cast<int32_t>(sum / samples_.Count());
}

void TpdXYGraph::WndProc(TMessage& message)
{
    if (message.Msg == CM_TEXTCHANGED)
        Invalidate();
    TGraphicControl::WndProc(message);
}

TColor TpdXYGraph::InkFor(TColor enabledColor) const
{
    return GetEnabled() ? enabledColor : disabledColor_;
}

void TpdXYGraph::Paint()
{
    GetCanvas().FillRect(GetClientRect(), GetColor());
    const TRect plot = showText_ ? DrawTexts() : GetClientRect();
    if (showGrid_)
        DrawGrid(plot);
    DrawSamples(plot);
}

/// Returns what the texts leave for the plot.
TRect TpdXYGraph::DrawTexts()
{
    TCanvas& canvas = GetCanvas();
    // Set before the text heights are measured, as these fix the top and bottom of the plot. The
    // control's own font contributes just the colour of the caption.
    canvas.Font = {.Name = "Arial", .Height = -11};
    canvas.Brush = {GetColor()};
    const auto draw = [&](const std::string& text, const TRect& rect, TColor color) {
        canvas.Font.Color = InkFor(color);
        canvas.DrawText(text, rect, SingleLineFlags(taLeftJustify, tlTop) | DT_END_ELLIPSIS);
    };

    const std::string average = "Avr=" + std::to_string(average_);
    const std::string maximum = "Max=" + std::to_string(maximum_);
    const int width = GetWidth();
    const TRect plot{0, canvas.TextHeight(GetCaption()), width, GetHeight() - canvas.TextHeight(maximum)};

    draw(GetCaption(), {0, 0, width, plot.Top}, GetFont().Color);
    draw(average, {0, plot.Bottom, width / 2, GetHeight()}, averageColor_);
    draw(maximum, {width / 2, plot.Bottom, width, GetHeight()}, maximumColor_);
    return plot;
}

void TpdXYGraph::DrawGrid(const TRect& plot)
{
    TCanvas& canvas = GetCanvas();
    canvas.Pen = {InkFor(gridColor_)};

    // One less than the width puts the last line on the last column. A width of 300 with 10 cells
    // gives 29.9, so the lines fall at 0, 29, 59 and so on up to 299.
    const double cellWidth = (plot.Width() - 1.0) / gridHSpacing_;
    for (int i = 0; i <= gridHSpacing_; ++i)
    {
        const int x = Truncated(i * cellWidth);
        canvas.Line(x, plot.Top, x, plot.Bottom);
    }

    const double cellHeight = (plot.Height() - 1.0) / gridVSpacing_;
    for (int i = 0; i <= gridVSpacing_; ++i)
    {
        const int y = Truncated(plot.Top + i * cellHeight);
        canvas.Line(plot.Left, y, plot.Right, y);
    }
}

void TpdXYGraph::DrawSamples(const TRect& plot)
{
    // Dividing last puts the largest sample exactly on the top edge, and the newest on the right one.
    // A negative sample can lie further off than GDI will draw to.
    const auto rowOf = [&](double value) {
        // With a plot from 14 to 136 and a maximum of 50, a sample of 50 lands on row 14 and one
        // of 25 on row 75. A maximum of 0 gives no scale, so values count as pixels and a history
        // of zeros runs along the bottom.
        return Truncated<int16_t>(plot.Bottom - (maximum_ != 0 ? value * plot.Height() / maximum_ : value));
    };

    TCanvas& canvas = GetCanvas();
    canvas.Pen = {InkFor(averageColor_)};
    canvas.Line(plot.Left, rowOf(average_), plot.Right, rowOf(average_));

    canvas.Pen = {InkFor(samplesColor_)};
    canvas.MoveTo(plot.Left, rowOf(samples_.Item(0)));
    // Twenty samples have 19 gaps: at a width of 300 the second falls on column 15 and the last on
    // 300. Plot.Left is not added, which relies on the plot starting at column 0.
    for (int i = 1; i < samples_.Count(); ++i)
        canvas.LineTo(i * plot.Width() / (samples_.Count() - 1), rowOf(samples_.Item(i)));
}

void RegisterTrafficGraph(TPalette& palette)
{
    palette.Register<TpdXYGraph>(PdPage, "TpdXYGraph");
}

} // namespace controls
