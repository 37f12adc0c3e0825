#pragma once

#include "platform/bytes.h"

#include <optional>
#include <string>

namespace platform {

/// Encrypts a text so that only the current user can read it. Empty when Windows cannot.
std::optional<Bytes> ProtectText(const std::string& text);

/// Empty when the bytes are damaged or another user's.
std::optional<std::string> UnprotectText(ByteView bytes);

} // namespace platform
