/*
 * Checks the resampler's filter, its output lengths and what it remembers between blocks. Init
 * sets both rates, and each Run turns one block into output that lags 8 input samples behind, so
 * the tail of a block comes out at the start of the next. Some tests skip Init and rely on the
 * state that construction leaves.
 */
#include "server/audio/resampler.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace server {
namespace {

using Samples = std::vector<int16_t>;

Samples Resample(CpsY4XEMInterpolatorFir& resampler, const Samples& input)
{
    const auto output = resampler.Run(input);
    return {output.begin(), output.end()};
}

TEST(Resampler, ImpulseComesOutAsTheFilterAcrossTwoBlocks)
{
    CpsY4XEMInterpolatorFir resampler;
    resampler.Init(16000, 16000, 512);
    Samples input(512);
    // With -32768 the output is the filter's coefficients in 1/32768, signs turned. The centre,
    // -29549, lands at 504 + 8 = 512, so the response straddles both blocks.
    input[504] = INT16_MIN;

    Samples output = Resample(resampler, input);
    std::ranges::copy(Resample(resampler, Samples(512)), std::back_inserter(output));

    Samples expected(1024);
    std::ranges::copy(Samples{48, -55, 727, -2306, -29549, -2306, 727, -55}, expected.begin() + 508);
    EXPECT_EQ(output, expected);
}

TEST(Resampler, EveryBlockGivesTheTruncatedShareOfSamples)
{
    // 2048 * 16000 / 48000 = 682.67 gives 682, and 5 * 8000 / 48000 gives nothing, as does a rate
    // of zero or less.
    const struct
    {
        float from, to;
        size_t block, count;
    } cases[] = {{48000, 16000, 2048, 682}, {16000, 48000, 512, 1536}, {48000, 16000, 1536, 512},
                 {48000, 44100, 960, 882},  {48000, 8000, 5, 0},       {16000, 16000, 0, 0},
                 {0, 16000, 512, 0},        {16000, -1, 512, 0}};
    for (const auto& [from, to, block, count] : cases)
    {
        CpsY4XEMInterpolatorFir resampler;
        resampler.Init(from, to, 512);
        // If the cut-off fraction were carried over, the second round of the first case would give
        // 683.
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(resampler.Run(Samples(block, 1)).size(), count) << from << " to " << to;
    }
}

TEST(Resampler, ToneKeepsItsShapeThroughABlockOfMoreThan32767Samples)
{
    const auto tone = [](double sample) { return 10000 * std::sin(2 * std::numbers::pi * sample / 64); };
    Samples input(40000);
    for (size_t i = 0; i < input.size(); ++i)
        input[i] = static_cast<int16_t>(std::lround(tone(i)));

    CpsY4XEMInterpolatorFir resampler;
    resampler.Init(16000, 44100, input.size());
    const Samples output = Resample(resampler, input);

    ASSERT_EQ(output.size(), 110250u);
    // The resampler steps in units of 1/65536, so 16000 / 44100 is cut from 23777.23 to 23777.
    // Over 110,250 samples the loss adds up to about 0.4 input samples, far more than the
    // tolerance allows, so the expected tone must use the cut step too.
    const double step = 23777.0 / 65536;
    // The first outputs still mix in the silence before the tone.
    for (size_t i = 50; i < output.size(); ++i)
        ASSERT_NEAR(output[i], tone(i * step - 8), 12) << i;
}

TEST(Resampler, BlockOfAnotherLengthStartsFromSilence)
{
    CpsY4XEMInterpolatorFir resampler;
    Resample(resampler, Samples(64, 1000));
    // Output 0 still comes from the block before. A block of another length discards that history,
    // hence the zeros below.
    EXPECT_EQ(Resample(resampler, Samples(64))[0], 1000);

    Resample(resampler, Samples(64, 1000));
    EXPECT_THAT(Resample(resampler, Samples(32)), testing::Each(0));
}

TEST(Resampler, OvershootOfAFullScaleStepSaturates)
{
    Samples input(64, INT16_MAX);
    std::fill_n(input.begin() + 32, 32, INT16_MIN);
    CpsY4XEMInterpolatorFir resampler;
    const Samples output = Resample(resampler, input);

    // The step at input 32 comes out at 40. Without clamping, the overshoot on either side would
    // wrap to the opposite sign and break these bounds.
    EXPECT_THAT(std::span(output).subspan(8, 32), testing::Each(testing::Gt(25000)));
    EXPECT_THAT(std::span(output).subspan(40), testing::Each(testing::Lt(-25000)));
    EXPECT_EQ(std::ranges::max(output), INT16_MAX);
    EXPECT_EQ(std::ranges::min(output), INT16_MIN);
}

} // namespace
} // namespace server
