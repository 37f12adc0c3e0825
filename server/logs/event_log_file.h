#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// What a line of the file begins with, for a local time: "(2007-03-05 9:04:12) ".
std::string EventLogTimeStamp(platform::TDateTime time);

/// One receiver's event log on disk: a text file and its numbered archives. Nothing stays open between
/// lines, and a line that cannot be written is lost without a report. One thread at a time.
class EventLogFile
{
public:
    static constexpr uint64_t RotationSize = 1024 * 1024;

    /// `fileCount` counts the current file and its archives, and is brought into 2 to 99.
    void SetFileOptions(bool saveToFile, std::string directory, bool limitSize, int32_t fileCount);

    /// Without a name nothing is written.
    void SetReceiverName(std::string_view name);

    void WriteToFile(std::string_view text, bool withTimeStamp) const;

private:
    /// The current file's path, or with a number that of an archive.
    std::string Path(std::string_view number = {}) const;
    void RotateFiles() const;

    bool saveToFile_ = false;
    std::string directory_;
    bool limitSize_ = false;
    int32_t fileCount_ = 5;
    std::string receiverFolder_;
};

} // namespace server
