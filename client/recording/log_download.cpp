/*
 * Carries a log download from request to end. Prepare notes the path, Announce opens the copy and
 * sets the total, Write appends chunks up to that total, and End closes the copy and drops the
 * path.
 */
#include "client/recording/log_download.h"

#include "link/drm_log_scan.h"

namespace client {
namespace {

platform::File OpenCopy(const std::string& path, DWORD disposition)
{
    return platform::File::Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                disposition);
}

} // namespace

std::optional<link::DrmLogResume> LogDownload::Prepare(const std::string& path)
{
    if (running_)
        return std::nullopt;

    // This handle closes on return; Announce opens the copy again once data are coming.
    const platform::File copy = OpenCopy(path, OPEN_ALWAYS);
    const auto resume = copy ? link::ScanLogFile(copy) : std::nullopt;
    if (resume)
        path_ = path;
    return resume;
}

bool LogDownload::Announce(const link::LogDownloadHeader& header)
{
    const bool hasData = header.Count == 0 && header.Size != 0;
    // Set before the check of running_, because a running download takes its new size from here
    // too.
    if (hasData)
        total_ = static_cast<uint32_t>(header.Size);
    if (running_)
        return hasData;

    received_ = 0;
    running_ = hasData;
    if (hasData)
    {
        file_ = OpenCopy(path_, OPEN_EXISTING);
    }
    else
    {
        total_ = 0;
        End();
    }
    return hasData;
}

LogDownload::Stored LogDownload::Write(platform::ByteView chunk)
{
    // Otherwise a server could send without end and fill the user's disk.
    if (received_ + chunk.size() > total_)
        return Stored::BeyondTotal;
    if (!file_.Append(chunk))
        return Stored::Failed;
    // Counted only after the append succeeded, so a failed chunk does not show as progress.
    received_ += chunk.size();
    return Stored::Written;
}

void LogDownload::End()
{
    running_ = false;
    file_.Close();
    path_.clear();
}

int LogDownload::Percent() const
{
    // The total may shrink during a download: 300 bytes received of a new total of 200 still give
    // 100.
    return total_ == 0 ? 0 : static_cast<int>(std::min(received_, total_) * 100 / total_);
}

std::string LogDownload::BytesText() const
{
    return std::to_string(received_) + " of " + std::to_string(total_) + " Bytes";
}

} // namespace client
