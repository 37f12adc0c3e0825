/*
 * Relays the DRM demodulator's status to the clients of the DRM service, and switches and tracks
 * its log. Messages come in through DemodMessage, which sorts them into status and log reports;
 * orders go out through the host. The cached status and the last log report are shared between
 * threads under the DRM service's lock. An order changes neither by itself: the stored log state
 * moves only when a report arrives.
 */
#include "server/window/main_window.h"

namespace server {
namespace {

namespace demod_message = link::demod_message;

void SendDrmInfo(link::CQ5SocketLite& client, platform::ByteView packet)
{
    if (!packet.empty())
        client.SendNotification(link::notification::DemodMessage, demod_message::Status,
                                link::BuildDemodMessage({PluginName, demod_message::Status, packet}));
}

void OrderDrmLog(const link::Host& host, link::DrmLogOrder order)
{
    platform::Bytes message =
        link::BuildDemodMessage({PluginName, demod_message::Log, platform::BytesOf(order)});
    host.Call(link::command::SendDemodMessage, 0, message);
}

} // namespace

void TfrmMain::DemodMessage(platform::ByteView block)
{
    const auto message = link::ReadDemodMessage(block);
    if (!message || DemodulatorKind(message->sender) != AudioMode::Drm)
        return;

    // A status that is too short fits neither branch and is ignored; a longer one is read only as
    // far as DrmStatus reaches.
    if (message->type == demod_message::Status && message->payload.size() >= sizeof(link::DrmStatus))
        SendDrmInfoChanges(platform::ByteReader(message->payload).Read<link::DrmStatus>());
    else if (message->type == demod_message::Log && !message->payload.empty())
        DrmLoggingState(message->payload);
}

// Both hold the lock until their packet has been handed over, so that an older one never overtakes a newer.
void TfrmMain::SendDrmInfoChanges(const link::DrmStatus& status)
{
    const platform::Lock lock(drmService_->GetLock());
    const platform::Bytes packet = drmStatus_.Update(status);
    drmService_->ForEachClient([&](Client& client) { SendDrmInfo(client, packet); });
}

void TfrmMain::SendDrmInfoAll(Client& client)
{
    const platform::Lock lock(drmService_->GetLock());
    SendDrmInfo(client, drmStatus_.Snapshot());
}

void TfrmMain::SetDrmLogging(bool on)
{
    // The order yields no state here, so a report is asked for at once. drmLoggingWanted_ keeps
    // what was asked for, not what is running.
    OrderDrmLog(host_, on ? link::DrmLogOrder::On : link::DrmLogOrder::Off);
    QueryDrmLogging();
    drmLoggingWanted_ = on;
}

void TfrmMain::QueryDrmLogging()
{
    OrderDrmLog(host_, link::DrmLogOrder::Report);
}

void TfrmMain::DrmLoggingState(platform::ByteView payload)
{
    platform::ByteReader in(payload);
    const bool running = in.Byte() != 0;
    {
        // The lock is let go before the label is set, since OnWindowThread may run the call right
        // here.
        const platform::Lock lock(drmService_->GetLock());
        drmLog_ = {running, std::string(platform::FieldText(in.Rest()))};
    }
    OnWindowThread([this, running] { lblDRMLoggingStatus->SetCaption(running ? "Enabled" : "Disabled"); });
}

TfrmMain::DrmLogReport TfrmMain::GetDrmLog() const
{
    const platform::Lock lock(drmService_->GetLock());
    return drmLog_;
}

/// Empty when the demodulator does not name it, even when asked.
std::string TfrmMain::FindDrmLogFile()
{
    // An answer helps only if DrmLoggingState has stored it before the query returns, hence the
    // second look below.
    if (GetDrmLog().file.empty())
        QueryDrmLogging();
    return GetDrmLog().file;
}

} // namespace server
