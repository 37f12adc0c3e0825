/*
 * Builds status packets byte by byte, has ParseDRMStatus read them and checks the BroadcastStatus
 * it fills and the texts made from it. A packet starts with the number of its items; an item is an
 * id byte followed by whatever payload belongs to that id. The last test goes the other way and
 * checks the bytes of an outgoing service choice.
 */
#include "client/audio/drm_status.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace client {
namespace {

using link::DrmService;
using platform::ByteWriter;

// Sends the record and its coding as items 13 and 14, both for service number 2, so callers look
// at services[2].
BroadcastStatus StatusOf(const DrmService& service, const link::DrmAudioCoding& coding)
{
    BroadcastStatus status;
    ParseDRMStatus(ByteWriter().Byte(2).Byte(13).Byte(2).Write(service).Byte(14).Byte(2).Write(coding).View(),
                   status);
    return status;
}

TEST(DrmStatus, ReadsLightsSnrAndTextAndPassesOverUnknownItems)
{
    ByteWriter packet;
    packet.Byte(4).Byte(1).Write(link::DrmSignal{.Sync = 1, .Opaque1 = 1, .Data = 0, .Audio = 7});
    // Item 99 has no payload but uses up one of the four counted items. The text announces 200
    // bytes, yet the next item follows after 145, so the parser has to stop there.
    packet.Byte(99).Byte(12).Byte(200).Block(platform::TextBytes(std::string(145, 'x')));
    // 17.6 is the fourth item and rounds to 18; the 5 lies beyond the count and must not replace
    // it.
    packet.Byte(11).Double(17.6).Byte(11).Double(5);

    BroadcastStatus status;
    EXPECT_EQ(ParseDRMStatus(packet.View(), status), std::string(145, 'x'));
    EXPECT_TRUE(status.sync && !status.data && status.audio);
    EXPECT_EQ(status.SnrText(), "SNR: 18 dB");
}

TEST(DrmStatus, NamesTheKindsAndCodingOfAService)
{
    // The flag bits are 1 audio, 2 text, 4 multimedia and 8 data. Audio decides the rate shown, or
    // else multimedia: flags 14 give 3000, shown as 3.0 kbps.
    const struct
    {
        int32_t flags;
        link::DrmAudioCoding coding;
        const char* name;
        const char* encoding;
    } cases[] = {
        {3, {0, 0, 1, 2}, "Radio ( Audio, Text )", "AAC SBR stereo 20.5 kbps"},
        {15,
         {0, 0, 0, 1},
         "Radio ( Audio, Multimedia, Data, Text )",
         "AAC no SBR parametric stereo 20.5 kbps"},
        {14, {0, 1, 1, 1}, "Radio ( Multimedia, Data, Text )", "CELP SBR CRC 3.0 kbps"},
        {2, {0, 1, 0, -1}, "Radio ( Text )", "CELP no SBR  0.1 kbps"},
        {1, {0, 2, 0, 0}, "Radio ( Audio )", "HVXC no SBR  20.5 kbps"},
        {8, {0, 7, 0, 0}, "Radio ( Data )", "???? 8.0 kbps"},
        {0, {0, 0, 0, 0}, " ( Service unavailable )", "Not available"},
    };
    for (const auto& [flags, coding, name, encoding] : cases)
    {
        const DrmService record{flags, "Radio", "Norway", "", "News", 0, 20'500, 80, 3000, 8000};
        const ServiceInfo service = StatusOf(record, coding).services[2];
        EXPECT_EQ(service.name, name);
        EXPECT_EQ(service.encoding, encoding);
        EXPECT_EQ(service.country + "/" + service.language + "/" + service.type,
                  flags ? "Norway/Unknown/News" : "Not available/Not available/Not available");
    }
}

TEST(DrmStatus, TextsEndWithTheirFieldsAndWildNumbersShowAsZero)
{
    for (const double wild : {std::nan(""), HUGE_VAL, -1e300})
    {
        DrmService record{.Flags = DrmService::HasAudio, .Country = "Norway", .AudioBitRate = wild};
        // Fills the label to its last byte without a terminator, so reading on would run into the
        // next field.
        std::ranges::fill(record.Label, 'a');
        BroadcastStatus status = StatusOf(record, {});
        EXPECT_EQ(status.services[2].name, std::string(256, 'a') + " ( Audio )");
        EXPECT_EQ(status.services[2].encoding, "AAC no SBR mono 0.0 kbps");

        status.snr = 9;
        ParseDRMStatus(ByteWriter().Byte(1).Byte(11).Double(wild).View(), status);
        EXPECT_EQ(status.SnrText(), "SNR:  0 dB");
    }
}

TEST(DrmStatus, OnlyWholeItemsOfACutPacketCount)
{
    const DrmService record{.Flags = DrmService::HasAudio};
    ByteWriter packet;
    packet.Byte(4).Byte(11).Double(12).Byte(13).Byte(4).Write(record).Byte(12).Byte(3).Text("Hi");
    const size_t withText = packet.View().size();
    packet.Byte(13).Byte(0).Write(record);

    // The count, an id and a double make 10 bytes, so from that size on the SNR is 12 and no
    // longer the preset 3.
    for (size_t size = 0; size <= packet.View().size(); ++size)
    {
        BroadcastStatus status{.snr = 3};
        ASSERT_EQ(ParseDRMStatus(packet.View().first(size), status).has_value(), size >= withText) << size;
        ASSERT_EQ(status.snr, size >= 10 ? 12 : 3) << size;
        ASSERT_EQ(status.services[0].present, size == packet.View().size()) << size;
    }
}

TEST(DrmStatus, ServiceChoiceHasTheNumberAtByte140)
{
    // 128 bytes of name and 12 more put the number at byte 140, where choice 2 is sent as 3.
    EXPECT_EQ(BuildServiceChoice("Me", 2),
              ByteWriter().Field("Me", 128).Block(test::Hex("65000000 08000000 00000000 0300 0000")).Take());
}

} // namespace
} // namespace client
