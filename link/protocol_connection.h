#pragma once

#include "link/acm_stream.h"
#include "link/awaited_replies.h"
#include "link/connection.h"
#include "link/host_interface.h"
#include "link/spectrum_pacer.h"

namespace link {

enum class SendAudioResult
{
    Done, ///< Or there was nothing to do.
    NoConverter,
    ConversionFailed,
    OutOfMemory,
};

/// The link's protocol, for both ends: it executes the peer's messages against its own host, answers them
/// and raises events. With an owner it is a server's connection, without one a client's. The rules of
/// `CBaseServerSocket` hold; no lock is held while the host or a handler is called.
class CQ5SocketLite : public CBaseServerSocket
{
public:
    // Raised on the window's thread, except `OnFormatChanged`, which comes on the thread that set the format.
    // Views are valid during the call.
    std::function<void(CQ5SocketLite&)> OnChangeState;
    std::function<void(CQ5SocketLite&, int32_t value, platform::ByteView bins)> OnSpectrum;
    std::function<void(CQ5SocketLite&, platform::ByteView compressed)> OnAudioData;
    std::function<void(CQ5SocketLite&, platform::ByteView pcm)> OnAudioDecoded;
    std::function<void(CQ5SocketLite&)> OnFormatChanged;
    std::function<void(CQ5SocketLite&, const std::string& text, int32_t code)> OnServerMessage;
    /// Gets a `TDemodMessage` that holds its head and all of its `Length`. Unset, the host gets it.
    std::function<int32_t(CQ5SocketLite&, platform::ByteView message)> OnDemodMessage;
    std::function<int32_t(CQ5SocketLite&, int32_t code, int32_t value, platform::ByteView data)> OnRemoteCall;
    std::function<void(CQ5SocketLite&)> OnAuthenticated;

    // What the holding service reads and keeps here, on the window's thread.
    int wrongPasswords = 0;
    int secondsUnauthenticated = 0;
    std::string rememberedPassword; ///< Of a login that came while there was no owner.

    /// The service has announced its formats. Guarded by the service's lock.
    bool streamsStarted = false;

    explicit CQ5SocketLite(Host host) : host_(host) {}

    /// Ends the previous connection first.
    void ConnectTo(const std::string& address, int port);

    /// Any thread, like `Close`.
    void Disconnect();
    void ClearCommands() { Commands().Clear(); }

    /// All that a handler of `OnDataAvailable` has to do: reads from the socket and executes each complete
    /// message. With an owner, a "Y" frame is the answer to a ping and only updates `linkCheck`.
    void ReceiveCommands();

    /// The dispatcher: executes the messages that have been received.
    void ProcessCommands();

    // Flags: any thread.

    /// Until this is set, the peer can do little more than log in.
    bool IsAuthenticated() const { return authenticated_; }
    void SetAuthenticated(bool on) { authenticated_ = on; }
    /// Until this is set, the peer's settings are answered but not applied.
    void SetSettingsSent(bool on) { settingsSent_ = on; }
    /// While this is set, received spectra do not go to the host.
    void SetScannerBusy(bool on) { scannerBusy_ = on; }
    void SetAudioEnabled(bool on) { audioEnabled_ = on; }
    bool IsDecoderReady() const { return decoderReady_; }
    bool IsSingleSpectrumMode() const;

    // Calls: any thread. A wait ends with its reply, or with `NotAvailable` after five seconds or when the
    // connection ends. On the window's thread it dispatches this connection's socket messages meanwhile, so
    // handlers run inside it. On another thread it sleeps, and needs the window's thread to be running.

    /// Sends nothing before the login, nor the echo of a frequency that the peer has just set.
    void SendNotification(int32_t code, int32_t value, platform::ByteView data = {});
    void SendRadioInfo(const TUlxRadioInfo& record);

    /// The result of the peer's `OnRemoteCall`; 0 without `wait` and before the login. Setting `cancel`, a
    /// manual-reset event, ends a wait on another thread than the window's.
    int32_t CallRemote(bool wait, int32_t code, int32_t value = 0, platform::ByteView data = {},
                       const platform::Event* cancel = nullptr);

    /// The answer of the peer's host, whose version of the block replaces `data` as far as both reach; 0
    /// without `wait` and before the login.
    int32_t RequestRemote(bool wait, int32_t code, int32_t value = 0, platform::ByteSpan data = {});

    /// Waits for `LoginAccepted` or `LoginRefused`.
    int32_t Login(const std::string& password);

    int32_t NextSequence() { return replies_.NextSequence(); }

    // Formats: any thread. The server converts from its sampling format to the streaming format, the client
    // from the streaming format to PCM.

    std::optional<WaveFormat> GetSourceFormat() const;
    std::optional<WaveFormat> GetDestinationFormat() const;

    /// Both reopen the converter.
    void SetSourceFormat(const WaveFormat& format);
    void SetDestinationFormat(const WaveFormat& format);

    /// Discards unsent audio, and sends no more until the client has confirmed a format again.
    void OpenConverter();

    /// Announce the source and the destination format, if there is one.
    void SendSamplingFormat();
    void SendStreamingFormat();

    // The server's streams: any thread. What the queue refuses is lost, and posted to the owner's window.

    SendAudioResult SendAudio(platform::ByteView pcm);
    void SendIFSpectrum(int32_t descriptionValue, platform::ByteView description, int32_t value,
                        platform::ByteView bins);

    /// Holds audio back while `state` is not 0, and tells the client.
    void SetSquelched(int32_t state);

    // The client's messages about the audio stream: any thread.

    /// During a playback the server sends no audio, and none is decoded here.
    void SetPlaybackActive(bool active);
    /// While it records, a muted client still gets audio.
    void SetRecordingActive(bool active);
    /// Does not wait; the answer raises `OnFormatChanged`.
    void RequestStreamingFormat();

private:
    // protocol_connection.cpp
    void StateChanged(platform::SocketState state) override;
    bool SendCall(int32_t id, int32_t code, int32_t value, platform::ByteView block, int32_t sequence);
    int32_t MakeCall(int32_t id, bool wait, int32_t code, int32_t value, platform::ByteView block,
                     platform::ByteSpan answer, const platform::Event* cancel);
    int32_t AwaitReply(const std::function<bool(int32_t sequence)>& send, platform::ByteSpan answer,
                       const platform::Event* cancel);
    HWND OwnerWindow() const;
    void PostToOwner(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // protocol_dispatch.cpp
    bool Admits(const CCommand& received) const;
    void Execute(const CCommand& received);
    void ExecutePlain(const CCommand& received);
    void HandleLogin(TextAndInt& login);
    void HandleText(TextAndInt& text);
    void HandleNotification(Call& call);
    void HandleRequest(Call& call);
    void HandleRadioInfo(Call& call);
    void HandleRemoteCall(Call& call);
    void HandleReply(const CCommand& received);
    void ApplySquelched(bool squelched);
    int32_t DeliverDemodMessage(Call& call);
    std::optional<int32_t> ApplySetting(Call& call);
    int32_t ServeRequest(Call& call);
    uint32_t LockMask() const;
    void SendLockedText();
    void SendReply(int32_t id, int32_t sequence, int32_t result, platform::ByteView block = {});

    // protocol_streaming.cpp
    void FormatChanged();
    void SendFormat(int32_t id, const std::optional<WaveFormat>& format);
    bool WantsAudio() const;
    bool ReserveAudioBuffer(size_t size);
    bool IsConverterOpen() const;
    void SetSingleSpectrumMode(bool on);
    void NoteRetune();
    void HandleSpectrum(Spectrum& spectrum);
    void HandleStreamingFormat(platform::Bytes& record);
    void HandleAudio(platform::ByteView compressed);
    platform::Bytes Decode(platform::ByteView compressed);

    const Host host_;
    platform::Lifetime lifetime_;
    AwaitedReplies replies_;

    std::atomic<bool> authenticated_ = false;
    std::atomic<bool> settingsSent_ = false;
    std::atomic<bool> echoGuard_ = false;
    std::atomic<bool> scannerBusy_ = false;
    std::atomic<bool> decoderReady_ = false;

    // Whether the client is to get audio.
    std::atomic<bool> audioEnabled_ = true;
    std::atomic<bool> squelched_ = false;
    std::atomic<bool> clientReady_ = false;
    std::atomic<bool> clientMuted_ = false;
    std::atomic<bool> playbackActive_ = false;
    std::atomic<bool> recordingActive_ = false;

    // Guards what follows. The send queue's lock and the socket's may be taken inside it.
    mutable platform::CriticalSection streamLock_;
    CAcmStream converter_;
    bool converterStarted_ = false;
    platform::Bytes collectedAudio_;
    SpectrumPacer spectrumPacer_;
};

} // namespace link
