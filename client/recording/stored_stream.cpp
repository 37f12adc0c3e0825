#include "client/recording/stored_stream.h"

namespace client {
namespace {

/// Twice eight channels of 32 bits at 192 kHz. The player and the writer size their buffers by the rate.
constexpr uint32_t MaxBytesPerSecond = 2 * 8 * 4 * 192'000;

} // namespace

platform::File OpenForRecording(const std::string& path, DWORD disposition)
{
    return platform::File::Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, disposition);
}

bool FileWasMissing()
{
    return GetLastError() == ERROR_FILE_NOT_FOUND;
}

bool IsUsableFormat(const link::WaveFormat& format)
{
    return format->nChannels != 0 && format->nSamplesPerSec != 0 && format->nBlockAlign != 0 &&
           format->nAvgBytesPerSec != 0 && format->nAvgBytesPerSec <= MaxBytesPerSecond;
}

bool CanContinue(const link::WaveFormat& stored, const link::WaveFormat& added)
{
    return std::ranges::equal(stored.Bytes().first(sizeof(PCMWAVEFORMAT)),
                              added.Bytes().first(sizeof(PCMWAVEFORMAT)));
}

} // namespace client
