#include "platform/socket.h"

#include "platform/clock.h"
#include "platform/socket_address.h"

#include <optional>

namespace platform {
namespace {

// Messages of a session that has ended may still be queued, and its handle's value may be in use again. So
// our own messages carry the session's number in WPARAM, and Winsock's have it in their id.
enum : UINT
{
    AddressFound = WM_USER,
    NameFound,
    DataSent,
    PeerGone,
    CloseRequested,
    FirstNetworkMessage,
};

UINT NetworkMessage(UINT sessionNumber)
{
    return FirstNetworkMessage + sessionNumber % (WM_APP - FirstNetworkMessage);
}

constexpr long ConnectionEvents = FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE;

// Windows takes a piece of any size in one go, which would hide from us that the peer is not reading.
constexpr size_t MaxSendPiece = 64 * 1024;

// A peer that keeps sending must not hold up a close.
constexpr int MaxDiscardingReads = 64;

int ErrorOf(int result)
{
    return result == SOCKET_ERROR ? WSAGetLastError() : 0;
}

void SetOption(SOCKET handle, int level, int option, int value)
{
    setsockopt(handle, level, option, reinterpret_cast<const char*>(&value), sizeof value);
}

std::optional<SocketAddress> ParseEndpoint(const std::string& address, int port)
{
    return port >= 0 && port <= UINT16_MAX ? SocketAddress::Parse(address, static_cast<uint16_t>(port))
                                           : std::nullopt;
}

/// Closing with unread input would reset the connection, and the peer would lose our last words.
void ShutDown(SOCKET handle)
{
    shutdown(handle, SD_SEND);
    char discarded[16 * 1024];
    for (int i = 0; i < MaxDiscardingReads; ++i)
        if (recv(handle, discarded, sizeof discarded, 0) <= 0)
            break;
}

} // namespace

void CloseSocketHandle(UINT_PTR handle)
{
    closesocket(handle);
}

TWSocket::TWSocket()
    : window_([this](UINT message, WPARAM wParam, LPARAM lParam) { HandleMessage(message, wParam, lParam); })
{}

TWSocket::~TWSocket()
{
    Release();
}

bool TWSocket::Listen()
{
    Release();
    lastError_ = BindAndListen();
    if (lastError_ != 0)
    {
        Release();
        return false;
    }
    return ChangeState(SocketState::Bound) && ChangeState(SocketState::Listening);
}

int TWSocket::BindAndListen()
{
    const LookupResult found = LookUpAddress(address_);
    auto local = ParseEndpoint(found.text, port_);
    if (!local)
        return WSAEADDRNOTAVAIL;
    if (const int error = Open(FD_ACCEPT))
        return error;
    if (const int error = ErrorOf(bind(handle_.Get(), local->Get(), SocketAddress::Size)))
        return error;
    return ErrorOf(listen(handle_.Get(), SOMAXCONN));
}

SocketHandle TWSocket::Accept()
{
    const SOCKET accepted = accept(handle_.Get(), nullptr, nullptr);
    return accepted == INVALID_SOCKET ? SocketHandle() : SocketHandle(accepted);
}

void TWSocket::Dup(SocketHandle handle)
{
    Release();
    int error = Adopt(std::move(handle), ConnectionEvents & ~FD_CONNECT);
    if (error == 0)
        error = ReadPeer();

    // A connection that died on its way here ends like any other, so its holder needs no second path.
    if (error != 0)
        CloseLater(error);
    ChangeState(SocketState::Connected);
}

void TWSocket::Connect()
{
    Release();
    lastError_ = 0;
    if (!ChangeState(SocketState::Connecting))
        return;

    if (SocketAddress::Parse(address_))
        ConnectToAddress(address_);
    else if (!addressLookup_.Start(LookUpAddress, address_, window_.Handle(), AddressFound))
        FailToConnect(WSAEPROCLIM);
}

void TWSocket::ConnectToAddress(const std::string& address)
{
    auto peer = ParseEndpoint(address, port_);
    int error = peer ? Open(ConnectionEvents) : WSAEADDRNOTAVAIL;
    if (error == 0)
        error = ErrorOf(connect(handle_.Get(), peer->Get(), SocketAddress::Size));
    if (error != 0 && error != WSAEWOULDBLOCK)
        FailToConnect(error);
}

void TWSocket::FailToConnect(int error)
{
    Release();
    lastError_ = error;
    if (ChangeState(SocketState::Closed))
        Fire(OnError);
}

int TWSocket::Open(long events)
{
    const SOCKET handle = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    return handle == INVALID_SOCKET ? WSAGetLastError() : Adopt(SocketHandle(handle), events);
}

int TWSocket::Adopt(SocketHandle handle, long events)
{
    // A program that the host starts must not keep our port or connection open.
    SetHandleInformation(reinterpret_cast<HANDLE>(handle.Get()), HANDLE_FLAG_INHERIT, 0);
    SetOption(handle.Get(), IPPROTO_TCP, TCP_NODELAY, TRUE);

    const Lock lock(sendLock_);
    handle_ = std::move(handle);
    return ErrorOf(WSAAsyncSelect(handle_.Get(), window_.Handle(), NetworkMessage(sessionNumber_), events));
}

int TWSocket::ReadPeer()
{
    SocketAddress peer;
    int size = SocketAddress::Size;
    const int error = ErrorOf(getpeername(handle_.Get(), peer.Get(), &size));
    peerAddress_ = peer.Text();
    peerPort_ = peer.Port();
    return error;
}

uint16_t TWSocket::GetLocalPort() const
{
    SocketAddress local;
    int size = SocketAddress::Size;
    getsockname(handle_.Get(), local.Get(), &size);
    return local.Port();
}

/// False when the handler has ended the session, and perhaps the object.
bool TWSocket::ChangeState(SocketState state)
{
    const auto session = WatchSession();
    state_ = state;
    Fire(OnChangeState, state);
    return !session.expired();
}

void TWSocket::Close()
{
    if (state_ == SocketState::Closed)
        return;
    if (OnOwnThread())
        CloseNow(0);
    else
        CloseLater(0);
}

void TWSocket::CloseLater(int error)
{
    const Lock lock(sendLock_);
    closing_ = true;
    PostToSession(CloseRequested, error);
}

void TWSocket::CloseNow(int error)
{
    Release();
    lastError_ = error;
    if (ChangeState(SocketState::Closed))
        TriggerSessionClosed(error);
}

void TWSocket::Release()
{
    addressLookup_.Cancel();
    nameLookup_.Cancel();
    session_.Renew();

    const Lock lock(sendLock_);
    if (state_ == SocketState::Connected)
    {
        Flush();
        ShutDown(handle_.Get());
    }
    state_ = SocketState::Closed;
    handle_.Reset();
    ++sessionNumber_;
    DropSendBuffer();
    closing_ = sendFailed_ = dataSentPosted_ = false;
}

bool TWSocket::PutDataInSendBuffer(ByteView bytes)
{
    const Lock lock(sendLock_);
    if (!IsConnected() || sendFailed_)
        return false;
    if (UnsentSize() + bytes.size() > MaxUnsentBytes)
    {
        DropSendBuffer();
        CloseLater(WSAENOBUFS);
        return false;
    }
    sendBuffer_.insert(sendBuffer_.end(), bytes.begin(), bytes.end());
    return true;
}

bool TWSocket::AllSent() const
{
    const Lock lock(sendLock_);
    return UnsentSize() == 0;
}

bool TWSocket::Send(ByteView bytes)
{
    return Send(bytes, true);
}

bool TWSocket::SendQuietly(ByteView bytes)
{
    // Whoever sent the bytes that still wait may be counting on the event.
    const Lock lock(sendLock_);
    return Send(bytes, !AllSent());
}

bool TWSocket::Send(ByteView bytes, bool report)
{
    const Lock lock(sendLock_);
    if (!PutDataInSendBuffer(bytes))
        return false;
    Flush(report);
    return !sendFailed_;
}

void TWSocket::Flush(bool report)
{
    const Lock lock(sendLock_);
    if (UnsentSize() == 0)
        return;

    while (UnsentSize() > 0)
    {
        const int sent =
            RealSend(ByteView(sendBuffer_).subspan(sentCount_, std::min(UnsentSize(), MaxSendPiece)));
        const int error = ErrorOf(sent);
        if (error == WSAEWOULDBLOCK)
            break;
        if (error != 0)
        {
            DropSendBuffer();
            sendFailed_ = true;
            PostToSession(PeerGone, error);
            return;
        }
        sentCount_ += sent;
    }

    // Moving the rest down only when it is the smaller part keeps a long backlog cheap.
    if (sentCount_ >= UnsentSize())
        sendBuffer_.erase(sendBuffer_.begin(), sendBuffer_.begin() + std::exchange(sentCount_, 0));
    if (report && UnsentSize() == 0 && !dataSentPosted_)
        dataSentPosted_ = PostToSession(DataSent);
}

void TWSocket::DropSendBuffer()
{
    sendBuffer_ = Bytes();
    sentCount_ = 0;
}

size_t TWSocket::Receive(ByteSpan buffer)
{
    // Also with no room: it is the call that lets Winsock report data again.
    const int count = state_ == SocketState::Connected ? DoRecv(buffer) : 0;
    receivedAny_ |= count > 0;
    return std::max(count, 0);
}

int TWSocket::RealSend(ByteView bytes)
{
    return send(handle_.Get(), AsText(bytes).data(), static_cast<int>(bytes.size()), 0);
}

int TWSocket::DoRecv(ByteSpan buffer)
{
    return recv(handle_.Get(), reinterpret_cast<char*>(buffer.data()), static_cast<int>(buffer.size()), 0);
}

void TWSocket::TriggerDataSent()
{
    Fire(OnDataSent, 0);
}

void TWSocket::TriggerSessionClosed(int error)
{
    Fire(OnSessionClosed, error);
}

bool TWSocket::ReverseDnsLookup(const std::string& address)
{
    return nameLookup_.Start(LookUpName, address, window_.Handle(), NameFound);
}

void TWSocket::DispatchUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // A handler may destroy the socket, so the loop uses nothing of it.
    const HWND window = window_.Handle();
    const auto end = Uptime() + limit;
    std::optional<int> quitCode;
    for (auto left = limit; !done() && left.count() >= 0; left = end - Uptime())
    {
        MSG message;
        if (PeekMessageA(&message, window, 0, 0, PM_REMOVE))
        {
            if (message.message == WM_QUIT)
                quitCode = static_cast<int>(message.wParam);
            else
                DispatchMessageA(&message);
        }
        else if (!done()) // Peeking has run the messages that other threads sent.
        {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()) + 1,
                                      QS_POSTMESSAGE | QS_SENDMESSAGE);
        }
    }

    // No filter keeps the host's quit message out, so it is handed back.
    if (quitCode)
        PostQuitMessage(*quitCode);
}

bool TWSocket::PostToSession(UINT message, int error) const
{
    return window_.Post(message, sessionNumber_, error);
}

void TWSocket::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == NetworkMessage(sessionNumber_) && handle_ && wParam == handle_.Get())
        HandleNetworkEvent(WSAGETSELECTEVENT(lParam), WSAGETSELECTERROR(lParam));
    else if (message == AddressFound)
        HandleAddressFound();
    else if (message == NameFound)
        HandleNameFound();
    else if (wParam != sessionNumber_ || state_ == SocketState::Closed)
        return;
    else if (message == DataSent)
        HandleDataSent();
    else if (message == PeerGone)
        HandlePeerGone(static_cast<int>(lParam));
    else if (message == CloseRequested)
        CloseNow(static_cast<int>(lParam));
}

void TWSocket::HandleNetworkEvent(int event, int error)
{
    switch (event)
    {
    case FD_ACCEPT:
        return Fire(OnSessionAvailable, error);
    case FD_CONNECT:
        return HandleConnected(error);
    case FD_READ:
        return Fire(OnDataAvailable, error);
    case FD_WRITE:
        return Flush();
    case FD_CLOSE:
        return HandlePeerGone(error);
    }
}

void TWSocket::HandleConnected(int error)
{
    const auto session = WatchSession();
    if (error == 0)
    {
        ReadPeer();
        if (!ChangeState(SocketState::Connected))
            return;
    }
    lastError_ = error;
    Fire(OnSessionConnected, error);
    if (error != 0 && !session.expired())
        CloseNow(error);
}

void TWSocket::HandleDataSent()
{
    {
        const Lock lock(sendLock_);
        dataSentPosted_ = false;
        if (UnsentSize() > 0)
            return;
    }
    TriggerDataSent();
}

void TWSocket::HandlePeerGone(int error)
{
    // Should a handler below wait for a reply, this ends its wait.
    PostToSession(PeerGone, error);

    const auto session = WatchSession();
    for (receivedAny_ = true; IsConnected() && std::exchange(receivedAny_, false);)
    {
        Fire(OnDataAvailable, 0);
        if (session.expired())
            return;
    }
    CloseNow(error);
}

void TWSocket::HandleAddressFound()
{
    const auto found = addressLookup_.Take();
    if (found && found->error == 0)
        ConnectToAddress(found->text);
    else if (found)
        FailToConnect(found->error);
}

void TWSocket::HandleNameFound()
{
    if (const auto found = nameLookup_.Take())
    {
        dnsResult_ = found->text;
        Fire(OnDnsLookupDone, found->error);
    }
}

} // namespace platform
