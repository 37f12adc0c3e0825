#pragma once

#include "server/logs/log_error.h"

#include <cstdint>
#include <string>

namespace server {

std::string LoggerErrorText(LogError error);

/// A logging interval in the largest unit that it is a whole number of: "2 h", "61 m", "90 s".
std::string IntervalText(int32_t seconds);

} // namespace server
