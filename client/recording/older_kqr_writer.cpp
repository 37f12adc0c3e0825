/*
 * Compresses PCM into blocks of a fixed size, the last one cut short, behind a file header that is
 * filled in at the end. `Open` reserves that header's place and starts block 0, `Write` appends to
 * the current block or moves on to the next, and `Close` completes both headers. A block's header
 * is written when the block starts, to hold its place, and again when it ends, with the final
 * duration and values. Write offsets come from the counts in `header_` and `block_`, so `Write`
 * adds to them only after the audio is in the file.
 */
#include "client/recording/older_kqr_writer.h"

#include "client/recording/stored_stream.h"

namespace client {
namespace {

// Above 2 GHz the value is in tens of hertz with the top bit set, and the last digit is lost:
// 2,400,000,005 becomes 240,000,000 plus that bit, which is negative as an `int32_t`.
int32_t EncodeFrequency(int64_t hertz)
{
    constexpr int64_t MaxPlainHertz = 2'000'000'000;
    constexpr int64_t TensOfHertzBit = 0x8000'0000;
    return static_cast<int32_t>(hertz <= MaxPlainHertz ? hertz : hertz / 10 | TensOfHertzBit);
}

} // namespace

TKQRwriter::FormatResult TKQRwriter::SetFormat(int tagIndex, int formatIndex, bool checkDecode)
{
    // Once audio has been written, only the first format of a tag may be chosen until the next file opens.
    if ((header_.TotalSamples != 0 && formatIndex != 0) || !converter_.SetFormatOut(tagIndex, formatIndex))
        return FormatRefused;

    bool decodes = true;
    if (checkDecode)
    {
        // Swapped, the converter tries the way back from the stored format to PCM. It must be
        // swapped again before the encoder is opened.
        converter_.SwapInOut();
        decodes = converter_.Open(true);
        converter_.SwapInOut();
    }
    if (!converter_.Open())
        return NoEncoder;
    return decodes ? FormatReady : NoDecoder;
}

bool TKQRwriter::Open(const std::string& path)
{
    Close();
    header_ = {.BlockSize = static_cast<uint32_t>(std::max(blockSize_, 0)), .EventKindMask = flags_};
    block_ = {};
    recordingStart_ = 0;
    // A block needs room for at least one byte of audio, or the subtraction in `Write` could wrap.
    if (header_.BlockSize <= header_.DataOffset() || !converter_.GetOutput())
        return false;

    // Should this fail, the caller may still choose another format before the first write.
    converter_.Open();

    file_ = OpenForRecording(path, CREATE_ALWAYS);
    if (file_ && file_.Resize(sizeof header_) && MakeBlockHeader())
        return true;
    file_.Close();
    return false;
}

bool TKQRwriter::Write(platform::ByteView pcm)
{
    const auto compressed = file_ ? converter_.Convert(pcm) : std::nullopt;
    const uint32_t room = header_.BlockSize - header_.DataOffset();
    if (!compressed || compressed->size() > room)
        return false;

    // Time counts from the first audio, not from `Open`. Block 0 gets its start when its header is
    // rewritten.
    if (recordingStart_ == 0)
        recordingStart_ = platform::Now();
    if (compressed->size() > room - block_.DataBytes && !StartNextBlock())
        return false;
    if (!compressed->empty() && !file_.Write(DataEnd(), *compressed))
        return false;

    const auto frames = static_cast<uint32_t>(pcm.size() / converter_.GetInput()->Format->nBlockAlign);
    header_.TotalSamples += frames;
    block_.Samples += frames;
    block_.DataBytes += static_cast<uint32_t>(compressed->size());
    return true;
}

bool TKQRwriter::Close()
{
    converter_.Close();
    if (!file_)
        return true;

    // The file header is written even without the last block's, for the sake of the blocks before it.
    const bool blockCompleted = MakeBlockHeader() && file_.Resize(DataEnd());
    // Not earlier, since `MakeBlockHeader` and `DataEnd` locate the current block by this count.
    ++header_.BlocksUsed;
    const bool completed = WriteFileHeader() && blockCompleted;
    file_.Close();
    return completed;
}

void TKQRwriter::SetHas(BlockValue value, bool has)
{
    // `Open` copies the flags into the file header and `MakeBlockHeader` goes by them, so they
    // must not change within a file.
    if (!file_)
        flags_ = has ? flags_ | FlagOf(value) : flags_ & ~FlagOf(value);
}

bool TKQRwriter::StartNextBlock()
{
    // Writing beyond the end pads the finished block with zeros.
    if (!MakeBlockHeader())
        return false;
    ++header_.BlocksUsed;
    block_ = {};
    return MakeBlockHeader();
}

/// Writes the current block's header and the receiver's values.
bool TKQRwriter::MakeBlockHeader()
{
    const uint64_t rate = converter_.GetFreqIn();
    // The frames before this block give its start: at 8000 Hz, 24,000 in all with 8000 of them in
    // this block make 2000 ms, and a duration of 1000 ms.
    const uint64_t startMs = (header_.TotalSamples - block_.Samples) * 1000 / rate;
    block_.Start =
        platform::ToTimeStamp(recordingStart_ + static_cast<double>(startMs) / platform::MillisecondsPerDay);
    block_.DurationMs = static_cast<uint32_t>(block_.Samples * uint64_t{1000} / rate);

    const BlockValues values{EncodeFrequency(CurFreq), CurMode, CurSS, CurSquelch};
    platform::ByteWriter out;
    out.Write(block_);
    for (int value = 0; value < BlockValueCount; ++value)
    {
        if (flags_ & FlagOf(value))
            out.Int32(values[value]);
    }
    return file_.Write(BlockOffset(), out.View());
}

bool TKQRwriter::WriteFileHeader()
{
    const link::WaveFormat& format = converter_.GetOutput()->Format;
    if (format.Bytes().size() > header_.FormatAndInfo.size())
        return false;

    header_.OldestBlock = 0;
    header_.NewestBlock = header_.BlocksUsed - 1;
    header_.LengthSeconds = static_cast<int32_t>(header_.TotalSamples / format->nSamplesPerSec);
    header_.SampleRate = converter_.GetFreqIn();
    header_.BitsPerSample = static_cast<uint16_t>(converter_.GetBitsIn());
    header_.Channels = static_cast<uint16_t>(converter_.GetChannelsIn());
    std::ranges::copy(format.Bytes(), header_.FormatAndInfo.begin());
    return file_.Write(0, platform::BytesOf(header_));
}

} // namespace client
