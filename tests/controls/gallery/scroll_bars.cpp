#include "controls/scroll_bar.h"
#include "tests/controls/gallery/family.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

void AddSamples(TWinControl& surface)
{
    surface.Add<TmyScrollBar>({8, 8, 368, 20}).SetPos(30);
    surface.Add<TmyScrollBar>({8, 72, 368, 20}).SetRange(0, 1000);

    auto& fine = surface.Add<TmyScrollBar>({8, 42, 368, 16});
    fine.SetBevel(1);
    fine.SetColor(Grey(96));
    fine.SetBackColor(Grey(32));
    fine.SetLength(5);
    fine.SetPos(70);

    auto& upright = surface.Add<TmyScrollBar>({388, 8, 20, 84});
    upright.SetKind(sbVertical);
    upright.SetLength(40);
}

} // namespace

Family ScrollBars()
{
    return {"Scroll bars", {RegisterScrollBar}, {416, 100}, AddSamples};
}

} // namespace gallery
