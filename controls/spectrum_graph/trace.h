#pragma once

#include "controls/spectrum_graph/graph_line.h"
#include "controls/spectrum_graph/plot.h"
#include "forms/bitmap.h"

namespace controls {

/// Draws the part of a line that is in view on a bitmap as wide as the plot, which must be drawable.
/// However many points there are, a column costs one run of pixels.
void DrawTrace(forms::TBitmap& bitmap, const Plot& plot, const TmyGraphLine& line);

/// The corners of a line in view, on the plot's canvas and cut at the plot's edges. Of the points in one
/// column it keeps only those that show: the first, the highest, the lowest and the last.
std::vector<forms::TPoint> PrintedTrace(const Plot& plot, const TmyGraphLine& line);

} // namespace controls
