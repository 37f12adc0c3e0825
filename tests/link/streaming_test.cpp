/*
 * Follows audio and spectra from a server to a client: when they are sent, held back, dropped,
 * converted and decoded. On the server side, tests feed PCM and use Exchange to see which frames
 * come out; on the client side, they send frames and watch the callbacks and the host's calls.
 * Audio flows only after the client has confirmed its decoder with a "50" frame, so the Streaming
 * fixture sends one first. The pacing of spectra is checked with made-up times, and again on a
 * live connection.
 */
#include "simhost/tone.h"
#include "tests/link/fixtures.h"

#include <cmath>

namespace link {
namespace {

using namespace std::chrono_literals;

const WaveFormat Pcm = InitPcmFormat(8000, 1, 16);
const Frame DecoderOpen{"50", "\x01"};

Frame Flag(const char* tag, bool on)
{
    return {tag, std::string(1, on)};
}

Frame FormatFrame(std::string_view record)
{
    return {"49", Block(record)};
}

/// A server that streams PCM as it is to a client that is ready for it.
struct Streaming : ServerEnd
{
    Streaming()
    {
        // Equal formats need no conversion, so what a test feeds comes out unchanged in the "A1"
        // frames.
        connection->SetSourceFormat(Pcm);
        connection->SetDestinationFormat(Pcm);
        Exchange({DecoderOpen});
    }

    void Feed(const std::string& pcm)
    {
        EXPECT_EQ(connection->SendAudio(platform::TextBytes(pcm)), SendAudioResult::Done);
    }

    // Tells whether audio gets through once the frames have been run. The first Exchange also
    // takes away their replies, so that anything the second one returns is due to the audio. 2048
    // bytes are enough to be sent without waiting for more.
    bool FlowsAfter(const Frames& frames = {})
    {
        Exchange(frames);
        Feed(std::string(2048, 'a'));
        return !Exchange().empty();
    }
};

TEST_F(ServerEnd, AudioNeedsAConverterOnceTheClientHasLoggedIn)
{
    connection->SendStreamingFormat();
    connection->SetSourceFormat(Pcm);
    // Only the source format is set, so nothing can convert. Without a login the same call reports
    // Done, yet sends nothing.
    EXPECT_EQ(connection->SendAudio(platform::Bytes(2048)), SendAudioResult::NoConverter);
    connection->SetAuthenticated(false);
    EXPECT_EQ(connection->SendAudio(platform::Bytes(2048)), SendAudioResult::Done);
    connection->SendIFSpectrum(0, {}, 0, {});
    EXPECT_THAT(Exchange(), IsEmpty());
}

TEST_F(Streaming, AudioIsCollectedUntilThereIsMoreThanAKilobyte)
{
    Feed(std::string(400, 'a'));
    // 400 + 624 is exactly 1024, which is still held; the two bytes that follow make 1026 and
    // release it all as one frame.
    Feed(std::string(624, 'b'));
    EXPECT_THAT(Exchange(), IsEmpty());
    Feed("cc");
    EXPECT_THAT(Exchange(), ElementsAre(Frame{"A1", std::string(400, 'a') + std::string(624, 'b') + "cc"}));
}

TEST_F(Streaming, EachConditionHoldsAudioBackAndReleasesIt)
{
    const auto mute = [](int32_t on) { return CallFrame(16, 3585, on, "", 1); };
    const auto single = [](int32_t on) { return CallFrame(17, 3840, on, "", 1); };
    // The steps build on each other: each condition is released before the next is tried, or a
    // later FlowsAfter would fail for the wrong reason.
    EXPECT_FALSE(FlowsAfter({Flag("50", false)}));
    EXPECT_TRUE(FlowsAfter({Flag("50", true)}));
    EXPECT_FALSE(FlowsAfter({Flag("51", true)}));
    EXPECT_TRUE(FlowsAfter({Flag("51", false)}));
    EXPECT_FALSE(FlowsAfter({mute(1)}));
    // A "52" flag lets audio through in spite of the mute, which takes hold again when the flag is
    // cleared.
    EXPECT_TRUE(FlowsAfter({Flag("52", true)}));
    EXPECT_FALSE(FlowsAfter({Flag("52", false)}));
    EXPECT_TRUE(FlowsAfter({mute(0)}));
    EXPECT_FALSE(FlowsAfter({single(1)}));
    EXPECT_TRUE(FlowsAfter({single(0)}));
    // The connection deals with 3840 itself and does not pass it on.
    EXPECT_EQ(host.Calls().Count(3840), 0u);

    connection->SetAudioEnabled(false);
    EXPECT_FALSE(FlowsAfter());
    connection->SetAudioEnabled(true);
    connection->SetSquelched(3);
    EXPECT_THAT(Exchange(), ElementsAre(CallFrame(16, 2818, 3, "", 101)));
    EXPECT_FALSE(FlowsAfter());
    connection->SetSquelched(0);
    EXPECT_TRUE(FlowsAfter());
}

TEST_F(Streaming, NoAudioOfTheOldFormatFollowsTheNewOne)
{
    const std::string old(1500, 'o');
    // Each piece is above a kilobyte and becomes a frame of its own; the ten bytes after them stay
    // in the collecting buffer.
    for (int i = 0; i < 5; ++i)
        Feed(old);
    Feed("collected!");
    connection->SendIFSpectrum(1, {}, 2, {});

    connection->SetDestinationFormat(ImaAdpcm());
    connection->SendSamplingFormat();
    connection->SendStreamingFormat();
    Feed(std::string(10'100, 'x'));
    const Frame announcement = FormatFrame(Raw(ImaAdpcm().Bytes()));
    // One old frame still comes out, but the other four and the collected bytes are dropped at the
    // change. The 10,100 new bytes are missing too, as the client has not yet confirmed the new
    // format. The spectrum was offered first but leaves after both format frames.
    EXPECT_THAT(Exchange(), ElementsAre(Frame{"A1", old}, Frame{"48", Block(Raw(Pcm.Bytes()))}, announcement,
                                        Frame{"32", Int(1) + Block("") + Int(2) + Block("")}));

    EXPECT_THAT(Exchange({{"53", ""}, DecoderOpen}), ElementsAre(announcement));
    // 5 blocks of 1010 bytes become 5 * 256 = 1280, enough to be sent at once. The size also shows
    // that nothing was kept from the audio fed before the confirmation.
    Feed(std::string(5 * 1010, '\0'));
    EXPECT_EQ(peer.ReadFrame().payload.size(), 5u * 256);
}

TEST_F(Streaming, RefusedAudioIsPostedToTheWindow)
{
    // No messages are pumped between the pieces, so they pile up: 20 get through and one is
    // refused. Feed still sees Done, and only the posted message tells of the loss.
    for (int i = 0; i < 21; ++i)
        Feed(std::string(2048, 'a'));
    EXPECT_EQ(Exchange().size(), 20u);
    EXPECT_THAT(owner.posted, ElementsAre(Posted(0x8003, 1, 0)));
}

TEST_F(Streaming, TheAudioThreadDoesNotWaitForTheDispatcher)
{
    platform::Thread audio;
    // The call 2048 reaches the host as 2049, so this handler runs while the dispatcher is in the
    // middle of a command. Were the sending calls to wait for it, Join would run into the
    // deadline.
    host.Answer(2049, [&](int32_t, platform::ByteSpan) {
        audio.Start([&] {
            Feed(std::string(2048, 'a'));
            connection->SendIFSpectrum(0, {}, 0, {});
            connection->SetSquelched(0);
        });
        EXPECT_TRUE(audio.Join(Deadline));
        return 0;
    });
    // The three frames sent from the audio thread, and the answer to the call.
    EXPECT_EQ(Exchange({CallFrame(16, 2048, 1, "", 1)}).size(), 4u);
}

TEST_F(BothEnds, AToneCrossesTheLinkAsImaAdpcm)
{
    std::vector<int16_t> heard;
    size_t compressed = 0;
    client.connection->OnAudioData = [&](CQ5SocketLite&, platform::ByteView data) {
        compressed += data.size();
    };
    client.connection->OnAudioDecoded = [&](CQ5SocketLite&, platform::ByteView pcm) {
        for (platform::ByteReader in(pcm); !in.Rest().empty();)
            heard.push_back(in.Read<int16_t>());
    };
    server.connection->SetSourceFormat(Pcm);
    server.connection->SetDestinationFormat(ImaAdpcm());
    server.connection->SendStreamingFormat();
    ASSERT_TRUE(PumpUntil([&] { return client.connection->IsDecoderReady(); }));
    EXPECT_EQ(client.connection->GetDestinationFormat(), Pcm);

    // The client's confirmation has arrived when the message behind it has.
    client.connection->SendNotification(2304, 1);
    ASSERT_TRUE(PumpUntil([&] { return server.host.Calls().Count(2304) == 1; }));

    constexpr size_t Blocks = 20;
    const std::vector<int16_t> tone = simhost::Tone().Next(440, 8000, 10 * 1024);
    for (size_t at = 0; at < tone.size(); at += 1024)
        server.connection->SendAudio(std::as_bytes(std::span(tone).subspan(at, 1024)));
    // The 10,240 samples fill 20 blocks of 505. Each piece adds two blocks, or 512 bytes, and
    // frames leave above 1024, so three pieces go out together: 18 blocks are sent and the last
    // two stay collected.
    ASSERT_TRUE(PumpUntil([&] { return heard.size() >= (Blocks - 2) * 505; }));

    double signal = 0;
    double noise = 0;
    for (size_t i = 0; i < heard.size(); ++i)
    {
        signal += std::pow(tone.at(i), 2);
        noise += std::pow(tone.at(i) - heard[i], 2);
    }
    // 20 dB means that the tone has over 100 times the energy of the error. Samples are compared
    // index by index, so even a small delay would fail here.
    EXPECT_GT(10 * std::log10(signal / noise), 20);
    EXPECT_EQ(compressed / 256 * 505, heard.size());
}

TEST_F(ClientEnd, AudioIsDecodedOnlyWithADecoderAndOutsidePlayback)
{
    int changes = 0;
    std::string decoded;
    connection->OnFormatChanged = [&](CQ5SocketLite&) { ++changes; };
    connection->OnAudioDecoded = [&](CQ5SocketLite&, platform::ByteView pcm) { decoded += Raw(pcm); };

    // The first "A1" comes before any format and is not decoded. The "A9" after it is, so the
    // number behind the letter does not matter.
    EXPECT_THAT(Exchange({{"A1", "no"}, FormatFrame(Raw(Pcm.Bytes())), {"A9", "ab"}}),
                ElementsAre(DecoderOpen));
    EXPECT_EQ(changes, 2);
    connection->SetPlaybackActive(true);
    Exchange({{"A1", "no"}});
    connection->SetPlaybackActive(false);
    Exchange({{"A1", "cd"}});

    // The first two bytes of the record are the format tag; the two after them are the channel
    // count, which is zeroed further down.
    const std::string unknownCodec = Raw(Pcm.Bytes()).replace(0, 2, "\x77\x77");
    EXPECT_THAT(Exchange({FormatFrame(unknownCodec), {"A1", "no"}}),
                testing::Not(testing::Contains(DecoderOpen)));

    // No PCM format matches one without channels, so the client has to ask again.
    EXPECT_THAT(Exchange({FormatFrame(std::string(unknownCodec).replace(2, 1, 1, '\0'))}), IsEmpty());
    EXPECT_FALSE(connection->IsDecoderReady());
    EXPECT_EQ(decoded, "abcd");
}

TEST_F(ClientEnd, AnUnsoundFormatIsDropped)
{
    const std::string good = Raw(ImaAdpcm().Bytes());
    const auto zeroed = [&](size_t at, size_t size) {
        return std::string(good).replace(at, size, size, '\0');
    };
    // The fixed part of a record is 18 bytes and this one has 2 more. 17 cuts into the first and
    // 19 into the second; the zeroed fields are the sample rate, the bytes per second and the
    // block size.
    for (const std::string& bad :
         {std::string(), good.substr(0, 17), good.substr(0, 19), zeroed(4, 4), zeroed(8, 4), zeroed(12, 2)})
        EXPECT_THAT(Exchange({FormatFrame(bad)}), IsEmpty());
    EXPECT_FALSE(connection->GetSourceFormat());

    // Bytes beyond the size that the record states are cut off, not refused.
    EXPECT_THAT(Exchange({FormatFrame(good + "padding")}), ElementsAre(DecoderOpen));
    EXPECT_EQ(connection->GetSourceFormat(), ImaAdpcm());
}

TEST_F(ClientEnd, ASpectrumGoesToTheHostUnlessTheScannerIsBusy)
{
    std::string shown;
    connection->OnSpectrum = [&](CQ5SocketLite&, int32_t value, platform::ByteView bins) {
        shown += std::to_string(value) + Raw(bins);
    };
    Exchange({{"32", Int(1) + Block("what") + Int(2) + Block("bins")}});
    connection->SetScannerBusy(true);
    // While the scanner is busy, the callback still gets the second half but the host gets
    // neither. The last frame announces a block of 9 bytes and ends there, so it is dropped whole.
    Exchange(
        {{"32", Int(3) + Block("") + Int(4) + Block("more")}, {"32", Int(5) + Block("") + Int(6) + Int(9)}});

    EXPECT_EQ(shown, "2bins4more");
    ASSERT_EQ(host.Calls().Commands(), (Commands{{3587, 1}, {4363, 2}}));
    EXPECT_EQ(Raw(host.Calls().Last(3587)->data) + Raw(host.Calls().Last(4363)->data), "whatbins");
}

/// Offers a spectrum every 100 ms from `first` to `last`, and returns the times of those admitted.
std::vector<int> Admitted(SpectrumPacer& pacer, int first, int last)
{
    std::vector<int> times;
    for (int now = first; now <= last; now += 100)
        if (pacer.Admit(std::chrono::milliseconds(now)))
            times.push_back(now);
    return times;
}

TEST(SpectrumPacer, FourASecondAtMostOrOneForEachRequestOrRetune)
{
    SpectrumPacer pacer;
    // The gap is 250 ms: after 1000, the offer at 1200 is too early and 1300 is the next. 1850 is
    // exactly 250 after 1600 and passes.
    EXPECT_THAT(Admitted(pacer, 1000, 1700), ElementsAre(1000, 1300, 1600));
    EXPECT_TRUE(pacer.Admit(1850ms));

    pacer.SetSingleMode(true, 2000ms);
    // In single mode one spectrum is admitted and then no more until a retune, after which the
    // first offer is passed over and the second admitted.
    EXPECT_THAT(Admitted(pacer, 2000, 4000), ElementsAre(2600));
    pacer.NoteRetune();
    EXPECT_THAT(Admitted(pacer, 4100, 5000), ElementsAre(4200));
    pacer.SetSingleMode(false, 5000ms);
    EXPECT_THAT(Admitted(pacer, 5100, 5500), ElementsAre(5100, 5400));
}

TEST_F(ServerEnd, AScannerGetsAnotherSpectrumAfterEachRetune)
{
    const auto offer = [&](int32_t value) { connection->SendIFSpectrum(0, {}, value, {}); };
    EXPECT_THAT(Exchange({CallFrame(17, 3840, 1, "kept", 1)}), ElementsAre(ReplyFrame(17, 1, 0, "kept")));
    // The live pacer goes by real time, so the offer is repeated until one is let through.
    // PollFrame takes that frame, which keeps it out of the later Exchange.
    ASSERT_TRUE(PumpUntil([&] {
        offer(1);
        return peer.PollFrame().has_value();
    }));

    offer(2);
    // The one frame is the answer to the call; the spectrum offered before it was refused. The
    // call counts as a retune, so of the next three offers 3 is passed over, 4 is sent and 5 is
    // refused.
    EXPECT_EQ(Exchange({CallFrame(16, 2048, 1, "", 2)}).size(), 1u);
    for (const int32_t value : {3, 4, 5})
        offer(value);
    EXPECT_THAT(Exchange(), ElementsAre(Frame{"32", Int(0) + Block("") + Int(4) + Block("")}));
}

} // namespace
} // namespace link
