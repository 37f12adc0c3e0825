/*
 * Checks how a list of address rules lets a peer in or keeps it out, and which texts count as an
 * address.
 */
#include "server/services/ip_filters.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(IpFilters, FirstEnabledRuleThatMatchesDecides)
{
    using enum ServiceKind;
    CIPFilters filters;
    filters.Rules = {
        {.Enabled = false, .RangeStart = "0.0.0.0", .RangeEnd = "255.255.255.255"},
        {.RangeStart = "malformed", .RangeEnd = "255.255.255.255"},
        {.RangeStart = "150.0.0.1", .RangeEnd = "150.0.0.1", .ServiceType = Talker, .Permit = true},
        {.RangeStart = "100.0.0.0", .RangeEnd = "200.0.0.0"},
    };

    EXPECT_TRUE(filters.IsAllowed("150.0.0.1", Talker));
    for (const char* address : {"100.0.0.0", "150.0.0.1", "200.0.0.0"})
        EXPECT_FALSE(filters.IsAllowed(address, ReceiverControl)) << address;
    for (const char* address : {"99.255.255.255", "200.0.0.1"})
        EXPECT_TRUE(filters.IsAllowed(address, ReceiverControl)) << address;
}

TEST(IpFilters, OnlyFourBytesWithDotsAreAnAddress)
{
    // The first number becomes the highest byte: 192 is C0, 168 is A8, 1 is 01 and 255 is FF.
    EXPECT_EQ(CIPFilters::AddressToInt("192.168.1.255"), 0xC0A801FFu);
    for (const char* text :
         {"", "1", "1.2.3", "1.2.3.", "1..2.3", "1.2.3.4.5", "1.2.3.256", "1.2.-3.4", "1.2.3.4x"})
        EXPECT_EQ(CIPFilters::AddressToInt(text), std::nullopt) << text;
}

} // namespace
} // namespace server
