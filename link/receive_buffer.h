#pragma once

#include "link/protocol_limits.h"
#include "platform/bytes.h"

#include <array>

namespace link {

/// Holds received bytes until they are parsed. Taking bytes from the front moves nothing.
class ReceiveBuffer
{
public:
    platform::ByteView Held() const { return std::span(bytes_).subspan(begin_, end_ - begin_); }

    /// Forgets the first `count` held bytes, of which there must be that many.
    void Drop(size_t count) { begin_ += count; }
    void Clear() { begin_ = end_ = 0; }

    /// The free space behind the held bytes, up to `limit` in all. `Commit` says how much of it was filled.
    platform::ByteSpan Room(size_t limit = ReceiveBufferSize);
    void Commit(size_t count) { end_ += count; }

private:
    std::array<std::byte, DispatchBufferSize> bytes_{};
    size_t begin_ = 0;
    size_t end_ = 0;
};

} // namespace link
