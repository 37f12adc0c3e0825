/*
 * Receives the host's notifications and spreads them over the window: some only update a
 * remembered value such as the frequency, mode or level, others go to the connected clients, to
 * the audio and spectrum paths or to the demodulator handling. What changes settings_, the menu
 * check, the radio record or the binding is passed to OnWindowThread and runs there. Whatever such
 * a task needs is therefore captured by value before Notify returns.
 */
#include "server/audio/spectrum.h"
#include "server/window/main_window.h"

namespace server {
namespace {

namespace notification = link::notification;

/// The level, in dBm, from which the host counts.
constexpr float LevelFloor = -140;

/// `notification::Item2821` matters in this mode only.
constexpr int32_t WideFmMode = 3;

/// The name of one of the host's plug-ins, which may come without a size.
std::string_view NameIn(int32_t size, const void* data)
{
    // A size of zero or less means that none was given, so the text is looked for within
    // PluginNameSize bytes. The result is a view into the host's memory and must not be kept after
    // the notification.
    const size_t limit = size > 0 ? size : link::PluginNameSize;
    return data ? platform::FieldText(std::span(static_cast<const char*>(data), limit)) : std::string_view();
}

} // namespace

void TfrmMain::Notify(int32_t code, int32_t value, int32_t size, void* data)
{
    const platform::ByteView block = platform::BlockOf(data, size);
    switch (code)
    {
    case notification::PluginStarted:
        DemodulatorStarted(NameIn(size, data));
        break;
    case notification::PluginStopped:
        DemodulatorStopped(value, NameIn(size, data));
        break;
    case notification::Frequency:
        FrequencyChanged(value, block);
        break;
    case notification::Mode:
        // Lets the next IFBandwidth through to the standard clients. That notification clears the
        // flag again, so later bandwidth changes stay local until another Mode arrives.
        forwardNextBandwidth_ = true;
        receiverMode_ = value;
        break;
    case notification::SignalLevel:
        // The host counts upwards from the floor: a value of 67 becomes 67 - 140 = -73 dBm.
        level_ = static_cast<float>(value) + LevelFloor;
        break;
    case notification::Squelched:
        ForEachClient([&](Client& client) { client.SetSquelched(value); });
        break;
    case notification::Item2821:
        if (receiverMode_ == WideFmMode)
            ForwardToStandardClients(code, value);
        break;
    case notification::Item3073:
        logFlag_ = static_cast<uint8_t>(value);
        break;
    case notification::IFBandwidth:
        // The exchange reads and clears the flag in one step, so one mode change forwards one
        // bandwidth at most.
        if (forwardNextBandwidth_.exchange(false))
            ForwardToStandardClients(code, value, block);
        break;
    case notification::Spectrum:
        // Without a size there are no bins, and the value only sets the factor by which
        // SpectrumData later reduces DRM spectra.
        if (size <= 0)
            rbwFactor_ = RbwFactor(value);
        else if (data)
            SpectrumData(value, block);
        break;
    case notification::AudioBlock:
        AudioData(value, block);
        break;
    case notification::DemodMessage:
        DemodMessage(block);
        break;
    case notification::HostWindowHidden:
        OnWindowThread([this, hidden = value != 0] {
            settings_.hideApplication = hidden;
            miHideApplication->SetChecked(hidden);
        });
        break;
    case notification::RadioInfo:
        RadioInfoChanged(size, data);
        break;
    case notification::ListenOn:
        ListenOn(block);
        break;
    }
}

void TfrmMain::FrequencyChanged(int32_t value, platform::ByteView data)
{
    // This condition governs the forwarding alone. The frequency is remembered in either case,
    // because LogTick records it.
    if (host_.IsSet(notification::Item3332))
    {
        ForEachClient([&](Client& client) {
            if (!client.IsSingleSpectrumMode())
                client.SendNotification(notification::Frequency, value, data);
        });
    }
    frequency_ = value;
}

void TfrmMain::ForwardToStandardClients(int32_t code, int32_t value, platform::ByteView data)
{
    standardService_->ForEachClient([&](Client& client) { client.SendNotification(code, value, data); });
}

// The record carries its own size, so the host need not give one; a record that is cut short is refused.
void TfrmMain::RadioInfoChanged(int32_t size, const void* data)
{
    const auto* record = static_cast<const link::TUlxRadioInfo*>(data);
    // The order matters: a given size must cover the Size field before that field is read, and
    // then the length that it states. The cmp_less calls keep a signed and an unsigned number from
    // being mixed up.
    if (!record ||
        (size > 0 && (std::cmp_less(size, sizeof record->Size) || std::cmp_less(size, record->Size))))
        return;

    // The copy is made now because the task may run after the host has taken its record back.
    const auto copy = std::make_shared<link::RadioInfoCopy>(link::CopyRadioInfo(record));
    if (!*copy)
        return;
    OnWindowThread([this, copy] {
        // The record is replaced first, as UpdateSerial takes the serial number from radio_.
        radio_ = std::move(*copy);
        standardService_->ForEachClient([&](Client& client) { client.SendRadioInfo(*radio_); });
        UpdateSerial();
    });
}

void TfrmMain::ListenOn(platform::ByteView data)
{
    platform::ByteReader in(data);
    const auto where = in.Read<link::TServerAddress>();
    // A block too short for an address is ignored. The address is captured by value, so the task
    // does not depend on the host's block.
    if (in.Ok())
        OnWindowThread(
            [this, where] { BindTo(std::string(platform::FieldText(where.Address)), where.Port); });
}

} // namespace server
