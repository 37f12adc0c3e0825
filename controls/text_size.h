#pragma once

#include "forms/canvas.h"

namespace controls {

/// The room that one line of text takes on the screen, for a control that has no canvas at hand.
inline forms::TSize MeasureText(const forms::TFont& font, std::string_view text)
{
    forms::TCanvas screen([] { return forms::ClientDc(nullptr); });
    screen.Font = font;
    return screen.TextExtent(text);
}

} // namespace controls
