#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace server {

/// Changes the sample rate of 16-bit mono audio with an 8-tap polyphase filter, in integers. The output lags
/// the input by 8 samples. One thread at a time.
class CpsY4XEMInterpolatorFir
{
public:
    enum class Window
    {
        Hann,
        Hamming,
        Blackman,
        ThreeTerm61dB,
        ThreeTerm67dB,
        FourTerm92dB,
        FourTerm74dB,
        FourTermKaiser,
        Rectangular,
    };

    /// Ready for 2048-sample blocks, with both rates at 48000 Hz.
    CpsY4XEMInterpolatorFir();

    /// Starts again from silence. With a rate that is not positive there is no output.
    void Init(float inputRate, float outputRate, size_t blockLength);

    /// Overwrites the previous result. When the block length changes, the filter forgets what came before.
    std::span<const int16_t> Run(std::span<const int16_t> input);

    /// One unscaled coefficient of a low-pass filter of `taps` taps whose centre is moved by `offset`.
    static double WindowedSinc(int tap, double offset, double cutoff, int taps, Window window);

private:
    float inputRate_ = 0;
    float outputRate_ = 0;
    size_t blockLength_ = 0;
    int64_t step_ = 0;             ///< Input samples per output sample, with 16 bits of fraction.
    std::vector<int16_t> history_; ///< The end of the previous block, then the current one.
    std::vector<int16_t> output_;
};

} // namespace server
