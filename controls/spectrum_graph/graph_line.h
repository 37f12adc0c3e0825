#pragma once

#include "forms/color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace controls {

/// One line of a spectrum graph: a value for each frequency step, from the start of the range on.
struct TmyGraphLine
{
    static constexpr size_t LongestText = 31;

    forms::TColor color = forms::clBlack;
    bool alternative = false; ///< Belongs to the scale on the right.
    int32_t capacity = 1;     ///< The highest index that a sample may have.
    int32_t position = 0;     ///< The caller's own.
    std::string name;
    std::string unit;
    std::vector<float>
        samples; ///< Only those stored so far, so a vast range costs nothing until it is filled.
    bool visible = true;

    int Count() const { return static_cast<int>(samples.size()); }

    std::optional<double> Sample(int64_t index) const
    {
        if (index < 0 || index >= Count())
            return std::nullopt;
        return samples[static_cast<size_t>(index)];
    }
};

} // namespace controls
