/*
 * Computes sine samples from a phase that is kept between calls.
 */
#include "simhost/tone.h"

#include <cmath>
#include <numbers>

namespace simhost {

std::vector<int16_t> Tone::Next(double pitch, int32_t sampleRate, size_t count, double amplitude)
{
    std::vector<int16_t> samples(count);
    for (int16_t& sample : samples)
    {
        sample = static_cast<int16_t>(amplitude * INT16_MAX * std::sin(2 * std::numbers::pi * phase_));
        phase_ += pitch / sampleRate;
        // Keeping only the fraction of a turn stops precision from fading as the tone runs on.
        phase_ -= std::floor(phase_);
    }
    return samples;
}

} // namespace simhost
