#include "controls/spectrum_graph/spectrum_graph.h"
#include "tests/controls/gallery/family.h"

#include <cmath>
#include <random>

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

/// What the broadcast band holds at a frequency, in dBm and without the noise.
double BandLevel(int64_t frequency)
{
    constexpr std::pair<double, double> Stations[] = {{89.1, -62},  {91.3, -48}, {93.7, -85}, {96.2, -55},
                                                      {97.0, -92},  {98.1, -44}, {99.3, -71}, {101.5, -58},
                                                      {104.0, -78}, {106.6, -51}};
    double level = -116;
    for (const auto& [megahertz, peak] : Stations)
        level =
            std::max(level, peak - std::pow((static_cast<double>(frequency) / 1e6 - megahertz) / 0.025, 2));
    return level;
}

TmyFreqGraph& AddSweep(TWinControl& surface, const TBounds& bounds, int64_t step)
{
    auto& graph = surface.Add<TmyFreqGraph>(bounds);
    graph.SetYlegend("dBm");
    graph.SetShowYlegend(true);
    graph.SetStep(step);
    graph.AddGraphLine("Level", "dBm", clLime, false);

    std::minstd_rand noise;
    for (int i = 0; graph.GetFreq(i) <= graph.GetEnd(); ++i)
        graph.AddSample(0, BandLevel(graph.GetFreq(i)) + noise() % 70 / 10.0, false);
    return graph;
}

void AddSamples(TWinControl& surface)
{
    AddSweep(surface, {8, 8, 400, 150}, 5'000).SetXlegend(" MHz");

    auto& zoomed = AddSweep(surface, {8, 166, 400, 190}, 25'000);
    zoomed.SetAltMax(80);
    zoomed.SetAltColor(clFuchsia);
    zoomed.SetShowAltScale(true);
    zoomed.AddGraphLine("SNR", "dB", clFuchsia, true);
    for (int i = 0; i < zoomed.GetLineLen(0); ++i)
        zoomed.AddSample(1, (BandLevel(zoomed.GetFreq(i)) + 120) / 2, false);

    zoomed.ShowTopLabel = true;
    zoomed.SetMarkerColor(Rgb(96, 160, 255));
    zoomed.SetMarkerFreq(98'100'000);
    zoomed.SetShowMarker(true);
    zoomed.SetMarkerZoom(true);
    zoomed.SetZoom(4);
}

} // namespace

Family SpectrumGraphs()
{
    return {"Spectrum", {RegisterSpectrumGraph}, {416, 364}, AddSamples};
}

} // namespace gallery
