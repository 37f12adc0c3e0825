#pragma once

#include "client/recording/kqr_file.h"
#include "client/recording/wav_file.h"
#include "link/host_interface.h"

namespace client {

/// Stores the audio stream as it arrives, still compressed, in a file of either kind.
class Recorder
{
public:
    enum class Outcome
    {
        Stored,
        LimitReached, ///< Stored, and the file is as large as the request allows.
        Failed,
    };

    /// Opens `path`, whose extension chooses the kind, as the request's mode says. `pcm` is what `stream`
    /// decodes to. False when the file cannot be written; nothing is recording then.
    bool Start(const std::string& path, const link::TRecordRequest& request, const link::WaveFormat& stream,
               const link::WaveFormat& pcm, int32_t frequency);

    /// False when the last of the audio did not reach the file.
    bool Stop();

    bool Active() const { return wave_.IsOpen() || kqr_.IsOpen(); }
    bool KeepsEvents() const { return kqr_.IsOpen(); }
    bool PausesWhenSquelched() const { return Active() && pauseWhenSquelched_; }

    Outcome Write(platform::ByteView block);

    /// An event goes into the file with the next block, if the file keeps events.
    void AddRecordEvent(int32_t value, EventKind kind);
    void DiscardEvents() { FreeRecordEvents(events_); }

    uint64_t FileSize() const { return wave_.IsOpen() ? wave_.GetFileSize() : kqr_.GetFileSize(); }
    uint64_t ElapsedSeconds() const { return bytesRecorded_ / stream_.nAvgBytesPerSec; }

private:
    bool WriteKqr(platform::ByteView block);
    bool Store(platform::ByteView block);

    CpdWAVFileWrite wave_;
    CKQRFileWrite kqr_;
    TRecordEvents events_;
    WAVEFORMATEX stream_{.nAvgBytesPerSec = 1};
    uint32_t pcmRate_ = 0;
    uint32_t maxSize_ = 0;
    bool pauseWhenSquelched_ = false;
    uint64_t bytesRecorded_ = 0;
};

} // namespace client
