#pragma once

#include "link/drm_records.h"

#include <string>

namespace simhost {

/// Writes the DRM demodulator's log: an entry for each stay on a frequency, and in it a line for each
/// reading. The file is open only during a write, so it may be read or deleted at any time.
class DrmLog
{
public:
    DrmLog() = default;
    DrmLog(const DrmLog&) = delete;
    DrmLog& operator=(const DrmLog&) = delete;
    ~DrmLog() { EndEntry(); }

    void AddReading(const std::string& path, int64_t frequency, const link::DrmStatus& status);
    void EndEntry();

private:
    void BeginEntry(const std::string& path, int64_t frequency);
    void Append(const std::string& text) const;

    std::string path_; ///< Empty between entries.
    int64_t frequency_ = 0;
    int readings_ = 0;
};

} // namespace simhost
