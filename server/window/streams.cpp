/*
 * Follows which demodulator runs and sends its audio and spectrum to the clients of the matching
 * service. Starting, stopping and detection report to audio_, which answers with the mode entered,
 * and EnterAudioMode then sets up formats, labels and DRM logging for it. Audio blocks pass
 * through audio_ and come out tagged with a mode, whereas a spectrum uses the mode in force when
 * it arrives. formatLock_ keeps the services and audio_ on the same pair of formats.
 */
#include "link/posted_messages.h"
#include "server/audio/spectrum.h"
#include "server/window/main_window.h"

namespace server {
namespace {

constexpr size_t SpectrumDescriptionSize = 20;

} // namespace

AudioMode TfrmMain::DemodulatorKind(std::string_view name) const
{
    if (name == standardDemodulator_)
        return AudioMode::Standard;
    // Other plug-ins yield None, so their starts and stops can be reported here without being
    // filtered first.
    return std::ranges::count(link::DrmDemodulatorNames, name) > 0 ? AudioMode::Drm : AudioMode::None;
}

ReceiverService& TfrmMain::ServiceOf(AudioMode mode) const
{
    return mode == AudioMode::Drm ? *drmService_ : *standardService_;
}

void TfrmMain::DetectDemodulators()
{
    AudioMode running = AudioMode::None;
    std::array<std::byte, link::PluginNameSize> name{};
    // The host names one plug-in per call until it answers 0 or NotAvailable. If several known
    // demodulators run, the last one named wins.
    for (;;)
    {
        const int32_t state = host_.Call(link::command::NextPlugin, 0, name);
        if (state == 0 || state == link::NotAvailable)
            break;
        const AudioMode kind = DemodulatorKind(platform::FieldText(name));
        if (kind != AudioMode::None && (state & link::PluginRunningBit))
            running = kind;
    }
    EnterAudioMode(audio_.DemodulatorStarted(running));
}

void TfrmMain::DemodulatorStarted(std::string_view name)
{
    const AudioMode kind = DemodulatorKind(name);
    if (kind == AudioMode::Standard)
        host_.Call(link::command::SelectAudioPoint, link::AudioPoint);
    EnterAudioMode(audio_.DemodulatorStarted(kind));
}

void TfrmMain::DemodulatorStopped(int32_t value, std::string_view name)
{
    switch_->PluginStopped(value, name);
    const AudioMode entered = audio_.DemodulatorStopped(DemodulatorKind(name));
    EnterAudioMode(entered);
    if (entered == AudioMode::Standard)
        OnWindowThread([this] { UpdateFormatLabels(); });
}

void TfrmMain::EnterAudioMode(AudioMode mode)
{
    if (mode == AudioMode::None)
        return;

    {
        // Held from reading the format to setting it, so that a format chosen meanwhile is not
        // overwritten with the old one. SetStreamingFormat takes the same lock again, which
        // therefore has to allow nesting.
        const platform::Lock lock(formatLock_);
        if (const auto format = ServiceOf(mode).GetStreamingFormat())
            SetStreamingFormat(*format);
    }
    if (mode == AudioMode::Standard)
    {
        // Defers the labels to the first spectrum that follows, where SpectrumData sets the flag
        // again.
        formatLabelsShown_ = false;
        return;
    }
    OnWindowThread([this] { UpdateFormatLabels(); });
    SetDrmLogging(drmLoggingWanted_);
}

void TfrmMain::SetStreamingFormat(const link::WaveFormat& format)
{
    const auto sampling = link::SuggestPcmFormat(format);
    // Without a matching PCM format nothing is changed, and the services keep their former
    // formats.
    if (!sampling)
        return log_->Log("acmFormatSuggest FAILED! wfdst=" + link::GetAcmFormatText(format),
                         LogLevel::Warning);

    const platform::Lock lock(formatLock_);
    for (ReceiverService* service : Services())
        service->SetFormats(format, *sampling);
    audio_.SetSamplingFormat(*sampling);
}

void TfrmMain::AudioData(int32_t value, platform::ByteView block)
{
    audio_.Add(value, block);

    AudioPath::Block pcm;
    // One block from the host may complete none, one or several blocks for the clients, so they
    // are taken until None comes back.
    for (AudioMode mode; (mode = audio_.TakeBlock(pcm)) != AudioMode::None;)
    {
        ServiceOf(mode).ForEachStreamingClient([&](Client& client) {
            if (!audio_.NoteDelivery(client.SendAudio(pcm) == link::SendAudioResult::Done))
                return;
            PostMessageA(window_, link::posted::AudioError, link::posted::AudioConversionFailed, 0);
            client.SendTextMessage("Audio Conversion Failed.", link::TextCode::AudioConversionFailed);
        });
    }
}

void TfrmMain::SpectrumData(int32_t value, platform::ByteView bins)
{
    // The exchange lets only the first spectrum after a reset queue the update.
    if (!formatLabelsShown_.exchange(true))
        OnWindowThread([this] { UpdateFormatLabels(); });

    std::array<std::byte, SpectrumDescriptionSize> description{};
    const int32_t answer = host_.ReadItem(link::notification::SpectrumDescription, description);

    const AudioMode mode = audio_.GetMode();
    // Declared outside the branch because bins becomes a view into it and is still read while
    // sending.
    std::vector<uint32_t> reduced;
    if (mode == AudioMode::Drm)
    {
        reduced = DecimateSpectrum(bins, rbwFactor_);
        bins = std::as_bytes(std::span(reduced));
    }
    if (bins.empty())
        return;

    ServiceOf(mode).ForEachStreamingClient([&](Client& client) {
        client.SendIFSpectrum(answer == link::NotAvailable ? 0 : answer, description, value, bins);
    });
}

void TfrmMain::WMAudioError(WPARAM kind)
{
    // A drop that is not admitted falls through to the second test, which it cannot meet, and so
    // stays silent.
    if (kind == link::posted::AudioDropped && audioDropLines_.Admits())
        log_->Log("Audio packet dropped, possible connection problems.");
    else if (kind == link::posted::AudioConversionFailed)
        log_->Log("Audio Conversion failed.", LogLevel::Warning);
}

void TfrmMain::WMSpectrumDropped()
{
    if (spectrumDropLines_.Admits())
        log_->Log(link::posted::SpectrumDroppedText);
}

} // namespace server
