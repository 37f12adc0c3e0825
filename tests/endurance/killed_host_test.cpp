#include "client/recording/recording_reader.h"
#include "link/log_calls.h"
#include "platform/text.h"
#include "tests/endurance/rig.h"

#include <random>

namespace test {
namespace {

/// A host in a process of its own, which is killed when the object goes.
class DoomedHost
{
public:
    explicit DoomedHost(const std::string& arguments)
    {
        std::string command = '"' + BuiltFile("doomed_host.exe") + "\" " + arguments;
        STARTUPINFOA startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        EXPECT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &started));
        process_.Reset(started.hProcess);
        CloseHandle(started.hThread);
    }

    ~DoomedHost()
    {
        EXPECT_FALSE(platform::WaitFor(process_.Get(), {})) << "It ended by itself";
        TerminateProcess(process_.Get(), 1);
        EXPECT_TRUE(platform::WaitFor(process_.Get(), Deadline));
    }

private:
    platform::Handle process_;
};

class KilledHost : public ReceiverFixture
{
protected:
    static constexpr size_t ItemSize = 24;

    /// The whole signal-strength log.
    static std::string Download(Visitor& client)
    {
        namespace log_call = link::log_call;
        client.Post(log_call::Download, 0, Raw(link::LogRange{}));
        std::string items;
        while (!HasFailure())
        {
            const Frame call = client.AwaitFrame("64");
            if (call.IntAt(4) == log_call::DataHeader)
                client.Send(ReplyFrame(64, call.IntAt(-4), 1));
            else if (BlockOf(call).empty())
                break;
            else
                items += BlockOf(call), client.Post(log_call::ChunkReceived);
        }
        return items;
    }
};

TEST_F(KilledHost, SignalLogOpensAgainWithItsItems)
{
    Key().WriteBool("LoggingEnabled", true);
    std::string items;
    for (int life = 0; life < Scaled(3, 2); ++life)
    {
        const DoomedHost doomed("serve " + serial);
        ASSERT_TRUE(AwaitLogged("Logging started."));
        EXPECT_THAT(EventLog(), testing::Not(testing::HasSubstr("Failed")));

        Visitor client = JoinStandard();
        const std::string earlier = items;
        ASSERT_TRUE(PumpUntil([&] {
            items = Download(client);
            return items.size() >= earlier.size() + 2 * ItemSize;
        }));
        EXPECT_TRUE(items.starts_with(earlier)) << "Items were lost";
    }
}

TEST_F(KilledHost, RecordingPlaysUpToItsLastWholeBlock)
{
    constexpr size_t BlockBytes = 5 * 8000 * 2;
    std::string stream(12 * BlockBytes, '\0');
    std::ranges::generate(stream, std::minstd_rand(1));

    RawListener listener;
    const std::string path = folder / "cut.kqr";
    std::optional<DoomedHost> doomed(platform::Format("record %u \"%s\"", listener.Port(), path.c_str()));
    RawPeer client = AdmitClient(listener, link::InitPcmFormat(8000, 1, 16));
    client.Send(ReplyFrame(17, client.AwaitFrame("17").IntAt(-4), link::NotAvailable));
    client.AwaitFrame("52");

    // Two and a half blocks have arrived for certain; the end comes somewhere in the rest.
    constexpr size_t Certain = BlockBytes * 5 / 2;
    SendAudio(client, std::string_view(stream).substr(0, Certain));
    ASSERT_TRUE(Settle(client));
    SendAudio(client, std::string_view(stream).substr(Certain));
    doomed.reset();

    client::RecordingReader reader;
    ASSERT_TRUE(reader.Open(path));
    platform::Bytes played(stream.size());
    played.resize(reader.Read(played));
    EXPECT_GE(played.size(), 2 * BlockBytes);
    EXPECT_EQ(played.size() % BlockBytes, 0u);
    EXPECT_EQ(reader.Length(), played.size() / BlockBytes * std::chrono::seconds(5));
    EXPECT_TRUE(stream.starts_with(platform::AsText(played)));
}

} // namespace
} // namespace test
