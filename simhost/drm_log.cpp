#include "simhost/drm_log.h"

#include "platform/clock.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace simhost {

using namespace platform;

void DrmLog::AddReading(const std::string& path, int64_t frequency, const link::DrmStatus& status)
{
    if (path != path_ || frequency != frequency_ || !FileExists(path))
        BeginEntry(path, frequency);
    Append(Format("%6d  SNR %4.1f dB  sync %d  audio %d\r\n", ++readings_, status.Snr, status.Signal.Sync,
                  status.Signal.Audio));
}

void DrmLog::BeginEntry(const std::string& path, int64_t frequency)
{
    EndEntry();
    path_ = path;
    frequency_ = frequency;
    readings_ = 0;

    const SYSTEMTIME now = DecodeDateTime(NowUtc());
    CreateFolders(FolderOf(path));
    Append(Format("Tuned to %.3f kHz\r\n", frequency / 1000.0) + std::string(link::DrmLogStartMarker) +
           Format(" %04d-%02d-%02d %02d:%02d:%02d\r\n", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond));
}

void DrmLog::EndEntry()
{
    if (!path_.empty() && FileExists(path_))
        Append(std::string(link::DrmLogEndMarker) + "\r\n");
    path_.clear();
}

void DrmLog::Append(const std::string& text) const
{
    File::Open(path_, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_ALWAYS)
        .Append(TextBytes(text));
}

} // namespace simhost
