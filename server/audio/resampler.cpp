/*
 * Each output sample is the weighted sum of eight input samples around a read position that
 * advances by `step_`. The weights come from a table computed once, with a row for each 1/2048 of
 * the way between two inputs. `Init` sets the step and the buffer sizes; `Run` puts each block
 * behind the last 16 samples of the one before, so that the filter reads across the join.
 */
#include "server/audio/resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace server {
namespace {

using Resampler = CpsY4XEMInterpolatorFir;

constexpr int Taps = 8;
constexpr int TapsBefore = 3; ///< The taps that lie before the read position.
constexpr float Cutoff = 0.9f;
constexpr double UnityGain = 1 << 15;

constexpr int FractionBits = 16;
constexpr int PhaseBits = 11;
constexpr int Phases = 1 << PhaseBits;

constexpr size_t KeptSamples = 16;
// Reading begins 8 samples into the 16 kept ones, which makes the lag. The taps reach from 3
// before the position to 4 after it, so the first output reads from sample 5.
constexpr int64_t StartPosition = int64_t{8} << FractionBits;

/// The weights of cos 0g to cos 3g, in the order of `Window`.
constexpr std::array<double, 4> WindowTerms[] = {
    {0.5, -0.5},
    {0.54, -0.46},
    {0.42, -0.5, 0.08},
    {0.44959, -0.49364, 0.05677},
    {0.42323, -0.49755, 0.07922},
    {0.35875, -0.48829, 0.14128, -0.01168},
    {0.40217, -0.49703, 0.09392, -0.00183},
    {0.40243, -0.49804, 0.09831, -0.00122},
};

double WindowAt(Resampler::Window window, double angle)
{
    const auto index = static_cast<size_t>(window);
    // `Rectangular` lies past the table's end and so weighs 1.
    if (index >= std::size(WindowTerms))
        return 1;
    const auto& terms = WindowTerms[index];
    return terms[0] + terms[1] * std::cos(angle) + terms[2] * std::cos(2 * angle) +
           terms[3] * std::cos(3 * angle);
}

using Row = std::array<int16_t, Taps>;

Row MakeRow(int phase)
{
    // Phase 0 puts the centre, 3.5 + offset, on tap 3, the read position; phase 1024 puts it
    // midway to tap 4, and phase 2048 on tap 4.
    const float offset = static_cast<float>(phase - Phases / 2) / Phases;
    std::array<double, Taps> weights;
    float sum = 0;
    for (int tap = 0; tap < Taps; ++tap)
    {
        weights[tap] = Resampler::WindowedSinc(tap, offset, Cutoff, Taps, Resampler::Window::Blackman);
        sum = static_cast<float>(sum + weights[tap]);
    }

    Row row;
    // Dividing by the sum makes each row add up to about 32768, so a steady level comes out the
    // same at every phase.
    std::ranges::transform(weights, row.begin(), [scale = 1.0 / sum](double weight) {
        return static_cast<int16_t>(std::floor(UnityGain * weight * scale + 0.5));
    });
    return row;
}

// One row more than there are phases: a fraction just below 1 rounds up to the last.
const auto Coefficients = [] {
    std::array<Row, Phases + 1> rows;
    for (int phase = 0; phase <= Phases; ++phase)
        rows[phase] = MakeRow(phase);
    return rows;
}();

const Row& NearestRow(int64_t position)
{
    constexpr int droppedBits = FractionBits - PhaseBits;
    const auto fraction = static_cast<size_t>(position & ((1 << FractionBits) - 1));
    // Adding half a row's width rounds to the nearest: a fraction of 32768 gives (32768 + 16) >> 5
    // = 1024, and 65535 gives 2048.
    return Coefficients[(fraction + (1 << (droppedBits - 1))) >> droppedBits];
}

int16_t Filter(const Row& row, std::span<const int16_t> samples)
{
    // All eight products could overflow 32 bits, so each half is halved before they are added.
    const auto half = [&](int first) {
        return std::inner_product(row.begin() + first, row.begin() + first + Taps / 2,
                                  samples.begin() + first, int32_t{0}) >>
               1;
    };
    // The shifts of 1 and 14 undo the 15-bit gain. The clamp is needed because negative weights
    // can push loud input past 16 bits.
    return static_cast<int16_t>(std::clamp((half(0) + half(Taps / 2)) >> 14, INT16_MIN, INT16_MAX));
}

/// `count` times a ratio, truncated. Dividing last keeps a whole result from falling just short.
int32_t Scale(double count, float numerator, float denominator)
{
    // Written so that a NaN fails too.
    if (!(numerator > 0 && denominator > 0))
        return 0;
    return static_cast<int32_t>(std::min<double>(count * numerator / denominator, INT32_MAX));
}

} // namespace

CpsY4XEMInterpolatorFir::CpsY4XEMInterpolatorFir()
{
    Init(48000, 48000, 2048);
}

void CpsY4XEMInterpolatorFir::Init(float inputRate, float outputRate, size_t blockLength)
{
    inputRate_ = inputRate;
    outputRate_ = outputRate;
    // From 16,000 to 48,000 Hz the step is 21,845, about a third of a sample, and a block of 512
    // gives 1,536.
    step_ = Scale(1 << FractionBits, inputRate, outputRate);

    // Should an allocation fail, the next block tries again.
    blockLength_ = 0;
    history_.assign(KeptSamples + blockLength, 0);
    output_.resize(Scale(static_cast<double>(blockLength), outputRate, inputRate));
    blockLength_ = blockLength;
}

std::span<const int16_t> CpsY4XEMInterpolatorFir::Run(std::span<const int16_t> input)
{
    if (input.size() != blockLength_)
        Init(inputRate_, outputRate_, input.size());
    if (input.empty())
        return {};

    std::ranges::copy(input, history_.begin() + KeptSamples);
    const std::span<const int16_t> history(history_);
    const auto lastStart = static_cast<int64_t>(history.size() - Taps);
    int64_t position = StartPosition;
    for (int16_t& sample : output_)
    {
        const auto start = static_cast<size_t>(std::min((position >> FractionBits) - TapsBefore, lastStart));
        sample = Filter(NearestRow(position), history.subspan(start, Taps));
        position += step_;
    }
    // Only after the loop, which still reads the old ones. A block under 16 samples makes the
    // ranges overlap, which a forward copy towards the front allows.
    std::ranges::copy(history.last(KeptSamples), history_.begin());
    return output_;
}

double CpsY4XEMInterpolatorFir::WindowedSinc(int tap, double offset, double cutoff, int taps, Window window)
{
    using std::numbers::pi;

    const double place = tap - offset;
    const double fromCentre = place - (taps - 1) / 2.0;
    // The limit of the quotient below, which would be 0 / 0 here.
    if (std::abs(fromCentre) < 1e-8)
        return cutoff;
    return WindowAt(window, 2 * pi * place / (taps - 1)) * std::sin(cutoff * pi * fromCentre) /
           (pi * fromCentre);
}

} // namespace server
