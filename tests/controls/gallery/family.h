#pragma once

#include "forms/palette.h"
#include "forms/win_control.h"

#include <vector>

namespace gallery {

/// Related controls, which get one page of the gallery. A family has a source file of its own and a place
/// in `Families`.
struct Family
{
    const char* title;
    /// The registration functions of its units.
    std::vector<void (*)(forms::TPalette&)> units;
    /// What the samples need. The page shows two such areas side by side.
    forms::TSize size;
    /// Puts at least one control of each registered class on a dark surface. Runs twice; the gallery
    /// disables the second set.
    void (*addSamples)(forms::TWinControl& surface);
};

Family Panels();
Family Buttons();
Family Edits();
Family ScrollBars();
Family Pages();
Family SpectrumGraphs();
Family TuningPads();
Family Lists();
Family Meters();
Family Tuners();

inline std::vector<Family> Families()
{
    return {
        Panels(),         Buttons(),    Edits(), ScrollBars(), Pages(),
        SpectrumGraphs(), TuningPads(), Lists(), Meters(),     Tuners(),
    };
}

} // namespace gallery
