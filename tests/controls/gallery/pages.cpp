#include "controls/dark_style.h"
#include "tests/controls/gallery/family.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

void AddSamples(TWinControl& surface)
{
    TpdXYGraph& graph = dark::AddTrafficGraph(surface.Add<TstPanel>({8, 8, 400, 120}), "Incoming");
    for (const int kilobits : {12, 64, 70, 66, 68, 131, 96, 67, 65, 69, 71, 20, 18, 66, 72, 118, 70, 67})
        graph.Add(kilobits * 1000);

    int left = 8;
    for (const TTabPosition position : {tpTop, tpBottom, tpLeft, tpRight})
    {
        auto& pages = surface.Add<TpdPageControl>({left, 136, 94, 96});
        left += 102;
        dark::Style(pages);
        pages.SetTabPosition(position);
        pages.AddPage("DRM");
        pages.AddPage("Log");
    }
}

} // namespace

Family Pages()
{
    return {"Graph and pages", {RegisterTrafficGraph, RegisterPageControl}, {416, 240}, AddSamples};
}

} // namespace gallery
