/*
 * Keeps the labels of the window in line with the receiver, the audio formats and the traffic. The
 * values are asked from the host or the services at the time of the update, and the frequency and
 * mode are also remembered for the notification and logging code.
 */
#include "controls/dark_style.h"
#include "link/frequency_text.h"
#include "link/host_values.h"
#include "server/window/main_window.h"

namespace server {
namespace {

constexpr const char* NoValue = "N/A";

} // namespace

std::string TfrmMain::SerialNumber() const
{
    // Needs a filled radio_; the text is copied, so it survives a change of the record.
    return std::string(platform::FieldText(radio_->SerialNumber));
}

void TfrmMain::UpdateSerial()
{
    const std::string serial = SerialNumber();
    lblSN->SetCaption(serial);
    SetCaption(std::string(PluginName) + " - " + serial);
    log_->SetReceiverName(serial);
}

void TfrmMain::UpdateReceiverStatus()
{
    const int32_t frequency = host_.ReadItem(link::notification::Frequency);
    const bool tuned = frequency != link::NotAvailable;
    // The number is kept as the host gives it and decoded only for the label. Zero makes LogTick
    // skip its item.
    frequency_ = tuned ? frequency : 0;
    lblFrequency->SetCaption(tuned ? link::FormatFrequency(link::DecodeHostFrequency(frequency)) : NoValue);

    if (audio_.GetMode() == AudioMode::Drm)
        return lblMode->SetCaption("DRM");

    const int32_t mode = host_.ReadItem(link::notification::Mode);
    // An unknown mode shows as N/A but does not overwrite the last known one.
    if (mode != link::NotAvailable)
        receiverMode_ = mode;
    lblMode->SetCaption(mode != link::NotAvailable ? link::ModeName(mode) : NoValue);
}

void TfrmMain::UpdateFormatLabels()
{
    // Anything but Standard counts as Drm here, None included, whereas ServiceOf alone would give
    // the standard service for None.
    const AudioMode mode = audio_.GetMode() == AudioMode::Standard ? AudioMode::Standard : AudioMode::Drm;
    const auto streaming = ServiceOf(mode).GetStreamingFormat();
    lblSamplingFormat->SetCaption(link::GetAcmFormatText(BaseFormat(mode)));
    lblStreamingFormat->SetCaption(streaming ? link::GetAcmFormatText(*streaming) : NoValue);
}

void TfrmMain::TraficTimerTimer()
{
    int64_t in = switch_->GetReceiveRate(true);
    int64_t out = switch_->GetSendRate(true);
    for (ReceiverService* service : Services())
    {
        in += service->GetReceiveRate(true);
        out += service->GetSendRate(true);
    }
    controls::dark::ShowTraffic(*grIncoming, *lblIn, in);
    controls::dark::ShowTraffic(*grOutgoing, *lblOut, out);
    // The time limits hang on this timer too, so it is needed for more than the graphs.
    EnforceTimeLimits();
}

} // namespace server
