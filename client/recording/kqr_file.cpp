/*
 * Keeps the state that the writer and the reader of a recording share, and checks a header before
 * its blocks are used. `ReadHeader` first rejects contradictory numbers, then adjusts the block
 * count and the oldest and newest block to the file's real size. These corrections are made in
 * `header_` in memory; nothing here writes to the file.
 */
#include "client/recording/kqr_file.h"

#include "client/recording/stored_stream.h"

namespace client {
namespace {

constexpr size_t MaxInfoTextLength = 63;

/// The next text of the info area, which may end without a NUL where the area does.
std::string ReadInfoText(platform::ByteReader& in)
{
    const std::string_view text = platform::FieldText(in.Rest());
    // Skips the full text and its NUL even when less is returned, so the next text is read from
    // its true start.
    in.Skip(text.size() + 1);
    return std::string(text.substr(0, MaxInfoTextLength));
}

} // namespace

void FreeRecordEvents(TRecordEvents& events)
{
    events = {};
}

bool CKQRFile::Close()
{
    const platform::Lock lock(lock_);
    const bool wasOpen = IsOpen();
    // Takes `lock_` a second time on this thread, which a critical section allows.
    ClearEvents();
    ClearBlockHeader();
    file_.Close();
    format_.reset();
    totalLength_ = 0;
    return wasOpen;
}

int CKQRFile::GetBlockDuration() const
{
    if (!IsOpen())
        return 0;
    // Multiplied in 64 bits and capped to fit an int: 240000 samples at 48000 Hz give 5000.
    return static_cast<int>(
        std::min<uint64_t>(block_.Samples * uint64_t{1000} / header_.SampleRate, INT_MAX));
}

void CKQRFile::AddEvents(TRecordEvents& events)
{
    const platform::Lock lock(lock_);
    for (size_t kind = 0; kind < EventKindCount; ++kind)
        events_[kind].insert(events_[kind].end(), events[kind].begin(), events[kind].end());
    FreeRecordEvents(events);
}

void CKQRFile::ClearEvents()
{
    const platform::Lock lock(lock_);
    FreeRecordEvents(events_);
}

bool CKQRFile::ReadHeader()
{
    fileSize_ = GetFileSize();
    if (fileSize_ < sizeof header_ || !file_.Read(0, platform::WritableBytesOf(header_)))
        return false;
    // These checks come before any use of the numbers; a sample rate of 0, for one, would be a
    // divisor in `GetBlockDuration`.
    if (header_.Magic != KqrMagic || header_.SampleRate == 0 || header_.BlockSize < header_.DataOffset() ||
        !BlockNumbersAgree() || !ReadFormatAndInfo())
        return false;

    FitBlocksToFile();
    // A sound file without blocks also gives false, but with the header and format loaded.
    return header_.BlocksUsed > 0;
}

std::optional<TKQRBlockHeader> CKQRFile::ReadBlockHeader(int32_t index) const
{
    return ReadWholeBlockHeader(file_, fileSize_, header_, index);
}

int32_t CKQRFile::BlockByAge(int32_t age) const
{
    // Needs at least one block. With 5 blocks and the oldest at 3, ages 0, 2 and 4 give blocks 3,
    // 0 and 2.
    return static_cast<int32_t>((int64_t{header_.OldestBlock} + age) % header_.BlocksUsed);
}

size_t CKQRFile::InfoOffset() const
{
    // Needs `format_`. The cap keeps the `subspan` in `ReadFormatAndInfo` within the area.
    return std::min(format_->Bytes().size() + 2, header_.FormatAndInfo.size());
}

bool CKQRFile::ReadFormatAndInfo()
{
    format_ = link::WaveFormat::FromBytes(header_.FormatAndInfo);
    if (!format_ || !IsUsableFormat(*format_))
        return false;

    platform::ByteReader info(std::span(header_.FormatAndInfo).subspan(InfoOffset()));
    settings_.InfoValue = info.Int32();
    settings_.HostName = ReadInfoText(info);
    comment_ = ReadInfoText(info);
    return true;
}

bool CKQRFile::BlockNumbersAgree() const
{
    if (header_.BlocksUsed == 0)
        return header_.OldestBlock == -1 && header_.NewestBlock == -1;
    // With 5 blocks and the oldest at 3, the newest must be 2.
    return header_.OldestBlock >= 0 && header_.OldestBlock < header_.BlocksUsed &&
           header_.NewestBlock == BlockByAge(header_.BlocksUsed - 1);
}

// An oldest block above 0 means that the ring has wrapped, so no uncounted block is sought past
// the end then.
void CKQRFile::FitBlocksToFile()
{
    int32_t& used = header_.BlocksUsed;
    const uint64_t complete = (fileSize_ - sizeof header_) / header_.BlockSize;
    if (complete < static_cast<uint64_t>(used))
    {
        // The file was cut. The block at the cut counts when all its audio is there.
        used = static_cast<int32_t>(complete);
        // `used` refers to the header's own count. If 10 blocks were counted and 7 are complete,
        // it becomes 7, or 8 when block 7 has all its audio.
        used += ReadBlockHeader(used).has_value();
    }
    else if (header_.OldestBlock <= 0 && used < INT32_MAX)
    {
        // A writer that was killed between a block and the header has left one more block than it counted.
        used += ReadBlockHeader(used).value_or(TKQRBlockHeader()).DataBytes != 0;
    }

    if (used == 0)
        return;
    // Covers an oldest block lost in the cut, and the -1 of an empty file that has just gained a
    // block.
    if (header_.OldestBlock < 0 || header_.OldestBlock >= used)
        header_.OldestBlock = 0;
    header_.NewestBlock = BlockByAge(used - 1);
}

} // namespace client
