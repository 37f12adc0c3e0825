#pragma once

#include "forms/color.h"
#include "forms/gdi.h"

#include <string>

namespace forms {

/// The description of a font: a plain value, copied freely.
struct TFont
{
    std::string Name = "Arial";
    int Height = -11; ///< Device pixels: of the characters when negative, of the cell when positive.
    TColor Color = clWindowText;
    bool Bold = false;
    int Orientation = 0; ///< Tenths of a degree, anticlockwise.

    /// The size in points. Layouts are in pixels, so a point is always 96/72 of a pixel.
    int GetSize() const;
    void SetSize(int points);

    GdiObject<HFONT> CreateHandle() const;

    bool operator==(const TFont&) const = default;
};

/// The font in which the system shows hints.
TFont HintFont();

} // namespace forms
