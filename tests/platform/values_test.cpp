/*
 * Checks byte serialization, date conversion and text parsing with fixed values, many of them at
 * the edges of the accepted ranges.
 */
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using test::Hex;

TEST(Bytes, WhatIsWrittenIsReadBack)
{
    // The text ends in a zero, the block is led by its 32-bit size, and the field of 3 bytes cuts
    // "long" to "lo" and a zero.
    const Bytes bytes = ByteWriter().Int32(-2).Text("ab").SizedBlock(Hex("0708")).Field("long", 3).Take();
    EXPECT_EQ(bytes, Hex("feffffff 616200 02000000 0708 6c6f00"));

    ByteReader in(bytes);
    EXPECT_EQ(in.Int32(), -2);
    EXPECT_EQ(in.Text(), "ab");
    EXPECT_EQ(in.SizedBlock().size(), 2u);
    EXPECT_EQ(in.Field(3), "lo");
    EXPECT_TRUE(in.Ok());
}

TEST(Bytes, AReadPastTheEndFailsAndSoDoesEveryLaterOne)
{
    // The size reads as INT32_MAX with one byte left. Byte then gives 0 although 01 is still
    // there, because the first failure sticks.
    const Bytes oversized = Hex("ffffff7f 01");
    ByteReader in(oversized);
    EXPECT_TRUE(in.SizedBlock().empty());
    EXPECT_EQ(in.Byte(), 0);
    EXPECT_FALSE(in.Ok());

    ByteReader unterminated(TextBytes("abc"));
    EXPECT_EQ(unterminated.Text(), "");
    EXPECT_FALSE(unterminated.Ok());
}

TEST(Clock, ConvertsBetweenFieldsDayCountsAndStamps)
{
    EXPECT_EQ(EncodeDateTime(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDateTime(2010, 5, 12, 10, 30), 40310.4375);
    EXPECT_FALSE(EncodeDateTime(2023, 2, 29));
    // 257 has 1 in its low byte, so a month narrowed to a byte would pass as January.
    EXPECT_FALSE(EncodeDateTime(2024, 257, 1));
    EXPECT_FALSE(EncodeDateTime(2024, 1, 1, 24));

    // Half past ten is 10.5 * 3'600'000 ms. The two day counts differ by 693'594: 40'310 + 693'594
    // = 733'904.
    EXPECT_EQ(ToTimeStamp(40310.4375), (TTimeStamp{37'800'000, 733'904}));
    EXPECT_EQ(FromTimeStamp({37'800'000, 733'904}), 40310.4375);

    const SYSTEMTIME time = DecodeDateTime(*EncodeDateTime(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(std::tuple(time.wDay, time.wSecond, time.wMilliseconds), std::tuple(29, 59, 999));
    // A value far out of range ends in the year 9999.
    EXPECT_EQ(DecodeDateTime(1e300).wYear, 9999);
}

TEST(Text, ParsesOnlyWholeIntegersThatFit)
{
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    for (const char* bad : {"", "-", "12x", " 1", "2147483648"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Text, GroupsThousands)
{
    // The separator is taken from the output, so the test holds whichever character it is.
    const char separator = FormatThousands(1000)[1];
    EXPECT_EQ(FormatThousands(999), "999");
    EXPECT_EQ(FormatThousands(1234567), Format("1%c234%c567", separator, separator));
}

} // namespace
} // namespace platform
