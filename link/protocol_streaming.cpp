// CQ5SocketLite: audio, spectra and the audio formats.

#include "link/posted_messages.h"
#include "link/protocol_connection.h"
#include "platform/guard.h"

namespace link {

using platform::Lock;

// Returns the format by value, so the caller's result stays usable after the lock is released.
std::optional<WaveFormat> CQ5SocketLite::GetSourceFormat() const
{
    const Lock lock(streamLock_);
    return converter_.GetSourceFormat();
}

std::optional<WaveFormat> CQ5SocketLite::GetDestinationFormat() const
{
    const Lock lock(streamLock_);
    return converter_.GetDestinationFormat();
}

// The inner block ends the lock before FormatChanged runs, so this method does not hold
// streamLock_ while the event handlers run.
void CQ5SocketLite::SetSourceFormat(const WaveFormat& format)
{
    {
        const Lock lock(streamLock_);
        converter_.SetSourceFormat(format);
    }
    FormatChanged();
}

void CQ5SocketLite::SetDestinationFormat(const WaveFormat& format)
{
    {
        const Lock lock(streamLock_);
        converter_.SetDestinationFormat(format);
    }
    FormatChanged();
}

// A handler of OnFormatChanged may destroy this connection. The watch on lifetime_ shows that, and
// OpenConverter touches members only if the object is still there.
void CQ5SocketLite::FormatChanged()
{
    const auto self = lifetime_.Watch();
    platform::Fire(OnFormatChanged, *this);
    if (!self.expired())
        OpenConverter();
}

// Restarts the stream for the current pair of formats. With clientReady_ cleared, WantsAudio
// refuses audio until the flag is set again, so nothing is sent in a format that the client has
// not yet accepted.
void CQ5SocketLite::OpenConverter()
{
    const Lock lock(streamLock_);
    clientReady_ = false;

    // Sent after the new format, old audio would put a block codec out of step for good.
    collectedAudio_.clear();
    SendQueue().DiscardAudio();

    // While only one of the two formats is known there is nothing to open, so the first of two
    // setter calls merely clears the old audio.
    if (converter_.GetSourceFormat() && converter_.GetDestinationFormat())
    {
        converter_.Open();
        converterStarted_ = true;
    }
}

bool CQ5SocketLite::IsConverterOpen() const
{
    const Lock lock(streamLock_);
    return converter_.IsOpen();
}

void CQ5SocketLite::SendSamplingFormat()
{
    SendFormat(message::SamplingFormat, GetSourceFormat());
}

void CQ5SocketLite::SendStreamingFormat()
{
    // Under the lock, so that an announcement is never overtaken by that of a newer format.
    const Lock lock(streamLock_);
    SendFormat(message::StreamingFormat, converter_.GetDestinationFormat());
}

// Sends the length first and then the record, so a plain PCM format travels as 18 followed by its
// 18 bytes. A format that is not set sends nothing.
void CQ5SocketLite::SendFormat(int32_t id, const std::optional<WaveFormat>& format)
{
    if (format)
        SendCommand(id, {CVarParameter::SizeOf(format->Bytes()), format->Bytes()});
}

// Converts PCM from the host and collects the result under streamLock_ until it exceeds
// AudioMessageThreshold. With 1000 bytes collected, 24 more make 1024 and still wait; one further
// byte sends all 1025 as one packet.
SendAudioResult CQ5SocketLite::SendAudio(platform::ByteView pcm)
{
    if (!authenticated_)
        return SendAudioResult::Done;

    const Lock lock(streamLock_);
    // A failed conversion clears converterStarted_, so ConversionFailed is reported once and later
    // calls return NoConverter until OpenConverter starts the converter again. A converter that
    // was started but is closed now, as during playback, counts as Done.
    if (!converterStarted_)
        return SendAudioResult::NoConverter;
    if (!converter_.IsOpen() || !WantsAudio())
        return SendAudioResult::Done;

    platform::ByteView compressed;
    if (!platform::Guarded([&] { compressed = converter_.Convert(pcm); }))
    {
        converterStarted_ = false;
        return SendAudioResult::ConversionFailed;
    }
    // Memory is reserved before anything is appended, so the insert below cannot fail halfway, and
    // a failure here leaves the audio collected so far intact.
    if (!ReserveAudioBuffer(collectedAudio_.size() + compressed.size()))
        return SendAudioResult::OutOfMemory;

    collectedAudio_.insert(collectedAudio_.end(), compressed.begin(), compressed.end());
    if (collectedAudio_.size() > AudioMessageThreshold)
    {
        // The collected audio is cleared even when the packet is refused: it is lost, not retried,
        // and the owner is told by a posted message.
        if (!SendAudioPacket(collectedAudio_))
            PostToOwner(posted::AudioError, posted::AudioDropped);
        collectedAudio_.clear();
    }
    return SendAudioResult::Done;
}

// Call it with streamLock_ held, as SendAudio does, because the pacer is shared under that lock. A
// muted client still gets audio while a recording is active; squelch, playback and single spectrum
// mode stop it even then.
bool CQ5SocketLite::WantsAudio() const
{
    const bool heard = !clientMuted_ || recordingActive_;
    return audioEnabled_ && clientReady_ && heard && !squelched_ && !playbackActive_ &&
           !spectrumPacer_.IsSingleMode();
}

bool CQ5SocketLite::ReserveAudioBuffer(size_t size)
{
    return platform::Guarded([&] { collectedAudio_.reserve(size); });
}

// Any state but 0 holds audio back in WantsAudio, while the peer is sent the number itself.
void CQ5SocketLite::SetSquelched(int32_t state)
{
    squelched_ = state != 0;
    SendNotification(notification::Squelched, state);
}

void CQ5SocketLite::SendIFSpectrum(int32_t descriptionValue, platform::ByteView description, int32_t value,
                                   platform::ByteView bins)
{
    const Lock lock(streamLock_);
    // Authentication is tested first because Admit changes the pacer: a spectrum that may not be
    // sent must not use up the interval or the single shot.
    if (!authenticated_ || !spectrumPacer_.Admit(platform::Uptime()))
        return;

    platform::Bytes payload = platform::ByteWriter()
                                  .Int32(descriptionValue)
                                  .SizedBlock(description)
                                  .Int32(value)
                                  .SizedBlock(bins)
                                  .Take();
    const std::string header = FormatHeader(message::Spectrum, static_cast<int32_t>(payload.size()));
    if (!SendQueue().Add(std::move(payload), header, SpectrumWeight))
        PostToOwner(posted::SpectrumDropped);
}

bool CQ5SocketLite::IsSingleSpectrumMode() const
{
    const Lock lock(streamLock_);
    return spectrumPacer_.IsSingleMode();
}

void CQ5SocketLite::SetSingleSpectrumMode(bool on)
{
    const Lock lock(streamLock_);
    spectrumPacer_.SetSingleMode(on, platform::Uptime());
}

void CQ5SocketLite::NoteRetune()
{
    const Lock lock(streamLock_);
    spectrumPacer_.NoteRetune();
}

// Closes or reopens the converter without going through OpenConverter, so clientReady_ and the
// collected audio stay as they are and no format event is fired.
void CQ5SocketLite::SetPlaybackActive(bool active)
{
    SendCommand(message::Playback, {CVarParameter::Flag(active)});
    const Lock lock(streamLock_);
    if (active)
        converter_.Close();
    else
        converter_.Open();
}

void CQ5SocketLite::SetRecordingActive(bool active)
{
    SendCommand(message::Recording, {CVarParameter::Flag(active)});
}

void CQ5SocketLite::RequestStreamingFormat()
{
    SendCommand(message::StreamingFormatRequest);
}

// The description goes to the host before the bins it belongs to. A host call can end the session,
// so the watch is tested before each further step. A busy scanner keeps the spectrum from the
// host, but OnSpectrum still fires.
void CQ5SocketLite::HandleSpectrum(Spectrum& spectrum)
{
    const auto session = Socket().WatchSession();
    if (!scannerBusy_)
    {
        host_.Call(command::SetSpectrumDescription, spectrum.descriptionValue, spectrum.description);
        if (!session.expired())
            host_.Call(command::SetSpectrum, spectrum.value, spectrum.bins);
    }
    if (!session.expired())
        platform::Fire(OnSpectrum, *this, spectrum.value, spectrum.bins);
}

// Sets the converter up for decoding: the peer's compressed format becomes the source, and the PCM
// format suggested for it the destination. A record that does not parse changes nothing, so the
// present decoder goes on working.
void CQ5SocketLite::HandleStreamingFormat(platform::Bytes& record)
{
    const std::optional<WaveFormat> format = WaveFormat::FromBytes(record);
    if (!format)
        return;

    // If this format has no decoder, the previous one's must not pass for it.
    decoderReady_ = false;
    const auto session = Socket().WatchSession();
    // Both setters fire OnFormatChanged, whose handlers may end the session, hence the test after
    // each. The first may reopen the converter with the former destination; the second settles the
    // pair.
    SetSourceFormat(*format);
    const std::optional<WaveFormat> pcm = SuggestPcmFormat(*format);
    if (!pcm || session.expired())
        return;

    SetDestinationFormat(*pcm);
    if (session.expired())
        return;
    decoderReady_ = true;
    // The reply carries whether the converter really opened, which decoderReady_ alone does not
    // say; HandleAudio therefore tests both.
    SendCommand(message::DecoderReady, {CVarParameter::Flag(IsConverterOpen())});
}

// OnAudioData gets the bytes still compressed, before they are decoded. Its handler may end the
// session, so that is checked before Decode uses any member. When decoding yields no bytes,
// OnAudioDecoded is not fired.
void CQ5SocketLite::HandleAudio(platform::ByteView compressed)
{
    if (!decoderReady_ || !IsConverterOpen())
        return;

    const auto session = Socket().WatchSession();
    platform::Fire(OnAudioData, *this, compressed);
    if (session.expired())
        return;

    if (const platform::Bytes pcm = Decode(compressed); !pcm.empty())
        platform::Fire(OnAudioDecoded, *this, pcm);
}

/// A copy, because a handler may reopen the converter while it holds the bytes.
platform::Bytes CQ5SocketLite::Decode(platform::ByteView compressed)
{
    const Lock lock(streamLock_);
    const platform::ByteView pcm = converter_.Convert(compressed);
    return {pcm.begin(), pcm.end()};
}

} // namespace link
