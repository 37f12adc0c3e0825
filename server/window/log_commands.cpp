/*
 * Carries out what a client asks of the logs: switching, downloading and deleting, where the
 * current audio mode picks the signal log or the DRM log file. A download is announced with a
 * header, and the transfer starts only after the wait for the client's answer. Its end is posted
 * to the window, where WMLogSent clears it. A set download_ is what marks a transfer as in
 * progress, so it has to be emptied when one fails to start.
 */
#include "server/logs/drm_log_resume.h"
#include "server/window/main_window.h"

#include <cmath>

namespace server {
namespace {

namespace log_call = link::log_call;
using platform::BytesOf;

constexpr const char* NoThreadText = "Failed to start sending the log data.";

/// The two numbers of a download or a deletion; empty when they are missing or are no numbers.
template <class Request>
std::optional<Request> ReadRequest(platform::ByteView data)
{
    platform::ByteReader in(data);
    const double first = in.Double();
    const double second = in.Double();
    // Infinities and NaN are turned away here, so the code that uses the numbers needs no such
    // test.
    if (!in.Ok() || !std::isfinite(first) || !std::isfinite(second))
        return std::nullopt;
    return Request{first, second};
}

void Tell(link::CQ5SocketLite& client, const std::string& text)
{
    client.SendTextMessage(text, link::TextCode::News);
}

/// Waits for the client's answer.
void SendHeader(link::CQ5SocketLite& client, platform::ByteView header,
                const platform::Event* cancel = nullptr)
{
    client.CallRemote(true, log_call::Data, log_call::DataHeader, header, cancel);
}

// Does not wait for an answer: the client confirms with ChunkReceived, which ClientLogCommand
// passes to the running download.
void SendChunk(link::CQ5SocketLite& client, platform::ByteView chunk)
{
    client.CallRemote(false, log_call::Data, log_call::DataChunk, chunk);
}

} // namespace

int32_t TfrmMain::ClientLogCommand(Client& client, int32_t code, int32_t value, platform::ByteView data)
{
    // While this lives, Free only notes that the window is to go, so a close that arrives during
    // the command cannot delete the window under it.
    const CallingOut calling(*this);

    // The client may have heard of a download's end before this window has.
    WMLogSent();

    switch (code)
    {
    case log_call::Start:
    case log_call::Stop:
        SwitchLog(client, code == log_call::Start, value);
        break;
    case log_call::Download:
        DownloadLog(client, data);
        break;
    case log_call::SpeedLimit:
        downloadSpeedLimit_ = value;
        break;
    case log_call::Delete:
        DeleteLog(client, data);
        break;
    case log_call::ChunkReceived:
        // A confirmation may come in after its download has gone, and is then dropped.
        if (download_)
            download_->Acknowledge();
        break;
    }
    return 0;
}

void TfrmMain::SwitchLog(Client& client, bool on, int32_t interval)
{
    const AudioMode mode = audio_.GetMode();
    if (mode == AudioMode::Standard)
    {
        // The interval goes in first, so that logging starts with it. A stop leaves the stored
        // interval alone.
        if (on)
            SetLoggingInterval(interval);
        SetLogging(on, &client);
    }
    else if (mode == AudioMode::Drm)
    {
        SetDrmLogging(on);
    }
    // Sent in any mode, even when nothing was switched. For DRM it carries the demodulator's last
    // report, which may not reflect the order yet.
    SendLoggingState(client);
}

void TfrmMain::DownloadLog(Client& client, platform::ByteView request)
{
    const AudioMode mode = audio_.GetMode();
    // Both kinds of request are two numbers, so either reading may succeed; the audio mode settles
    // which one applies.
    if (const auto range = ReadRequest<link::LogRange>(request); range && mode == AudioMode::Standard)
    {
        OpenLog();
        SendLogRecords(client, *range);
    }
    else if (const auto resume = ReadRequest<link::DrmLogResume>(request); resume && mode == AudioMode::Drm)
    {
        SendDrmLog(client, *resume);
    }
}

void TfrmMain::DeleteLog(Client& client, platform::ByteView request)
{
    // Only the signal log needs a valid range. In DRM mode the request's numbers are not used,
    // because the whole file goes.
    const AudioMode mode = audio_.GetMode();
    if (const auto range = ReadRequest<link::LogRange>(request); range && mode == AudioMode::Standard)
    {
        logger_.DeleteRecords(range->From, range->To);
    }
    else if (mode == AudioMode::Drm)
    {
        // The demodulator holds the file open while it logs.
        const bool running = GetDrmLog().running.value_or(false);
        if (running)
            SetDrmLogging(false);
        DeleteDrmLog(client);
        // Logging is switched on again whether or not the file could be deleted.
        if (running)
            SetDrmLogging(true);
    }
}

void TfrmMain::SendLoggingState(Client& client)
{
    const link::TLoggingState state{
        .SignalLogging = logging_,
        .IntervalSeconds = settings_.loggingInterval,
        .DrmLogging = GetDrmLog().running.value_or(false),
    };
    client.CallRemote(false, log_call::State, 0, BytesOf(state));
}

void TfrmMain::SendLogRecords(Client& client, link::LogRange range)
{
    if (download_)
        return Tell(client, "Transmisison in progress.");

    auto records = logger_.GetRecords(range.From, range.To);
    if (!records)
    {
        // The client still gets a header and a chunk, both empty, before the text that tells it of
        // the failure.
        AnnounceDownload(client, {});
        SendChunk(client, {});
        return AbandonDownload(client, "Failed to read log data.");
    }

    // Both sizes are taken before the records are moved into the transfer.
    const link::LogDownloadHeader header{static_cast<int32_t>(records->size()),
                                         static_cast<int32_t>(std::span(*records).size_bytes())};
    // The download may be gone after the wait, so it is touched only when AnnounceDownload returns
    // true.
    if (AnnounceDownload(client, BytesOf(header)) && !download_->StartRecords(std::move(*records)))
        AbandonDownload(client, NoThreadText);
}

void TfrmMain::SendDrmLog(Client& client, link::DrmLogResume request)
{
    if (download_)
        return Tell(client, "Transmission in progress.");

    const std::string path = FindDrmLogFile();
    if (path.empty())
        return Tell(client, "Failed to get the DRM log file name.");
    platform::File file = platform::File::OpenToRead(path);
    if (!file)
        return Tell(client, "Failed to open the DRM log file.");

    const auto start = FindResumePoint(file, request);
    const auto size = file.Size();
    if (!start || !size)
        return;

    const link::LogDownloadHeader header = DrmLogHeader(*start, *size);
    // With nothing to send, the header goes alone and no download is created. The file is closed
    // before the wait for the client's answer.
    if (header.Size == 0)
    {
        file.Close();
        SendHeader(client, BytesOf(header));
    }
    else if (AnnounceDownload(client, BytesOf(header)) &&
             !download_->StartFile(std::move(file), *start, *size))
    {
        AbandonDownload(client, NoThreadText);
    }
}

void TfrmMain::DeleteDrmLog(Client& client)
{
    const auto report = [&](const std::string& text) {
        log_->Log(text);
        Tell(client, text);
    };

    if (download_)
        return report("Can not delete DRM log file - transmission in progress.");
    const std::string path = FindDrmLogFile();
    if (path.empty())
        return report("Can not delete DRM log file - failed to get the DRM log file name.");
    report(DeleteFileA(path.c_str()) ? "DRM log file deleted." : "Failed to delete DRM log file.");
}

/// Creates the download, not yet started, and sends its header. The client's commands run during the wait for
/// the answer, and find it in progress. False when the client has been removed meanwhile.
bool TfrmMain::AnnounceDownload(Client& client, platform::ByteView header)
{
    // The callbacks refer to the client without keeping it alive, so the download has to go before
    // the client does. Ended only posts a message, which leaves the destruction to WMLogSent
    // rather than to the transfer's own callback.
    download_.emplace(
        TLogTransfer::Events{
            .SendHeader = [&client](const auto& grown,
                                    const auto& stop) { SendHeader(client, BytesOf(grown), &stop); },
            .SendChunk = [&client](platform::ByteView chunk) { SendChunk(client, chunk); },
            .Ended = [window = window_] { PostMessageA(window, LogSentMessage, 0, 0); },
        },
        downloadSpeedLimit_);
    SendHeader(client, header);
    return download_.has_value();
}

void TfrmMain::AbandonDownload(Client& client, const std::string& reason)
{
    download_.reset();
    Tell(client, reason);
}

// Runs for the posted message and also ahead of each client command; whichever comes second finds
// no ended download and does nothing.
void TfrmMain::WMLogSent()
{
    // The message may be left over from a download that was stopped, while the next one runs.
    if (!download_ || !download_->HasEnded())
        return;

    // The text is copied first, since the reset destroys the transfer it comes from.
    const std::string failure(download_->Failure());
    download_.reset();
    if (!failure.empty())
        log_->Log(failure);
}

} // namespace server
