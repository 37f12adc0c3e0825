#pragma once

#include "link/command_list.h"
#include "link/connection_owner.h"
#include "link/counting_socket.h"
#include "link/frame.h"
#include "link/frame_parser.h"
#include "link/link_check.h"
#include "link/messages.h"
#include "link/receive_buffer.h"
#include "link/send_queue.h"

#include <memory>

namespace link {

/// One TCP connection, with what it takes to send and receive frames. It belongs to the window's thread,
/// where its events are raised; members that other threads may call say so, and never wait for that thread
/// or the network. A handler may close or destroy the connection.
class CBaseServerSocket
{
public:
    /// The events of `platform::TWSocket`, passed on.
    using Event = std::function<void(CBaseServerSocket&, int error)>;
    std::function<void(CBaseServerSocket&)> OnError;
    Event OnDataAvailable;
    Event OnSessionConnected;
    Event OnSessionClosed;
    Event OnDataSent; ///< Set it before another thread sends.
    Event OnDnsLookupDone;
    std::function<void(CBaseServerSocket&, int32_t a, int32_t b)> OnUserEvent;

    // What the holding service keeps here, on the window's thread.
    std::string ClientRoot;
    LinkCheck linkCheck;
    bool autoDisconnect = false;
    int32_t autoDisconnectCounter = 0;

    CBaseServerSocket();
    virtual ~CBaseServerSocket() = default;

    /// Null until a service takes the connection in, and always on the client. Any thread.
    ConnectionOwner* GetOwner() const { return owner_; }
    void SetOwner(ConnectionOwner* owner) { owner_ = owner; }

    /// The time since construction.
    std::chrono::milliseconds GetAge() const { return platform::Uptime() - created_; }

    /// Dials the address and port that have been set on the socket.
    void Connect();
    void Dup(platform::SocketHandle handle) { socket_->Dup(std::move(handle)); }

    /// Nothing more that has been received is executed. On the window's thread `OnSessionClosed` is raised
    /// before this returns; from any other, later.
    void Close() { socket_->Close(); }

    /// Move an open TCP connection between two objects that no other thread knows; the giver is left with
    /// a socket that has never been open.
    std::unique_ptr<CpdWSocket> DetachWSocket();
    void AttachWSocket(std::unique_ptr<CpdWSocket> socket);

    // Any thread.
    platform::SocketState GetState() const { return socket_->GetState(); }
    bool IsConnected() const { return socket_->IsConnected(); }
    /// The connection has been open, or was dialled, and has ended.
    bool IsClosed() const { return socket_->IsClosed(); }

    int GetLastError() const { return socket_->GetLastError(); }
    const std::string& GetPeerAddr() const { return socket_->GetPeerAddr(); }
    uint16_t GetPeerPort() const { return socket_->GetPeerPort(); }
    /// "[address:port]"
    std::string GetPeerText() const;

    /// Ends in `OnDnsLookupDone` and a new host name, unless it cannot be started.
    void ReverseDnsLookup(const std::string& address) { socket_->ReverseDnsLookup(address); }
    const std::string& GetHostName() const { return hostName_; }

    /// Bytes per second since the last reset.
    int32_t GetSendRate(bool reset) { return socket_->GetSendRate(reset); }
    int32_t GetReceiveRate(bool reset) { return socket_->GetReceiveRate(reset); }

    void TriggerUserEvent(int32_t a, int32_t b) { platform::Fire(OnUserEvent, *this, a, b); }

    // Sending: any thread. Frames never interleave, and are dropped while the connection is not connected.

    /// A text without framing or NUL.
    bool SendStr(std::string_view text) { return socket_->SendStr(text); }
    bool SendBuffer(platform::ByteView bytes);
    /// For the send queue, which goes on when these bytes have left.
    bool SendChunk(platform::ByteView bytes) { return socket_->Send(bytes); }
    bool SendCommand(int32_t FunctionID, Parameters parameters = {});
    bool SendYCommand(int32_t number, Parameters parameters);
    void SendPing();
    void SendTextMessage(const std::string& text, TextCode code);

    /// Numbers a block of compressed audio and queues it. False when the queue refused it.
    bool SendAudioPacket(platform::ByteView audio);

    /// Reads from the socket until at most `limit` bytes are held, and returns the number now held.
    size_t ReceiveToBuffer(size_t limit = ReceiveBufferSize);
    size_t GetBytesHeld() const { return received_.Held().size(); }

    /// Takes up to `count` held bytes, copies them to `target` unless that is null, and returns how many.
    size_t ReadFromBuffer(std::byte* target, size_t count);
    bool FindInBuffer(std::string_view text) const;

    /// Takes over the bytes that `other` holds, as far as there is room.
    void CopyBufferFrom(CBaseServerSocket& other);

    /// The next message among the held bytes; empty when they are used up first. A header that announces
    /// too much closes the connection.
    std::optional<CCommand> ReadCommand();

protected:
    CpdWSocket& Socket() { return *socket_; }
    CCommandList& Commands() { return commands_; }
    CHugeBufferStreamControl& SendQueue() { return sendQueue_; }

    virtual void StateChanged(platform::SocketState) {}

private:
    void HookSocket();
    void ForgetTraffic();

    std::chrono::milliseconds created_ = platform::Uptime();
    std::string hostName_ = "Unknown URL";
    std::atomic<ConnectionOwner*> owner_ = nullptr;
    std::unique_ptr<CpdWSocket> socket_;

    ReceiveBuffer received_;
    FrameParser parser_;
    CCommandList commands_;

    std::atomic<uint64_t> audioPacketCount_ = 0;
    CHugeBufferStreamControl sendQueue_{*this};
};

} // namespace link
