/*
 * Records the signal level to a log while logging is on. StartLogging opens the log for the
 * current receiver, starts its writer and then a timer, and StopLogging takes these down in the
 * reverse order, timer first. LogTick adds an item from the frequency, level and flag that the
 * notifications leave behind. NoteLogging keeps the window and the logging_ member in step with
 * the outcome.
 */
#include "platform/path.h"
#include "server/logs/log_texts.h"
#include "server/logs/receiver_folder.h"
#include "server/window/main_window.h"

namespace server {

void TfrmMain::OpenLog()
{
    const SignalLogSettings& options = settings_.signalLog;
    const std::string folder = platform::JoinPath(options.folder, ReceiverFolderName(SerialNumber()));
    // The folder depends on the serial number as well as on the settings, so a change of either
    // leads to closing and reopening. The limits further down are set on each call, even if the
    // log stays open.
    if (!logger_.IsOpen() || logger_.GetDirectory() != folder)
    {
        // A folder out of reach is tried again at every download request, which must not flood the event log.
        const LogError closeError = logger_.Close();
        const LogError openError = logger_.Open(folder);
        // Admits is asked only after a failure, and one admission covers both the closing and the
        // opening message.
        const bool warn = (Failed(closeError) || Failed(openError)) && logOpenWarnings_.Admits();
        if (warn && Failed(closeError))
            WarnOfLogger("Failed to close the log:", closeError);
        if (!Failed(openError))
            log_->Log("Log opened.");
        else if (warn)
            WarnOfLogger("Failed to open the log:", openError);

        // The host has changed receivers under a running recording, whose writer the closing has stopped.
        if (loggingTimer_.Running())
            logger_.Start();
    }
    logger_.SetSizeLimit(options.sizeLimitOn ? options.sizeLimitMB : 0);
    logger_.SetTimeLimit(options.ageLimitOn ? options.ageLimitDays : 0);
}

void TfrmMain::SetLogging(bool on, Client* client)
{
    if (on)
        StartLogging(client);
    else
        StopLogging();
}

void TfrmMain::StartLogging(Client* client)
{
    // Logging may be started without a client, and then the reason goes to the event log alone.
    const auto tellClient = [&](const std::string& reason) {
        if (client)
            client->SendTextMessage("Failed to start logging: " + reason, link::TextCode::News);
    };

    OpenLog();
    if (const LogError error = logger_.Start(); Failed(error))
    {
        WarnOfLogger("Failed to start logging:", error);
        return tellClient(LoggerErrorText(error));
    }
    // The writer already runs at this point, so a timer that fails to start has to be followed by
    // stopping it again.
    if (!loggingTimer_.Start(settings_.loggingInterval))
    {
        log_->Log("Failed to create the logging timer.", LogLevel::Warning);
        tellClient("failed to create logging timer.");
        logger_.Stop();
        return;
    }
    // Gives the log its first item at once instead of after one interval.
    LogTick();
    NoteLogging(true);
}

void TfrmMain::StopLogging()
{
    // When the timer was not running there is nothing to stop, and no message is logged.
    if (!loggingTimer_.Stop())
        return;

    if (Failed(logger_.Stop()))
        log_->Log("Failed to stop logging.");
    else
        NoteLogging(false);
}

void TfrmMain::NoteLogging(bool on)
{
    logging_ = on;
    lblTevLoggingStatus->SetCaption(on ? "Enabled" : "Disabled");
    // The folder and the limits cannot be edited through this button while a recording runs.
    btnSetupTevLog->SetEnabled(!on);
    stPanelLoggingInfo->SetEnabled(on);
    log_->Log(on ? "Logging started." : "Logging stopped.");
}

void TfrmMain::SetLoggingInterval(int32_t seconds)
{
    settings_.loggingInterval = seconds;
    myLabelLoggingInterval->SetCaption(IntervalText(seconds));
}

/// Any thread.
void TfrmMain::LogTick()
{
    // Zero means that no frequency is known, as UpdateReceiverStatus stores it, and then no item
    // is added.
    if (const auto frequency = static_cast<uint32_t>(frequency_))
        logger_.AddItem({platform::NowUtc(), frequency, level_, logFlag_});
}

void TfrmMain::WarnOfLogger(std::string text, LogError error)
{
    log_->Log(std::move(text), LogLevel::Warning);
    log_->Log(LoggerErrorText(error), LogLevel::Warning);
}

} // namespace server
