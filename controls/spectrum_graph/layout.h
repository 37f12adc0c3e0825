#pragma once

#include "controls/spectrum_graph/plot.h"

namespace controls {

/// The room that the screen or a page gives a plot.
struct PlotRoom
{
    int width = 0;        ///< With the margins.
    int top = 0;          ///< Of the plot itself.
    int height = 0;       ///< Likewise.
    bool legendY = false; ///< Whether the left margin is to hold the value axis's legend.
};

/// What the margins have grown by for labels that did not fit.
struct ExtraMargins
{
    int left = 0;
    int alt = 0;
};

/// The height of a label in the canvas's font.
int LabelHeight(const forms::TCanvas& canvas);

/// What goes below a plot, and the distance between the rows of text above it.
constexpr int LabelLineHeight(int textHeight)
{
    return textHeight + 5;
}

/// What goes above a plot for that many rows of text.
constexpr int TopMargin(int textHeight, int rows)
{
    return textHeight * (2 * rows + 1) / 2;
}

/// Lays a plot out for the canvas's font, and adds to `extra` until the labels fit or no plot is left.
PlotLayout LayOutPlot(const forms::TCanvas& canvas, const GraphAxes& axes, const FrequencyView& view,
                      const PlotRoom& room, ExtraMargins& extra);

} // namespace controls
