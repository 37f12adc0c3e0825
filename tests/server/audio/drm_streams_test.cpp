/*
 * Checks how a spectrum is thinned out and how changes of the DRM status are turned into bytes. An
 * update holds a count byte and then the changed entries, each led by its kind and, for services
 * and codings, its index; a snapshot holds all entries. The cache compares with what it was given
 * before, so the order of the updates matters.
 */
#include "server/audio/drm_status_cache.h"
#include "server/audio/spectrum.h"
#include "tests/support/files.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using Bins = std::vector<uint32_t>;
using test::Hex;
using testing::IsEmpty;

TEST(SpectrumReduction, AveragesGroupsAndKeepsThePeak)
{
    // At 188 the groups are pairs: {1, 9, 9, 2} averages to 5 and 5, and the peak 9 then replaces
    // the average of its group. In the second case the peak 99 lies in an incomplete group and is
    // lost. The third needs sums wider than 32 bits. 300 bins count as 256, so 750 gives 256 / 8 =
    // 32.
    const std::tuple<Bins, int32_t, Bins> cases[] = {
        {{1, 9, 9, 2}, 188, {9, 5}},
        {{1, 2, 3, 4, 99}, 188, {1, 3}},
        {{0xFFFFFFF0, 0xFFFFFFF2, 0, 0xFFFFFFFF}, 188, {0xFFFFFFF1, 0xFFFFFFFF}},
        {{1, 2, 3}, 375, {}},
        {Bins(300, 7), 94, Bins(256, 7)},
        {Bins(300, 7), 750, Bins(32, 7)},
        {Bins(300, 7), 1500, Bins(16, 7)},
    };
    for (const auto& [bins, bandwidth, reduced] : cases)
        EXPECT_EQ(DecimateSpectrum(std::as_bytes(std::span(bins)), RbwFactor(bandwidth)), reduced);
}

TEST(DrmStatusCache, TellsWhatAListenerWouldNotice)
{
    DrmStatusCache cache;
    link::DrmStatus status{.Snr = 12.4};
    EXPECT_THAT(cache.Update(status), IsEmpty());
    EXPECT_THAT(cache.Snapshot(), IsEmpty());

    status.Valid = 1;
    EXPECT_EQ(cache.Update(status), Hex("01 0b cdcccccccccc2840"));
    status.Snr = 12.5;
    EXPECT_EQ(cache.Update(status), Hex("01 0b 0000000000002940"));
    // 12.5 and 13.4 both round to 13, so nothing is sent, whereas 12.4 rounded to 12. Opaque1
    // alone sends nothing either, but goes along in the next signal entry as 09000000.
    status.Snr = 13.4;
    status.Signal.Opaque1 = 9;
    EXPECT_THAT(cache.Update(status), IsEmpty());

    status.Signal.Audio = 2;
    status.Codings[3].Sbr = 1;
    EXPECT_EQ(
        cache.Update(status),
        Hex("02 01 00000000 09000000 00000000 02000000 00000000 0e 03 00000000 00000000 01000000 00000000"));

    status.Services[2].Flags = 5;
    const platform::Bytes service = cache.Update(status);
    EXPECT_EQ(service.size(), 1067u);
    EXPECT_EQ(platform::Bytes(service.begin(), service.begin() + 4), Hex("01 0d 02 05"));
}

TEST(DrmStatusCache, LongTextIsCutWithoutATerminator)
{
    DrmStatusCache cache;
    link::DrmStatus status{.Valid = 1};
    std::ranges::fill(status.Text, 'x');

    EXPECT_EQ(platform::AsText(cache.Update(status)), "\x01\x0c\x91" + std::string(145, 'x'));
    const platform::Bytes all = cache.Snapshot();
    // The count byte and eleven entries: 1 + 21 for the signal + 9 for the SNR + 147 for the text
    // + 4 * 1066 for services + 4 * 18 for codings = 4514.
    EXPECT_EQ(all.size(), 4514u);
    EXPECT_EQ(all.front(), std::byte{11});
}

} // namespace
} // namespace server
