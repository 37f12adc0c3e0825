/*
 * Sends a log to a client in chunks on its own thread, either as records held in memory or as a
 * file read piece by piece. Each pass waits for the previous chunk to be acknowledged, sends the
 * next and, under a speed limit, waits out the rest of the period. The stop event breaks both
 * waits, so a stopped download leaves its loop early and sends no end. The window's thread hands
 * over the data before the thread starts and afterwards only sets events and reads the ended flag.
 */
#include "server/logs/log_transfer.h"

#include "platform/clock.h"
#include "platform/guard.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr size_t DefaultChunkSize = 10240;

/// What the highest limit that a client offers, 10,000 kB/s, comes to.
constexpr uint64_t MaxChunkSize = 2'048'000;

/// Under a speed limit one chunk leaves in each period.
constexpr auto LimitedPeriod = 200ms;

} // namespace

TLogTransfer::TLogTransfer(Events events, const std::atomic<int32_t>& speedLimit)
    : events_(std::move(events)), speedLimit_(speedLimit)
{
    // No chunk precedes the first one, so the event starts out set; otherwise the first wait would
    // run into its time limit.
    acknowledged_.Set();
}

TLogTransfer::~TLogTransfer()
{
    // Stopping comes before joining, because the thread may be waiting up to ten seconds for an
    // acknowledgement.
    stop_.Set();
    thread_.Join();
}

bool TLogTransfer::StartRecords(CtbTevLogRecords records)
{
    records_ = std::move(records);
    return Start([this] { return SendRecords(records_); });
}

bool TLogTransfer::StartFile(platform::File file, uint64_t start, uint64_t announcedSize)
{
    file_ = std::move(file);
    return Start([=, this] { return SendFile(start, announcedSize); });
}

bool TLogTransfer::Start(std::function<bool()> sendAll)
{
    return thread_.Start([this, sendAll = std::move(sendAll)] {
        bool complete = false;
        // Unless the sending runs to its end, `complete` stays false and the client gets no end.
        platform::Guarded([&] { complete = sendAll(); });
        // The file is closed before the flag and the end go out, so our own handle is gone when
        // the client asks for the log to be deleted.
        file_.Close();
        ended_ = true;

        // The end tells the client that it has everything, and it may then delete the log.
        if (complete)
            platform::Guarded([this] { events_.SendChunk({}); });
        events_.Ended();
    });
}

bool TLogTransfer::SendRecords(std::span<const tbTevLogItem> records)
{
    while (!records.empty())
    {
        if (!AwaitAcknowledgement(acknowledgementLimits.records))
            return false;

        const auto began = platform::Uptime();
        // At least one record goes out even when the limit allows fewer bytes than a record has,
        // so the loop always advances.
        const size_t count = std::clamp<size_t>(ChunkSize() / sizeof(tbTevLogItem), 1, records.size());
        SendChunk(std::as_bytes(records.first(count)));
        records = records.subspan(count);
        if (!Pace(began))
            return false;
    }
    return true;
}

bool TLogTransfer::SendFile(uint64_t start, uint64_t announcedSize)
{
    platform::Bytes chunk;
    for (uint64_t offset = start;; offset += chunk.size())
    {
        if (!AwaitAcknowledgement(acknowledgementLimits.file))
            return false;

        const auto began = platform::Uptime();
        chunk.resize(std::min(ChunkSize(), DefaultChunkSize));
        const auto read = file_.ReadSome(offset, chunk);
        if (!read)
        {
            failure_ = "Failed to read log data.";
            return false;
        }
        if (*read > 0)
        {
            // The log may still be growing while it is sent. The client hears of the new size
            // before it gets the bytes that go beyond the old one.
            if (const uint64_t size = file_.Size().value_or(announcedSize); size != announcedSize)
            {
                announcedSize = size;
                events_.SendHeader({.Count = 0, .Size = DrmLogHeader(start, size).Size}, stop_);
            }
            SendChunk(std::span(chunk).first(*read));
        }
        if (!Pace(began))
            return false;
        // A short read marks the end of the file. A file that ends exactly on a chunk boundary
        // takes one more pass, which reads 0 bytes and sends nothing.
        if (*read < chunk.size())
            return true;
    }
}

bool TLogTransfer::AwaitAcknowledgement(std::chrono::milliseconds limit)
{
    // When both are set, the first counts.
    const HANDLE events[] = {stop_.Get(), acknowledged_.Get()};
    // A stop returns false without a failure text; only the time limit sets one.
    const DWORD result = WaitForMultipleObjects(2, events, FALSE, static_cast<DWORD>(limit.count()));
    if (result == WAIT_TIMEOUT)
        failure_ = "Log data packet lost. Log sending stopped.";
    return result == WAIT_OBJECT_0 + 1;
}

void TLogTransfer::SendChunk(platform::ByteView chunk)
{
    // Reset before sending: an answer that arrives at once would otherwise be wiped out, and the
    // next wait would time out.
    acknowledged_.Reset();
    events_.SendChunk(chunk);
}

/// False when the download was stopped meanwhile.
bool TLogTransfer::Pace(std::chrono::milliseconds passBegan)
{
    // The time already spent counts: a pass that began 50 ms ago waits another 150 ms.
    return speedLimit_ <= 0 || !stop_.Wait(passBegan + LimitedPeriod - platform::Uptime());
}

size_t TLogTransfer::ChunkSize() const
{
    const int32_t limit = speedLimit_;
    if (limit <= 0)
        return DefaultChunkSize;
    // A second has five periods, so 100 kB/s gives 1024 * 100 / 5 = 20,480 bytes. The 64-bit
    // product cannot overflow.
    return static_cast<size_t>(
        std::min<uint64_t>(uint64_t{1024} * limit / (1s / LimitedPeriod), MaxChunkSize));
}

link::LogDownloadHeader DrmLogHeader(uint64_t start, uint64_t size)
{
    // A start beyond the end counts as the end, so the subtraction cannot wrap. From 300 to 1000
    // gives a size of 700 and a count of 0; from 1000 to 1000 gives a size of 0 and a count of 1.
    const uint64_t bytes = size - std::min(start, size);
    return {.Count = bytes == 0, .Size = static_cast<int32_t>(std::min<uint64_t>(bytes, INT32_MAX))};
}

} // namespace server
