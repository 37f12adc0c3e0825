/*
 * Shrinks a spectrum of 32-bit bins by averaging groups of `factor`, then restores the highest
 * peak. `RbwFactor` gives the factor for a bandwidth, and 1, which changes nothing, for one it
 * does not list.
 */
#include "server/audio/spectrum.h"

#include <numeric>

namespace server {
namespace {

constexpr size_t MaxBins = 256;

} // namespace

size_t RbwFactor(int32_t bandwidth)
{
    switch (bandwidth)
    {
    case 188:
        return 2;
    case 375:
        return 4;
    case 750:
        return 8;
    case 1500:
        return 16;
    default:
        return 1;
    }
}

std::vector<uint32_t> DecimateSpectrum(platform::ByteView bins, size_t factor)
{
    platform::ByteReader in(bins);
    std::vector<uint32_t> values(std::min(bins.size() / sizeof(uint32_t), MaxBins));
    std::ranges::generate(values, [&] { return in.Read<uint32_t>(); });
    if (factor <= 1)
        return values;

    // Bins that do not fill a last group are dropped.
    std::vector<uint32_t> reduced(values.size() / factor);
    for (size_t index = 0; index < reduced.size(); ++index)
    {
        const auto group = std::span(values).subspan(index * factor, factor);
        reduced[index] =
            static_cast<uint32_t>(std::accumulate(group.begin(), group.end(), uint64_t{0}) / factor);
    }

    // An average would flatten a narrow peak: with factor 4, one in bin 21 goes whole into value
    // 5. The index test also covers a peak among dropped bins, and empty input, where `peak`
    // cannot be read.
    const auto peak = std::ranges::max_element(values);
    if (const size_t index = (peak - values.begin()) / factor; index < reduced.size())
        reduced[index] = *peak;
    return reduced;
}

} // namespace server
