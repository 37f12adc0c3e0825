#pragma once

#include "controls/spectrum_graph/plot.h"

namespace controls {

enum class Medium
{
    Screen,
    Paper
};

/// Draws the axes, legends, ticks, labels and grid of a drawable plot whose top margin begins at row `y0`.
/// The labels take the canvas's font, and its brush fills what lies behind them.
void DrawPlotGrid(forms::TCanvas& canvas, const Plot& plot, Medium medium, int y0);

/// Writes a text in a colour and leaves the canvas's font as it was.
void WriteInColor(forms::TCanvas& canvas, forms::TPoint corner, std::string_view text, forms::TColor color);

} // namespace controls
