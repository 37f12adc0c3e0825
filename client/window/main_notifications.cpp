// What the host reports.

#include "client/recording/file_names.h"
#include "client/window/main_form.h"

namespace client {

namespace item = link::notification;

/// Null for what the window ignores.
TfrmMain::NotificationHandler TfrmMain::HandlerOf(int32_t code)
{
    // Serves twice: Notify uses it to drop codes without a handler before they reach the inbox,
    // and Receive uses it to find the handler to run. It is static because Notify has only an id
    // and no form.
    switch (code)
    {
    case item::SquelchSettings:
    case item::Item3073:
    case item::Item3329:
    case item::Item3332:
    case item::Item3334:
    case item::Item3336:
    case item::Volume:
        // These codes change nothing in the window and go to the server as they came.
        return &TfrmMain::Forward;
    case item::Power:
        return &TfrmMain::PowerChanged;
    case item::Frequency:
        return &TfrmMain::FrequencyChanged;
    case item::Mode:
        return &TfrmMain::ModeChanged;
    case item::SignalLevel:
        return &TfrmMain::SignalLevelChanged;
    case item::Squelched:
        return &TfrmMain::SquelchChanged;
    case item::Spectrum:
        return &TfrmMain::BandwidthChanged;
    case item::Mute:
        return &TfrmMain::MuteChanged;
    case item::RecordRequest:
        return &TfrmMain::RecordingRequested;
    case item::SingleSpectrum:
        return &TfrmMain::ScannerRequested;
    case item::RadioInfo:
        return &TfrmMain::RadioChanged;
    case item::ConnectTo:
        return &TfrmMain::ServerNamed;
    default:
        return nullptr;
    }
}

// May run on any thread, so it touches no form and only hands the data to the inbox of that id.
// Receive does the rest.
void TfrmMain::Notify(int32_t id, int32_t code, int32_t value, int32_t size, void* data)
{
    // HandlerOf has no entry for this code, so it must be dealt with before the filter below would
    // drop it.
    if (code == item::CloseInstance)
        return HostInbox::Deliver(id, code, 0, {});

    // A spectrum with bins is the host passing on what we have just given it.
    if (!HandlerOf(code) || (code == item::Spectrum && size != 0))
        return;

    // The bytes of a radio record are found from the record itself, not from size. If its pointer
    // is null it is treated like any other block.
    const bool isRecord = code == item::RadioInfo && data;
    HostInbox::Deliver(id, code, value,
                       isRecord ? link::RadioInfoBytes(*static_cast<link::TUlxRadioInfo*>(data))
                                : platform::BlockOf(data, size));
}

void TfrmMain::Receive(int32_t code, int32_t value, platform::ByteSpan data)
{
    // Closing does not go through Run, because CloseByHost holds its own InUse and must let go of
    // it before it can free the form.
    if (code == item::CloseInstance)
        CloseByHost();
    else
        Run(HandlerOf(code), {code, value, data});
}

void TfrmMain::Forward(const Notification& notification)
{
    connection_.SendNotification(notification.code, notification.value, notification.data);
}

void TfrmMain::PowerChanged(const Notification& notification)
{
    Forward(notification);
    // The state is read from the host again, so StartUp can use the same method without a
    // notification.
    ApplyPowerState();
}

void TfrmMain::FrequencyChanged(const Notification& notification)
{
    recorder_.AddRecordEvent(notification.value, FrequencyEvent);
    Forward(notification);
}

void TfrmMain::ModeChanged(const Notification& notification)
{
    recorder_.AddRecordEvent(notification.value, ModeEvent);
    Forward(notification);
}

// Goes into the recording only; unlike frequency and mode, the level is not forwarded to the
// server.
void TfrmMain::SignalLevelChanged(const Notification& notification)
{
    if (notification.value != levelAtRecordingStart_)
        recorder_.AddRecordEvent(notification.value, SignalLevelEvent);
}

void TfrmMain::SquelchChanged(const Notification& notification)
{
    ApplySquelch(notification.value != 0);
}

void TfrmMain::MuteChanged(const Notification& notification)
{
    Forward(notification);
    audio.btnMute.SetDown(notification.value != 0);
}

void TfrmMain::RecordingRequested(const Notification& notification)
{
    // A negative value asks to stop, and then the data is not looked at. A request that cannot be
    // read is ignored, and the file name is shown only if recording has started.
    if (notification.value < 0)
        return btnStopClick();

    const std::optional<link::TRecordRequest> request = ReadRecordRequest(notification.data);
    if (request && StartRecording(*request))
        recorder.edtFileName.SetText(platform::FieldText(request->FileName));
}

void TfrmMain::RadioChanged(const Notification& notification)
{
    // The size is checked before the cast, since the copy reads fields that a shorter block would
    // not contain.
    if (notification.data.size() < sizeof(link::TUlxRadioInfo))
        return;
    link::RadioInfoCopy radio =
        link::CopyRadioInfo(reinterpret_cast<const link::TUlxRadioInfo*>(notification.data.data()));
    // If copying fails, the former record stays in use, so radio_ does not become null.
    if (!radio)
        return;

    radio_ = std::move(radio);
    audio.ieVolume.SetMax(radio_->MaxVolume);
    audio.udVolume.SetStep(radio_->VolumeStep);
}

void TfrmMain::ServerNamed(const Notification& notification)
{
    platform::ByteReader in(notification.data);
    const auto server = in.Read<link::TServerAddress>();
    // Connecting is posted so that the notification can return first. The message carries a
    // pointer to the stored address, which is why the addresses are kept in a list: adding another
    // does not move those already there.
    if (in.Ok())
        PostMessageA(GetHandle(), ConnectToMessage, notification.data.size(),
                     reinterpret_cast<LPARAM>(&namedServers_.emplace_back(server)));
}

void TfrmMain::ApplyPowerState()
{
    const int32_t power = host_.ReadItem(item::Power);
    // If the host cannot tell the state, the controls are left as they are.
    if (power == link::NotAvailable)
        return;

    const bool on = power != 0;
    if (!on)
    {
        // Recording and playback end first, then whatever is still queued in the output is
        // discarded.
        btnStopClick();
        waveOut_.Reset();
    }
    spectrum_.SetVisEnable(on);

    // The DRM and Logging pages are not listed, and of the audio page only the volume panel is, so
    // power does not switch the rest.
    const std::initializer_list<forms::TWinControl*> containers = {
        &top.pnlAddress,   &audio.pnlVolume, &top.pnlIF,   &recorder.sheet,
        &statistics.sheet, &tsHelp,          &about.sheet,
    };
    for (forms::TWinControl* container : containers)
        EnableChildren(on, *container);
    pcMain.SetFontColor(on ? forms::clLime : forms::clGray);

    // These come after the loop, which enables all children alike; they then set the states that
    // depend on more than power.
    if (on)
    {
        UpdateVideoFilter();
        UpdateRecorderButtons();
        UpdateAddressEdits();
    }
}

void TfrmMain::ApplySquelch(bool squelched)
{
    squelched_ = squelched;
    // Acts only on a difference: if squelch closes while the pause button is already down, nothing
    // is toggled. The button is set before btnPauseClick runs, as it would be after a user's
    // click.
    if (recorder_.PausesWhenSquelched() && recorder.btnPause.GetDown() != squelched)
    {
        recorder.btnPause.SetDown(squelched);
        btnPauseClick();
    }
    spectrum_.SetVisSquelched(squelched);
}

} // namespace client
