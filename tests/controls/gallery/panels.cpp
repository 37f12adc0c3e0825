#include "controls/dark_style.h"
#include "controls/gauge.h"
#include "controls/label.h"
#include "tests/controls/gallery/family.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

void AddSamples(TWinControl& surface)
{
    surface.Add<TstPanel>({8, 8, 128, 40}).SetCaption("Engraved");
    surface.Add<TstPanel>({144, 8, 128, 40}, bsGradientInner, 4).SetCaption("Sunken");
    auto& raised = surface.Add<TstPanel>({280, 8, 128, 40}, bsGradientOuter, 4);
    raised.SetCaption("Raised, with a caption that is too long");
    raised.SetAlignment(taLeftJustify);
    raised.SetIndent(4);
    raised.SetAbbreviate(true);

    auto& gauge = surface.Add<TstGauge>({8, 56, 200, 24});
    gauge.SetBevelStyle(bsGradientInner);
    gauge.SetBevelWidth(2);
    gauge.SetIndent(2);
    gauge.SetForeColor(clLime);
    gauge.SetCurrent(62);

    surface.Add<TmyLabel>({224, 60, 80, 16}, "Plain label");
    surface.Add<TmyLabel>({312, 60, 96, 16}, "Engraved label").SetShowBurried(true);
}

} // namespace

Family Panels()
{
    return {"Panels", {RegisterPanel, RegisterGauge, RegisterLabel}, {416, 88}, AddSamples};
}

} // namespace gallery
