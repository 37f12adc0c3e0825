#include "simhost/receiver.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace simhost {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
namespace command = link::command;
namespace notification = link::notification;

class ReceiverTest : public testing::Test
{
protected:
    ReceiverTest()
    {
        plugin_.Call(command::SelectAudioPoint, link::AudioPoint);
        host_.Listen([this](int32_t code, int32_t value, int32_t size, void* data) {
            if (code == notification::AudioBlock)
                Hear(BlockOf(data, size));
            heard_.Add({.code = code, .value = value, .thread = GetCurrentThreadId()});
        });
    }

    void Hear(ByteView block)
    {
        ByteReader in(block);
        const auto head = in.Read<link::THostAudioBlock>();
        const size_t size = head.Frames * sizeof(int16_t);
        if (host_.IsRunning(DrmDemodulator))
            in = ByteReader({reinterpret_cast<const std::byte*>(in.Read<uintptr_t>()), size});
        for (int frame = 0; frame < head.Frames; ++frame)
            samples_.push_back(in.Read<int16_t>());
    }

    /// The waves in the next second's samples.
    int Pitch()
    {
        samples_.clear();
        receiver_.Advance(1s);
        int waves = 0;
        for (size_t at = 1; at < samples_.size(); ++at)
            waves += samples_[at - 1] < 0 && samples_[at] >= 0;
        return waves;
    }

    template <class Payload>
    void Order(int32_t type, Payload payload)
    {
        Bytes message = link::BuildDemodMessage({"Test", type, BytesOf(payload)});
        plugin_.Call(command::SendDemodMessage, 0, message);
    }

    test::TempFolder folder_;
    CallRecord heard_;
    std::vector<int16_t> samples_;
    Host host_;
    const link::Host plugin_ = host_.Link();
    Receiver receiver_{host_};
};

TEST_F(ReceiverTest, TuningDemodulatorAndServiceDecideTheTone)
{
    EXPECT_EQ(Pitch(), 0);
    host_.SwitchTo(DrmDemodulator);
    EXPECT_NEAR(Pitch(), 440, 15);
    Order(link::demod_message::SelectService, link::DrmServiceChoice{.Service = 2});
    EXPECT_NEAR(Pitch(), 660, 20);
    plugin_.Call(command::SetFrequency, 9'410'000);
    EXPECT_EQ(Pitch(), 0);
    host_.SwitchTo(StandardDemodulator);
    EXPECT_NEAR(Pitch(), 800, 30);
    plugin_.Call(command::SetPower, 0);
    EXPECT_EQ(Pitch(), 0);
}

TEST_F(ReceiverTest, SquelchClosesBetweenStationsAndIsReportedOnlyWhenItChanges)
{
    host_.SetItem(notification::SquelchSettings, SquelchSettings::ByLevel | SquelchSettings::Enabled);
    for (const int32_t frequency : {DefaultFrequency, 8'000'000, DefaultFrequency})
    {
        plugin_.Call(command::SetFrequency, frequency);
        receiver_.Advance(200ms);
    }
    EXPECT_THAT(heard_.Values(notification::Squelched), ElementsAre(1, 0));
}

TEST_F(ReceiverTest, DrmLogBeginsAnewAfterItsFileIsDeleted)
{
    const std::string path = folder_ / "drm.log";
    host_.SetDrmLogPath(path);
    host_.SwitchTo(DrmDemodulator);
    Order(link::demod_message::Log, link::DrmLogOrder::On);
    receiver_.Advance(1s);
    ASSERT_TRUE(DeleteFileA(path.c_str()));
    receiver_.Advance(1s);
    Order(link::demod_message::Log, link::DrmLogOrder::Off);
    receiver_.Advance(1s);

    EXPECT_THAT(test::LoadText(path),
                testing::MatchesRegex(
                    "Tuned.*\nStarttime \\(UTC\\) \\d+-\\d+-\\d+ \\d+:\\d+:\\d+\r\n.*SNR.*\n<<<<\r\n"));
}

TEST_F(ReceiverTest, DeliversFromItsOwnThread)
{
    host_.SwitchTo(StandardDemodulator);
    receiver_.Start();
    ASSERT_TRUE(test::PumpUntil([this] { return heard_.Count(notification::AudioBlock) > 0; }));
    EXPECT_NE(heard_.Last(notification::AudioBlock)->thread, GetCurrentThreadId());
}

} // namespace
} // namespace simhost
