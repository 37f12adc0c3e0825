#pragma once

#include "controls/spectrum_graph/scales.h"
#include "forms/canvas.h"

namespace controls {

/// What a graph's axes show, on the screen and on paper alike.
struct GraphAxes
{
    ValueScale mainScale{-130, -30};
    ValueScale altScale{0, 160};
    std::string legendX;
    std::string legendY;
    bool showLegendY = false;
    bool showAltScale = false;
    bool showGrid = true;
    forms::TColor color = forms::clWhite;
    forms::TColor altColor = forms::clPurple;
    forms::TColor gridColor = forms::clGreen;

    const ValueScale& Scale(bool alternative) const { return alternative ? altScale : mainScale; }
};

struct ValueGrid
{
    double step = 0; ///< 0 for a scale without ticks.
    LabelFormat format;
};

struct FrequencyGrid
{
    int64_t step = 0;
    LabelFormat format;
};

/// Where a plot lies on its canvas, and how its axes are divided. It holds for any position of the view.
struct PlotLayout
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int textHeight = 0;
    int altMargin = 0;
    FrequencyGrid frequencyGrid;
    ValueGrid mainGrid;
    ValueGrid altGrid;

    /// False for an empty view and when the margins leave no room. The grids are then unset.
    bool IsDrawable() const { return frequencyGrid.step > 0; }
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

/// Turns frequencies and values into pixels and back. Made for the moment: it must not outlive the axes.
struct Plot : PlotLayout
{
    const GraphAxes& axes;
    FrequencyView view;

    /// Columns count from the plot's left edge, rows from the top of the canvas.
    int64_t ColumnOf(int64_t frequency) const;
    int RowOf(double value, bool alternative) const;
    int64_t FrequencyAt(int column) const;

    /// The column on the canvas.
    int CanvasColumnOf(int64_t frequency) const;
};

/// A coordinate brought within the reach of GDI, with room left for adding margins.
int Reachable(int64_t coordinate);

} // namespace controls
