#pragma once

#include "link/log_calls.h"
#include "platform/file.h"

#include <optional>
#include <string>

namespace client {

/// Continues a local copy of the server's DRM log. The copy is open only while data is on its way, so a
/// request that the server answers in any other way, or not at all, holds nothing.
class LogDownload
{
public:
    /// Creates the copy when it is missing and says where it ends. Empty when it cannot be written or read,
    /// and while a download runs.
    std::optional<link::DrmLogResume> Prepare(const std::string& path);

    /// Starts the download or, while it runs, takes its new size. False when the server has nothing to send.
    bool Announce(const link::LogDownloadHeader& header);

    enum class Stored
    {
        Written,
        Failed,
        BeyondTotal, ///< Not written: the copy would grow past the latest total that the server announced.
    };

    Stored Write(platform::ByteView chunk);

    /// Closes the copy and forgets the request. The figures stay, to be shown.
    void End();

    bool Running() const { return running_; }

    /// False for a download that nobody asked for, or that was given up: its bytes have nowhere to go.
    bool Requested() const { return !path_.empty(); }

    int Percent() const;
    std::string BytesText() const;

private:
    std::string path_;
    platform::File file_;
    bool running_ = false;
    uint64_t total_ = 0;
    uint64_t received_ = 0;
};

} // namespace client
