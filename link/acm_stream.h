#pragma once

#include "link/wave_format.h"

#include <msacm.h>

#include <optional>

namespace link {

/// One conversion by the audio compression manager, fed with blocks of any length. Input that the
/// codec cannot use yet is carried over to the next block. One thread at a time.
class CAcmStream
{
public:
    CAcmStream() = default;
    CAcmStream(const CAcmStream&) = delete;
    CAcmStream& operator=(const CAcmStream&) = delete;
    ~CAcmStream() { Close(); }

    /// A new format takes effect at the next `Open`.
    void SetSourceFormat(const WaveFormat& format) { source_ = format; }
    void SetDestinationFormat(const WaveFormat& format) { destination_ = format; }
    const std::optional<WaveFormat>& GetSourceFormat() const { return source_; }
    const std::optional<WaveFormat>& GetDestinationFormat() const { return destination_; }

    /// Starts afresh. False when a format is missing or no codec converts between the two.
    bool Open();

    /// Drops the carried input.
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }

    /// The converted bytes, valid until the next call on this stream; empty when there are none yet,
    /// the stream is closed or the codec failed, which loses `input`. `used` counts the bytes that
    /// the codec consumed, carried ones included.
    platform::ByteView Convert(platform::ByteView input, size_t* used = nullptr);

    /// What the manager returned for the most recent call.
    MMRESULT GetLastResult() const { return lastResult_; }

private:
    bool Succeeded(MMRESULT result);
    bool RunCodec(ACMSTREAMHEADER& header);

    std::optional<WaveFormat> source_;
    std::optional<WaveFormat> destination_;
    HACMSTREAM handle_ = nullptr;
    MMRESULT lastResult_ = MMSYSERR_NOERROR;
    bool firstConversion_ = true;
    platform::Bytes input_; // between conversions, the carried bytes
    platform::Bytes output_;
};

} // namespace link
