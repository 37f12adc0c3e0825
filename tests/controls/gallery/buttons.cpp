#include "controls/dark_style.h"
#include "tests/controls/gallery/family.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

TstSpeedButton& AddButton(TWinControl& surface, const TBounds& bounds, std::string_view caption = {})
{
    auto& button = surface.Add<TstSpeedButton>(bounds, caption);
    dark::Style(button);
    return button;
}

TBitmap Lamp()
{
    TBitmap lamp(16, 16);
    TCanvas& canvas = lamp.GetCanvas();
    canvas.FillRect(lamp.GetRect(), clFuchsia);
    canvas.Brush = {clYellow};
    canvas.Ellipse({1, 1, 15, 15});
    return lamp;
}

void AddSamples(TWinControl& surface)
{
    for (int kind = stbkLeftArrow; kind <= stbkRecord; ++kind)
    {
        auto& button = AddButton(surface, {8 + 33 * (kind - stbkLeftArrow), 8, 30, 28});
        button.SetKind(static_cast<TSTButtonKind>(kind));
        button.SetKindPercent(60);
    }
    AddButton(surface, {371, 8, 37, 28}).SetBitmap(Lamp());

    AddButton(surface, {8, 44, 64, 24}, "&OK");
    auto& play = AddButton(surface, {80, 44, 72, 24}, " Play");
    play.SetKind(stbkRightArrow);
    play.SetAlignKind(taLeftJustify);
    play.SetAlignment(taRightJustify);
    play.SetIndent(12);

    auto& bordered = AddButton(surface, {160, 44, 80, 24}, "Bordered");
    bordered.SetBorderWidth(1);
    bordered.SetBorderColor(clAqua);

    int left = 264;
    for (const char* mode : {"AM", "LSB", "DRM"})
    {
        auto& button = AddButton(surface, {left, 44, 48, 24}, mode);
        left += button.GetWidth();
        button.SetFontColorDown(clLime);
        button.SetGroupIndex(1);
        button.SetDown(true);
    }
}

} // namespace

Family Buttons()
{
    return {"Buttons", {RegisterSpeedButton}, {416, 76}, AddSamples};
}

} // namespace gallery
