/*
 * Paints a page control flat, tabs included, in a single pass. `PaintWindow` has the strip and the
 * outline drawn first, then puts the back tabs and the captions on top. The outline follows the
 * active tab, so a change of page repaints the whole control, as a new colour does.
 */
#include "controls/page_control.h"

#include "controls/property.h"
#include "forms/palette.h"

using namespace forms;

namespace controls {
namespace {

// Font orientation counts tenths of a degree anticlockwise, so 900 is a quarter turn and 2700
// three quarters.
constexpr int RunningUpwards = 900;
constexpr int RunningDownwards = 2700;

} // namespace

TpdPageControl::TpdPageControl()
{
    SetParentColor(false);
    SetDoubleBuffered(true);
}

void TpdPageControl::SetColor(TColor color)
{
    if (color == GetColor())
        return;
    TPageControl::SetColor(color);
    Repaint();
}

void TpdPageControl::SetColorOfFrame(TColor color)
{
    if (Assign(colorOfFrame_, color))
        Repaint();
}

void TpdPageControl::SetColorLight(TColor color)
{
    if (Assign(colorLight_, color))
        Repaint();
}

void TpdPageControl::Change()
{
    // A handler called from the base method may destroy the control, which must not be repainted
    // then.
    const Watch self(this);
    TPageControl::Change();
    if (self)
        Repaint();
}

void TpdPageControl::DrawTab(int, const TRect&, bool)
{
    // `PaintWindow` draws all the tabs, so nobody else is asked to.
}

void TpdPageControl::PaintWindow(HDC dc)
{
    // The buffer comes filled with the page colour.
    const TTabSheet* const active = GetActivePage();
    if (!active)
        return;

    TCanvas canvas(dc);
    // The frame comes first because it fills the whole strip and would wipe out tabs drawn
    // earlier.
    DrawFrame(canvas, GetTabRect(*active));
    canvas.Pen = {GetColor()};
    canvas.Font = GetFont();
    for (const TTabSheet* page : GetPages())
    {
        if (!page->GetTabVisible())
            continue;
        const TRect tab = GetTabRect(*page);
        if (page != active)
        {
            // The brush is set for each tab, as `DrawCaption` leaves it clear and the rectangle
            // would stay unfilled.
            canvas.Brush = {colorLight_};
            canvas.Rectangle(tab);
        }
        DrawCaption(canvas, page->GetCaption(), tab.Shrunk(1, 1));
    }
}

/// The tab strip, and one outline round the page area and the active tab that leaves the two joined.
void TpdPageControl::DrawFrame(TCanvas& canvas, const TRect& activeTab) const
{
    const auto [left, top, right, bottom] = activeTab;
    const int width = GetWidth();
    const int height = GetHeight();
    // The order matters: the strip's fill also covers the active tab, the outline goes over it,
    // and the last fill gives the tab's inside the page colour.
    const auto draw = [&](const TRect& strip, std::initializer_list<TPoint> outline, const TRect& inside) {
        canvas.FillRect(strip, colorLight_);
        canvas.Pen = {colorOfFrame_};
        canvas.Polyline(outline);
        canvas.FillRect(inside, GetColor());
    };

    // clang-format off
    switch (GetTabPosition())
    {
    // For a tab {50, 0, 110, 20} the page's edge lies on row 20 and breaks off between x = 50 and
    // x = 109. The fill {51, 1, 109, 20} stops short of the outline, whose right side is at x =
    // 109, and no line parts tab and page.
    case tpTop:
        draw({0, 0, width, bottom},
             {{0, bottom}, {left, bottom}, {left, top}, {right - 1, top}, {right - 1, bottom},
              {width - 1, bottom}, {width - 1, height - 1}, {0, height - 1}, {0, bottom}},
             {left + 1, top + 1, right - 1, bottom});
        break;
    // With the strip below or at the right, the page's edge is the last row or column before the
    // strip, hence `top - 1` here and `left - 1` for `tpRight`.
    case tpBottom:
        draw({0, top, width, height},
             {{0, top - 1}, {left, top - 1}, {left, bottom - 1}, {right - 1, bottom - 1},
              {right - 1, top - 1}, {width - 1, top - 1}, {width - 1, 0}, {0, 0}, {0, top - 1}},
             {left + 1, top, right - 1, bottom - 1});
        break;
    case tpLeft:
        draw({0, 0, right, height},
             {{right, 0}, {right, top}, {left, top}, {left, bottom - 1}, {right, bottom - 1},
              {right, height - 1}, {width - 1, height - 1}, {width - 1, 0}, {right, 0}},
             {left + 1, top + 1, right, bottom - 1});
        break;
    case tpRight:
        draw({left, 0, width, height},
             {{left - 1, 0}, {left - 1, top}, {right - 1, top}, {right - 1, bottom - 1},
              {left - 1, bottom - 1}, {left - 1, height - 1}, {0, height - 1}, {0, 0}, {left - 1, 0}},
             {left - 1, top + 1, right - 1, bottom - 1});
        break;
    }
    // clang-format on
}

void TpdPageControl::DrawCaption(TCanvas& canvas, const std::string& caption, const TRect& rect) const
{
    canvas.Brush.Style = bsClear;
    const TTabPosition position = GetTabPosition();
    if (position == tpTop || position == tpBottom)
    {
        canvas.DrawText(caption, rect, SingleLineFlags(taCenter, tlCenter));
        return;
    }

    // `DrawText` does not centre rotated text, so the position is worked out by hand. The extent
    // is that of the unrotated text: its width runs along the tab's height.
    canvas.Font.Orientation = position == tpLeft ? RunningUpwards : RunningDownwards;
    const TSize text = canvas.TextExtent(caption);
    const int across = (rect.Width() - text.Height) / 2;
    const int along = (rect.Height() - text.Width) / 2;
    // `TextOut` takes the corner where the text begins, which turns with it: bottom left when it
    // runs upwards, top right when downwards. In a 20 by 80 tab, a text of 40 by 12 has `across` 4
    // and `along` 20, so it starts at `Left + 4`, `Bottom - 21` or at `Right - 5`, `Top + 20`.
    if (position == tpLeft)
        canvas.TextOut(rect.Left + across, rect.Bottom - along - 1, caption);
    else
        canvas.TextOut(rect.Right - across - 1, rect.Top + along, caption);
}

void RegisterPageControl(TPalette& palette)
{
    palette.Register<TpdPageControl>(PdPage, "TpdPageControl");
}

} // namespace controls
