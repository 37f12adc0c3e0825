/*
 * Feeds queued messages to the socket chunk by chunk. Add starts the sending when none is under
 * way; after that each Continue hands over one more chunk, until the queue is empty and sending_
 * is false again. Add calls Continue with the lock held, so the lock must be re-entrant.
 */
#include "link/send_queue.h"

#include "link/connection.h"
#include "link/protocol_limits.h"

namespace link {

bool CHugeBufferStreamControl::Add(platform::Bytes payload, std::string_view header, int weight)
{
    const platform::Lock lock(lock_);
    // Weight 2 is refused once 20 / 2 = 10 messages wait, weight 1 at 20.
    if (!connection_.IsConnected() || std::ssize(entries_) >= SendQueueCapacity / std::max(weight, 1))
        return false;

    entries_.push_back({std::move(payload), 0, std::string(header.substr(0, header.find('(')))});
    if (!sending_)
        Continue();
    return true;
}

void CHugeBufferStreamControl::Continue()
{
    const platform::Lock lock(lock_);
    if (!connection_.IsConnected())
        return;

    // A message whose last chunk was handed over stays in the queue, and counts in Add, until this
    // point.
    while (!entries_.empty() && entries_.front().sent == entries_.front().data.size())
        entries_.pop_front();
    sending_ = !entries_.empty();
    if (sending_)
        SendNextChunk(entries_.front());
}

void CHugeBufferStreamControl::SendNextChunk(TSourceHeader& entry)
{
    // A payload of 25000 bytes goes out as 10240, 10240 and 4520.
    const size_t size = std::min(ChunkSize, entry.data.size() - entry.sent);
    const platform::ByteView chunk = platform::ByteView(entry.data).subspan(entry.sent, size);
    entry.sent += size;
    connection_.SendChunk(Concatenate(entry.headerPrefix + "(" + std::to_string(size) + ")", {chunk}));
}

void CHugeBufferStreamControl::DiscardAudio()
{
    const platform::Lock lock(lock_);
    std::erase_if(entries_, [](const TSourceHeader& entry) { return entry.headerPrefix.starts_with("[A"); });
}

void CHugeBufferStreamControl::Clear()
{
    const platform::Lock lock(lock_);
    entries_.clear();
    sending_ = false;
}

} // namespace link
