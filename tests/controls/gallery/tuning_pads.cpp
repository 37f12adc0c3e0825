#include "controls/tuning_pad.h"
#include "tests/controls/gallery/family.h"

#include <cmath>

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

/// A modulated carrier.
void DrawWave(TmyImage& image)
{
    TCanvas& canvas = image.GetCanvas();
    canvas.FillRect(image.GetClientRect(), clBlack);
    canvas.Pen.Color = clLime;
    const int middle = image.GetHeight() / 2;
    canvas.MoveTo(0, middle);
    for (int x = 1; x < image.GetWidth(); ++x)
        canvas.LineTo(x, middle - std::lround((26 + 18 * std::sin(x / 20.0)) * std::sin(x / 1.5)));
}

void AddSamples(TWinControl& surface)
{
    auto& wide = surface.Add<TmyTuningPad>({8, 8, 400, 100});
    // As with the pointer resting on the pad.
    wide.GetControls()[1]->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(284, 10));

    auto& small = surface.Add<TmyTuningPad>({8, 116, 200, 100});
    small.SetFontColor(clWhite);
    small.SetPadColor(Rgb(0, 0, 64));
    small.SetTicksColor(clWhite);
    small.SetBarsColor(Grey(160));

    DrawWave(surface.Add<TmyImage>({216, 116, 192, 100}));
}

} // namespace

Family TuningPads()
{
    return {"Tuning pads", {RegisterTuningPad, RegisterImage}, {416, 224}, AddSamples};
}

} // namespace gallery
