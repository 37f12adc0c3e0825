/*
 * Checks how frames are written, found again in a byte stream, and bounded in size. A frame is a
 * header of tag and payload length, such as [50](1), followed by that many bytes. The parser tests
 * feed bytes straight to a FrameParser; the connection tests compare what goes over the wire, or
 * send malformed frames and look at the replies and at the calls that reached the host.
 */
#include "link/frame_parser.h"
#include "tests/link/fixtures.h"

#include <random>

namespace link {
namespace {

using namespace std::string_literals;

// Takes frames until the parser has no complete one left; an unfinished frame stays in the parser
// for the next call. Letters is indexed by Kind, so its order must follow that enum.
Frames Parse(FrameParser& parser, std::string_view bytes)
{
    constexpr const char* Letters[] = {"", "Y", "I", "A"};
    Frames frames;
    platform::ByteView rest = platform::TextBytes(bytes);
    while (const auto found = parser.Parse(rest))
        frames.push_back({Letters[static_cast<int>(found->Kind)] + std::to_string(found->FunctionID),
                          Raw(found->payload)});
    return frames;
}

TEST(FrameHeader, NumbersOutOfRangeAreInvalid)
{
    EXPECT_EQ(FormatYHeader(400, 0), "[Y0](0)");
    EXPECT_EQ(FormatYHeader(499, 8), "[Y99](8)");
    for (const std::string& header : {FormatHeader(-1, 0), FormatHeader(1, -1), FormatYHeader(399, 0),
                                      FormatYHeader(500, 0), FormatAudioHeader(0, 1)})
        EXPECT_EQ(header, "Invalid");
}

TEST(FrameParser, FindsTheSameFramesUnderAnySegmentation)
{
    // One payload looks like a header and another is 25,000 opening brackets: only the announced
    // length keeps them from being parsed.
    const Frames frames = {{"2", "[53](0) )\0]"s},           PingFrame(), {"A7", "abc"}, {"I3", "i"},
                           {"64", std::string(25'000, '[')}, {"53", ""}};
    std::string stream = "Q5RXTev-DRM-PROTOCOL";
    for (const Frame& frame : frames)
        stream += frame.Wire();

    std::mt19937 random(1);
    for (const size_t largest : {1, 2, 3, 7, 20, 1500, 100'000})
    {
        FrameParser parser;
        Frames found;
        for (size_t at = 0, size = 0; at < stream.size(); at += size)
        {
            // Pieces are 1 to `largest` bytes long, and the fixed seed cuts them alike on each
            // run.
            size = 1 + random() % largest;
            std::ranges::move(Parse(parser, stream.substr(at, size)), std::back_inserter(found));
        }
        EXPECT_EQ(found, frames) << largest;
    }
}

TEST(FrameParser, ABadHeaderCostsOnlyItself)
{
    // 4294967296 is 2 to the power of 32, which would wrap to a valid 0 in 32 bits.
    for (const std::string& bad : {"[2](x)"s, "[2(1)"s, "[2](-1)"s, "[](0)"s, "[Y](0)"s, "[2]()"s, "[[2](0)"s,
                                   "[)"s, "[Z2](0)"s, "[2](4294967296)"s, "[" + std::string(98, '1')})
    {
        FrameParser parser;
        EXPECT_THAT(Parse(parser, bad + "[50](1)x"), ElementsAre(Frame{"50", "x"})) << bad;
    }

    FrameParser parser;
    // 1 + 93 + 1 + 4 gives a header of 99 characters, which is accepted; one more zero makes 100,
    // which is not.
    EXPECT_THAT(Parse(parser, "[" + std::string(93, '0') + "7](0)"), ElementsAre(Frame{"7", ""}));
    EXPECT_THAT(Parse(parser, "[" + std::string(94, '0') + "7](0)"), IsEmpty());
}

TEST_F(ClientEnd, FramesAreExactOnTheWire)
{
    connection->SendNotification(2048, 1000);
    connection->RequestRemote(false, 16386, -2);
    connection->CallRemote(false, 7, 1, platform::TextBytes("xy"));
    connection->SendPing();
    connection->SendTextMessage("Busy", TextCode::Busy);
    connection->SetPlaybackActive(true);
    connection->SetRecordingActive(false);
    connection->RequestStreamingFormat();
    connection->SendAudioPacket(platform::TextBytes("abc"));
    connection->Close();

    // Numbers are little-endian, so -2 is fe ff ff ff. Calls end in a running number, here 101 to
    // 103, or 65 to 67 in hex. The s suffix keeps the embedded zeros.
    EXPECT_EQ(peer.ReadUntilClosed(), "[16](16)\0\x08\0\0\xe8\x03\0\0\0\0\0\0\x65\0\0\0"
                                      "[17](16)\x02\x40\0\0\xfe\xff\xff\xff\0\0\0\0\x66\0\0\0"
                                      "[64](18)\x07\0\0\0\x01\0\0\0\x02\0\0\0xy\x67\0\0\0"
                                      "[Y51](8)\0\0\0\0\0\0\0\0"
                                      "[2](9)Busy\0\x01\0\0\0"
                                      "[51](1)\x01"
                                      "[52](1)\0"
                                      "[53](0)"
                                      "[A1](3)abc"s);
}

TEST_F(ServerEnd, APayloadAboveTheLimitClosesTheConnection)
{
    constexpr size_t Limit = 4 * 1024 * 1024;
    // A call's own fields take 16 bytes, so this payload is exactly at the limit. The next header
    // announces one byte more, and the sound call behind it is never run.
    EXPECT_THAT(Exchange({CallFrame(64, 1, 0, std::string(Limit - 16, 'x'), 5)}),
                ElementsAre(ReplyFrame(64, 5, 0)));

    peer.Send("[64](4194305)" + CallFrame(17, 2049, 1, "", 6).Wire());
    EXPECT_EQ(peer.ReadUntilClosed(), "");
    EXPECT_THAT(host.Calls().All(), IsEmpty());
}

TEST_F(ServerEnd, ANegativeBlockSizeIsNoBlockAndAPayloadThatIsTooShortIsDropped)
{
    const auto request = [](int32_t size) { return Frame{"17", Int(9000) + Int(1) + Int(size) + Int(44)}; };
    // An answer of 3 means that the host got no data pointer. Sizes of 1 and INT32_MAX claim bytes
    // that are not there, so those calls never reach the host.
    host.Answer(9000, [](int32_t, platform::ByteSpan data) { return data.data() ? 0 : 3; });

    EXPECT_THAT(Exchange({request(-8),
                          request(INT32_MIN),
                          request(1),
                          request(INT32_MAX),
                          {"17", Int(9000)},
                          {"1", "no end"},
                          {"1", Text("")},
                          {"50", ""},
                          {"65535", "x"},
                          {"99", "unknown"}}),
                ElementsAre(ReplyFrame(17, 44, 3), ReplyFrame(17, 44, 3)));
    ASSERT_EQ(host.Calls().All().size(), 2u);
    EXPECT_EQ(host.Calls().All()[0].size, 0);
}

} // namespace
} // namespace link
