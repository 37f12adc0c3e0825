// The server's DRM log: switching it, and fetching what is new in it.

#include "client/recording/file_names.h"
#include "client/window/main_form.h"
#include "forms/dialogs.h"
#include "platform/path.h"

namespace client {

namespace log_call = link::log_call;

void TfrmMain::stSpeedButtonEnableLoggingClick()
{
    // The first argument tells whether to wait for the call. The server's own State message later
    // sets the button to what is really in force.
    connection_.CallRemote(true,
                           logging.stSpeedButtonEnableLogging.GetDown() ? log_call::Start : log_call::Stop);
}

void TfrmMain::stSpeedButtonDownloadClick()
{
    if (download_.Running())
        return;

    // The folder must exist before the dialog is asked to open in it.
    platform::CreateFolders(logFolder_);
    const std::optional<std::string> path = forms::AskSaveFileName(
        this, {
                  .FileName = DefaultLogName(top.edtIPDescription.GetText(), top.edtIP.GetText(),
                                             top.edtPort.GetText()),
                  .InitialDir = logFolder_,
                  .DefaultExt = "log",
                  .Filters = {{"Log Files (*.log)", "*.log"}, {"All Files (*.*)", "*.*"}},
              });

    // The answer to an earlier request may have come while the dialog was open.
    if (!path || closed_ || download_.Running())
        return;
    logFolder_ = platform::FolderOf(*path);
    // The record from Prepare goes to the server with the request, so that only what the file
    // lacks has to be sent. Without a value the file could not be opened, and nothing is
    // requested.
    const std::optional<link::DrmLogResume> resume = download_.Prepare(*path);
    if (!resume)
        return Log("Failed to open the target log file.");

    // Sent ahead of the request, because the switch and the edit send nothing while no download is
    // running.
    SendSpeedLimit(false);
    connection_.CallRemote(false, log_call::Download, 0, platform::BytesOf(*resume));
}

void TfrmMain::stSpeedButtonEnableSpeedLimitClick()
{
    ShowSwitch(logging.stSpeedButtonEnableSpeedLimit);
    if (download_.Running())
        SendSpeedLimit(true);
}

void TfrmMain::stSpeedButtonDeleteAfterDownloadClick()
{
    ShowSwitch(logging.stSpeedButtonDeleteAfterDownload);
}

// With the switch up the limit sent is 0 whatever the edit holds, so a new value needs no call.
void TfrmMain::myIntEditLogDlSpeedLimitValueChange()
{
    if (download_.Running() && logging.stSpeedButtonEnableSpeedLimit.GetDown())
        SendSpeedLimit(true);
}

// A value of 20 goes out as 20 with the switch down and as 0 with it up.
void TfrmMain::SendSpeedLimit(bool wait)
{
    const bool limited = logging.stSpeedButtonEnableSpeedLimit.GetDown();
    connection_.CallRemote(wait, log_call::SpeedLimit,
                           limited ? logging.myIntEditLogDlSpeedLimit.GetValue() : 0);
}

/// 1 for a call that was understood, otherwise 0.
int32_t TfrmMain::LogMessage(int32_t code, int32_t value, platform::ByteView data)
{
    if (code == log_call::State)
    {
        platform::ByteReader in(data);
        // A record that is too short leaves the button as it was. The call still counts as
        // understood, since its code is known.
        if (const auto state = in.Read<link::TLoggingState>(); in.Ok())
            logging.stSpeedButtonEnableLogging.SetDown(state.DrmLogging != 0);
        return 1;
    }
    if (code != log_call::Data)
        return 0;

    // A Data call with any other value is ignored, but it too counts as understood.
    const bool isHeader = value == log_call::DataHeader;
    if (!isHeader && value != log_call::DataChunk)
        return 1;

    // Empty data has three meanings. With no download running it is a refusal; as a header during
    // a download it is ignored; as a chunk it marks the end. Data that is not empty is either
    // announced or stored, and a malformed header is the one case here that answers 0.
    if (data.empty() && !download_.Running())
        download_.End(); // The server could not read its log.
    else if (isHeader)
        return data.empty() || DownloadAnnounced(data);
    else if (data.empty())
        CompleteDownload();
    else
        ChunkReceived(data);
    return 1;
}

/// False when the header is malformed.
bool TfrmMain::DownloadAnnounced(platform::ByteView header)
{
    if (header.size() != sizeof(link::LogDownloadHeader))
        return false;

    // Read before Announce, which may itself set the download running.
    const bool wasRunning = download_.Running();
    const bool hasData = download_.Announce(platform::ByteReader(header).Read<link::LogDownloadHeader>());
    UpdateDownloadProgress();
    // A further header during a download only updates the figures. The status text and the timeout
    // stay as they are.
    if (wasRunning)
        return true;

    logging.myLabelDlStatus.SetCaption(hasData ? "Downloading " : "No new log data.");
    logging.ShowDownloadStatus(hasData);
    // The timeout guards only a download that still expects data. Each stored chunk restarts it,
    // so it measures the silence between chunks and not the whole download.
    LogDownloadTimeoutTimer.SetEnabled(hasData);
    return true;
}

void TfrmMain::ChunkReceived(platform::ByteView chunk)
{
    // A chunk that was not asked for is dropped and gets no acknowledgement.
    if (!download_.Running() || !download_.Requested())
        return;
    // Both failures leave before the acknowledgement below, so the server is told of a chunk only
    // after it has been stored.
    switch (download_.Write(chunk))
    {
    case LogDownload::Stored::Written:
        break;
    case LogDownload::Stored::Failed:
        return EndDownload("File write failed.");
    case LogDownload::Stored::BeyondTotal:
        return EndDownload("Error.");
    }

    LogDownloadTimeoutTimer.Restart();
    UpdateDownloadProgress();
    connection_.CallRemote(false, log_call::ChunkReceived);
}

void TfrmMain::CompleteDownload()
{
    // The server keeps a log whose bytes went nowhere.
    const bool stored = download_.Requested();
    // The answer of Requested was taken first, because EndDownload ends the very download it is
    // about.
    EndDownload(stored ? "Download Complete" : "Error.");
    if (stored && logging.stSpeedButtonDeleteAfterDownload.GetDown())
        connection_.CallRemote(true, log_call::Delete, 0, platform::BytesOf(link::LogRange{}));
    // The closing chunk is acknowledged in either case, after any request to delete.
    connection_.CallRemote(false, log_call::ChunkReceived);
}

void TfrmMain::LogDownloadTimeoutTimerTimer()
{
    EndDownload("Error.");
}

// Success, failure and timeout all end here. Stopping the timer keeps a late timeout from
// replacing the status, while the progress figures stay at their last values.
void TfrmMain::EndDownload(std::string_view status)
{
    download_.End();
    LogDownloadTimeoutTimer.SetEnabled(false);
    logging.myLabelDlStatus.SetCaption(status);
    logging.ShowDownloadStatus(false);
}

void TfrmMain::UpdateDownloadProgress()
{
    logging.myLabelDlProgressBytes.SetCaption(download_.BytesText());
    logging.CGaugeDlProgress.SetProgress(download_.Percent());
    logging.myLabelDlPercent.SetCaption(std::to_string(download_.Percent()) + "% Complete");
}

} // namespace client
