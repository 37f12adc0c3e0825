/*
 * Finds and writes the chunks at the head of a RIFF file through Windows' multimedia functions,
 * working on the caller's open handle. For reading, `EnterForm` yields the outer chunk, which
 * `Find` then takes as the parent to search. For writing, `BeginForm` comes first and `AddChunk`
 * appends chunk after chunk at the current position.
 */
#include "client/recording/riff.h"

namespace client {

RiffAccess::RiffAccess(const platform::File& file, DWORD mode) : fileSize_(file.Size().value_or(0))
{
    // By handle, because Windows takes no name of more than 127 characters here, and none with a plus sign.
    MMIOINFO info{.fccIOProc = FOURCC_DOS, .adwInfo = {HandleToULong(file.Get())}};
    riff_.Reset(mmioOpenA(nullptr, &info, mode));
}

std::optional<MMCKINFO> RiffAccess::EnterForm(FOURCC form)
{
    const auto chunk = ChunkAt(0);
    return chunk && chunk->ckid == FOURCC_RIFF && chunk->fccType == form ? chunk : std::nullopt;
}

std::optional<MMCKINFO> RiffAccess::Find(FOURCC id, const MMCKINFO& parent)
{
    // Windows' own search adds sizes in 32 bits, and a damaged one can send it round in circles.
    const uint64_t end = uint64_t{parent.dwDataOffset} + parent.cksize;
    // The parent's content begins with its form type, so in a file with the RIFF chunk at 0 the
    // first inner chunk is at 8 + 4 = 12.
    uint64_t offset = parent.dwDataOffset + sizeof parent.fccType;
    while (offset < end)
    {
        const auto chunk = ChunkAt(offset);
        if (!chunk || chunk->ckid == 0)
            break;
        if (chunk->ckid == id)
            return chunk;
        // Chunks start at even offsets: content of 17 bytes at 20 puts the next chunk at 38. Each
        // step passes at least a header, so the loop ends.
        offset = uint64_t{chunk->dwDataOffset} + chunk->cksize + chunk->cksize % 2;
    }
    return std::nullopt;
}

bool RiffAccess::BeginForm(FOURCC form)
{
    MMCKINFO chunk{.fccType = form};
    return riff_ && mmioCreateChunk(riff_.Get(), &chunk, MMIO_CREATERIFF) == MMSYSERR_NOERROR;
}

std::optional<uint32_t> RiffAccess::AddChunk(FOURCC id, platform::ByteView content)
{
    const auto size = static_cast<LONG>(content.size());
    MMCKINFO chunk{.ckid = id, .cksize = static_cast<DWORD>(size)};
    const bool written =
        riff_ && mmioCreateChunk(riff_.Get(), &chunk, 0) == MMSYSERR_NOERROR &&
        (size == 0 || mmioWrite(riff_.Get(), platform::AsText(content).data(), size) == size) &&
        mmioAscend(riff_.Get(), &chunk, 0) == MMSYSERR_NOERROR;
    return written ? std::optional<uint32_t>(chunk.dwDataOffset) : std::nullopt;
}

std::optional<MMCKINFO> RiffAccess::ChunkAt(uint64_t offset)
{
    MMCKINFO chunk{};
    // The header must lie within the file, and the limit of `LONG_MAX` keeps the cast below from
    // overflowing.
    const bool read = riff_ && offset + ChunkHeaderSize <= std::min<uint64_t>(fileSize_, LONG_MAX) &&
                      mmioSeek(riff_.Get(), static_cast<LONG>(offset), SEEK_SET) != -1 &&
                      mmioDescend(riff_.Get(), &chunk, nullptr, 0) == MMSYSERR_NOERROR;
    return read ? std::optional(chunk) : std::nullopt;
}

} // namespace client
