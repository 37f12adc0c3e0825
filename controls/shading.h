#pragma once

#include "forms/canvas.h"

/// The shaded controls, graphs, meters and tuners. Each belongs to the thread that created it.
namespace controls {

/// A shadow offset is a change of lightness, on the scale from 0 (black) to 360 (white).
constexpr int DefaultShadowOffset = 50;
int ClampShadowOffset(int offset);

/// Shade number `step` of the |steps| that lead from `color` to one that is `offset` lighter, or darker for
/// negative `steps`. The shades stay evenly spread when white or black is nearer than that.
forms::TColor GetColorShadow(forms::TColor color, int offset, int steps, int step);

enum class Relief
{
    Raised,  ///< Lit at the upper left, strongest at the outer edge.
    Sunken,  ///< Lit at the lower right, strongest at the inner edge.
    Pressed, ///< Faintly lit at the lower right, strongest at the outer edge.
};

/// Draws `width` rings of shades of `base` just inside `rect`. Changes the canvas's pen.
void DrawShadedBevel(forms::TCanvas& canvas, const forms::TRect& rect, int width, Relief relief,
                     forms::TColor base, int offset);

/// Paints a window's border sunken into `color`. A vertical scroll bar of the given width is spared.
void DrawNC(HWND window, forms::TColor color, int shadowOffset, int scrollBarWidth = 0);

} // namespace controls
