#pragma once

#include "link/log_calls.h"
#include "platform/file.h"

namespace server {

/// The offset in the DRM log at which a client's copy ends; the end of the file when nothing in it is newer.
/// The request's two values must be finite. Empty on a read error.
std::optional<uint64_t> FindResumePoint(const platform::File& log, const link::DrmLogResume& request);

} // namespace server
