#pragma once

// Which command makes our own host follow a notification from the peer's.

#include <cstdint>
#include <optional>

namespace link {

struct Translation
{
    int32_t command = 0;
    bool locked = false;
};

/// The command that sets the item which a peer's notification reports. Empty for an item that does not
/// travel.
std::optional<Translation> TranslateNotification(int32_t code, uint32_t lockMask);

/// Whether the mask forbids a peer to give the host this command directly.
bool IsCommandLocked(int32_t code, uint32_t lockMask);

} // namespace link
