#pragma once

#include "platform/bytes.h"

#include <windows.h>
#include <mmreg.h>
#include <mmsystem.h>

#include <optional>
#include <string>

namespace link {

/// A WAVEFORMATEX together with the extra bytes that its cbSize counts.
class WaveFormat
{
public:
    /// A format without extra bytes; cbSize is taken as 0.
    explicit WaveFormat(WAVEFORMATEX header);

    /// Reads a format that came from a peer, a file or the registry; bytes behind it are ignored.
    /// Empty when it is shorter than it claims, or when its rate, block size or byte rate is 0.
    static std::optional<WaveFormat> FromBytes(platform::ByteView bytes);

    /// The whole record, valid while this object is neither changed nor destroyed.
    const WAVEFORMATEX* Get() const { return reinterpret_cast<const WAVEFORMATEX*>(bytes_.data()); }
    const WAVEFORMATEX* operator->() const { return Get(); }

    /// For the compression manager, whose functions take a writable pointer even to read.
    WAVEFORMATEX* ForAcm() const { return const_cast<WAVEFORMATEX*>(Get()); }

    /// The 18 + cbSize bytes that travel and are stored.
    platform::ByteView Bytes() const { return bytes_; }

    bool operator==(const WaveFormat&) const = default;

private:
    explicit WaveFormat(platform::ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}

    platform::Bytes bytes_;
};

WaveFormat InitPcmFormat(int rate, int channels, int bits);

/// The PCM format that the compression manager pairs with `format`; empty when it knows none.
std::optional<WaveFormat> SuggestPcmFormat(const WaveFormat& format);

/// The size of the largest format of any installed codec; 0 when the manager cannot tell.
size_t GetMaxFormatSize();

/// The manager's name of the format's tag and its description of the format, or "N/A".
std::string GetAcmFormatText(const WaveFormat& format);

} // namespace link
