/*
 * Turns log error codes and logging intervals into short texts for display, using a table lookup
 * for the first and the largest unit that divides evenly for the second.
 */
#include "server/logs/log_texts.h"

#include <iterator>

namespace server {
namespace {

/// In the order of `LogError`.
constexpr const char* ErrorTexts[] = {
    "No error.",
    "Invalid parameter.",
    "Failed to open logging directory.",
    "Log data locked.",
    "Failed to close the log.",
    "Failed to open the a log file.",
    "No such file.",
    "Failed to read a log file.",
    "Invalid log file signature.",
    "Invalid log file version.",
    "Failed to allocate memory.",
    "No log data are open.",
    "Failed to start the logging thread.",
    "The logger is already running.",
    "Failed to create the logging signalization event.",
    "Invalid directory.",
    "Too few items to perfom the operation.",
    "Failed to create a log file.",
    "I/O operation on a file failed.",
    "Logging buffer is full.",
    "Logger internal error.",
    "Already open.",
    "The logger is not running.",
    "Failed to stop the logging thread.",
};
// Compilation stops if a code is added at the end without its text.
static_assert(std::size(ErrorTexts) == static_cast<size_t>(LogError::ThreadNotStopped) + 1);

} // namespace

std::string LoggerErrorText(LogError error)
{
    // A negative value becomes a huge index here, so the one comparison below catches it as well.
    const auto index = static_cast<size_t>(error);
    return index < std::size(ErrorTexts) ? ErrorTexts[index] : "Unknown error.";
}

std::string IntervalText(int32_t seconds)
{
    if (seconds == 0)
        return "N/A";
    // Zero had to be handled before, as it divides evenly. Hours come before minutes: 7200 gives
    // "2 h", 5400 gives "90 m" and 3661 gives "3661 s".
    if (seconds % 3600 == 0)
        return std::to_string(seconds / 3600) + " h";
    if (seconds % 60 == 0)
        return std::to_string(seconds / 60) + " m";
    return std::to_string(seconds) + " s";
}

} // namespace server
