/*
 * Appends blocks, zeros and fixed-size text fields to a growing buffer.
 */
#include "platform/bytes.h"

namespace platform {

ByteWriter& ByteWriter::Block(ByteView block)
{
    bytes_.insert(bytes_.end(), block.begin(), block.end());
    return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count)
{
    bytes_.resize(bytes_.size() + count);
    return *this;
}

ByteWriter& ByteWriter::Field(std::string_view text, size_t size)
{
    // Leaves room for a closing zero: "abcde" in 4 bytes becomes "abc" and a zero.
    text = text.substr(0, size == 0 ? 0 : size - 1);
    return Block(TextBytes(text)).Zeros(size - text.size());
}

} // namespace platform
