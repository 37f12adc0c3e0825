#include "simhost/receiver.h"
#include "tests/endurance/rig.h"
#include "tests/endurance/usage.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class StalledClient : public PluginFixture
{
protected:
    /// The window's thread stands still while the demodulator's delivers, so a notification that waited for
    /// it, or for the client, would never return.
    void Play(std::chrono::seconds time)
    {
        constexpr auto Step = 200ms;
        for (auto played = 0ms; played < time; played += Step)
        {
            demodulator.Start([this, Step] { receiver.Advance(Step); });
            ASSERT_TRUE(demodulator.Join(Deadline)) << "The audio thread is held up";
            PumpMessages();
        }
    }

    bool Dropping() const { return EventLog().find("Audio packet dropped") != std::string::npos; }

    simhost::Receiver receiver{host};
    platform::Thread demodulator;
};

TEST_F(StalledClient, NeitherHoldsUpTheAudioThreadNorMakesMemoryGrow)
{
    host.Calls().Disable();
    host.StartPlugin(simhost::DrmDemodulator);
    Start();
    Visitor client = JoinDrm();
    client.Send(Frame{"50", "\1"});
    client.Drain();
    Play(3s);
    ASSERT_FALSE(Dropping());

    // First the network's own buffers fill. From then on it takes the link check 150 seconds to give up.
    const int64_t before = HeapBytes();
    for (auto played = 0s; !Dropping(); played += 1s)
    {
        ASSERT_LT(played, 600s);
        Play(1s);
    }
    Play(Scaled(150, 10) * 1s);
    EXPECT_LT(HeapBytes() - before, 1 << 20);

    // It has lost audio, but neither its connection nor its place in the stream.
    EXPECT_TRUE(Settle(client));
}

} // namespace
} // namespace test
