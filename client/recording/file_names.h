#pragma once

#include "link/host_interface.h"

#include <optional>
#include <string>
#include <vector>

namespace client {

enum class FileKind
{
    Wave,
    Kqr,
};

/// By the extension, in any letter case. Empty when it is neither ".wav" nor ".kqr".
std::optional<FileKind> KindOf(std::string_view path);

/// The path as it is when it names one of the two kinds, and otherwise as a WAVE file's.
std::string CheckRecordFileName(std::string path);

/// The path itself while it is free, and otherwise the first free one with 001 to 999 before the extension.
/// Empty when all are taken.
std::optional<std::string> FreeNumberedName(const std::string& path);

/// Empty when the block is too short, or its file name has no end or is longer than Windows allows.
std::optional<link::TRecordRequest> ReadRecordRequest(platform::ByteView block);

/// The names of a folder's files of both kinds.
std::vector<std::string> ListRecordings(const std::string& folder);

/// What the copy of a server's DRM log is called unless the user says otherwise.
std::string DefaultLogName(std::string_view description, std::string_view address, std::string_view port);

} // namespace client
