#pragma once

#include "client/recording/kqr_file.h"
#include "client/recording/wav_file.h"

#include <chrono>

namespace client {

/// Reads the stream of a file of either kind.
class RecordingReader
{
public:
    /// False when the extension names neither kind, or the file is missing or damaged.
    bool Open(const std::string& path);
    void Close();

    /// Null while closed.
    const link::WaveFormat* Format() const { return wave_.IsOpen() ? wave_.GetFormat() : kqr_.GetFormat(); }
    std::chrono::milliseconds Length() const;

    /// The whole seconds of the length, counted without rounding.
    std::chrono::seconds WholeSeconds() const;
    uint64_t FileSize() const { return wave_.IsOpen() ? wave_.GetFileSize() : kqr_.GetFileSize(); }

    /// The number of bytes read, which is short at the end.
    size_t Read(platform::ByteSpan target);

    /// Returns the position reached.
    std::chrono::milliseconds Seek(std::chrono::milliseconds position);

private:
    CpdWAVFileRead wave_;
    CKQRFileRead kqr_;
    bool pastEnd_ = false;
};

/// Empty when the file cannot be opened.
std::optional<uint64_t> SizeOfFile(const std::string& path);

} // namespace client
