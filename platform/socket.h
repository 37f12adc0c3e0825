#pragma once

#include "platform/bytes.h"
#include "platform/handle.h"
#include "platform/lifetime.h"
#include "platform/message_window.h"
#include "platform/name_lookup.h"
#include "platform/network.h"
#include "platform/sync.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

namespace platform {

void CloseSocketHandle(UINT_PTR handle);
using SocketHandle = Owned<UINT_PTR, CloseSocketHandle>;

enum class SocketState
{
    Closed,
    Bound,
    Listening,
    Connecting,
    Connected,
};

/// A TCP socket that never blocks. It belongs to the thread that made it, the window's thread, and raises
/// its events from that thread's message loop; members that other threads may call say so. A handler may
/// close, reopen or destroy the socket. Destruction closes it as `Close` does, but raises no event.
class TWSocket
{
public:
    /// A peer that lets more than this pile up unread is disconnected.
    static constexpr size_t MaxUnsentBytes = 16 * 1024 * 1024;

    /// `error` is 0 or a Winsock code.
    using Event = std::function<void(int error)>;

    std::function<void(SocketState)> OnChangeState;
    /// `Connect` could not even try, as with an unknown name. The socket is closed; no other event follows.
    std::function<void()> OnError;
    /// A connection waits for `Accept`.
    Event OnSessionAvailable;
    /// With an error, the attempt failed and `OnSessionClosed` follows.
    Event OnSessionConnected;
    /// Raised again only after a `Receive`, and also before a close by the peer, until all has been read.
    Event OnDataAvailable;
    /// The send buffer has become empty.
    Event OnDataSent;
    Event OnSessionClosed;
    Event OnDnsLookupDone;

    TWSocket();
    virtual ~TWSocket();

    /// Where to listen or connect: a dotted address or a host name, and a port.
    void SetAddr(std::string address) { address_ = std::move(address); }
    void SetPort(int port) { port_ = port; }

    // Each of these three first drops, without events, whatever the socket was doing.

    /// Passes through `Bound` to `Listening`. False, with no event, when that cannot be done.
    bool Listen();
    void Connect();
    /// Takes over a handle that `Accept` gave; the socket is then connected.
    void Dup(SocketHandle handle);

    /// Empty when no connection is waiting after all.
    SocketHandle Accept();

    /// Hands the network what it will still take of the send buffer and closes, raising the events before it
    /// returns. Any thread: from another one the connection is dead at once and the rest follows later.
    void Close();

    /// Appends to the send buffer and sends what the network takes now. Any thread; the bytes of one call
    /// stay together, and no event is raised from inside it. False when they were not accepted.
    bool Send(ByteView bytes);
    bool SendStr(std::string_view text) { return Send(TextBytes(text)); }

    /// The same, but no `OnDataSent` follows when nothing was waiting and the network takes it all at once.
    /// That saves a trip through the message queue, which costs about as much as the sending.
    bool SendQuietly(ByteView bytes);

    /// Appends only; the next `Send`, even of nothing, starts the transfer. Any thread.
    bool PutDataInSendBuffer(ByteView bytes);

    /// The number of bytes read; 0 when there are none.
    size_t Receive(ByteSpan buffer);

    /// Ends in `OnDnsLookupDone`, unless the socket closes first. False when it could not be started.
    bool ReverseDnsLookup(const std::string& address);
    const std::string& GetDnsResult() const { return dnsResult_; }

    /// Dispatches this socket's messages, and no others, until `done` holds or the time is up.
    void DispatchUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

    /// Expires when the socket is closed, reopened or destroyed.
    std::weak_ptr<void> WatchSession() const { return session_.Watch(); }

    // Any thread.
    SocketState GetState() const { return state_; }
    /// Connected, and not about to be closed by this end.
    bool IsConnected() const { return state_ == SocketState::Connected && !closing_; }
    bool AllSent() const;
    bool OnOwnThread() const { return window_.OnOwnThread(); }

    /// The peer of the latest connection, still known after it has closed.
    const std::string& GetPeerAddr() const { return peerAddress_; }
    uint16_t GetPeerPort() const { return peerPort_; }

    /// The port in use, which Windows chose if the one set was 0.
    uint16_t GetLocalPort() const;
    int GetLastError() const { return lastError_; }

protected:
    /// Winsock's `send` and `recv`. `RealSend` runs on the sender's thread, one call at a time.
    virtual int RealSend(ByteView bytes);
    virtual int DoRecv(ByteSpan buffer);

    virtual void TriggerDataSent();
    virtual void TriggerSessionClosed(int error);

private:
    int Open(long events);
    int Adopt(SocketHandle handle, long events);
    int BindAndListen();
    void ConnectToAddress(const std::string& address);
    void FailToConnect(int error);
    int ReadPeer();
    bool ChangeState(SocketState state);

    bool Send(ByteView bytes, bool report);
    void Flush(bool report = true);
    size_t UnsentSize() const { return sendBuffer_.size() - sentCount_; }
    void DropSendBuffer();
    bool PostToSession(UINT message, int error = 0) const;
    void CloseLater(int error);
    void CloseNow(int error);
    void Release();

    void HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleNetworkEvent(int event, int error);
    void HandleConnected(int error);
    void HandleDataSent();
    void HandlePeerGone(int error);
    void HandleAddressFound();
    void HandleNameFound();

    Winsock winsock_;
    MessageWindow window_;
    NameLookup addressLookup_;
    NameLookup nameLookup_;
    Lifetime session_;

    std::string address_;
    int port_ = 0;
    std::string peerAddress_;
    uint16_t peerPort_ = 0;
    std::string dnsResult_;
    int lastError_ = 0;
    bool receivedAny_ = false;

    std::atomic<SocketState> state_ = SocketState::Closed;
    std::atomic<bool> closing_ = false;

    // Only the window's thread changes the first two, so it may read them without the lock.
    mutable CriticalSection sendLock_;
    SocketHandle handle_;
    UINT sessionNumber_ = 0;
    Bytes sendBuffer_;
    size_t sentCount_ = 0;
    bool sendFailed_ = false;
    bool dataSentPosted_ = false;
};

} // namespace platform
