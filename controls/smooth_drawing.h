#pragma once

#include "forms/bitmap.h"

// Soft edges, got by drawing larger and averaging.
namespace controls {

/// Halves the width and the height. Each pixel becomes the mean of the four that it stands for.
void Halve(forms::TBitmap& bitmap);

/// A line two pixels wide whose edges fade to black, whatever lay there. Coordinates must fit in 16 bits.
void DrawSmoothLine(forms::TBitmap& bitmap, forms::TPoint from, forms::TPoint to, forms::TColor color);

} // namespace controls
