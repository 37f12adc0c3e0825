#pragma once

// What both kinds of recording do alike with their file and their stream's format.

#include "link/wave_format.h"
#include "platform/file.h"

#include <string>

namespace client {

/// Opens a file for one writer and any number of readers. The disposition is that of `CreateFile`.
platform::File OpenForRecording(const std::string& path, DWORD disposition);

/// Call it at once after a failed open: true when there is no such file, false when it is out of reach.
bool FileWasMissing();

/// False when lengths cannot be computed from the format, or a second of it is more than any audio needs.
bool IsUsableFormat(const link::WaveFormat& format);

/// True when a stream of one format may be continued with the other: they differ at most in their extra
/// bytes.
bool CanContinue(const link::WaveFormat& stored, const link::WaveFormat& added);

} // namespace client
