#include "tests/endurance/rig.h"

#include "simhost/stations.h"

namespace test {
namespace {

using namespace std::chrono_literals;

void ForgetClientSettings()
{
    const std::string key = "Software\\Kestrova Communications\\Q5 DRM Tev Client\\";
    RegDeleteKeyA(HKEY_CURRENT_USER, (key + std::string(link::DemoModeText)).c_str());
}

BOOL CALLBACK ClearIfTextPane(HWND child, LPARAM)
{
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    if (std::string_view(name).starts_with("RichEdit"))
        SetWindowTextA(child, "");
    return TRUE;
}

} // namespace

Broadcast::Broadcast(simhost::Host& host)
{
    thread_.Start([this, &host] {
        const std::vector<int16_t> audio = simhost::Tone().Next(750, simhost::DrmSampleRate, 256);
        const std::vector<uint32_t> spectrum(512, 3000);
        const simhost::Station& station = *simhost::StationNear(simhost::DefaultFrequency, 0);
        for (int tick = 0; !stop_.Wait(Scaled(1, 5) * 1ms); ++tick)
        {
            host.DeliverDrmAudio(audio);
            if (tick % 16 != 0)
                continue;
            host.DeliverSpectrum(spectrum);
            host.DeliverDrmStatus(simhost::DrmStatusOf(station, 1, tick % 31));
        }
    });
}

ClientHost::ClientHost()
{
    SetEnvironmentVariableA(link::PluginPathVariable, BuiltFile("").c_str());
    ForgetClientSettings();
    host.Calls().Disable();
    EXPECT_NE(host.Start(plugin), link::NoInstance);
    EXPECT_TRUE(PumpUntil([this] { return host.Radio().Serial() == link::RemoteClientText; }));
}

ClientHost::~ClientHost()
{
    host.Close();
    ForgetClientSettings();
}

void ClientHost::Record(const std::string& path)
{
    link::TRecordRequest request{};
    platform::SetFieldText(request.FileName, path);
    host.Notify(link::notification::RecordRequest, link::AudioPoint, platform::BytesOf(request));
}

void ClearTextPanes(HWND window)
{
    if (window)
        EnumChildWindows(window, ClearIfTextPane, 0);
}

bool Settle(RawPeer& peer, const std::function<void(const Frame&)>& see)
{
    // A call that means nothing to either end, under a number that neither would choose.
    constexpr int32_t Marker = 0x51455654;
    peer.Send(CallFrame(64, 99, 0, {}, Marker));

    bool settled = false;
    const auto readOn = [&] {
        const bool closed = peer.IsClosed();
        for (std::optional<Frame> frame; !settled && (frame = peer.PollFrame());)
        {
            settled = *frame == ReplyFrame(64, Marker, 0);
            if (frame->tag == "17" || frame->tag == "64")
                peer.Send(ReplyFrame(std::stoi(frame->tag), frame->IntAt(-4), 1, BlockOf(*frame)));
            if (see)
                see(*frame);
        }
        return settled || closed;
    };
    EXPECT_TRUE(PumpUntil(readOn)) << "The plug-in hangs";
    return settled;
}

RawPeer AdmitClient(RawListener& listener, const link::WaveFormat& format)
{
    RawPeer client = listener.Accept();
    const Frame login = client.AwaitFrame("1");
    client.Send(Frame{"49", Block(Raw(format.Bytes()))});
    client.Send(LoginReplyFrame(login.IntAt(-4), link::LoginAccepted));
    return client;
}

void SendAudio(RawPeer& client, std::string_view stream)
{
    constexpr size_t FrameSize = 2000;
    for (size_t at = 0; at < stream.size(); at += FrameSize)
        client.Send(
            Frame{"A" + std::to_string(at / FrameSize % 99 + 1), std::string(stream.substr(at, FrameSize))});
}

Visitor TuneIn(uint16_t port, std::string_view password)
{
    Visitor client(port, link::DrmProtocolIdentifier);
    client.Send(LoginFrame(password, 100));
    client.AwaitFrame("49");
    client.Send(Frame{"50", "\1"});
    client.AwaitFrame("A1");
    return client;
}

} // namespace test
