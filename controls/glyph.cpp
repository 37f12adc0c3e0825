#include "controls/glyph.h"

using namespace forms;

namespace controls {

void DrawGlyph(TCanvas& canvas, TSTButtonKind kind, TPoint corner, int size, TColor color)
{
    const TRect square = TBounds{corner.X, corner.Y, size, size}.ToRect();
    const auto fill = [&](const TRect& part) { canvas.FillRect(part.Moved(corner.X, corner.Y), color); };

    // An arrow is a run of lines, each as long as the one before or shorter at both ends.
    const auto sidewaysArrow = [&](auto columnOf) {
        for (int line = 0; line < size; ++line)
            fill({columnOf(line), line / 2, columnOf(line) + 1, size - line / 2});
    };
    const auto uprightArrow = [&](int base, int direction) {
        for (int line = 0; line <= (size - 1) / 2; ++line)
            fill({line, base + direction * line, size - line, base + direction * line + 1});
    };
    const auto shortArrow = [&](int base, int direction) {
        sidewaysArrow([=](int line) { return base + direction * (line / 2); });
    };

    switch (kind)
    {
    case stbkNone:
        break;
    case stbkLeftArrow:
        sidewaysArrow([=](int line) { return size - 1 - line; });
        break;
    case stbkRightArrow:
        sidewaysArrow([](int line) { return line; });
        break;
    case stbkUpArrow:
        uprightArrow(size - 1 - size / 4, -1);
        break;
    case stbkDownArrow:
        uprightArrow(size / 4, 1);
        break;
    case stbkStop:
        canvas.FillRect(square, color);
        break;
    case stbkPause:
        fill({0, 0, size / 3, size});
        fill({2 * size / 3, 0, size, size});
        break;
    case stbkFastForward:
        shortArrow(0, 1);
        shortArrow(size / 2, 1);
        break;
    case stbkRewind:
        shortArrow(size - 1, -1);
        shortArrow(size / 2, -1);
        break;
    case stbkShortLeftArrow:
        shortArrow(size, -1);
        break;
    case stbkShortRightArrow:
        shortArrow(0, 1);
        break;
    case stbkRecord:
        canvas.Pen = {color};
        canvas.Brush = {color};
        canvas.Ellipse(square);
        break;
    }
}

} // namespace controls
