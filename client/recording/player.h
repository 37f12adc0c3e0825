#pragma once

#include "client/recording/recording_reader.h"
#include "link/acm_stream.h"

namespace client {

/// Turns a recording into blocks of PCM, and keeps count of how much of it has been heard.
class Player
{
public:
    // A playback starts with these three steps. After any of them fails, `Close`.
    bool Open(const std::string& path);
    bool ChoosePcmFormat();
    bool OpenDecoder() { return decoder_.Open(); }

    void Close();

    /// From a successful `ChoosePcmFormat` on.
    const link::WaveFormat& PcmFormat() const { return *decoder_.GetDestinationFormat(); }

    /// About a second of sound; empty at the end of the file.
    platform::Bytes NextBlock();

    /// The output has played this much of the blocks.
    void Played(size_t bytes) { bytesPlayed_ += bytes; }
    void Seek(std::chrono::seconds position);

    std::chrono::milliseconds Position() const;
    std::chrono::milliseconds Length() const { return file_.Length(); }
    std::chrono::seconds WholeSeconds() const { return file_.WholeSeconds(); }

private:
    RecordingReader file_;
    link::CAcmStream decoder_;
    platform::Bytes block_;
    std::chrono::milliseconds start_{};
    uint64_t bytesPlayed_ = 0; ///< Since `start_`.
};

void Silence(platform::ByteSpan block, const link::WaveFormat& pcm);

} // namespace client
