#pragma once

#include "link/log_calls.h"
#include "platform/file.h"
#include "platform/sync.h"
#include "server/logs/log_item.h"

#include <atomic>
#include <string_view>

namespace server {

/// One log download: a thread that sends a chunk, waits for the client to acknowledge it, and sends the next.
/// The operations are for the window's thread. Destroying it stops the thread, without an end for the client.
class TLogTransfer
{
public:
    /// All three are called on the download's thread.
    struct Events
    {
        /// May wait for the answer, but no longer than until `stop` is set.
        std::function<void(const link::LogDownloadHeader&, const platform::Event& stop)> SendHeader;
        std::function<void(platform::ByteView)> SendChunk; ///< An empty one is the end.
        std::function<void()> Ended;
    };

    /// How long the client may take to acknowledge a chunk of records or of a DRM log file; after that the
    /// download stops without an end. Set before the start.
    struct AcknowledgementLimits
    {
        std::chrono::milliseconds records = std::chrono::seconds(10);
        std::chrono::milliseconds file = std::chrono::seconds(1);
    };
    AcknowledgementLimits acknowledgementLimits;

    /// `speedLimit` is in kB/s, or not positive for none. It may change at any time, and must outlive this.
    TLogTransfer(Events events, const std::atomic<int32_t>& speedLimit);
    ~TLogTransfer();

    /// Both are false when the thread cannot be started. The caller has sent the first header.
    bool StartRecords(CtbTevLogRecords records);
    /// Sends from `start` to the end of the file, with a new header whenever its size has changed.
    bool StartFile(platform::File file, uint64_t start, uint64_t announcedSize);

    void Acknowledge() { acknowledged_.Set(); }

    /// True before the client can know it, so a command that follows the end never finds the download busy.
    bool HasEnded() const { return ended_; }

    /// Why it ended early; empty when it was complete. Only after `HasEnded`.
    std::string_view Failure() const { return failure_; }

private:
    bool Start(std::function<bool()> sendAll);
    bool SendRecords(std::span<const tbTevLogItem> records);
    bool SendFile(uint64_t start, uint64_t announcedSize);
    bool AwaitAcknowledgement(std::chrono::milliseconds limit);
    void SendChunk(platform::ByteView chunk);
    bool Pace(std::chrono::milliseconds passBegan);
    size_t ChunkSize() const;

    Events events_;
    const std::atomic<int32_t>& speedLimit_;
    CtbTevLogRecords records_;
    platform::File file_;
    platform::Event acknowledged_;
    platform::Event stop_{platform::Event::ManualReset};
    std::string_view failure_;
    std::atomic<bool> ended_ = false;
    platform::Thread thread_;
};

/// The header for the part of a DRM log that lies between two offsets.
link::LogDownloadHeader DrmLogHeader(uint64_t start, uint64_t size);

} // namespace server
