#include "link/receive_buffer.h"

#include <algorithm>

namespace link {

platform::ByteSpan ReceiveBuffer::Room()
{
    if (begin_ > 0)
    {
        std::ranges::copy(Held(), bytes_.begin());
        end_ -= begin_;
        begin_ = 0;
    }
    return std::span(bytes_).subspan(end_);
}

} // namespace link
