#pragma once

#include <cstdint>

namespace server {

/// The number that icon.rc gives the plug-in's icon.
constexpr uint16_t IconResource = 1;

} // namespace server
