// CQ5SocketLite: connecting, and the calls that this end makes.

#include "link/protocol_connection.h"

#include "link/radio_info.h"

namespace link {

void CQ5SocketLite::ConnectTo(const std::string& address, int port)
{
    // Closing can run handlers that destroy this object; the watch shows that before any member is
    // touched again.
    const auto self = lifetime_.Watch();
    Disconnect();
    if (self.expired())
        return;

    // The flag belongs to the previous connection, and the new one has to earn it again.
    decoderReady_ = false;
    Socket().SetAddr(address);
    Socket().SetPort(port);
    Connect();
}

void CQ5SocketLite::Disconnect()
{
    ClearCommands();
    Close();
}

void CQ5SocketLite::StateChanged(platform::SocketState state)
{
    // Waiting callers are released before the event is raised, so they end even if the handler
    // takes its time. The event comes last because its handler may destroy this object.
    if (state != platform::SocketState::Connected)
        replies_.AbandonAll();
    platform::Fire(OnChangeState, *this);
}

// The echo guard is set by `ApplySetting` and used up here by the exchange, so one retune from the
// peer suppresses one frequency notification and the next goes out.
void CQ5SocketLite::SendNotification(int32_t code, int32_t value, platform::ByteView data)
{
    if (!IsConnected() || !authenticated_)
        return;

    // The host reports the peer's retune back to us; sent on, it would bounce between the two ends.
    if (code == notification::Frequency && echoGuard_.exchange(false))
        return;
    SendCall(message::Notification, code, value, data, NextSequence());
}

void CQ5SocketLite::SendRadioInfo(const TUlxRadioInfo& record)
{
    // The record's own address travels as the value, and the receiving end passes it to
    // `AdoptRemoteRadioInfo` together with the bytes.
    SendCall(message::RadioInfo, command::SetRadioInfo, static_cast<int32_t>(RadioInfoAddress(&record)),
             RadioInfoBytes(record), NextSequence());
}

int32_t CQ5SocketLite::CallRemote(bool wait, int32_t code, int32_t value, platform::ByteView data,
                                  const platform::Event* cancel)
{
    return MakeCall(message::RemoteCall, wait, code, value, data, {}, cancel);
}

int32_t CQ5SocketLite::RequestRemote(bool wait, int32_t code, int32_t value, platform::ByteSpan data)
{
    // The same memory is both the block that is sent and the buffer for the answer.
    return MakeCall(message::Request, wait, code, value, data, data, nullptr);
}

// Goes around `MakeCall`, which returns 0 before the login, the same number as `LoginRefused`.
int32_t CQ5SocketLite::Login(const std::string& password)
{
    const auto send = [&](int32_t sequence) {
        return SendCommand(message::Login, {CVarParameter::Text(password), sequence});
    };
    return AwaitReply(send, {}, nullptr);
}

bool CQ5SocketLite::SendCall(int32_t id, int32_t code, int32_t value, platform::ByteView block,
                             int32_t sequence)
{
    return SendCommand(id, {code, value, CVarParameter::SizeOf(block), block, sequence});
}

int32_t CQ5SocketLite::MakeCall(int32_t id, bool wait, int32_t code, int32_t value, platform::ByteView block,
                                platform::ByteSpan answer, const platform::Event* cancel)
{
    if (!authenticated_)
        return 0;

    const auto send = [&](int32_t sequence) { return SendCall(id, code, value, block, sequence); };
    if (wait)
        return AwaitReply(send, answer, cancel);
    // The peer may still answer this number, but no one has registered it with `Expect`.
    send(NextSequence());
    return 0;
}

// Sends one call under a new sequence number and waits for the reply that `HandleReply` delivers
// for it. The window's thread must dispatch socket messages itself, since the reply arrives
// through them; another thread just sleeps.
int32_t CQ5SocketLite::AwaitReply(const std::function<bool(int32_t)>& send, platform::ByteSpan answer,
                                  const platform::Event* cancel)
{
    const bool dispatchesHere = Socket().OnOwnThread();
    const int32_t sequence = NextSequence();
    // Registered before sending, or a quick reply could arrive while nobody expects it.
    const auto awaited = replies_.Expect(sequence, !dispatchesHere);
    if (!send(sequence) || !awaited)
        return NotAvailable;

    // The connection may be gone after either wait.
    if (dispatchesHere)
        Socket().DispatchUntil([&] { return awaited->IsFinished(); }, ReplyTimeout);
    else
        awaited->Wait(ReplyTimeout, cancel);

    // From here on only `awaited` and the caller's buffer are used, no members.
    const Reply* reply = awaited->GetReply();
    if (!reply)
        return NotAvailable;
    // Copies as much as both sides hold: an 8-byte block for a 12-byte buffer leaves the last 4
    // bytes as they were.
    std::copy_n(reply->block.begin(), std::min(reply->block.size(), answer.size()), answer.begin());
    return reply->result;
}

HWND CQ5SocketLite::OwnerWindow() const
{
    // A client has no owner, so what it posts goes nowhere.
    const ConnectionOwner* owner = GetOwner();
    return owner ? owner->GetWindowHandle() : nullptr;
}

void CQ5SocketLite::PostToOwner(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (const HWND window = OwnerWindow())
        PostMessageA(window, message, wParam, lParam);
}

} // namespace link
