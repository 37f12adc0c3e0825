/*
 * Finds margins and grid steps at which the labels fit. The margins decide the plot's size, the
 * size decides the steps, and the steps decide the label texts, whose widths may in turn call for
 * wider margins. LayOutPlot therefore repeats TryLayout and widens one margin per round. The
 * growth is kept in the caller's `extra` and never shrinks here, so a caller who wants narrower
 * margins again has to reset it.
 */
#include "controls/spectrum_graph/layout.h"

#include "controls/arithmetic.h"

using namespace forms;

namespace controls {
namespace {

constexpr int MarginGrowth = 5;

// What each margin needs beside its widest label.
constexpr int LeftClearance = 5;
constexpr int AltClearance = 9;

/// A first guess, from the ends of the scale.
int MarginFor(const TCanvas& canvas, const ValueScale& scale)
{
    // Labels between the ends can be wider than both, as -99.8 is between -100 and -99; LayOutPlot
    // catches those.
    return std::max(canvas.TextWidth(GeneralValueText(scale.low)),
                    canvas.TextWidth(GeneralValueText(scale.high))) +
           7;
}

// Without ticks any width will do, so a layout whose grids were left unset ends the search.
bool LabelsFit(const TCanvas& canvas, const ValueScale& scale, const ValueGrid& grid, int width)
{
    return std::ranges::all_of(scale.Ticks(grid.step), [&](double value) {
        return canvas.TextWidth(grid.format.Text(value)) <= width;
    });
}

ValueGrid ChooseValueGrid(const ValueScale& scale, const PlotLayout& layout)
{
    const double step = scale.GridStep(layout.textHeight, layout.height);
    return {step, LabelFormat::ForValueStep(step)};
}

/// Goes down by decades until the labels crowd, then back up by 2, 5 or 10 until they have room.
FrequencyGrid ChooseFrequencyGrid(const TCanvas& canvas, const FrequencyView& view, int width)
{
    // Example: 20 MHz in view with room for 13 labels such as 108.0. The steps 200, 20 and 2 MHz
    // give too few labels, and 200 kHz gives 100, which ends the descent. Doubling to 400 kHz
    // leaves 50 and 1 MHz leaves 20, so the step becomes 2 MHz with 10 labels.
    int64_t step = SaturatedMultiply(view.length, 10);
    LabelFormat format;
    int mostLabels = 0;
    for (;; step /= 10)
    {
        format = LabelFormat::ForFrequencyStep(step);
        // Leaves a gap of two thirds of a label between neighbours, measured on the label at the
        // end of the range.
        const int pitch = canvas.TextWidth(format.MegahertzText(view.stop)) * 5 / 3;
        mostLabels = width / std::max(pitch, 1);
        // Stopping below 10 keeps the step from reaching 0, by which the next round would divide.
        if (step < 10 || view.length / step >= mostLabels)
            break;
    }

    // Rounds up to a multiple of the distance between points: 200 kHz with points 75 kHz apart
    // becomes 225 kHz.
    if (const int64_t past = step % view.step; past != 0)
        step = SaturatedAdd(step, view.step - past);

    const auto crowded = [&] { return view.length / step > mostLabels; };
    if (crowded())
        step = SaturatedMultiply(step, 2);
    // Twice the doubled step plus half of it makes five times the step found above.
    if (crowded())
        step = SaturatedAdd(SaturatedMultiply(step, 2), step / 2);
    if (crowded())
    {
        step = SaturatedMultiply(step, 2);
        // Ten times the step needs one decimal less. At two and five times, the format found in
        // the loop stays.
        format = LabelFormat::ForFrequencyStep(step);
    }
    return {step, format};
}

PlotLayout TryLayout(const TCanvas& canvas, const GraphAxes& axes, const FrequencyView& view,
                     const PlotRoom& room, const ExtraMargins& extra)
{
    PlotLayout layout{.top = room.top, .height = room.height, .textHeight = LabelHeight(canvas)};
    const int legendWidth = room.legendY ? canvas.TextWidth(axes.legendY) : 0;
    layout.left = std::max(MarginFor(canvas, axes.mainScale), legendWidth) + extra.left;
    layout.altMargin = MarginFor(canvas, axes.altScale) + extra.alt;
    layout.width = room.width - layout.left - canvas.TextWidth(axes.legendX) -
                   (axes.showAltScale ? layout.altMargin : 0);
    // The grids need a positive height and a positive point step, since they divide by both.
    // Leaving them at 0 is what makes IsDrawable answer false.
    if (layout.width < 1 || layout.height < 1 || view.IsEmpty())
        return layout;

    layout.frequencyGrid = ChooseFrequencyGrid(canvas, view, layout.width);
    layout.mainGrid = ChooseValueGrid(axes.mainScale, layout);
    layout.altGrid = ChooseValueGrid(axes.altScale, layout);
    return layout;
}

} // namespace

int LabelHeight(const TCanvas& canvas)
{
    return canvas.TextHeight("0123456789");
}

PlotLayout LayOutPlot(const TCanvas& canvas, const GraphAxes& axes, const FrequencyView& view,
                      const PlotRoom& room, ExtraMargins& extra)
{
    // Each round narrows the plot, and one without width has no labels left to fit.
    for (;;)
    {
        // Laid out from the beginning each time, because a wider margin narrows the plot and may
        // change the frequency step too.
        const PlotLayout layout = TryLayout(canvas, axes, view, room, extra);
        if (!LabelsFit(canvas, axes.mainScale, layout.mainGrid, layout.left - LeftClearance))
            extra.left += MarginGrowth;
        else if (axes.showAltScale &&
                 !LabelsFit(canvas, axes.altScale, layout.altGrid, layout.altMargin - AltClearance))
            extra.alt += MarginGrowth;
        else
            return layout;
    }
}

} // namespace controls
