/*
 * Runs the main window's side of the network: it listens for connections, passes them to the
 * switch, and reacts when a client is added, removed or ready. A new client first has the host's
 * mute and client address set and gets the radio's details; the settings follow in ClientReady.
 * Host calls are kept out of the visits of ForEachClient, because those run under a service's
 * lock.
 */
#include "server/window/main_window.h"

namespace server {
namespace {

namespace command = link::command;
namespace notification = link::notification;

// Counted in calls of EnforceTimeLimits, which therefore has to run once a second.
constexpr int LoginLimitSeconds = 60;

struct PushedItem
{
    int32_t code;
    // 0 for an item that is sent as its value alone.
    size_t blockSize = 0;
};

/// What a client is told when it has logged in, in this order. Volume and mute are the client's own.
constexpr PushedItem PushedItems[] = {
    {notification::Power},
    {notification::Item3332},
    {notification::Frequency},
    {notification::Item3329},
    {notification::Item3073},
    {notification::Item3334},
    {notification::SquelchSettings, link::SquelchSettingsSize},
    {notification::SquelchSettings},
    {notification::Mode},
    {notification::Item3336},
    {notification::IFBandwidth},
    {notification::IFShift},
};

std::string InterfaceText(const std::string& address)
{
    if (address != AllInterfaces)
        return "[IP: " + address + "]";

    std::string list;
    for (const std::string& local : platform::LocalAddresses())
        list += (list.empty() ? "" : ";") + local;
    return "[IP: " + list + "]";
}

} // namespace

bool TfrmMain::StartListening()
{
    listener_.SetAddr(settings_.address);
    listener_.SetPort(settings_.port);
    if (listener_.Listen())
        return true;

    // A failure clears the caption; after a success ServerSocketChangeState writes it once the
    // socket is bound.
    lblLocalHost->SetCaption({});
    log_->Log("Failed to bind server socket, interface [" + settings_.address + "] not present or port " +
                  std::to_string(settings_.port) + " allready in use.",
              LogLevel::Warning);
    return false;
}

void TfrmMain::BindTo(std::string address, int32_t port)
{
    listener_.Close();
    settings_.address = std::move(address);
    settings_.port = port;
    StartListening();
}

void TfrmMain::ServerSocketChangeState(platform::SocketState state)
{
    if (state == platform::SocketState::Closed)
    {
        log_->Log("Server Socket closed");
    }
    else if (state == platform::SocketState::Bound)
    {
        const std::string where = InterfaceText(settings_.address);
        // Asked of the socket and not of the settings, since port 0 lets the system choose one.
        const std::string port = std::to_string(listener_.GetLocalPort());
        lblLocalHost->SetCaption(platform::LocalHostName() + " - " + where + " : " + port);
        log_->Log("Server Socket bound to \"" + where + "\" on port \"" + port + "\"");
    }
}

void TfrmMain::SessionAvailable()
{
    if (platform::SocketHandle accepted = listener_.Accept())
        switch_->AcceptSocket(std::move(accepted));
}

void TfrmMain::ClientStatusChanged(const CBaseServerObject& service, Client& client, ClientChange change)
{
    if (change == ClientChange::Added)
        ClientAdded(service, client);
    else if (change == ClientChange::Removed)
        ClientRemoved();
}

void TfrmMain::ClientAdded(const CBaseServerObject& service, Client& client)
{
    // Read before the two calls below change it. A mute of 1 leads to the calls 1, 0, 1; with 0,
    // or when the host has no value, the last call is left out and the mute stays at 0.
    const int32_t mute = host_.ReadItem(notification::Mute);
    host_.Call(command::SetMute, 1);
    host_.Call(command::SetMute, 0);
    if (mute != 0 && mute != link::NotAvailable)
        host_.Call(command::SetMute, mute);
    audio_.SkipForNewClient();

    link::TServerAddress peer{.Port = client.GetPeerPort()};
    platform::SetFieldText(peer.Address, client.GetPeerAddr());
    host_.Call(command::ClientAddress, 0, platform::WritableBytesOf(peer));

    client.SendRadioInfo(*radio_);
    SendLoggingState(client);

    if (&service == drmService_)
    {
        pnlDRMLogging->SetEnabled(true);
    }
    else
    {
        pnlTevLogInfo->SetEnabled(true);
        stPanelLoggingInfo->SetEnabled(logging_);
    }
}

void TfrmMain::ClientRemoved()
{
    log_->Log("Client disconnected");
    host_.Call(command::ClientAddress);
    pnlTevLogInfo->SetEnabled(false);
    pnlDRMLogging->SetEnabled(false);

    // A download that has already failed still gets its line in the event log.
    WMLogSent();
    download_.reset();
}

void TfrmMain::ClientReady(Client& client)
{
    SendLoggingState(client);
    PushSettings(client);
    client.SetSettingsSent(true);
    if (client.GetOwner() == drmService_)
        SendDrmInfoAll(client);
}

void TfrmMain::PushSettings(Client& client)
{
    // SquelchSettings goes out twice, first with its block and then with an empty one.
    for (const auto& [code, blockSize] : PushedItems)
    {
        platform::Bytes block(blockSize);
        const int32_t value = host_.ReadItem(code, block);
        client.SendNotification(code, value, block);
    }
}

// Tells the client the real value, so that its front panel springs back. The connection may be long gone.
void TfrmMain::WMCommandLocked(WPARAM connection, int32_t code)
{
    // The number is compared with the addresses of listed clients and not turned back into a
    // pointer, so a connection that has been freed is not touched.
    const auto isAddressee = [&](Client& client) { return reinterpret_cast<WPARAM>(&client) == connection; };

    // The host must not be called under the lock, so the search, the read and the sending are
    // separate steps. The second search finds nothing if the client has left in between.
    bool listed = false;
    ForEachClient([&](Client& client) { listed |= isAddressee(client); });
    const int32_t value = listed ? host_.ReadItem(code) : link::NotAvailable;
    if (value == link::NotAvailable)
        return;

    ForEachClient([&](Client& client) {
        if (isAddressee(client))
            client.SendNotification(code, value);
    });
}

void TfrmMain::EnforceTimeLimits()
{
    ForEachClient([](Client& client) {
        // Clients that have logged in are not counted. Starting from 0, the 60th call reaches the
        // limit and disconnects.
        if (!client.IsAuthenticated() && ++client.secondsUnauthenticated >= LoginLimitSeconds)
            client.Disconnect();
    });
    if (!settings_.autoDisconnect.on)
        return;

    ForEachClient([](Client& client) {
        // A counter of 5 reaches 0 at the fifth call. It then goes on below 0, so the message is
        // not repeated at the next call if the client is still listed.
        if (--client.autoDisconnectCounter != 0)
            return;
        client.SendTextMessage("Timed out - Disconnecting.", link::TextCode::TimeOver);
        client.Disconnect();
    });
}

/// Any thread. `visit` runs under the service's lock, so it must neither log nor call the host.
void TfrmMain::ForEachClient(const std::function<void(Client&)>& visit) const
{
    // The services are locked one after the other, not together.
    for (const ReceiverService* service : Services())
        service->ForEachClient(visit);
}

} // namespace server
