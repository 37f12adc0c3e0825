/*
 * Builds the About box from a logo painted in memory, a title, the version text and a description,
 * and leaves the frame and the ways to close it to `Dialog`.
 */
#include "server/dialogs/about.h"

#include "controls/dark_style.h"
#include "forms/image.h"
#include "link/plugin_support.h"

namespace server {
namespace {

using namespace controls;
using namespace forms;

constexpr int LogoSize = 72;

/// A mast that sends out waves, as on the plug-in's icon.
TBitmap DrawLogo()
{
    constexpr TPoint Tip{LogoSize / 2, 30};
    // Shrinking by a negative amount grows the one-pixel square at the tip, so a radius of 17
    // gives a circle 35 pixels wide.
    const auto around = [&](int radius) {
        return TRect{Tip.X, Tip.Y, Tip.X + 1, Tip.Y + 1}.Shrunk(-radius, -radius);
    };

    TBitmap logo(LogoSize, LogoSize);
    TCanvas& canvas = logo.GetCanvas();
    canvas.FillRect(logo.GetRect(), clBlack);

    canvas.Brush.Style = bsClear;
    canvas.Pen = {clLime, 4};
    canvas.Ellipse(around(17));
    canvas.Ellipse(around(31));
    // Black rows reach |y - 30| pixels to each side of the tip. They wipe the rings above and
    // below it and leave arcs at left and right: at y = 10, x from 16 to 56 goes black.
    canvas.Pen = {clBlack};
    for (int y = 0; y < LogoSize; ++y)
        canvas.Line(Tip.X - std::abs(y - Tip.Y), y, Tip.X + std::abs(y - Tip.Y) + 1, y);

    canvas.Pen = {clWhite};
    canvas.Brush = {clWhite};
    // The mast gains a pixel on each side every four rows, up to 9 at y = 69.
    for (int y = Tip.Y; y < LogoSize - 2; ++y)
        canvas.Line(Tip.X - (y - Tip.Y) / 4, y, Tip.X + (y - Tip.Y) / 4 + 1, y);
    canvas.Ellipse(around(6));
    return logo;
}

} // namespace

TdlgAbout::TdlgAbout(TForm* owner) : Dialog(owner, "About", {360, 176}, bsNone)
{
    auto& inner = panel_.Add<TstPanel>({Margin, Margin, 328, 108});
    dark::StyleDisplay(inner);
    inner.Add<TImage>({18, 18, LogoSize, LogoSize}, DrawLogo());

    inner.Add<TLabel>({108, 22, 210, 22}, "Q5 Tev Remote Server")
        .SetFont({.Height = -17, .Color = clLime, .Bold = true});
    inner.Add<TLabel>({108, 50, 210, 16}, link::VersionText());
    inner.Add<TLabel>({108, 70, 210, 16}, "Shares a Q5 receiver over the network.");
    AddOkOnly();
}

} // namespace server
