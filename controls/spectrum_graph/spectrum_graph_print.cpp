/*
 * Prints the whole frequency range as strips, one below the other, each as long as the current
 * view. Print opens the document and PrintStrips measures the page through GetPrintSizes, then
 * draws grid and traces strip by strip. GetPrintSizes must come first, because it also sets the
 * font that the labels are measured with. The document is closed even when nothing could be drawn.
 */
#include "controls/arithmetic.h"
#include "controls/spectrum_graph/grid.h"
#include "controls/spectrum_graph/spectrum_graph.h"
#include "controls/spectrum_graph/trace.h"

using namespace forms;

namespace controls {
namespace {

/// The font grows a little less than the rest.
constexpr double PrintedFontScale = 0.8;

/// Lines chosen for a black screen would be faint on paper.
constexpr double PrintedShade = -0.5;

} // namespace

TColor ShadeColor(TColor color, double factor)
{
    const auto shade = [factor](int level) {
        // A positive factor moves a level towards 255, any other towards 0: 155 at 0.5 becomes
        // 205, and 200 at -0.5 becomes 100. Factors from -1 to 1 keep levels within 0 to 255.
        return level + Truncated<int16_t>((factor > 0 ? 255 - level : level) * factor);
    };
    const TColor rgb = ColorToRgb(color);
    return Rgb(shade(RedOf(rgb)), shade(GreenOf(rgb)), shade(BlueOf(rgb)));
}

bool TmyFreqGraph::Print()
{
    TDefaultPrinter printer;
    return Print(printer);
}

bool TmyFreqGraph::Print(TPrinter& printer)
{
    if (!printer.BeginDoc("Spectrum"))
        return false;
    if (image_.GetWidth() > 0)
        PrintStrips(printer);
    return printer.EndDoc();
}

void TmyFreqGraph::PrintStrips(TPrinter& printer)
{
    const double scale = static_cast<double>(printer.GetPageWidth()) / image_.GetWidth();
    const PlotLayout layout = GetPrintSizes(printer, scale);
    if (!layout.IsDrawable())
        return;

    const int labelLine = LabelLineHeight(layout.textHeight);
    Plot strip{layout, axes_, View()};
    int y0 = 0;
    // The extra step starts a strip at the point after the last one's end: with length 100 and
    // step 10, at 0, 110, 220. Saturation ends the loop near the top of int64_t instead of
    // wrapping.
    for (int64_t from = GetStart(); from < GetEnd();
         from = SaturatedAdd(SaturatedAdd(from, GetLength()), step_))
    {
        // The first strip on a page is drawn even if it is too tall, or blank pages would come
        // out.
        if (y0 > 0 && y0 + layout.Bottom() + labelLine > printer.GetPageHeight())
        {
            printer.NewPage();
            y0 = 0;
        }
        strip.top = y0 + layout.top;
        strip.view.position = strip.view.Confined(from);
        DrawPlotGrid(printer.GetCanvas(), strip, Medium::Paper, y0);
        PrintDrawGraph(printer, strip);
        y0 += 2 * labelLine + layout.height;
    }
    Rearrange([&] { SetPos(strip.view.position); });
}

/// Also gives the printer's canvas its font.
PlotLayout TmyFreqGraph::GetPrintSizes(TPrinter& printer, double scale) const
{
    TCanvas& canvas = printer.GetCanvas();
    canvas.Font = GetFont();
    canvas.Font.Height = Truncated<int16_t>(GetFont().Height * scale * PrintedFontScale);

    const PlotRoom room{.width = printer.GetPageWidth(),
                        .top = TopMargin(LabelHeight(canvas), 1),
                        .height = Reachable(Truncated(scale * image_.GetHeight())),
                        .legendY = true};
    // Laying out works on a copy, so printing leaves the screen's own margins alone.
    ExtraMargins extra = extraMargins_;
    return LayOutPlot(canvas, axes_, View(), room, extra);
}

void TmyFreqGraph::PrintDrawGraph(TPrinter& printer, const Plot& strip) const
{
    TCanvas& canvas = printer.GetCanvas();
    for (const TmyGraphLine& line : lines_)
    {
        if (!line.visible)
            continue;
        // The last line in lines_ is recognised by its address, so the loop must go by reference.
        canvas.Pen = {ShadeColor(line.color, PrintedShade), &line == &lines_.back() ? 2 : 1,
                      line.alternative ? psDot : psSolid};
        canvas.Polyline(PrintedTrace(strip, line));
    }
}

} // namespace controls
