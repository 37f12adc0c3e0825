/*
 * Works out where a block's data begin, and accepts a block header only when the data it claims
 * fit both the block and the file.
 */
#include "client/recording/kqr_layout.h"

#include <bit>

namespace client {

uint32_t TKQRFileHeader::DataOffset() const
{
    return sizeof(TKQRBlockHeader) + sizeof(uint32_t) * std::popcount(EventKindMask & AllEventKinds);
}

std::optional<TKQRBlockHeader> ReadWholeBlockHeader(const platform::File& file, uint64_t fileSize,
                                                    const TKQRFileHeader& header, int32_t index)
{
    const uint64_t offset = header.BlockOffset(index);
    TKQRBlockHeader block;
    if (offset > fileSize || !file.Read(offset, platform::WritableBytesOf(block)))
        return std::nullopt;

    // Summed in 64 bits, since a damaged DataBytes near the 32-bit limit would wrap and pass the
    // check.
    const uint64_t dataEnd = uint64_t{header.DataOffset()} + block.DataBytes;
    if (dataEnd > header.BlockSize || offset + dataEnd > fileSize)
        return std::nullopt;
    return block;
}

} // namespace client
