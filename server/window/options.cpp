/*
 * Carries values between settings_, the registry and the parts that act on them. LoadSettings
 * fills settings_ for the current receiver and hands formats, access rules and the logging
 * interval on, while the Apply methods push one group each and are also run after a change in the
 * menus. SaveSettings first collects what is kept outside settings_ and then writes the whole.
 */
#include "server/window/main_window.h"

namespace server {

void TfrmMain::LoadSettings()
{
    log_->Log("Loading Settings...");
    settings_ = Settings::Load(SerialNumber());

    // A format that was not stored leaves the services with the one they have.
    if (settings_.samplingFormat)
    {
        standardService_->SetSamplingFormat(*settings_.samplingFormat);
        drmService_->SetSamplingFormat(BaseFormat(AudioMode::Drm));
    }
    if (settings_.streamingFormat)
    {
        for (ReceiverService* service : Services())
            service->SetStreamingFormat(*settings_.streamingFormat);
    }
    if (!settings_.password)
        log_->Log("The stored password cannot be read. Nobody can log in until it is set again.",
                  LogLevel::Warning);

    ApplyAccess();
    SetLoggingInterval(settings_.loggingInterval);
    drmLoggingWanted_ = settings_.drmLogging;
}

void TfrmMain::SaveSettings()
{
    // SetStreamingFormat changes the services without touching settings_, so the formats in use
    // are fetched here before they are written.
    settings_.samplingFormat = standardService_->GetSamplingFormat();
    settings_.streamingFormat = standardService_->GetStreamingFormat();
    settings_.logging = logging_;

    // A run without the DRM demodulator says nothing about its log, and must not switch it off.
    settings_.drmLogging = GetDrmLog().running.value_or(drmLoggingWanted_);
    settings_.Save(SerialNumber());
}

void TfrmMain::ApplyStreamingEnabled()
{
    audio_.SetStreamingEnabled(settings_.streamingEnabled);
    for (ReceiverService* service : Services())
        service->SetAudioStreaming(settings_.streamingEnabled);
}

void TfrmMain::ApplyAccess()
{
    for (ReceiverService* service : Services())
    {
        service->SetPassword(settings_.password);
        service->LockMask = settings_.lockFlags;
    }
}

void TfrmMain::ApplyEventLogOptions()
{
    const EventLogSettings& options = settings_.eventLog;
    log_->SetFileOptions(options.save, options.folder, options.sizeLimitOn, options.sizeLimitMB);
}

void TfrmMain::ApplyViewOptions()
{
    TrayIcon.SetVisible(settings_.sysTray);
    SetTopmost(settings_.topmost);
}

void TfrmMain::ApplyHideApplication()
{
    host_.Call(link::command::ShowHostWindow, !settings_.hideApplication);
}

void TfrmMain::SetAutoDisconnect()
{
    const bool on = settings_.autoDisconnect.on;
    // The clamp keeps the product within 32 bits: 35791394 minutes give 2147483640 seconds. The
    // usual 10 minutes give 600, and -1 stands for no limit.
    const int32_t seconds = on ? std::clamp(settings_.autoDisconnect.minutes, 0, INT32_MAX / 60) * 60 : -1;
    for (ReceiverService* service : Services())
        service->SetAutoDisconnect(on, seconds);

    // A countdown that runs may be shortened, but not lengthened.
    ForEachClient([&](Client& client) {
        client.autoDisconnect = on;
        // With 300 seconds left, a new limit of 120 takes effect and one of 600 does not. A
        // negative counter is not running and takes the new value in either direction.
        if ((on && seconds < client.autoDisconnectCounter) || client.autoDisconnectCounter < 0)
            client.autoDisconnectCounter = seconds;
    });
}

} // namespace server
