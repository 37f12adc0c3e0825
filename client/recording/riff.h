#pragma once

#include "platform/file.h"

#include <windows.h>
#include <mmsystem.h>

#include <optional>

namespace client {

constexpr uint32_t ChunkHeaderSize = 8;

inline void CloseRiff(HMMIO riff)
{
    mmioClose(riff, MMIO_FHOPEN);
}

/// Windows' RIFF functions on a file that stays the caller's and must outlive the object. They take signed
/// 32-bit offsets, so they serve for the chunks at the head of a file, but not for gigabytes of audio.
/// Nothing is buffered: a write that fails says so at once.
class RiffAccess
{
public:
    /// `mode` is MMIO_READ or MMIO_READWRITE.
    RiffAccess(const platform::File& file, DWORD mode);

    /// The file's first chunk, if it is a RIFF chunk of that form.
    std::optional<MMCKINFO> EnterForm(FOURCC form);

    /// The first chunk of that name in `parent`. Its size is as the file claims it, and may be too large.
    std::optional<MMCKINFO> Find(FOURCC id, const MMCKINFO& parent);

    /// Starts a RIFF chunk at the current position. Its size is left to the caller.
    bool BeginForm(FOURCC form);

    /// Writes a chunk at the current position, and returns the offset of its content.
    std::optional<uint32_t> AddChunk(FOURCC id, platform::ByteView content);

private:
    std::optional<MMCKINFO> ChunkAt(uint64_t offset);

    uint64_t fileSize_;
    platform::Owned<HMMIO, CloseRiff> riff_;
};

} // namespace client
