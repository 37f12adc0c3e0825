#include "client/recording/kqr_file.h"
#include "client/recording/stored_stream.h"

namespace client {
namespace {

using platform::ByteWriter;
using platform::TTimeStamp;

constexpr int BlockLengths[] = {5, 10, 15, 20, 30, 60};

/// The bytes that a block sets aside for each kind's events, for each second of its length.
constexpr uint32_t EventBudgets[EventKindCount] = {96, 48, 12, 6, 6, 6, 12};

constexpr uint32_t BlockGranularity = 64;

/// The least room in which anything is written to the info area: a number, or "..." and a NUL.
constexpr size_t MinInfoRoom = 4;

uint32_t FrameBytes(uint16_t bitsPerSample, uint16_t channels)
{
    return bitsPerSample / 8 * channels;
}

bool CanRecord(const TRecordingParams& params)
{
    const link::WaveFormat& pcm = params.PcmFormat;
    return params.BlockLengthIndex >= 0 && params.BlockLengthIndex < std::ssize(BlockLengths) &&
           IsUsableFormat(params.Format) &&
           params.Format.Bytes().size() <= sizeof TKQRFileHeader::FormatAndInfo && pcm->nSamplesPerSec != 0 &&
           FrameBytes(pcm->wBitsPerSample, pcm->nChannels) != 0;
}

/// An eighth more than the stream's average leaves room for the message that completes a block.
uint32_t BlockSizeFor(const link::WaveFormat& format, EventKindSet kinds, int seconds)
{
    uint32_t perSecond = format->nAvgBytesPerSec * 9 / 8;
    for (size_t kind = 0; kind < EventKindCount; ++kind)
        perSecond += kinds[kind] ? EventBudgets[kind] : 0;
    const uint32_t size = perSecond * seconds;
    return (size + BlockGranularity - 1) / BlockGranularity * BlockGranularity;
}

uint32_t BlockSizeFor(const TRecordingParams& params)
{
    return BlockSizeFor(params.Format, params.EventKinds, BlockLengths[params.BlockLengthIndex]);
}

/// No writer gives a stream of this format larger blocks: the longest, with room for every kind of event.
uint32_t LargestBlockFor(const link::WaveFormat& format)
{
    return BlockSizeFor(format, AllEventKinds, BlockLengths[std::size(BlockLengths) - 1]);
}

int32_t RingCapacity(const TRecordingParams& params)
{
    if (params.RingSeconds == 0)
        return INT32_MAX;
    return std::max<int32_t>(params.RingSeconds / BlockLengths[params.BlockLengthIndex], 1);
}

void AddInfoText(ByteWriter& info, size_t size, std::string_view text)
{
    const size_t room = size - info.View().size();
    if (text.size() < room && room >= MinInfoRoom)
        info.Text(text);
    else if (room >= MinInfoRoom)
        info.Block(platform::TextBytes(text.substr(0, room - MinInfoRoom))).Text("...");
}

/// From `start` to the end of the block, counting only the whole seconds of the block itself.
int32_t SecondsUntilEndOf(const TKQRBlockHeader& block, TTimeStamp start)
{
    const int64_t days = int64_t{block.Start.Date} - start.Date;
    const int64_t milliseconds = days * platform::MillisecondsPerDay + block.Start.Time - start.Time;
    return static_cast<int32_t>((milliseconds + block.DurationMs / 1000 * 1000) / 1000);
}

} // namespace

bool CKQRFileWrite::Create(const TRecordingParams& params, const TRadioSettings& settings)
{
    Close();
    return CanRecord(params) && CreateAs(params, settings, CREATE_ALWAYS);
}

bool CKQRFileWrite::Append(const TRecordingParams& params, const TRadioSettings& settings)
{
    Close();
    if (!CanRecord(params))
        return false;

    file_ = OpenForRecording(params.FileName, OPEN_EXISTING);
    if (!file_)
        return FileWasMissing() && CreateAs(params, settings, CREATE_NEW);
    if (Resume(params))
        return true;
    Close();
    return false;
}

bool CKQRFileWrite::WriteData(platform::ByteView data, TTimeStamp stamp, uint32_t pcmBytes)
{
    const size_t used = header_.DataOffset() + block_.DataBytes;
    if (!IsOpen() || used > buffer_.size() || data.size() > buffer_.size() - used)
        return false;
    std::ranges::copy(data, buffer_.begin() + used);

    if (recordingStart_ == TTimeStamp())
        recordingStart_ = stamp;
    if (block_.Start == TTimeStamp())
        block_.Start = stamp;

    const uint32_t frames = pcmBytes / FrameBytes(header_.BitsPerSample, header_.Channels);
    block_.Samples += frames;
    block_.DataBytes += static_cast<uint32_t>(data.size());
    block_.DurationMs = GetBlockDuration();
    totalLength_ += frames * uint64_t{1000} / header_.SampleRate;
    return true;
}

bool CKQRFileWrite::FlushBlock()
{
    const platform::Lock lock(lock_);
    if (block_.DataBytes == 0)
        return IsOpen();

    // Nothing is taken as done until both writes have succeeded, so a failed flush can be repeated.
    TKQRFileHeader header = header_;
    TTimeStamp start = recordingStart_;
    if (!AdvanceRing(header, start))
        return false;
    header.TotalSamples += block_.Samples;
    header.LengthSeconds = SecondsUntilEndOf(block_, start);

    WriteBlockHeader();
    WriteBlockEvents();
    if (!file_.Write(header.BlockOffset(header.NewestBlock), buffer_) || !WriteHeader(header))
    {
        file_.Resize(header_.BlockOffset(header_.BlocksUsed));
        return false;
    }

    header_ = header;
    fileSize_ = GetFileSize();
    recordingStart_ = start;
    ClearBlockHeader();
    ClearEvents();
    return true;
}

bool CKQRFileWrite::Close()
{
    const platform::Lock lock(lock_);
    const bool flushed = FlushBlock();
    buffer_ = platform::Bytes();
    return CKQRFile::Close() && flushed;
}

bool CKQRFileWrite::CreateAs(const TRecordingParams& params, const TRadioSettings& settings,
                             DWORD disposition)
{
    file_ = OpenForRecording(params.FileName, disposition);
    if (!file_)
        return false;

    header_ = {.BlockSize = BlockSizeFor(params),
               .EventKindMask = static_cast<uint32_t>(params.EventKinds.to_ulong())};
    format_ = params.Format;
    settings_ = settings;
    comment_ = params.Comment;
    recordingStart_ = {};
    WriteFormatAndInfo();
    if (StartWriting(params) && WriteHeader(header_))
        return true;
    Close();
    return false;
}

bool CKQRFileWrite::Resume(const TRecordingParams& params)
{
    // The block buffer is sized by the header, so the file and its format must bear that size out.
    if (!ReadHeader() || !CanContinue(*format_, params.Format) ||
        header_.BlockSize > LargestBlockFor(*format_) || fileSize_ < header_.BlockOffset(1))
        return false;

    // The file does not say how large its ring is, but one that has wrapped is full.
    const int32_t capacity = RingCapacity(params);
    const bool wrapped = header_.OldestBlock != 0;
    if (capacity < header_.BlocksUsed || (wrapped && capacity != header_.BlocksUsed) || !SumUpBlocks())
        return false;
    return StartWriting(params);
}

/// Takes the totals from the blocks, since the header's are wrong in a file that was cut.
bool CKQRFileWrite::SumUpBlocks()
{
    header_.TotalSamples = 0;
    for (int32_t index = 0; index < header_.BlocksUsed; ++index)
    {
        const auto block = ReadBlockHeader(index);
        if (!block)
            return false;
        header_.TotalSamples += block->Samples;
        totalLength_ += block->DurationMs;
        if (index == header_.OldestBlock)
            recordingStart_ = block->Start;
    }
    return true;
}

void CKQRFileWrite::WriteFormatAndInfo()
{
    std::ranges::copy(format_->Bytes(), header_.FormatAndInfo.begin());

    const platform::ByteSpan room = std::span(header_.FormatAndInfo).subspan(InfoOffset());
    ByteWriter info;
    if (room.size() >= MinInfoRoom)
        info.Int32(settings_.InfoValue);
    AddInfoText(info, room.size(), settings_.HostName);
    AddInfoText(info, room.size(), comment_);
    std::ranges::copy(info.View(), room.begin());
}

bool CKQRFileWrite::StartWriting(const TRecordingParams& params)
{
    // Also when appending: earlier versions called every rate they did not know 8000 Hz, and all audio mono.
    header_.SampleRate = params.PcmFormat->nSamplesPerSec;
    header_.BitsPerSample = params.PcmFormat->wBitsPerSample;
    header_.Channels = params.PcmFormat->nChannels;

    capacity_ = RingCapacity(params);
    blockSeconds_ = BlockLengths[params.BlockLengthIndex];
    try
    {
        buffer_.assign(header_.BlockSize, std::byte());
        return true;
    }
    catch (const std::bad_alloc&)
    {}
    catch (const std::length_error&)
    {}
    buffer_ = platform::Bytes();
    return false;
}

bool CKQRFileWrite::WriteHeader(const TKQRFileHeader& header)
{
    return file_.Write(0, platform::BytesOf(header));
}

/// Into the buffer, ahead of the pending data: the header and the event counts.
void CKQRFileWrite::WriteBlockHeader()
{
    ByteWriter head;
    head.Write(block_);
    for (size_t kind = 0; kind < EventKindCount; ++kind)
    {
        if (Kinds()[kind])
            head.Write(static_cast<uint32_t>(events_[kind].size()));
    }
    std::ranges::copy(head.View(), buffer_.begin());
}

/// Into the buffer, behind the pending data: the events that fit, and zeros.
void CKQRFileWrite::WriteBlockEvents()
{
    ByteWriter records;
    for (size_t kind = 0; kind < EventKindCount; ++kind)
    {
        if (Kinds()[kind])
            records.Block(std::as_bytes(std::span(events_[kind])));
    }

    const platform::ByteSpan room = std::span(buffer_).subspan(header_.DataOffset() + block_.DataBytes);
    const size_t fitting = room.size() - room.size() % sizeof(TRecordEvent);
    std::ranges::fill(room, std::byte());
    std::copy_n(records.View().begin(), std::min(records.View().size(), fitting), room.begin());
}

/// Makes the next block the newest. In a full ring it takes the oldest one's place, and `start` moves on.
bool CKQRFileWrite::AdvanceRing(TKQRFileHeader& header, TTimeStamp& start) const
{
    header.NewestBlock = (header.NewestBlock + 1) % capacity_;
    if (header.NewestBlock != header.OldestBlock)
    {
        ++header.BlocksUsed;
        header.OldestBlock = std::max(header.OldestBlock, 0);
        return true;
    }

    header.OldestBlock = (header.OldestBlock + 1) % capacity_;
    const auto replaced = ReadBlockHeader(header.NewestBlock);
    const auto oldest = capacity_ == 1 ? block_ : ReadBlockHeader(header.OldestBlock);
    if (!replaced || !oldest)
        return false;
    header.TotalSamples -= replaced->Samples;
    start = oldest->Start;
    return true;
}

} // namespace client
