/*
 * Plays the recorded stream back as one run of bytes, block after block. Open builds index_, which
 * maps play time to blocks in the order that BlockByAge gives, and enters the first entry. Read
 * and Seek then move current_ and position_, and LoadBlock is their way into a block: it resets
 * position_, reads block_ and gathers the events. An empty index_ makes Open fail, so
 * index_[current_] exists while a file is open.
 */
#include "client/recording/kqr_file.h"

namespace client {
namespace {

/// Of each kind. Nobody has to take the events away, and a playback may last for days.
constexpr size_t MaxHeldEvents = 1024;

} // namespace

bool CKQRFileRead::Open(const std::string& path)
{
    Close();
    file_ = platform::File::Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS);
    if (!file_ || !ReadHeader() || !IndexBlocks())
    {
        Close();
        return false;
    }

    current_ = 0;
    LoadBlock(true);
    startTime_ = platform::FromTimeStamp(block_.Start);
    return true;
}

size_t CKQRFileRead::Read(platform::ByteSpan target)
{
    size_t delivered = 0;
    while (IsOpen() && delivered < target.size())
    {
        if (position_ >= block_.DataBytes)
        {
            // The last block stays current once it is used up, so a further call returns 0.
            if (current_ + 1 == index_.size())
                break;
            ++current_;
            // Playing on keeps the events gathered so far, whereas Open and Seek clear them.
            LoadBlock(false);
        }

        const size_t wanted = std::min<size_t>(block_.DataBytes - position_, target.size() - delivered);
        const size_t read = ReadBlockData(target.subspan(delivered, wanted));
        position_ += static_cast<uint32_t>(read);
        delivered += read;
        if (read < wanted)
            break;
    }
    return delivered;
}

platform::TDateTime CKQRFileRead::Seek(uint64_t milliseconds)
{
    if (!IsOpen())
        return 0;

    uint64_t intoBlock = 0;
    if (milliseconds < totalLength_)
    {
        // The last entry that starts at or before the time: with starts 0, 10000 and 20000, 10000
        // ms finds entry 1 and 0 ms into it.
        current_ =
            std::ranges::upper_bound(index_, milliseconds, {}, &IndexEntry::startMs) - index_.begin() - 1;
        intoBlock = milliseconds - index_[current_].startMs;
    }
    LoadBlock(true);

    const link::WaveFormat& format = *format_;
    // Rounded down to a whole nBlockAlign unit: 1500 ms at 2000 bytes per second is 3000, which a
    // unit of 65 lowers to 2990.
    const uint64_t bytes = intoBlock * format->nAvgBytesPerSec / 1000;
    position_ =
        static_cast<uint32_t>(std::min<uint64_t>(bytes - bytes % format->nBlockAlign, block_.DataBytes));
    return platform::FromTimeStamp(block_.Start);
}

bool CKQRFileRead::IndexBlocks()
{
    index_.clear();
    for (int32_t age = 0; age < header_.BlocksUsed; ++age)
    {
        // A block whose header cannot be read is left out and takes up no play time.
        if (const auto block = ReadBlockHeader(BlockByAge(age)))
        {
            index_.push_back({totalLength_, BlockByAge(age)});
            totalLength_ += block->DurationMs;
        }
    }
    return !index_.empty();
}

/// Enters the current block at its start.
void CKQRFileRead::LoadBlock(bool clear)
{
    if (clear)
        ClearEvents();
    position_ = 0;
    // An unreadable header becomes one with no data, so Read goes straight on to the next block.
    block_ = ReadBlockHeader(index_[current_].block).value_or(TKQRBlockHeader());
    LoadEvents();
}

void CKQRFileRead::LoadEvents()
{
    const platform::Lock lock(lock_);
    const uint64_t blockOffset = header_.BlockOffset(index_[current_].block);
    const uint64_t blockEnd = blockOffset + header_.BlockSize;
    uint64_t countOffset = blockOffset + sizeof block_;
    uint64_t recordOffset = blockOffset + header_.DataOffset() + block_.DataBytes;

    for (size_t kind = 0; kind < EventKindCount; ++kind)
    {
        uint32_t count = 0;
        if (!Kinds()[kind] || !file_.Read(countOffset, platform::WritableBytesOf(count)))
            continue;
        countOffset += sizeof count;

        // A count may be larger than the number of records that found room.
        const uint64_t stored = std::min<uint64_t>(count, (blockEnd - recordOffset) / sizeof(TRecordEvent));
        // Moved past this kind's records first, so that the read below can count back from their
        // end and get the latest ones.
        recordOffset += stored * sizeof(TRecordEvent);

        std::vector<TRecordEvent> latest(std::min<uint64_t>(stored, MaxHeldEvents));
        const platform::ByteSpan records = std::as_writable_bytes(std::span(latest));
        if (latest.empty() || !file_.Read(recordOffset - records.size(), records))
            continue;

        std::vector<TRecordEvent>& held = events_[kind];
        held.insert(held.end(), latest.begin(), latest.end());
        // Drops the oldest: 1000 held and 100 new events lose the first 76.
        held.erase(held.begin(), held.end() - std::min(held.size(), MaxHeldEvents));
    }
}

size_t CKQRFileRead::ReadBlockData(platform::ByteSpan target) const
{
    const uint64_t offset = header_.BlockOffset(index_[current_].block) + header_.DataOffset() + position_;
    return file_.ReadSome(offset, target).value_or(0);
}

} // namespace client
