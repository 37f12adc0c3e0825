/*
 * Turns times and sizes into short texts by whole-number division, so that fractions are dropped,
 * not rounded.
 */
#include "client/recording/texts.h"

#include "platform/text.h"

namespace client {

std::string ClockText(std::chrono::milliseconds time)
{
    // 25 hours, 1 minute and 1 second leave 3661 seconds, shown as "01:01:01".
    const auto seconds = static_cast<int>(time % std::chrono::days(1) / std::chrono::seconds(1));
    return platform::Format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ElapsedText(uint64_t seconds)
{
    std::string text;
    if (seconds >= 3600)
        text += std::to_string(seconds / 3600) + "h ";
    // Tests the whole time, so zero minutes still appear after hours: 3605 gives "1h 0m 5s".
    if (seconds >= 60)
        text += std::to_string(seconds % 3600 / 60) + "m ";
    return text + std::to_string(seconds % 60) + "s";
}

std::string FileSizeText(uint64_t bytes)
{
    return bytes >= 100'000 ? platform::FormatThousands(bytes / 1024) + " kB"
                            : platform::FormatThousands(bytes) + " B";
}

} // namespace client
