/*
 * Keeps new connections waiting, searches what they send for the identifier of a service and moves
 * the matching ones to that service. Received data leads to `Route`, which turns the peer away
 * when another service has clients or a filter denies its address, and otherwise calls `HandOver`.
 * A timer closes peers that stay silent too long. Handlers called on the way may free the switch,
 * which is why a watch is checked before members are used again.
 */
#include "server/services/connection_switch.h"

#include "server/logs/event_log.h"

namespace server {
namespace {

using link::CBaseServerSocket;

/// Gives a peer that is turned away the time to read why, before its connection closes.
void LetRefusalArrive()
{
    Sleep(100);
}

} // namespace

CClientSocketSwitch::CClientSocketSwitch()
    : CBaseServerObject({.greeting = "Client Socket Switch"}),
      pendingTimer_(static_cast<int>(PendingCheckInterval.count()), {}, false)
{
    pendingTimer_.OnTimer = [this] { PendingTimer(); };
}

CClientSocketSwitch::~CClientSocketSwitch()
{
    for (const auto& service : services_)
        service->DeleteAllSockets();
    // Done here, because in the base class's destructor a virtual call would no longer reach the
    // overrides of this class.
    DeleteAllSockets();
}

std::chrono::milliseconds CClientSocketSwitch::GetPendingCheckInterval() const
{
    return std::chrono::milliseconds(pendingTimer_.GetEnabled() ? pendingTimer_.GetInterval() : 0);
}

void CClientSocketSwitch::PluginStopped(int32_t value, std::string_view name)
{
    for (const auto& service : services_)
        service->PluginStopped(value, name);
}

void CClientSocketSwitch::PendingTimer()
{
    for (size_t index = 0; index < GetSocketCount(); ++index)
        if (CBaseServerSocket& pending = GetSocket(index); pending.GetAge() > IdentificationLimit)
            pending.Close();
}

void CClientSocketSwitch::DoClientChange(CBaseServerSocket& connection, ClientChange change)
{
    // Follows the number of waiting connections, so the timer rests when there is nothing to
    // check.
    pendingTimer_.SetEnabled(GetSocketCount() > 0);
    CBaseServerObject::DoClientChange(connection, change);
}

void CClientSocketSwitch::SocketDataAvailable(CBaseServerSocket& pending, int error)
{
    if (error != 0)
        return;
    // A full buffer without an identifier in it is emptied to make room for what comes next.
    if (pending.GetBytesHeld() == link::ReceiveBufferSize)
        pending.ReadFromBuffer(nullptr, link::ReceiveBufferSize);
    if (pending.ReceiveToBuffer() == 0)
        return;

    // The identifier may stand anywhere in the buffer. If none is found, the bytes stay there and
    // the search is repeated when more arrive.
    const auto named = std::ranges::find_if(services_, [&](const auto& service) {
        return pending.FindInBuffer(service->GetProtocolIdentifier());
    });
    if (named != services_.end())
        Route(pending, **named);
}

void CClientSocketSwitch::SocketSessionClosed(CBaseServerSocket& pending, int error)
{
    ++refusedCount_;
    CBaseServerObject::SocketSessionClosed(pending, error);
}

void CClientSocketSwitch::Route(CBaseServerSocket& pending, CBaseServerObject& service)
{
    // A client that has just left makes no service busy, even before the cleanup has come round.
    const auto self = Watch();
    for (size_t index = 0; !self.expired() && index < services_.size(); ++index)
        services_[index]->CleanupTimer();
    if (self.expired())
        return;

    // This comes before the filters, so a denied peer is told "Busy" as long as another service
    // has clients.
    if (IsAnotherBusy(service))
    {
        pending.SendTextMessage("Busy", link::TextCode::Busy);
        LetRefusalArrive();
        RemoveSocket(pending);
    }
    else if (!Filters.IsAllowed(pending.GetPeerAddr(), service.ServiceType))
    {
        Log(std::string("Access to service \"") + CIPFilters::ServiceTypeName(service.ServiceType) +
                "\" DENIED! Client: " + pending.GetPeerText(),
            LogLevel::Warning);
        pending.Close();
    }
    else
    {
        HandOver(pending, service);
    }
}

bool CClientSocketSwitch::IsAnotherBusy(const CBaseServerObject& service) const
{
    // Looking at the first busy service is enough, since routing lets no second service gain
    // clients beside it. Another client for the same service passes, and that service decides
    // whether to take it.
    const auto busy =
        std::ranges::find_if(services_, [](const auto& any) { return any->GetSocketCount() > 0; });
    return busy != services_.end() && busy->get() != &service;
}

void CClientSocketSwitch::HandOver(CBaseServerSocket& pending, CBaseServerObject& service)
{
    const ConnectionPtr connection = service.CreateSocket();
    if (!connection)
        return pending.Close();

    Log("Client: " + pending.GetPeerText() + " connecting to " + service.GetGreeting());
    ++acceptedCount_;
    // The open socket moves to the new object, so removing the waiting one does not end the
    // connection.
    connection->AttachWSocket(pending.DetachWSocket());
    // Bytes that came with or after the identifier have already left the network and would be lost
    // to the service without this. It has to happen before `pending` is removed.
    connection->CopyBufferFrom(pending);

    const auto self = Watch();
    RemoveSocket(pending);
    // `connection` may be the last owner of a refused client, so the pause comes before it goes
    // out of scope. Nothing after `AddSocket` touches the switch, which may be gone by then.
    if (!self.expired() && !service.AddSocket(connection))
        LetRefusalArrive();
}

} // namespace server
