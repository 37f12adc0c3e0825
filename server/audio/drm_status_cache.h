#pragma once

#include "link/drm_records.h"

#include <array>
#include <string>

namespace server {

/// The DRM status as the clients have been told it. Both operations build a `TDrmInfoPacket`, and return
/// no bytes when there is nothing to tell. One thread at a time.
class DrmStatusCache
{
public:
    /// Takes in a status of the demodulator's and returns what it changes.
    platform::Bytes Update(const link::DrmStatus& status);

    /// Everything, for a client that has just logged in.
    platform::Bytes Snapshot() const;

private:
    bool valid_ = false;
    link::DrmSignal signal_{};
    double snr_ = 0;
    std::string text_;
    std::array<link::DrmService, link::DrmServiceCount> services_{};
    std::array<link::DrmAudioCoding, link::DrmServiceCount> codings_{};
};

} // namespace server
