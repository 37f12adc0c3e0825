#pragma once

#include "forms/timer.h"
#include "link/connection.h"
#include "server/services/ip_filters.h"

#include <memory>
#include <vector>

namespace server {

enum class ClientChange : uint8_t
{
    Added = 0,
    Removed = 1,
    HostNameKnown = 2,
};

/// Shared only so that a connection outlives the code that is working on it. The window's thread only.
using ConnectionPtr = std::shared_ptr<link::CBaseServerSocket>;

/// What the services and the switch have in common: a list of connections that are greeted, checked with
/// pings and removed once they have closed. It belongs to the window's thread; members that other threads may
/// call say so. It holds its lock over no event, host call, log line or pause. A handler may destroy it.
class CBaseServerObject : public link::ConnectionOwner
{
public:
    static constexpr std::string_view ServerGreeting = "Kestrova Server series Q5 Lite";

    /// A connection that is reported as removed is freed afterwards.
    std::function<void(CBaseServerObject&, link::CBaseServerSocket&, ClientChange)> FOnClientChange;

    /// The number of link checks that may find a ping unanswered; the next one closes the connection.
    int FailThreshold = 3;
    size_t MaxConnections = 100;
    uint32_t LockMask = 0;
    ServiceKind ServiceType = ServiceKind::All;
    std::string ClientRoot = "C:\\";

    CBaseServerObject(const CBaseServerObject&) = delete;
    CBaseServerObject& operator=(const CBaseServerObject&) = delete;
    virtual ~CBaseServerObject();

    const std::string& GetProtocolIdentifier() const { return identity_.protocolIdentifier; }
    const std::string& GetProtocolName() const { return identity_.protocolName; }
    const std::string& GetGreeting() const { return identity_.greeting; }

    /// An empty text admits everybody without a login; no value at all admits nobody.
    void SetPassword(std::optional<std::string> password) { password_ = std::move(password); }
    std::optional<std::string> GetPassword() const override { return password_; }
    uint32_t GetLockMask() const override { return LockMask; }

    /// Where the connections post their messages. Any thread.
    void SetWindowHandle(HWND window) { window_ = window; }
    HWND GetWindowHandle() const override { return window_; }

    /// For the connections that are added from now on.
    void SetAutoDisconnect(bool on, int32_t seconds);

    /// In milliseconds; 0 or less switches the checks off, and then reads as 0.
    void SetLinkCheckInterval(int32_t milliseconds);
    int32_t GetLinkCheckInterval() const;
    void ApplyLinkCheckSettings();

    /// Other threads must hold `GetLock` for these two, and for as long as they use the connection.
    size_t GetSocketCount() const { return connections_.size(); }
    link::CBaseServerSocket& GetSocket(size_t index) const { return *connections_.at(index); }

    /// The host's audio thread takes this lock: do not log, wait or call the host while holding it.
    platform::CriticalSection& GetLock() const { return lock_; }

    size_t GetConnectionsAdded() const { return connectionsAdded_; }

    /// Bytes per second of all connections together; `reset` starts a new measurement.
    int32_t GetSendRate(bool reset);
    int32_t GetReceiveRate(bool reset);

    /// Takes in a TCP connection that a listener has accepted, or closes it and returns false.
    bool AcceptSocket(platform::SocketHandle handle);

    /// A connection of the kind that `AddSocket` wants.
    virtual ConnectionPtr CreateSocket();

    /// Lists and greets a connection, and executes the bytes that it already holds. False leaves it to the
    /// caller, still open.
    virtual bool AddSocket(const ConnectionPtr& connection);

    /// Each reports a connection as removed, closes it and frees it as soon as its handlers have returned.
    void DeleteSocket(size_t index);
    void RemoveSocket(const link::CBaseServerSocket& connection);
    void DeleteAllSockets();

    /// The host has stopped the plug-in of that name. Any thread.
    virtual void PluginStopped(int32_t /*value*/, std::string_view /*name*/) {}

    // The timers' handlers.
    void CleanupTimer();
    void LinkCheckTimer();

protected:
    struct Identity
    {
        std::string protocolIdentifier;
        std::string protocolName = "Unknown Protocol";
        std::string greeting{ServerGreeting};
    };

    explicit CBaseServerObject(Identity identity);

    virtual void DoClientChange(link::CBaseServerSocket& connection, ClientChange change);
    virtual void SocketDataAvailable(link::CBaseServerSocket& connection, int error) = 0;
    virtual void SocketSessionClosed(link::CBaseServerSocket& connection, int error);
    virtual void SocketDnsLookupDone(link::CBaseServerSocket& connection, int error);
    virtual void SendPing(link::CBaseServerSocket& connection);
    virtual void PingTimeout(link::CBaseServerSocket& connection);

    void BindDataAvailable(const ConnectionPtr& connection);

    /// Takes a listed connection out and reports it as removed, but leaves it open.
    void TakeOut(link::CBaseServerSocket& connection);

    /// Expires with this object. Check it after every event and host call.
    std::weak_ptr<void> Watch() const { return lifetime_.Watch(); }

private:
    using Handler = void (CBaseServerObject::*)(link::CBaseServerSocket&, int error);

    link::CBaseServerSocket::Event Bind(const ConnectionPtr& connection, Handler handler);
    void Adopt(const ConnectionPtr& connection);
    void CopyLinkCheckSettings(link::CBaseServerSocket& connection) const;
    void CheckLink(link::CBaseServerSocket& connection);
    int32_t SumRates(int32_t (link::CBaseServerSocket::*rate)(bool), bool reset);

    const Identity identity_;
    std::optional<std::string> password_ = "";
    std::atomic<HWND> window_ = nullptr;
    bool autoDisconnect_ = false;
    int32_t autoDisconnectSeconds_ = 0;
    size_t connectionsAdded_ = 0;

    // Only the window's thread changes the list, so it may read it without the lock.
    mutable platform::CriticalSection lock_;
    std::vector<ConnectionPtr> connections_;

    forms::TTimer cleanupTimer_;
    forms::TTimer linkCheckTimer_;
    platform::Lifetime lifetime_;
};

} // namespace server
