#include "controls/frequency_text.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace controls {
namespace {

std::string Local(std::string text)
{
    std::ranges::replace(text, '.', platform::DecimalSeparator());
    return text;
}

TEST(FrequencyText, Freq2strChangesUnitAtOneAndAHalf)
{
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 Hz"},
        {1499, "1499 Hz"},
        {1500, "1.5 kHz"},
        {1'499'999, "1499.999 kHz"},
        {-2'000'000, "-2 MHz"},
        {1'500'000'001, "1.500000001 GHz"},
        {INT64_MIN, "-9223372036.85478 GHz"},
    };
    for (const auto& [hz, text] : cases)
        EXPECT_EQ(Freq2str(hz), Local(text));
}

TEST(FrequencyText, UnitFollowsTheMagnitudeAndTheLimit)
{
    const std::tuple<int64_t, int64_t, TFrequencyUnit> cases[] = {
        {1999, 2000, fuHz},
        {2000, 2000, fukHz},
        {1'999'999, 2000, fukHz},
        {2'000'000, 2000, fuMHz},
        {2'000'000'000, 2000, fuGHz},
        {-2500, 2000, fukHz},
        {1, 1, fukHz},
        {INT64_MAX, INT64_MAX, fukHz},
    };
    for (const auto& [hz, limit, unit] : cases)
        EXPECT_EQ(ChooseFrequencyUnit(hz, limit), unit) << hz << " under " << limit;
}

TEST(FrequencyText, EditingKeepsEveryHertzWhileTheDisplayRounds)
{
    const std::tuple<int64_t, TFrequencyUnit, TFixedPoint, const char*, const char*> cases[] = {
        {7'123'456, fuMHz, fp1Hz, "7.123456", "7.123456"},
        {7'123'456, fuMHz, fp10Hz, "7.123456", "7.12346"},
        {7'123'456, fuMHz, fp1kHz, "7.123456", "7.123"},
        {7'123'456, fukHz, fp1kHz, "7123.456", "7123"},
        {7'000'000, fukHz, fp1kHz, "7000", "7000"},
        {7'100'000, fuMHz, fp100Hz, "7.1000", "7.1000"},
        {7'100'000, fuMHz, fpNone, "7.1", "7.1"},
        {999'999'500, fuGHz, fp1kHz, "0.9999995", "1.000000"},
        {1, fuGHz, fpNone, "0.000000001", "0.000000001"},
        {1999, fuHz, fp100Hz, "1999", "1900"},
        {-1999, fuHz, fp1kHz, "-1999", "-1000"},
        {-40, fukHz, fp100Hz, "-0.04", "0.0"},
    };
    for (const auto& [hz, unit, resolution, edited, displayed] : cases)
    {
        EXPECT_EQ(FrequencyEditText(hz, unit, resolution), Local(edited));
        EXPECT_EQ(FrequencyDisplayText(hz, unit, resolution), Local(displayed));
    }
}

TEST(FrequencyText, TypedNumbersRoundToEvenAndMustFitTheType)
{
    const std::tuple<const char*, TFrequencyUnit, std::optional<int64_t>> cases[] = {
        {"14.2", fuMHz, 14'200'000},
        {"-.5", fukHz, -500},
        {"7.", fuUndef, 7},
        {"1.0005", fukHz, 1000},
        {"1.0015", fukHz, 1002},
        {"-9223372036.854775808", fuGHz, INT64_MIN},
        {"9223372036.854775808", fuGHz, std::nullopt},
        {"999999999999", fuGHz, std::nullopt},
        {"-99999999999", fuGHz, std::nullopt},
        {"", fuHz, std::nullopt},
        {"-", fuHz, std::nullopt},
        {"1-2", fuHz, std::nullopt},
        {"nan", fuHz, std::nullopt},
    };
    for (const auto& [text, unit, hz] : cases)
        EXPECT_EQ(ParseFrequency(Local(text), unit), hz) << text;
}

} // namespace
} // namespace controls
