#include "simhost/host.h"

#include <gmock/gmock.h>

namespace simhost {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::Pair;
namespace command = link::command;
namespace notification = link::notification;

// A plug-in whose instances all have the same value, and which tunes to its id before it has returned that.

int32_t __stdcall Init(int32_t, const char*, char*, int32_t)
{
    return 0;
}

intptr_t __stdcall Start(int32_t id, const link::TUlxRadioInfo*, link::TUlxHostCallback callback, int32_t*)
{
    callback(7, command::SetFrequency, id, 0, nullptr);
    return 7;
}

void __stdcall Notify(int32_t, int32_t, int32_t, int32_t, void*) {}
void __stdcall Done() {}

TEST(Host, SeveralHostsKeepTheirCallsApart)
{
    const Plugin plugin({Init, Start, Notify, Done});
    Host first;
    for (int round = 0; round < 100; ++round)
    {
        Host second;
        second.Start(plugin);
        EXPECT_THAT(second.Calls().Commands(), ElementsAre(Pair(command::SetFrequency, second.Id())));
    }
    first.Start(plugin, 5);
    EXPECT_THAT(first.Calls().Commands(), ElementsAre(Pair(command::SetFrequency, 5)));
}

class ListenedHost : public testing::Test
{
protected:
    ListenedHost()
    {
        host_.Listen([this](int32_t code, int32_t value, int32_t size, void* data) {
            const ByteView block = BlockOf(data, size);
            heard_.Add({.code = code, .value = value, .data = Bytes(block.begin(), block.end())});
        });
    }

    CallRecord heard_;
    Host host_;
    const link::Host plugin_ = host_.Link();
};

TEST_F(ListenedHost, CommandsAreEchoedAndBinsLeaveTheBandwidthAlone)
{
    uint32_t bins[2] = {1, 2};
    plugin_.Call(command::SetFrequency, DefaultFrequency);
    plugin_.Call(command::SetSpectrum, 750);
    plugin_.Call(command::SetSpectrum, 0, WritableBytesOf(bins));
    plugin_.Call(command::SetMode, link::NotAvailable);
    plugin_.Call(command::SetSquelched, 0);
    plugin_.Call(command::SetSquelched, SquelchSettings::ByLevel);

    EXPECT_THAT(heard_.Commands(),
                ElementsAre(Pair(notification::Frequency, DefaultFrequency),
                            Pair(notification::Spectrum, 750), Pair(notification::Spectrum, 0),
                            Pair(notification::Squelched, 1), Pair(notification::Squelched, 0)));
    EXPECT_EQ(plugin_.ReadItem(notification::Spectrum), 750);
}

TEST_F(ListenedHost, StartingOneDemodulatorStopsTheOther)
{
    host_.StartPlugin(StandardDemodulator);
    heard_.Clear();
    Bytes wanted = ByteWriter().Block(TextBytes(DrmDemodulator)).Take();
    EXPECT_EQ(plugin_.Call(command::StartPlugin, 0, wanted), 0);
    EXPECT_THAT(heard_.Commands(),
                ElementsAre(Pair(notification::PluginStopped, 0), Pair(notification::PluginStarted, 0)));

    char name[link::PluginNameSize] = {};
    EXPECT_EQ(plugin_.Call(command::NextPlugin, 0, WritableBytesOf(name)), 1);
    EXPECT_EQ(name, StandardDemodulator);
    EXPECT_EQ(plugin_.Call(command::NextPlugin, 0, WritableBytesOf(name)), 0x10001);
    EXPECT_EQ(name, DrmDemodulator);
    EXPECT_EQ(plugin_.Call(command::NextPlugin, 0, WritableBytesOf(name)), link::NotAvailable);
}

TEST_F(ListenedHost, RadioRecordIsTakenOnlyWithPointersIntoItself)
{
    const RadioRecord remote(link::RemoteClientText, 63);
    Bytes moved(remote.View().begin(), remote.View().end());
    EXPECT_EQ(plugin_.Call(command::SetRadioInfo, 0, moved), link::NotAvailable);
    EXPECT_EQ(host_.Radio().Serial(), DefaultSerial);

    const ByteSpan inPlace(const_cast<std::byte*>(remote.View().data()), remote.View().size());
    plugin_.Call(command::SetRadioInfo, 0, inPlace);
    plugin_.Call(command::SetRadioInfo, 0, inPlace);
    EXPECT_EQ(host_.Radio().Serial(), link::RemoteClientText);
    EXPECT_EQ(host_.Radio().Model(), RadioRecord::ModelText);
    EXPECT_EQ(heard_.Count(notification::RadioInfo), 1u);
}

} // namespace
} // namespace simhost
