/*
 * Decodes a recording one whole block at a time and hands out PCM by frame position. Open checks
 * the header, lists the block headers in blocks_ and tries out a decoder; SetBlock and SetPos
 * bring a block into decoded_, and Read copies from there. Decoding corrects a block's frame
 * count, so totals and positions can shift while playing. Event handlers may close or destroy the
 * reader, so after an event the methods test lifetime_ before they touch a member.
 */
#include "client/recording/older_kqr_reader.h"

#include "forms/dialogs.h"
#include "link/host_values.h"

namespace client {
namespace {

// A block goes to the decoder in pieces, so a fault costs only the piece it is in and those after
// it.
constexpr size_t DecodePieceSize = 16384;

/// What a decoder is asked to keep of the wanted PCM, from the best fit to the last resort.
constexpr int ConstraintSteps[] = {
    TAcmStream::KeepTag | TAcmStream::KeepRate | TAcmStream::KeepChannels | TAcmStream::KeepBits,
    TAcmStream::KeepTag | TAcmStream::KeepRate | TAcmStream::KeepBits,
    TAcmStream::KeepTag | TAcmStream::KeepRate,
    TAcmStream::KeepTag,
};

} // namespace

TKQRreader::OpenResult TKQRreader::Open(const std::string& path)
{
    Close();
    file_ = platform::File::Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 OPEN_EXISTING);
    if (!file_ || !ReadHeader())
    {
        Close();
        return NotOpened;
    }
    fileName_ = path;

    // The lifetime comes first, because file_ must not be read once a handler has destroyed the
    // reader.
    const auto stillOpen = [this, self = lifetime_.Watch()] { return !self.expired() && file_; };
    IndexBlocks();
    if (stillOpen())
        platform::Fire(OnReadDone);
    const bool decodes = stillOpen() && PrepareACM();
    if (!stillOpen())
        return NotOpened;
    if (!decodes)
        return NoDecoder;

    // The decoder was opened only to see whether there is one. decoderFound_ stays set, and the
    // first Read opens it again.
    UnPrepareACM();
    atEnd_ = false;
    return Opened;
}

void TKQRreader::Close()
{
    UnPrepareACM();
    file_.Close();
    fileName_.clear();
    header_ = {};
    format_.reset();
    blocks_.clear();
    totalFrames_ = totalBytes_ = 0;
    // Read tests this after each SetPos, so a handler that closes the file also ends a Read in
    // progress.
    decoderFound_ = false;
    atEnd_ = true;
    current_ = NoBlock;
    values_ = {};
}

bool TKQRreader::SetFormat(int rate, int channels, int bits)
{
    UnPrepareACM();
    decoderFound_ = format_ && OpenDecoder(link::InitPcmFormat(rate, channels, bits));
    if (!decoderFound_)
        return false;

    // The decoder may have been found under looser constraints, so its real output replaces what
    // was asked for.
    rate_ = converter_.GetFreqOut();
    channels_ = converter_.GetChannelsOut();
    bits_ = converter_.GetBitsOut();
    // decoded_ is empty by now; without this SetBlock would take block 0 for already decoded.
    current_ = NoBlock;
    SetBlock(0);
    // Tested after SetBlock, which may have changed totalFrames_.
    atEnd_ = totalFrames_ == 0;
    platform::Fire(OnPositionChange, totalFrames_, position_);
    return true;
}

void TKQRreader::UnPrepareACM()
{
    converter_.Close();
    position_ = 0;
    decoded_.clear();
    bytesTaken_ = 0;
}

bool TKQRreader::SetBlock(int index)
{
    const auto self = lifetime_.Watch();
    const auto exists = [&] { return index >= 0 && index < GetBlockCount(); };
    // PrepareACM fires OnPositionChange, whose handler may empty blocks_, so the index is checked
    // a second time.
    if (!exists() || (!converter_.IsOpen() && !PrepareACM()) || self.expired() || !exists())
        return false;
    return index == current_ || Decode(index);
}

void TKQRreader::SetPos(uint64_t position)
{
    const auto self = lifetime_.Watch();
    if (!file_ || (!converter_.IsOpen() && (!PrepareACM() || self.expired())))
        return;

    if (!Locate(position))
    {
        forms::ShowMessageBox(nullptr, "Corrupted file !", "Error");
        return;
    }
    // Assigned only now, since PrepareACM puts position_ back to 0.
    position_ = position;
    atEnd_ = position >= totalFrames_;
    platform::Fire(OnPositionChange, totalFrames_, position);
}

size_t TKQRreader::Read(platform::ByteSpan target)
{
    if (!decoderFound_)
        return 0;

    const auto self = lifetime_.Watch();
    // Also true while the decoder is closed, as both are then 0; SetPos opens it.
    if (bytesTaken_ == decoded_.size())
        SetPos(std::min(position_, totalFrames_));

    size_t delivered = 0;
    while (!self.expired() && decoderFound_)
    {
        // The division leaves whole frames: 10 bytes of room and frames of 4 bytes give 2 frames.
        const size_t frames =
            std::min(decoded_.size() - bytesTaken_, target.size() - delivered) / FrameBytes();
        if (frames == 0)
            break;

        const size_t size = frames * FrameBytes();
        std::copy_n(decoded_.begin() + bytesTaken_, size, target.begin() + delivered);
        bytesTaken_ += size;
        delivered += size;
        position_ += frames;
        // Within a block this finds the same place again, and at its end it decodes the next one.
        // At the end of the recording it leaves decoded_ used up, which ends the loop.
        SetPos(position_);
    }
    return delivered;
}

bool TKQRreader::SetStartTime(platform::TDateTime time)
{
    uint64_t elapsedMs = 0;
    for (int index = 0; index < GetBlockCount(); ++index)
    {
        TKQRBlockHeader& block = blocks_[index];
        // Blocks are laid end to end: after two blocks of 10000 ms the third starts 20 seconds
        // after the given time.
        const platform::TTimeStamp start =
            platform::ToTimeStamp(time + static_cast<double>(elapsedMs) / platform::MillisecondsPerDay);
        // Start is the first field of the block header, so this write leaves the other fields
        // alone. If it fails, the blocks before it keep their new times.
        if (!file_.Write(header_.BlockOffset(index), platform::BytesOf(start)))
            return false;
        block.Start = start;
        elapsedMs += block.DurationMs;
    }
    return static_cast<bool>(file_);
}

int64_t TKQRreader::GetFreq() const
{
    return link::DecodeHostFrequency(values_[FrequencyValue]);
}

bool TKQRreader::ReadHeader()
{
    if (!file_.Read(0, platform::WritableBytesOf(header_)) || header_.Magic != KqrMagic)
        return false;

    header_.EventKindMask &= FlagOf(BlockValueCount) - 1;
    format_ = ReadAcmFormat(header_.FormatAndInfo);
    rate_ = static_cast<int>(header_.SampleRate);
    channels_ = header_.Channels;
    bits_ = header_.BitsPerSample;
    // DataOffset is at least the size of a block header, so this also keeps BlockSize from being
    // 0, by which IndexBlocks divides.
    return format_ && header_.BlocksUsed >= 0 && header_.BlockSize >= header_.DataOffset() &&
           header_.BlockSize <= INT32_MAX;
}

void TKQRreader::IndexBlocks()
{
    // Never less than the header, or the subtraction below would wrap when the size cannot be had.
    const uint64_t fileSize = std::max<uint64_t>(file_.Size().value_or(0), sizeof header_);
    // Rounded up to count a block that was cut short: 2500 bytes behind the header make 3 blocks
    // of 1000.
    const uint64_t begun = (fileSize - sizeof header_ + header_.BlockSize - 1) / header_.BlockSize;
    const auto count = static_cast<int>(std::min<uint64_t>(header_.BlocksUsed, begun));

    const auto self = lifetime_.Watch();
    bool stop = false;
    for (int index = 0; index < count && !stop && !self.expired(); ++index)
    {
        const auto block = ReadWholeBlockHeader(file_, fileSize, header_, index);
        // Stops instead of skipping, because an index into blocks_ is also the block's number in
        // the file.
        if (!block)
            break;
        blocks_.push_back(*block);
        totalFrames_ += block->Samples;
        totalBytes_ += block->DataBytes;
        platform::Fire(OnBlockRead, index + 1, stop, count);
    }
}

bool TKQRreader::OpenDecoder(const link::WaveFormat& request)
{
    // Each step is tried with all drivers before the next one gives up more of the wanted format.
    for (const int constraints : ConstraintSteps)
    {
        for (int n = 0; n < std::ssize(converter_.getdrivers()); ++n)
        {
            if (converter_.SuggestStream(*format_, request, constraints, n) > 0 && converter_.Open())
                return true;
        }
    }
    return false;
}

/// A block that the decoder refuses yields what came before the fault, which may be nothing.
bool TKQRreader::Decode(int index)
{
    TKQRBlockHeader& block = blocks_[index];
    platform::Bytes stored(header_.DataOffset() + block.DataBytes);
    if (!file_.Read(header_.BlockOffset(index), stored))
        return false;

    platform::ByteReader in(stored);
    in.Skip(sizeof block);
    // A value that the file lacks takes no space in the block, so nothing may be read for it.
    for (int value = 0; value < BlockValueCount; ++value)
        values_[value] = Has(static_cast<BlockValue>(value)) ? in.Int32() : 0;

    decoded_.clear();
    converter_.Zvysok({});
    while (!in.Rest().empty())
    {
        const auto pcm = converter_.Convert(in.Block(std::min(in.Rest().size(), DecodePieceSize)));
        if (!pcm)
            break;
        decoded_.insert(decoded_.end(), pcm->begin(), pcm->end());
    }

    const auto frames = static_cast<uint32_t>(decoded_.size() / FrameBytes());
    decoded_.resize(frames * FrameBytes());
    // Needs the old count, so it comes before the assignment: a total of 1000 with a block of 300
    // that yields 280 becomes 980.
    totalFrames_ = totalFrames_ - block.Samples + frames;
    block.Samples = frames;
    bytesTaken_ = 0;
    current_ = index;
    return true;
}

/// Leaves the decoded block at the position, or used up when that is beyond the end or cannot be read.
bool TKQRreader::Locate(uint64_t position)
{
    // Counts as used up until a block is found, so Read delivers nothing after a failure or past
    // the end.
    bytesTaken_ = decoded_.size();
    uint64_t before = 0;
    for (int index = 0; index < GetBlockCount(); before += blocks_[index++].Samples)
    {
        // Decoding may show that a block is shorter than it claimed; the position then lies further on.
        const auto holdsPosition = [&] { return position - before < blocks_[index].Samples; };
        if (!holdsPosition())
            continue;
        if (index != current_ && !Decode(index))
            return false;
        // Asked again with the true count: if a block claims 300 frames but yields 280, position
        // 290 is frame 10 of the next block.
        bytesTaken_ =
            holdsPosition() ? static_cast<size_t>(position - before) * FrameBytes() : decoded_.size();
        if (holdsPosition())
            break;
    }
    return true;
}

platform::TDateTime TKQRreader::StartOf(int index) const
{
    // Before a block has been decoded current_ is NoBlock, which gives 0 here.
    return index >= 0 && index < GetBlockCount() ? platform::FromTimeStamp(blocks_[index].Start) : 0;
}

} // namespace client
