#include "simhost/tone.h"
#include "tests/support/imports.h"
#include "tests/support/plugin_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// While it lives, the server's DLL gets no memory for anything as large as a block of audio.
class ScarceMemory
{
public:
    ScarceMemory() { ReplaceImport(server_, real_, Allocate); }
    ~ScarceMemory() { ReplaceImport(server_, Allocate, real_); }

private:
    static void* Allocate(size_t size) { return size < 2048 ? real_(size) : nullptr; }

    static inline const auto real_ =
        platform::FindExport<void*(size_t)>(GetModuleHandleA("msvcrt"), "malloc");
    const HMODULE server_ = GetModuleHandleA("Q5TevServer.dll");
};

class ServerStreams : public PluginFixture
{
protected:
    void Deliver(bool drm, int blocks, double pitch = 1000)
    {
        for (int block = 0; block < blocks; ++block)
        {
            if (drm)
                host.DeliverDrmAudio(tone.Next(pitch, 48'000, 1536));
            else
                host.DeliverAudio(tone.Next(pitch, 16'000, 512));
        }
    }

    /// Plays a tone to a client from another thread, and returns its pitch if the stream is PCM at `rate`.
    double HeardPitch(Visitor& client, bool drm, int rate)
    {
        client.Send(Frame{"50", "\1"});
        client.Drain();
        platform::Thread demodulator;
        demodulator.Start([&] {
            Deliver(drm, 75, 3000);
            Deliver(drm, 6);
        });

        std::string pcm;
        for (int number = 1; number <= 3; ++number)
            pcm += client.AwaitFrame("A" + std::to_string(number)).payload;
        EXPECT_EQ(pcm.size(), 3 * 2048u);

        int rises = 0;
        for (size_t high = 65; high + 2 < pcm.size(); high += 2)
            rises += pcm[high] < 0 && pcm[high + 2] >= 0;
        return rises * rate / (pcm.size() / 2.0 - 32);
    }

    simhost::Tone tone;
};

TEST_F(ServerStreams, StandardAudioKeepsItsPitchAtTheStreamingRate)
{
    Start();
    Visitor client = JoinStandard();
    EXPECT_NEAR(HeardPitch(client, false, 48'000), 1000, 20);
}

TEST_F(ServerStreams, DrmAudioKeepsItsPitchAtTheStreamingRate)
{
    Key().WriteBinary("StreamingFormat", Hex("0100 0100 803e0000 007d0000 0200 1000 0000"));
    host.StartPlugin(simhost::DrmDemodulator);
    Start();
    Visitor client = JoinDrm();
    EXPECT_NEAR(HeardPitch(client, true, 16'000), 1000, 20);
}

TEST_F(ServerStreams, ClientIsAskedAgainWhenOnlyTheSamplingFormatChanges)
{
    Key().WriteBinary("StreamingFormat", Hex("0100 0100 803e0000 007d0000 0200 1000 0000"));
    host.AlwaysAnswer(16897, 0); // The host agrees to start the demodulator, but takes its time.
    Start();
    Visitor client = JoinDrm();

    host.StartPlugin(simhost::DrmDemodulator);
    EXPECT_THAT(Describe(client.Drain()), ElementsAre("48", "49"));
    EXPECT_NEAR(HeardPitch(client, true, 16'000), 1000, 20);
}

TEST_F(ServerStreams, FormatWithoutACodecIsReported)
{
    Key().WriteBinary("StreamingFormat", Hex("7777 0100 803e0000 007d0000 0200 1000 0000"));
    host.StartPlugin(simhost::DrmDemodulator);
    Start();
    EXPECT_THAT(EventLog(), testing::HasSubstr("acmFormatSuggest FAILED! wfdst="));
}

TEST_F(ServerStreams, RunOfFailedConversionsIsReportedOnce)
{
    Start();
    Visitor client = JoinStandard();

    // This gives the audio path its buffers. The converter needs its own only once the client is ready.
    Deliver(false, 80);
    client.Send(Frame{"50", "\1"});
    client.Drain();
    {
        const ScarceMemory scarce;
        Deliver(false, 3);
    }

    EXPECT_EQ(client.AwaitFrame("2"), TextFrame("Audio Conversion Failed.", 253));
    EXPECT_THAT(client.Drain(), IsEmpty());
    ASSERT_TRUE(AwaitLogged("Audio Conversion failed."));
    EXPECT_EQ(EventLog().find("Conversion failed"), EventLog().rfind("Conversion failed"));
}

TEST_F(ServerStreams, OtherDemodulatorTakesOverWhenTheFirstStops)
{
    Start();
    Visitor drm = JoinDrm();

    platform::Thread other;
    other.Start([&] {
        host.StartPlugin(simhost::StandardDemodulator);
        host.StopPlugin(simhost::DrmDemodulator);
    });
    EXPECT_EQ(drm.AwaitFrame("2"), TextFrame("Demodulator stopped. Bye!", 4));
    drm.ReadUntilClosed();
    other.Join();
    Leave(drm);

    Visitor standard = JoinStandard();
    EXPECT_NEAR(HeardPitch(standard, false, 48'000), 1000, 20);
}

TEST_F(ServerStreams, SpectrumIsWholeForStandardClientsAndReducedForDrm)
{
    const std::string description(20, 'd');
    const std::array<uint32_t, 8> bins{1, 2, 3, 10, 4, 4, 4, 8};
    host.SetItem(3335, 24, platform::TextBytes(description));
    Start();
    host.Notify(3333, 375);

    Visitor standard = JoinStandard();
    host.NotifyRaw(3333, 0, 32, nullptr);
    host.DeliverSpectrum(bins, 7);
    EXPECT_EQ(standard.AwaitFrame("32").payload, Int(24) + Block(description) + Int(7) + Block(Raw(bins)));
    Leave(standard);

    Visitor drm = JoinDrm();
    host.RemoveItem(3335);
    host.DeliverSpectrum(bins, 7);
    EXPECT_EQ(drm.AwaitFrame("32").payload,
              Int(0) + Block(std::string(20, 0)) + Int(7) + Block(Int(10) + Int(5)));
}

TEST_F(ServerStreams, OnlyChangesOfASoundDrmStatusTravel)
{
    Start();
    Visitor client = JoinDrm();
    const link::DrmStatus status{.Valid = 1, .Text = "Hi"};
    const platform::ByteView record = platform::BytesOf(status);

    host.Notify(3603, 0, link::BuildDemodMessage({"Someone else", 102, record}));
    host.DeliverDrmMessage(102, record.first(4559));
    host.Notify(3603, 0,
                std::span<const std::byte>(link::BuildDemodMessage({simhost::DrmDemodulator, 102, record}))
                    .first(4000));
    EXPECT_THAT(client.Drain(), IsEmpty());

    host.DeliverDrmStatus(status);
    host.DeliverDrmStatus(status);
    const std::vector<Frame> frames = client.Drain();
    ASSERT_THAT(Describe(frames), ElementsAre("note 3603=102 +145"));
    EXPECT_EQ(BlockOf(frames[0]),
              "Q5 Tev Server" + std::string(115, 0) + Int(102) + Int(6) + Raw(Hex("01 0c 03 486900 000000")));
}

} // namespace
} // namespace test
