/*
 * Makes room for the next read by first moving the bytes still held to the front.
 */
#include "link/receive_buffer.h"

#include <algorithm>

namespace link {

platform::ByteSpan ReceiveBuffer::Room(size_t limit)
{
    if (begin_ > 0)
    {
        std::ranges::copy(Held(), bytes_.begin());
        end_ -= begin_;
        begin_ = 0;
    }
    // A limit below what is already held gives an empty span.
    return std::span(bytes_).first(std::clamp(limit, end_, bytes_.size())).subspan(end_);
}

} // namespace link
