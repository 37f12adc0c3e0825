#include "controls/tuner.h"
#include "link/frequency_text.h"
#include "tests/controls/gallery/family.h"
#include "tests/support/control_test.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

/// Makes the pop-up a child window, so that it comes and goes with its page.
void PinHint(TWinControl& surface, TPoint corner, std::string_view text)
{
    auto& hint = surface.Add<TpdHintWindow>({});
    SetWindowLongA(hint.GetHandle(), GWL_STYLE, WS_CHILD | WS_BORDER);
    SetParent(hint.GetHandle(), surface.GetHandle());
    hint.SetText(text);
    hint.SetBounds(corner.X, corner.Y, hint.GetWidth(), hint.GetHeight());
    hint.SetVisible(true);
}

void AddSamples(TWinControl& surface)
{
    auto& pointed = surface.Add<Tpd2DTuner>({8, 8, 488, 220});
    test::SendMouse(pointed, WM_MOUSEMOVE, {215, 120});
    PinHint(surface, {223, 110}, link::FormatFrequency(pointed.GetCursorFreq()));

    // The middle button starts the zoom here, since the left one would capture the mouse.
    auto& zoomed = surface.Add<Tpd2DTuner>({8, 236, 488, 220});
    zoomed.SetResolution(10);
    zoomed.SetTunedFreq(9'690'000);
    test::SendMouse(zoomed, WM_MBUTTONDOWN, {155, 110}, MK_LBUTTON | MK_MBUTTON);
}

} // namespace

Family Tuners()
{
    return {"Tuner", {RegisterTuner, RegisterHintWindow}, {504, 464}, AddSamples};
}

} // namespace gallery
