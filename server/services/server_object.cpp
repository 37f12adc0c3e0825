/*
 * Keeps the connections of a service or the switch, from greeting to removal. Adopt configures and
 * greets a connection and then lists it; from there its socket events come back through the
 * handlers made by Bind. A closed connection stays listed until the cleanup timer finds that no
 * handler is at work on it. The list is changed under the lock, which is released before events
 * are raised. A handler may destroy the object, so code that goes on to use members first checks
 * Watch.
 */
#include "server/services/server_object.h"

#include "server/logs/event_log.h"

namespace server {
namespace {

using link::CBaseServerSocket;
using platform::Lock;

constexpr int CleanupDelay = 10;

/// True while code further up the stack, which runs a message loop just now, is working on the connection.
bool IsInUse(const ConnectionPtr& listed)
{
    // One share is the list's own; a handler made by Bind holds a second while it runs.
    return listed.use_count() > 1;
}

} // namespace

CBaseServerObject::CBaseServerObject(Identity identity)
    : identity_(std::move(identity)), cleanupTimer_(CleanupDelay, {}, false), linkCheckTimer_(0, {}, false)
{
    cleanupTimer_.OnTimer = [this] { CleanupTimer(); };
    linkCheckTimer_.OnTimer = [this] { LinkCheckTimer(); };
}

CBaseServerObject::~CBaseServerObject()
{
    DeleteAllSockets();
}

void CBaseServerObject::SetAutoDisconnect(bool on, int32_t seconds)
{
    autoDisconnect_ = on;
    autoDisconnectSeconds_ = seconds;
}

void CBaseServerObject::SetLinkCheckInterval(int32_t milliseconds)
{
    linkCheckTimer_.SetInterval(std::max(milliseconds, 0));
    linkCheckTimer_.SetEnabled(milliseconds > 0);
    // The settings are read back from the timer, so this must follow SetInterval. For -5 the timer
    // holds 0 and is off, and the connections get 0.
    ApplyLinkCheckSettings();
}

int32_t CBaseServerObject::GetLinkCheckInterval() const
{
    return linkCheckTimer_.GetInterval();
}

void CBaseServerObject::ApplyLinkCheckSettings()
{
    for (const ConnectionPtr& connection : connections_)
    {
        CopyLinkCheckSettings(*connection);
        connection->linkCheck.settingsChanged = true;
    }
}

int32_t CBaseServerObject::GetSendRate(bool reset)
{
    return SumRates(&CBaseServerSocket::GetSendRate, reset);
}

int32_t CBaseServerObject::GetReceiveRate(bool reset)
{
    return SumRates(&CBaseServerSocket::GetReceiveRate, reset);
}

bool CBaseServerObject::AcceptSocket(platform::SocketHandle handle)
{
    // The qualified name bypasses overrides: an accepted socket starts as a plain
    // CBaseServerSocket, whatever kind the derived class creates.
    const ConnectionPtr connection = CBaseServerObject::CreateSocket();
    connection->Dup(std::move(handle));
    return AddSocket(connection);
}

ConnectionPtr CBaseServerObject::CreateSocket()
{
    return std::make_shared<CBaseServerSocket>();
}

bool CBaseServerObject::AddSocket(const ConnectionPtr& connection)
{
    if (connections_.size() >= MaxConnections)
    {
        Log(GetGreeting() + ": client allready connected, incoming connection " + connection->GetPeerText() +
                " rejected!",
            LogLevel::Warning);
        return false;
    }

    Adopt(connection);
    // Taken before the event, because the handler may destroy this object. The result is still
    // true then, as the connection had been taken in.
    const auto self = Watch();
    DoClientChange(*connection, ClientChange::Added);
    if (self.expired())
        return true;

    connection->ReverseDnsLookup(connection->GetPeerAddr());
    // Bytes that came in before the handler was bound may raise no event of their own, so they are
    // handed over here.
    if (connection->GetBytesHeld() > 0)
        SocketDataAvailable(*connection, 0);
    return true;
}

// The local share keeps the connection alive once TakeOut has dropped the list's. This object may
// be gone after TakeOut, so nothing but the connection is used from there on. Its handlers are
// cleared by then, so the close is not reported back.
void CBaseServerObject::DeleteSocket(size_t index)
{
    const ConnectionPtr connection = connections_.at(index);
    TakeOut(*connection);
    connection->Close();
}

void CBaseServerObject::RemoveSocket(const CBaseServerSocket& connection)
{
    const auto listed = std::ranges::find(connections_, &connection, &ConnectionPtr::get);
    if (listed != connections_.end())
        DeleteSocket(listed - connections_.begin());
}

void CBaseServerObject::DeleteAllSockets()
{
    // The list is looked at after the object is known to exist. Starting again at index 0 allows
    // for handlers that change the list.
    for (const auto self = Watch(); !self.expired() && !connections_.empty();)
        DeleteSocket(0);
}

void CBaseServerObject::CleanupTimer()
{
    // A handler may change the list, so each search starts from its beginning.
    for (const auto self = Watch(); !self.expired();)
    {
        const auto finished = std::ranges::find_if(
            connections_, [](const ConnectionPtr& listed) { return listed->IsClosed() && !IsInUse(listed); });
        // Closed connections that are still in use keep the timer running, so that they are tried
        // again.
        if (finished == connections_.end())
            return cleanupTimer_.SetEnabled(std::ranges::any_of(connections_, &CBaseServerSocket::IsClosed));
        DeleteSocket(finished - connections_.begin());
    }
}

void CBaseServerObject::LinkCheckTimer()
{
    for (const ConnectionPtr& connection : connections_)
        if (connection->IsConnected())
            CheckLink(*connection);
}

void CBaseServerObject::DoClientChange(CBaseServerSocket& connection, ClientChange change)
{
    platform::Fire(FOnClientChange, *this, connection, change);
}

void CBaseServerObject::SocketSessionClosed(CBaseServerSocket&, int)
{
    cleanupTimer_.SetEnabled(true);
}

void CBaseServerObject::SocketDnsLookupDone(CBaseServerSocket& connection, int error)
{
    if (error == 0)
        DoClientChange(connection, ClientChange::HostNameKnown);
}

void CBaseServerObject::SendPing(CBaseServerSocket& connection)
{
    connection.linkCheck.pingDue = true;
}

void CBaseServerObject::PingTimeout(CBaseServerSocket& connection)
{
    Log("TimeOut " + connection.GetPeerText());
    connection.Close();
}

void CBaseServerObject::BindDataAvailable(const ConnectionPtr& connection)
{
    connection->OnDataAvailable = Bind(connection, &CBaseServerObject::SocketDataAvailable);
}

void CBaseServerObject::TakeOut(CBaseServerSocket& connection)
{
    {
        const Lock lock(lock_);
        // This may drop the last share but the caller's, so the caller must hold one.
        std::erase_if(connections_, [&](const ConnectionPtr& listed) { return listed.get() == &connection; });
    }
    connection.OnDataAvailable = connection.OnSessionClosed = connection.OnDnsLookupDone = nullptr;
    DoClientChange(connection, ClientChange::Removed);
    connection.SetOwner(nullptr);
}

// The connection stores this handler, so a strong share in it would form a cycle and keep the
// connection from being freed. Events that come after the service's end are ignored, and the
// member pointer still reaches a derived override.
CBaseServerSocket::Event CBaseServerObject::Bind(const ConnectionPtr& connection, Handler handler)
{
    // The handler holds a share of the connection, so nothing can free it meanwhile.
    return [this, self = Watch(), handler, weak = std::weak_ptr(connection)](CBaseServerSocket&, int error) {
        if (const ConnectionPtr held = weak.lock(); held && !self.expired())
            (this->*handler)(*held, error);
    };
}

void CBaseServerObject::Adopt(const ConnectionPtr& connection)
{
    connection->SetOwner(this);
    connection->ClientRoot = ClientRoot;
    connection->autoDisconnect = autoDisconnect_;
    connection->autoDisconnectCounter = autoDisconnectSeconds_;
    CopyLinkCheckSettings(*connection);
    BindDataAvailable(connection);
    connection->OnSessionClosed = Bind(connection, &CBaseServerObject::SocketSessionClosed);
    connection->OnDnsLookupDone = Bind(connection, &CBaseServerObject::SocketDnsLookupDone);

    // The peer may have left while the host started a demodulator, with nobody there to hear of it.
    if (connection->IsClosed())
        cleanupTimer_.SetEnabled(true);

    // Greeted before it is listed, so that nothing another thread sends to the listed clients can
    // come ahead of the greetings.
    connection->SendStr(ServerGreeting);
    connection->SendStr(GetGreeting());
    ++connectionsAdded_;

    const Lock lock(lock_);
    connections_.push_back(connection);
}

void CBaseServerObject::CopyLinkCheckSettings(CBaseServerSocket& connection) const
{
    connection.linkCheck.interval = std::chrono::milliseconds(GetLinkCheckInterval());
    connection.linkCheck.failThreshold = FailThreshold;
}

void CBaseServerObject::CheckLink(CBaseServerSocket& connection)
{
    link::LinkCheck& check = connection.linkCheck;
    if (!check.pingWaiting)
        return SendPing(connection);

    Log("No reply to Ping " + connection.GetPeerText());
    // The old count is compared: with a threshold of 3, counts 0, 1 and 2 pass and the fourth
    // unanswered check ends in PingTimeout.
    if (check.missedPings++ >= check.failThreshold)
        PingTimeout(connection);
}

int32_t CBaseServerObject::SumRates(int32_t (CBaseServerSocket::*rate)(bool), bool reset)
{
    // Summed in 64 bits and then capped: two rates of 1,500,000,000 make 3,000,000,000, which is
    // returned as 2,147,483,647.
    int64_t sum = 0;
    for (const ConnectionPtr& connection : connections_)
        sum += std::invoke(rate, connection, reset);
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

} // namespace server
