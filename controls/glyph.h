#pragma once

#include "forms/canvas.h"

namespace controls {

enum TSTButtonKind
{
    stbkNone,
    stbkLeftArrow,
    stbkRightArrow,
    stbkUpArrow,
    stbkDownArrow,
    stbkStop,
    stbkPause,
    stbkFastForward,
    stbkRewind,
    stbkShortLeftArrow,
    stbkShortRightArrow,
    stbkRecord,
};

/// Draws a button's symbol for the square of `size` pixels at `corner`. May change the pen and the brush.
void DrawGlyph(forms::TCanvas& canvas, TSTButtonKind kind, forms::TPoint corner, int size,
               forms::TColor color);

} // namespace controls
