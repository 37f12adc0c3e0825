#pragma once

// Both ends of a download read a DRM log with this code, so they agree to the byte on where a copy ends.

#include "link/log_calls.h"
#include "platform/clock.h"
#include "platform/file.h"

namespace link {

/// Moves forward through a DRM log. The file must outlive the scanner. A read error sticks, and ends every
/// search as the end of the file would.
class DrmLogScanner
{
public:
    explicit DrmLogScanner(const platform::File& file) : file_(file) {}

    bool Ok() const { return ok_; }

    /// The offset of the first byte that has not been passed.
    uint64_t Position() const { return position_; }

    /// Stops right behind the next `marker`; false when the file ended first. The byte that breaks a partial
    /// match is not tried as the beginning of another.
    bool SkipPast(std::string_view marker);

    /// Stops right behind the next start marker that a valid date and time follow, and returns that time.
    std::optional<platform::TDateTime> NextEntry();

private:
    bool Refill();
    std::optional<platform::TDateTime> PeekStartTime();

    const platform::File& file_;
    platform::Bytes block_;
    std::string_view unread_; ///< The end of `block_`.
    uint64_t position_ = 0;
    bool ok_ = true;
};

/// The request that continues a downloaded copy of the log. Empty on a read error.
std::optional<DrmLogResume> ScanLogFile(const platform::File& copy);

} // namespace link
