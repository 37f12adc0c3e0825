/*
 * Serves remote-control clients of a receiver: it sees to it that the demodulator runs, admits and
 * greets the client, and then starts its audio streams. The audio formats and the streaming switch
 * belong to the service; a change is stored and passed on to the clients under one lock, which
 * starting a client's streams also takes. Calls into the host and event handlers may free the
 * service, so the steps of a login hold a watch and check it before going on.
 */
#include "server/services/receiver_service.h"

#include "link/lock_mask.h"
#include "platform/module.h"
#include "platform/text.h"
#include "server/logs/event_log.h"

#include <set>

namespace server {
namespace {

using namespace link;
using namespace platform;

constexpr int32_t LinkCheckInterval = 30'000;

// Compares only the fixed structure; formats that differ just in the extra bytes behind it count
// as the same.
bool SameFixedPart(const WaveFormat& a, const WaveFormat& b)
{
    return std::ranges::equal(BytesOf(*a.Get()), BytesOf(*b.Get()));
}

} // namespace

ReceiverService::ReceiverService(Host host, Profile profile)
    : CBaseServerObject(profile.identity), host_(host), profile_(std::move(profile))
{
    ServiceType = ServiceKind::ReceiverControl;
    MaxConnections = 1;
    SetLinkCheckInterval(LinkCheckInterval);
    // Without room for a format both stay empty, and `ChangeFormat` then refuses every change.
    if (maxFormatSize_ > 0)
        samplingFormat_ = streamingFormat_ = InitPcmFormat(48'000, 1, 16);
}

ReceiverService::~ReceiverService()
{
    // The handler that hears of the removals may still use the service.
    DeleteAllSockets();
}

CQ5SocketLite& ReceiverService::GetSocket(size_t index) const
{
    // The cast holds because `AddSocket` admits no other type of connection.
    return static_cast<CQ5SocketLite&>(CBaseServerObject::GetSocket(index));
}

std::optional<WaveFormat> ReceiverService::GetSamplingFormat() const
{
    // The result is a copy made under the lock, so a later change does not affect what the caller
    // holds.
    const Lock lock(GetLock());
    return samplingFormat_;
}

std::optional<WaveFormat> ReceiverService::GetStreamingFormat() const
{
    const Lock lock(GetLock());
    return streamingFormat_;
}

bool ReceiverService::SetSamplingFormat(const WaveFormat& format)
{
    const WaveFormat pcm(*format.Get());
    const auto announce = [&](CQ5SocketLite& client) {
        client.SetSourceFormat(pcm);
        client.SendSamplingFormat();
    };
    if (!ChangeFormat(samplingFormat_, pcm, announce))
        return false;
    LogSettingChange("Audio sampling format \"" + GetAcmFormatText(pcm) + "\"");
    return true;
}

bool ReceiverService::SetStreamingFormat(const WaveFormat& format)
{
    const auto announce = [&](CQ5SocketLite& client) {
        client.SetDestinationFormat(format);
        client.SendStreamingFormat();
    };
    // The size is checked first, so a format that is too large is neither stored nor announced.
    if (format.Bytes().size() > maxFormatSize_ || !ChangeFormat(streamingFormat_, format, announce))
        return false;
    LogSettingChange("Audio streaming format \"" + GetAcmFormatText(format) + "\"");
    return true;
}

void ReceiverService::SetFormats(const WaveFormat& streaming, const WaveFormat& sampling)
{
    // A new sampling format alone also stops the audio, and a client confirms only what is announced.
    const bool announced = SetStreamingFormat(streaming);
    if (SetSamplingFormat(sampling) && !announced)
        ForEachStreamingClient([](CQ5SocketLite& client) { client.SendStreamingFormat(); });
}

void ReceiverService::SetAudioStreaming(bool on)
{
    const Lock lock(GetLock());
    // Setting the value it already has sends the clients nothing.
    if (std::exchange(streamingEnabled_, on) == on)
        return;
    ForEachClient([on](CQ5SocketLite& client) {
        client.SetAudioEnabled(on);
        client.SendTextMessage(on ? "Audio streaming enabled." : "Audio streaming disabled", TextCode::News);
    });
}

bool ReceiverService::IsDemodulatorRunning() const
{
    const auto self = Watch();
    char buffer[PluginNameSize] = {};
    std::set<std::string> seen;
    for (;;)
    {
        // The buffer keeps the last name between calls, so the host is handed the previous entry
        // each time and overwrites it with the next.
        const int32_t state = host_.Call(command::NextPlugin, 0, WritableBytesOf(buffer));
        if (state == NotAvailable || self.expired())
            return false;
        const std::string name(FieldText(buffer));
        // The running bit alone is not enough, since other plug-ins run too; the name must be one
        // of the profile's.
        if ((state & PluginRunningBit) && IsOwnDemodulator(name))
            return true;

        // A host may also end its list with 0. Asked on, it would then go round for ever.
        if (!seen.insert(name).second)
            return false;
    }
}

bool ReceiverService::StartDemodulator()
{
    const auto self = Watch();
    // Tries the names in the profile's order until one starts. Each is a copy, because the host
    // gets writable bytes and must not alter the profile.
    for (std::string name : profile_.pluginNames)
    {
        const int32_t result = host_.Call(command::StartPlugin, 0, std::as_writable_bytes(std::span(name)));
        if (self.expired())
            return false;
        // Both results count as a start; any other moves on to the next name.
        if (result == 0 || result == 1)
        {
            ReportDemodulatorStarted();
            return true;
        }
    }
    // Reached only when every name has failed. The pause blocks the calling thread.
    Sleep(static_cast<DWORD>(profile_.pauseAfterFailedStart.count()));
    return false;
}

ConnectionPtr ReceiverService::CreateSocket()
{
    return std::make_shared<CQ5SocketLite>(host_);
}

// Takes a client through the login in a fixed order: demodulator, admission and greeting,
// authentication, streams. False means that the client was not kept.
bool ReceiverService::AddSocket(const ConnectionPtr& connection)
{
    const auto client = std::dynamic_pointer_cast<CQ5SocketLite>(connection);
    if (!client)
    {
        Log("Failed to connect.", LogLevel::Warning);
        return false;
    }

    // The host may run a message loop while it starts the demodulator.
    BindDataAvailable(client);

    const auto self = Watch();
    // `Welcome` puts the client on the list, so failures up to here need no removal, whereas one
    // in `SettleLogin` does.
    if (!EnsureDemodulator(*client) || self.expired() || !Welcome(client) || self.expired())
        return false;
    if (!SettleLogin(*client))
    {
        TakeOut(*client);
        return false;
    }
    if (!self.expired())
        StartStreams(*client);
    return true;
}

void ReceiverService::PluginStopped(int32_t, std::string_view name)
{
    // The host reports every plug-in that stops; only one of the profile's names ends the
    // connections.
    if (!IsOwnDemodulator(name))
        return;
    ForEachClient([](CQ5SocketLite& client) {
        // The text goes out before the disconnection, so that the client learns the reason.
        client.SendTextMessage("Demodulator stopped. Bye!", TextCode::DemodulatorStopped);
        client.Disconnect();
    });
}

bool ReceiverService::SettleLogin(CQ5SocketLite& client)
{
    if (!client.IsAuthenticated() && GetPassword() == "")
        Authenticate(client);
    // True also for a client that is not authenticated yet: it stays connected, and its streams
    // are started.
    return true;
}

void ReceiverService::ReportDemodulatorStarted()
{
    Fire(FOnDemodulatorStarted, *this, profile_.demodulator);
}

void ReceiverService::Authenticate(CQ5SocketLite& client)
{
    client.rememberedPassword.clear();
    // Set before the event, so a handler already sees the client as authenticated.
    client.SetAuthenticated(true);
    Fire(FOnAuthenticated, client);
}

void ReceiverService::SocketDataAvailable(CBaseServerSocket& connection, int error)
{
    if (error == 0)
        static_cast<CQ5SocketLite&>(connection).ReceiveCommands();
}

void ReceiverService::SendPing(CBaseServerSocket& connection)
{
    CBaseServerObject::SendPing(connection);
    connection.SendPing();
    connection.linkCheck.NotePingSent();
}

void ReceiverService::PingTimeout(CBaseServerSocket& connection)
{
    Log("Connection to " + connection.GetPeerText() + " timed out", LogLevel::Warning);
    connection.Close();
}

std::string ReceiverService::BuildWelcomeText() const
{
    const Version version = ModuleVersion(ThisModule());
    return Format("Welcome (%s %u.%u.%u)", profile_.welcomeName.c_str(), version.major, version.minor,
                  version.release);
}

bool ReceiverService::IsOwnDemodulator(std::string_view name) const
{
    return std::ranges::find(profile_.pluginNames, name) != profile_.pluginNames.end();
}

bool ReceiverService::EnsureDemodulator(CQ5SocketLite& client)
{
    const auto self = Watch();
    // Searching the host's list comes first, so a demodulator that already runs is used and not
    // started again.
    if (IsDemodulatorRunning())
    {
        DemodulatorFound();
        return true;
    }
    if (self.expired())
        return false;

    // The lock matters only when a start is needed. With the demodulator running, clients are let
    // in despite it.
    if (LockMask & lock::StartDemodulator)
    {
        Log(profile_.lockedLogText);
        client.SendTextMessage("Receiver settings are locked.", TextCode::CannotStartDemodulator);
        return false;
    }
    if (StartDemodulator())
        return true;
    // The service may have gone during the attempt, and the lines below use its profile and log.
    if (self.expired())
        return false;

    Log(profile_.failedLogText, LogLevel::Warning);
    client.SendTextMessage(profile_.failedClientText, TextCode::CannotStartDemodulator);
    return false;
}

bool ReceiverService::Welcome(const std::shared_ptr<CQ5SocketLite>& client)
{
    client->wrongPasswords = 0;
    client->secondsUnauthenticated = 0;
    // Set before the client joins the list, so an authentication that follows finds its handler in
    // place.
    client->OnAuthenticated = FOnAuthenticated;

    const auto self = Watch();
    // Refuses a client beyond `MaxConnections`, which is 1 here. `client` is a shared pointer, so
    // the answer can still be sent.
    if (!CBaseServerObject::AddSocket(client))
    {
        client->SendTextMessage("Busy", TextCode::Busy);
        return false;
    }
    if (self.expired())
        return false;

    Log("Connected.");
    client->SendTextMessage(welcomeText_, TextCode::Welcome);
    return true;
}

void ReceiverService::StartStreams(CQ5SocketLite& client)
{
    // Remote calls have a handler only from here on, after the login is settled.
    client.OnRemoteCall = FOnRemoteCall;

    // Held to the end, so a format change from another thread comes either before these steps, and
    // is picked up here, or after them, and is announced.
    const Lock lock(GetLock());
    // A service without formats still sends the messages below but leaves the client's formats
    // alone.
    if (samplingFormat_ && streamingFormat_)
    {
        client.SetSourceFormat(*samplingFormat_);
        client.SetDestinationFormat(*streamingFormat_);
    }
    client.SetAudioEnabled(streamingEnabled_);
    client.SendStreamingFormat();
    client.SendTextMessage(streamingEnabled_ ? "Audio streaming enabled." : "Audio streaming disabled.",
                           TextCode::News);
    client.streamsStarted = true;
}

bool ReceiverService::ChangeFormat(std::optional<WaveFormat>& current, const WaveFormat& format,
                                   const std::function<void(CQ5SocketLite&)>& announce)
{
    const Lock lock(GetLock());
    // Nothing is announced when the format is absent or has the same fixed part, and the caller
    // then logs no change.
    if (!current || SameFixedPart(*current, format))
        return false;
    // Stored before the announcement and under the same lock, so no client can start its streams
    // with the old format in between.
    current = format;
    ForEachClient(announce);
    return true;
}

} // namespace server
