/*
 * Lays out the graph and paints it on the image. GetFontSizes works out layout_ and ends in
 * DrawGrid, which repaints from the background up: grid, traces, marker, then top label. Marker
 * and cursor are XOR lines, so drawing one again removes it, and the code has to keep track of
 * what is on the canvas. Painting is skipped while layout_ is not drawable.
 */
#include "controls/arithmetic.h"
#include "controls/frequency_text.h"
#include "controls/spectrum_graph/grid.h"
#include "controls/spectrum_graph/spectrum_graph.h"
#include "controls/spectrum_graph/trace.h"

using namespace forms;

namespace controls {
namespace {

std::string Reading(const TmyGraphLine& line, std::optional<double> value)
{
    return line.name + "=" + (value ? LabelFormat{.decimals = 1}.Text(*value) + " " + line.unit : "?");
}

} // namespace

void TmyFreqGraph::GetFontSizes()
{
    TCanvas& canvas = image_.GetCanvas();
    // The font must be set before LabelHeight measures with it. The top margin depends on
    // showMarker_, with a second text row for the marker, so layout_ is out of date once that flag
    // changes.
    canvas.Font = GetFont();

    const int textHeight = LabelHeight(canvas);
    const int top = TopMargin(textHeight, showMarker_ ? 2 : 1);
    const int height = image_.GetHeight() - top - LabelLineHeight(textHeight);
    layout_ =
        LayOutPlot(canvas, axes_, View(), {image_.GetWidth(), top, height, axes_.showLegendY}, extraMargins_);
    DrawGrid();
}

void TmyFreqGraph::DrawGrid()
{
    if (!layout_.IsDrawable())
        return;

    markerFreq_ = std::clamp(markerFreq_, GetStart(), GetEnd());
    TCanvas& canvas = image_.GetCanvas();
    canvas.Brush = {backColor_};
    canvas.FillRect(image_.GetClientRect());
    // The fill has wiped the cursor line. If its column were kept, the next MoveCursor would XOR
    // it to remove it and so draw it instead.
    cursorX_.reset();

    DrawPlotGrid(canvas, ScreenPlot(), Medium::Screen, 0);
    DrawGraph();
    DrawTopLabel(NoCursor);
}

void TmyFreqGraph::DrawGraph()
{
    if (!layout_.IsDrawable())
        return;

    graphBitmap_.SetSize(layout_.width, image_.GetHeight());
    // cmSrcPaint combines pixels with OR, so black leaves the grid beneath untouched. The bitmap
    // is as tall as the image and drawn at row 0, so rows are the same in both.
    graphBitmap_.GetCanvas().FillRect(graphBitmap_.GetRect(), clBlack);
    for (const TmyGraphLine& line : lines_)
    {
        if (line.visible)
            DrawTrace(graphBitmap_, ScreenPlot(), line);
    }

    TCanvas& canvas = image_.GetCanvas();
    canvas.CopyMode = cmSrcPaint;
    canvas.Draw(layout_.left, 0, graphBitmap_);
    // The XOR relies on a canvas that DrawGrid has just filled; over a marker already there it
    // would erase it.
    if (showMarker_)
        DrawMarker();
}

void TmyFreqGraph::DrawMarker()
{
    if (const int x = ScreenPlot().CanvasColumnOf(markerFreq_); x >= layout_.left && x <= layout_.Right())
        InvertColumn(x, markerColor_);
}

void TmyFreqGraph::InvertColumn(int x, TColor color)
{
    if (!layout_.IsDrawable())
        return;

    TCanvas& canvas = image_.GetCanvas();
    // XOR with the same colour twice restores the pixel: 0x0F ^ 0xFF = 0xF0, and 0xF0 ^ 0xFF =
    // 0x0F.
    canvas.Pen = {.Color = color, .Mode = pmXor};
    canvas.Line(x, layout_.top, x, layout_.Bottom());
}

void TmyFreqGraph::ClearTopLabel()
{
    if (layout_.IsDrawable())
        image_.GetCanvas().FillRect({layout_.left, 0, layout_.Right(), layout_.top}, backColor_);
}

void TmyFreqGraph::DrawTopLabel(int64_t cursorFrequency)
{
    ClearTopLabel();
    if (!ShowTopLabel || !layout_.IsDrawable())
        return;

    const bool hasCursor = cursorFrequency != NoCursor;
    int x = layout_.left + Reachable(TopLabelSpace);
    // One column for the frequency and one for each line: 600 pixels and two lines give 200 each.
    // The added one also prevents division by zero when there are no lines.
    const int columnWidth = (image_.GetWidth() - x) / (GetLinesCount() + 1);
    const auto writeColumn = [&](TColor color, const std::string& atCursor, const std::string& atMarker) {
        if (hasCursor)
            WriteInColor(image_.GetCanvas(), {x, 0}, atCursor, color);
        if (showMarker_ && (hasCursor || !deltaMode_))
            WriteInColor(image_.GetCanvas(), {x, LabelLineHeight(layout_.textHeight)}, atMarker,
                         markerColor_);
        x += columnWidth;
    };

    // Without a cursor the difference in delta mode means nothing, but writeColumn then leaves the
    // marker row out.
    const int64_t markerFrequency =
        deltaMode_ ? SaturatedSubtract(cursorFrequency, markerFreq_) : markerFreq_;
    writeColumn(ColorFreq, FreqLabel + "=" + Freq2str(cursorFrequency),
                FreqLabel + "=" + Freq2str(markerFrequency));

    // MarkerReading needs a cursor sample even outside delta mode. Samples fill from 0 without
    // gaps, so index 0 serves any line that has samples.
    const int64_t index = hasCursor ? View().IndexOf(cursorFrequency) : 0;
    for (const TmyGraphLine& line : lines_)
        writeColumn(line.color, Reading(line, line.Sample(index)), MarkerReading(line, index));
}

std::string TmyFreqGraph::MarkerReading(const TmyGraphLine& line, int64_t cursorIndex) const
{
    const std::optional<double> atCursor = line.Sample(cursorIndex);
    const std::optional<double> atMarker = line.Sample(View().IndexOf(markerFreq_));
    if (!atCursor || !atMarker)
        return Reading(line, std::nullopt);
    return Reading(line, deltaMode_ ? *atCursor - *atMarker : *atMarker);
}

} // namespace controls
