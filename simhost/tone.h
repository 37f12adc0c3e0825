#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace simhost {

/// A sine wave that runs on without a jump from one block to the next, also when its pitch changes.
class Tone
{
public:
    /// The next `count` samples. `amplitude` is a fraction of full scale.
    std::vector<int16_t> Next(double pitch, int32_t sampleRate, size_t count, double amplitude = 0.4);

private:
    double phase_ = 0; ///< In turns.
};

} // namespace simhost
