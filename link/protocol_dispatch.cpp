// CQ5SocketLite: executing what the peer sends.
//
// The host and every handler may run a message loop, close the connection or destroy it. So whatever has more
// to do after calling out watches the session, and stops when that has ended.

#include "link/drm_records.h"
#include "link/lock_mask.h"
#include "link/posted_messages.h"
#include "link/protocol_connection.h"
#include "link/radio_info.h"
#include "link/translation.h"
#include "platform/guard.h"

namespace link {
namespace {

bool IsAllowedBeforeLogin(int32_t id)
{
    // A reply must pass because the answer to this end's own login arrives while the flag is still
    // unset. `DecoderReady` merely stores a flag.
    return id == message::Login || id == message::DecoderReady || id == message::Reply;
}

bool IsSentOnlyByServer(int32_t id)
{
    return id == message::RadioInfo || id == message::Spectrum || id == message::StreamingFormat;
}

/// A peer must not choose the host's pointers, name its files or make it read past a message.
bool IsUnsafeForHost(const Call& request)
{
    return request.code == command::SetRadioInfo || request.code == command::SetRecording ||
           (request.code == command::SendDemodMessage && !ReadDemodMessage(request.block));
}

} // namespace

void CQ5SocketLite::ReceiveCommands()
{
    // Reading comes first: until then the socket is silent, and a handler would wait in vain for a reply.
    ReceiveToBuffer(DispatchBufferSize);

    // Taken after the read, so it covers the handlers that run from the loop below.
    const auto session = Socket().WatchSession();
    while (!session.expired())
    {
        std::optional<CCommand> received = ReadCommand();
        if (!received)
            return;

        // Everything but a server's "Y" frames goes through the shared queue instead of being
        // executed directly. If a handler runs a message loop and this method is entered again,
        // the inner call goes on with whatever is queued first. On a server, a "Y" frame that is
        // no link check is dropped.
        if (!GetOwner() || received->Kind != FrameKind::Y)
        {
            Commands().Add(std::move(*received));
            ProcessCommands();
        }
        else if (received->IsLinkCheck())
        {
            linkCheck.NoteAnswer();
        }
    }
}

void CQ5SocketLite::ProcessCommands()
{
    const auto session = Socket().WatchSession();
    while (!session.expired())
    {
        // The message leaves the queue before it is executed, so a nested call cannot execute it a
        // second time, and `ClearCommands` from a handler ends the loop.
        const std::optional<CCommand> received = Commands().TakeFirst();
        if (!received)
            return;
        if (Admits(*received))
            Execute(*received);
    }
}

bool CQ5SocketLite::Admits(const CCommand& received) const
{
    // Messages still queued when the connection ends are taken out and dropped.
    if (!IsConnected())
        return false;
    // Compressed audio flows from server to client, so an end with an owner refuses it. "Y" frames
    // pass even before the login, which keeps pings answered.
    if (received.Kind != FrameKind::Plain)
        return received.Kind != FrameKind::Audio || !GetOwner();

    const int32_t id = received.FunctionID;
    if (!authenticated_)
        return IsAllowedBeforeLogin(id);
    // Each role refuses what belongs to the other: a server takes no spectra, formats or radio
    // records, and a client lets no server operate its host through `Request`.
    return GetOwner() ? !IsSentOnlyByServer(id) : id != message::Request;
}

void CQ5SocketLite::Execute(const CCommand& received)
{
    if (received.Kind == FrameKind::Plain)
        ExecutePlain(received);
    else if (received.Kind == FrameKind::Audio)
        HandleAudio(received.payload);
    else if (received.IsLinkCheck())
        SendPing();
}

void CQ5SocketLite::ExecutePlain(const CCommand& received)
{
    // The parsed body is held by value in this lambda, so the handler may change it or move from
    // it. A payload that could not be parsed gives an empty body, and the message is dropped
    // without an answer.
    const auto handle = [this](auto handler, auto body) {
        if (body)
            (this->*handler)(*body);
    };
    // A malformed flag message leaves the old value in place.
    const auto store = [&](std::atomic<bool>& flag) {
        if (const auto value = received.ReadFlag())
            flag = *value;
    };

    // An id without a case is ignored.
    switch (received.FunctionID)
    {
    case message::Login:
        return handle(&CQ5SocketLite::HandleLogin, received.ReadTextAndInt());
    case message::Text:
        return handle(&CQ5SocketLite::HandleText, received.ReadTextAndInt());
    case message::Notification:
        return handle(&CQ5SocketLite::HandleNotification, received.ReadCallPayload());
    case message::Request:
        return handle(&CQ5SocketLite::HandleRequest, received.ReadCallPayload());
    case message::RadioInfo:
        return handle(&CQ5SocketLite::HandleRadioInfo, received.ReadCallPayload());
    case message::Spectrum:
        return handle(&CQ5SocketLite::HandleSpectrum, received.ReadSpectrumPayload());
    case message::StreamingFormat:
        return handle(&CQ5SocketLite::HandleStreamingFormat, received.ReadFormatPayload());
    case message::DecoderReady:
        return store(clientReady_);
    case message::Playback:
        return store(playbackActive_);
    case message::Recording:
        return store(recordingActive_);
    case message::StreamingFormatRequest:
        return SendStreamingFormat();
    case message::RemoteCall:
        return handle(&CQ5SocketLite::HandleRemoteCall, received.ReadCallPayload());
    case message::Reply:
        return HandleReply(received);
    }
}

void CQ5SocketLite::HandleLogin(TextAndInt& login)
{
    const ConnectionOwner* owner = GetOwner();
    if (!owner)
    {
        // Kept for later, with no reply yet; the peer goes on waiting for its answer.
        rememberedPassword = std::move(login.text);
        return;
    }

    const bool accepted = owner->AcceptsPassword(login.text);
    // The answer is queued before the event, so the client's login result precedes whatever the
    // handler sends.
    SendCommand(message::Reply, {message::Login, login.number, accepted ? LoginAccepted : LoginRefused});
    if (accepted)
    {
        // Set before the event, because `SendNotification` and `MakeCall` send nothing while it is
        // unset.
        authenticated_ = true;
        platform::Fire(OnAuthenticated, *this);
    }
    else if (++wrongPasswords >= MaxWrongPasswords)
    {
        Close();
    }
}

void CQ5SocketLite::HandleText(TextAndInt& text)
{
    platform::Fire(OnServerMessage, *this, text.text, text.number);
}

void CQ5SocketLite::HandleNotification(Call& call)
{
    if (call.code == notification::Squelched)
    {
        // Only a server reports its squelch; a client that sends one must not open a locked squelch with it.
        if ((LockMask() & lock::Squelch) != 0)
            return SendLockedText();
        return ApplySquelched(call.value != 0);
    }

    const auto session = Socket().WatchSession();
    // The preset 0 is the answer to a setting that arrives before `settingsSent_` is set:
    // acknowledged, but not applied. Demodulator messages do not depend on that flag.
    std::optional<int32_t> result = 0;
    if (call.code == notification::DemodMessage)
        result = DeliverDemodMessage(call);
    else if (settingsSent_)
        result = ApplySetting(call);

    // An empty result means no answer, either because the setting was locked or unknown or because
    // the session ended.
    if (result && !session.expired())
        SendReply(message::Notification, call.sequence, *result);
}

void CQ5SocketLite::ApplySquelched(bool squelched)
{
    // A copy, because reading the settings may destroy this object and the second call must still
    // have a host to go to.
    const Host host = host_;
    std::array<std::byte, SquelchSettingsSize> block{};
    const int32_t settings = host.ReadItem(notification::SquelchSettings, block);
    if (settings == NotAvailable)
        return;
    block = {};
    // When the peer's squelch closes, the host gets 0; otherwise it gets its own settings with bit
    // 0 cleared, so 5 becomes 4. The block is zeroed first, so what was read into it is not sent
    // back.
    host.Call(command::SetSquelched, squelched ? 0 : settings & ~1, block);
}

int32_t CQ5SocketLite::DeliverDemodMessage(Call& call)
{
    if (!ReadDemodMessage(call.block))
        return NotAvailable;
    // The handler is copied before the call, so it stays alive even if it replaces
    // `OnDemodMessage` or destroys the connection.
    if (const auto handler = OnDemodMessage)
        return handler(*this, call.block);
    return host_.Call(command::SendDemodMessage, call.value, call.block);
}

/// The host's result; empty when the notification gets no answer.
std::optional<int32_t> CQ5SocketLite::ApplySetting(Call& call)
{
    // The lock mask takes part in the translation, which yields the host command and whether it is
    // locked.
    const std::optional<Translation> translation = TranslateNotification(call.code, LockMask());
    if (!translation)
        return std::nullopt;
    if (translation->locked)
    {
        // Both ends learn of a locked setting: the owner's window by a posted message, the client
        // by a text. The notification itself gets no reply.
        PostToOwner(posted::CommandLocked, reinterpret_cast<WPARAM>(this), call.code);
        SendLockedText();
        return std::nullopt;
    }

    // Set before the host is called, since the host may report the new frequency from within that
    // call, and `SendNotification` must already find the guard.
    if (call.code == notification::Frequency)
        echoGuard_ = true;
    const auto session = Socket().WatchSession();
    const int32_t result = host_.Call(translation->command, call.value, call.block);
    if (session.expired())
        return std::nullopt;

    // Done after the host has taken the command, and only if this object still exists. The command
    // is compared, not the notification's code, so every code that translates to it counts.
    if (translation->command == command::SetFrequency)
        NoteRetune();
    else if (translation->command == command::SetMute)
        clientMuted_ = call.value != 0;
    return result;
}

void CQ5SocketLite::HandleRequest(Call& call)
{
    const auto session = Socket().WatchSession();
    // The host writes its answer into `call.block`, which then travels back as the reply's block.
    const int32_t result = ServeRequest(call);
    if (!session.expired())
        SendReply(message::Request, call.sequence, result, call.block);
}

int32_t CQ5SocketLite::ServeRequest(Call& call)
{
    // Handled here, ahead of the lock check, and never passed to the host.
    if (call.code == notification::SingleSpectrum)
    {
        SetSingleSpectrumMode(call.value != 0);
        return 0;
    }
    // A request carries a host command directly, so it is checked as it stands, without the
    // translation that notifications need.
    if (IsCommandLocked(call.code, LockMask()))
    {
        SendLockedText();
        return NotAvailable;
    }
    if (IsUnsafeForHost(call))
        return NotAvailable;

    // Preset, so that a host call that throws still yields an answer and the peer's wait ends.
    int32_t result = NotAvailable;
    if (!platform::Guarded([&] { result = host_.Call(call.code, call.value, call.block); }))
        MessageBoxA(nullptr, "Exception in ULX Server!", "Error", MB_OK | MB_ICONERROR);
    return result;
}

void CQ5SocketLite::HandleRadioInfo(Call& call)
{
    // The value is the record's address in the sender's memory, needed to adopt the block. The
    // host gets 0 in its place, and gets nothing if the adoption fails. No reply is sent.
    if (call.code == command::SetRadioInfo &&
        AdoptRemoteRadioInfo(call.block, static_cast<uint32_t>(call.value)))
        host_.Call(command::SetRadioInfo, 0, call.block);
}

void CQ5SocketLite::HandleRemoteCall(Call& call)
{
    const auto session = Socket().WatchSession();
    const auto handler = OnRemoteCall;
    // Without a handler the answer is 0, but it is still sent, or a waiting peer would run into
    // its timeout.
    const int32_t result = handler ? handler(*this, call.code, call.value, call.block) : 0;
    if (!session.expired())
        SendReply(message::RemoteCall, call.sequence, result);
}

void CQ5SocketLite::HandleReply(const CCommand& received)
{
    const std::optional<int32_t> id = received.ReadReplyId();
    std::optional<Reply> reply;
    // A login's answer has no block and is read in the short form. Replies to notifications are
    // dropped here, because `SendNotification` never waits for one.
    if (id == message::Login)
        reply = received.ReadShortReply();
    else if (id == message::Request || id == message::RemoteCall)
        reply = received.ReadLongReply();

    if (reply)
        replies_.Deliver(std::move(*reply));
}

uint32_t CQ5SocketLite::LockMask() const
{
    const ConnectionOwner* owner = GetOwner();
    // A client has no owner and so locks nothing: 0 is `lock::Never`.
    return owner ? owner->GetLockMask() : 0;
}

void CQ5SocketLite::SendLockedText()
{
    SendTextMessage("This parameter is locked.", TextCode::Locked);
}

void CQ5SocketLite::SendReply(int32_t id, int32_t sequence, int32_t result, platform::ByteView block)
{
    // The block's size is sent even when the block is empty, as the long form is read with it.
    SendCommand(message::Reply, {id, sequence, result, CVarParameter::SizeOf(block), block});
}

} // namespace link
