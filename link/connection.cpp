/*
 * Links one socket to the connection's handlers, buffers and queue. Received bytes go through
 * `ReceiveToBuffer` into `received_`, from which `ReadCommand` feeds the parser. Commands go to
 * the socket as one block, whereas audio goes through `sendQueue_`, which continues with each
 * data-sent event. A change to any state but Connected empties all of these, so nothing crosses
 * from one TCP connection to the next.
 */
#include "link/connection.h"

namespace link {
namespace {

using platform::Fire;

constexpr int LastAudioSequence = 99;

} // namespace

CBaseServerSocket::CBaseServerSocket()
{
    AttachWSocket(std::make_unique<CpdWSocket>());
}

void CBaseServerSocket::Connect()
{
    linkCheck.Restart();
    // Cleared before dialling, so that `IsClosed` tells of this attempt and a close during
    // `Connect` is not wiped out.
    socket_->ClearClosed();
    socket_->Connect();
}

std::unique_ptr<CpdWSocket> CBaseServerSocket::DetachWSocket()
{
    auto socket = std::exchange(socket_, std::make_unique<CpdWSocket>());
    HookSocket();

    // These handlers hold `this` of the giver, which the socket may outlive once it is handed
    // over.
    socket->OnChangeState = nullptr;
    socket->OnError = nullptr;
    socket->OnDataAvailable = socket->OnSessionConnected = socket->OnSessionClosed = nullptr;
    socket->OnDataSent = socket->OnDnsLookupDone = nullptr;
    return socket;
}

void CBaseServerSocket::AttachWSocket(std::unique_ptr<CpdWSocket> socket)
{
    socket_ = std::move(socket);
    HookSocket();
}

void CBaseServerSocket::HookSocket()
{
    socket_->OnError = [this] { Fire(OnError, *this); };
    socket_->OnDataAvailable = [this](int error) { Fire(OnDataAvailable, *this, error); };
    socket_->OnSessionConnected = [this](int error) { Fire(OnSessionConnected, *this, error); };
    socket_->OnSessionClosed = [this](int error) { Fire(OnSessionClosed, *this, error); };
    socket_->OnDataSent = [this](int error) {
        // The queue goes first, because the handler may destroy the connection and `sendQueue_`
        // with it.
        sendQueue_.Continue();
        Fire(OnDataSent, *this, error);
    };
    socket_->OnDnsLookupDone = [this](int error) {
        hostName_ = socket_->GetDnsResult();
        Fire(OnDnsLookupDone, *this, error);
    };
    socket_->OnChangeState = [this](platform::SocketState state) {
        if (state != platform::SocketState::Connected)
            ForgetTraffic();
        StateChanged(state);
    };
}

/// What is left of one TCP connection must neither be executed nor leak into the next.
void CBaseServerSocket::ForgetTraffic()
{
    received_.Clear();
    // A new parser drops a half-read frame and also leaves the overrun state, which would swallow
    // the next connection's input.
    parser_ = FrameParser();
    commands_.Clear();
    sendQueue_.Clear();
}

std::string CBaseServerSocket::GetPeerText() const
{
    return "[" + GetPeerAddr() + ":" + std::to_string(GetPeerPort()) + "]";
}

bool CBaseServerSocket::SendBuffer(platform::ByteView bytes)
{
    return OnDataSent ? socket_->Send(bytes) : socket_->SendQuietly(bytes);
}

bool CBaseServerSocket::SendCommand(int32_t FunctionID, Parameters parameters)
{
    return SendBuffer(Concatenate(FormatHeader(FunctionID, PayloadLength(parameters)), parameters));
}

bool CBaseServerSocket::SendYCommand(int32_t number, Parameters parameters)
{
    return SendBuffer(Concatenate(FormatYHeader(number, PayloadLength(parameters)), parameters));
}

void CBaseServerSocket::SendPing()
{
    SendYCommand(message::LinkCheck, {CVarParameter(0, 0)});
}

void CBaseServerSocket::SendTextMessage(const std::string& text, TextCode code)
{
    SendCommand(message::Text, {CVarParameter::Text(text), static_cast<int32_t>(code)});
}

bool CBaseServerSocket::SendAudioPacket(platform::ByteView audio)
{
    // The remainder runs from 0 to 98, so counts 0, 98 and 99 give 1, 99 and 1. A refused block
    // still uses up its number.
    const auto sequence = static_cast<int32_t>(audioPacketCount_++ % LastAudioSequence) + 1;
    return sendQueue_.Add({audio.begin(), audio.end()},
                          FormatAudioHeader(sequence, static_cast<int32_t>(audio.size())), AudioWeight);
}

size_t CBaseServerSocket::ReceiveToBuffer(size_t limit)
{
    received_.Commit(socket_->Receive(received_.Room(limit)));
    return GetBytesHeld();
}

size_t CBaseServerSocket::ReadFromBuffer(std::byte* target, size_t count)
{
    count = std::min(count, GetBytesHeld());
    if (target)
        std::ranges::copy(received_.Held().first(count), target);
    received_.Drop(count);
    return count;
}

bool CBaseServerSocket::FindInBuffer(std::string_view text) const
{
    return platform::AsText(received_.Held()).find(text) != std::string_view::npos;
}

void CBaseServerSocket::CopyBufferFrom(CBaseServerSocket& other)
{
    const platform::ByteSpan room = received_.Room();
    received_.Commit(other.ReadFromBuffer(room.data(), room.size()));
}

std::optional<CCommand> CBaseServerSocket::ReadCommand()
{
    platform::ByteView rest = received_.Held();
    std::optional<CCommand> command = parser_.Parse(rest);
    // `Parse` has shortened `rest`: with 50 bytes held and 20 left, 30 are dropped. Part of a
    // frame may be among them, as the parser keeps its own copy.
    received_.Drop(GetBytesHeld() - rest.size());
    // Closing comes last, since its handler may destroy the connection; only the local `command`
    // is used afterwards.
    if (parser_.IsOverrun())
        Close();
    return command;
}

} // namespace link
