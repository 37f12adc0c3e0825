/*
 * Reads and writes wave files, using the RIFF functions for the chunks at the head and plain file
 * offsets for the audio. `ReadChunks` and `WriteChunks` find or lay out the format, fact and data
 * chunks and keep their offsets, on which all later access relies. `position_` counts from the
 * start of the audio and stays within `dataSize_`. The writer keeps the data chunk last, so that
 * it can grow, and brings the sizes in the head up to date after each write, so that a file that
 * was never closed can still be read.
 */
#include "client/recording/wav_file.h"

#include "client/recording/riff.h"
#include "client/recording/stored_stream.h"

namespace client {
namespace {

using platform::BytesOf;
using platform::TDateTime;

constexpr FOURCC WaveForm = mmioFOURCC('W', 'A', 'V', 'E');
constexpr FOURCC FormatChunk = mmioFOURCC('f', 'm', 't', ' ');
constexpr FOURCC FactChunk = mmioFOURCC('f', 'a', 'c', 't');
constexpr FOURCC DataChunk = mmioFOURCC('d', 'a', 't', 'a');

/// Keeps every size and offset within 32 bits, with room for the byte that pads a chunk to an even length.
constexpr uint32_t MaxDataEnd = UINT32_MAX - 1;

/// A format whose cbSize claims more than its chunk holds keeps the extra bytes that are there.
std::optional<link::WaveFormat> ReadFormat(const platform::File& file, const MMCKINFO& chunk)
{
    // The limit is the largest size that a 16-bit cbSize can describe, so a damaged chunk size
    // cannot ask for gigabytes.
    platform::Bytes bytes(std::min<size_t>(chunk.cksize, sizeof(WAVEFORMATEX) + UINT16_MAX));
    if (bytes.size() < sizeof(PCMWAVEFORMAT) || !file.Read(chunk.dwDataOffset, bytes))
        return std::nullopt;
    // A plain 16-byte PCM format has no cbSize; the added zeros supply one of 0.
    bytes.resize(std::max(bytes.size(), sizeof(WAVEFORMATEX)));

    auto head = platform::ByteReader(bytes).Read<WAVEFORMATEX>();
    // A chunk of 40 bytes has 22 after the 18 of the structure, so a cbSize of 30 becomes 22.
    head.cbSize = static_cast<WORD>(std::min<size_t>(+head.cbSize, bytes.size() - sizeof head));
    std::ranges::copy(BytesOf(head), bytes.begin());
    return link::WaveFormat::FromBytes(bytes);
}

/// The average rate is rounded, so it is used only where the format does not say what a block holds.
uint32_t CountFrames(const link::WaveFormat& format, uint32_t dataSize)
{
    const WORD tag = format->wFormatTag;
    uint64_t framesPerBlock = tag == WAVE_FORMAT_PCM ? 1 : 0;
    // In these formats the first extra field is the number of samples in a block.
    if (tag == WAVE_FORMAT_ADPCM || tag == WAVE_FORMAT_IMA_ADPCM || tag == WAVE_FORMAT_GSM610)
        framesPerBlock = platform::ByteReader(format.Bytes().subspan(sizeof(WAVEFORMATEX))).Read<uint16_t>();

    // With 320 samples in 65 bytes, 1000 bytes hold 15 whole blocks, or 4800 frames. The rest of a
    // block is not counted.
    const uint64_t frames = framesPerBlock != 0
                                ? dataSize / format->nBlockAlign * framesPerBlock
                                : uint64_t{dataSize} * format->nSamplesPerSec / format->nAvgBytesPerSec;
    return static_cast<uint32_t>(std::min<uint64_t>(frames, UINT32_MAX));
}

uint32_t WholeBlocks(const link::WaveFormat& format, uint32_t bytes)
{
    return bytes - bytes % format->nBlockAlign;
}

} // namespace

bool CpdWAVFile::Close()
{
    file_.Close();
    format_.reset();
    formatOffset_ = factOffset_ = dataOffset_ = dataSize_ = position_ = 0;
    return true;
}

TDateTime CpdWAVFile::SetPosition(TDateTime position)
{
    if (!IsOpen())
        return 0;

    // A whole second in days is inexact, and may come back as just too little for the byte that it means.
    constexpr double RoundingSlack = 1e-4;
    const double bytes = position * platform::SecondsPerDay * (*format_)->nAvgBytesPerSec + RoundingSlack;
    // Goes back to the start of a codec block: half a second at 1625 bytes per second is byte 812,
    // which becomes 780 with blocks of 65. The value is limited before the cast, which would
    // otherwise be undefined for large positions.
    SeekData(bytes > 0 ? WholeBlocks(*format_, static_cast<uint32_t>(std::min<double>(bytes, UINT32_MAX)))
                       : 0);
    return GetPosition();
}

uint32_t CpdWAVFile::SeekData(int64_t offset)
{
    position_ = static_cast<uint32_t>(std::clamp<int64_t>(offset, 0, dataSize_));
    return position_;
}

bool CpdWAVFile::ReadChunks()
{
    RiffAccess riff(file_, MMIO_READ);
    const auto wave = riff.EnterForm(WaveForm);
    if (!wave)
        return false;

    const auto format = riff.Find(FormatChunk, *wave);
    const auto data = riff.Find(DataChunk, *wave);
    if (!format || !data)
        return false;
    format_ = ReadFormat(file_, *format);
    if (!format_ || !IsUsableFormat(*format_))
        return false;

    const auto fact = riff.Find(FactChunk, *wave);
    // An offset of 0 stands for no usable fact chunk. Such a file can be played, but `Resume`
    // refuses it.
    factOffset_ = fact && fact->cksize >= sizeof(uint32_t) ? fact->dwDataOffset : 0;
    formatOffset_ = format->dwDataOffset;
    dataOffset_ = data->dwDataOffset;

    const auto present =
        static_cast<uint32_t>(std::clamp<uint64_t>(GetFileSize(), dataOffset_, MaxDataEnd) - dataOffset_);
    // When the chunk claims more than the file holds, only the whole blocks present count: of 1000
    // bytes in blocks of 65, 975 are used.
    dataSize_ = data->cksize <= present ? data->cksize : WholeBlocks(*format_, present);
    declaredDataSize_ = data->cksize;
    return true;
}

TDateTime CpdWAVFile::ToDays(uint32_t bytes) const
{
    return format_ ? static_cast<double>(bytes) / (*format_)->nAvgBytesPerSec / platform::SecondsPerDay : 0;
}

bool CpdWAVFileRead::Open(const std::string& path)
{
    Close();
    file_ = platform::File::OpenToRead(path);
    if (file_ && ReadChunks())
        return true;
    Close();
    return false;
}

size_t CpdWAVFileRead::Read(platform::ByteSpan target)
{
    // Stops at the end of the audio, so that a pad byte or a later chunk is not taken for sound.
    const size_t wanted = std::min<size_t>(target.size(), dataSize_ - position_);
    const size_t read = file_.ReadSome(dataOffset_ + position_, target.first(wanted)).value_or(0);
    position_ += static_cast<uint32_t>(read);
    return read;
}

bool CpdWAVFileWrite::Create(const std::string& path, const link::WaveFormat& format)
{
    Close();
    // The format is checked first, since CREATE_ALWAYS empties a file that already exists.
    return IsUsableFormat(format) && CreateAs(path, format, CREATE_ALWAYS);
}

bool CpdWAVFileWrite::Append(const std::string& path, const link::WaveFormat& format)
{
    Close();
    if (!IsUsableFormat(format))
        return false;

    file_ = OpenForRecording(path, OPEN_EXISTING);
    // CREATE_NEW fails if a file of that name has appeared in the meantime, instead of emptying
    // it.
    if (!file_)
        return FileWasMissing() && CreateAs(path, format, CREATE_NEW);
    if (Resume(format))
        return true;
    // The base class only closes the file. This class's own `Close` would resize it and write
    // sizes into a file that was refused.
    CpdWAVFile::Close();
    return false;
}

size_t CpdWAVFileWrite::Write(platform::ByteView data)
{
    if (!IsOpen())
        return 0;

    const uint32_t offset = dataOffset_ + position_;
    // Near the 32-bit limit only whole blocks are taken, and the smaller result tells the caller
    // that some did not fit.
    if (const uint32_t room = MaxDataEnd - offset; data.size() > room)
        data = data.first(WholeBlocks(*format_, room));

    const uint32_t oldSize = dataSize_;
    const uint32_t end = position_ + static_cast<uint32_t>(data.size());
    // After a seek backwards the data may replace older audio without making the file longer.
    dataSize_ = std::max(dataSize_, end);
    if (file_.Write(offset, data) && WriteSizes(0))
    {
        position_ = end;
        return data.size();
    }

    // Takes the file back to its former length and sizes. The failure is reported whether or not
    // this works.
    dataSize_ = oldSize;
    file_.Resize(DataEnd());
    WriteSizes(0);
    return 0;
}

bool CpdWAVFileWrite::Close()
{
    const uint32_t padding = dataSize_ % 2;
    // The first resize drops anything left behind the audio, and the second adds the pad byte if
    // the size is odd.
    const bool completed =
        !IsOpen() || (file_.Resize(DataEnd()) && file_.Resize(DataEnd() + padding) && WriteSizes(padding));
    return CpdWAVFile::Close() && completed;
}

bool CpdWAVFileWrite::CreateAs(const std::string& path, const link::WaveFormat& format, DWORD disposition)
{
    file_ = OpenForRecording(path, disposition);
    format_ = format;
    if (file_ && WriteChunks() && WriteSizes(0))
        return true;
    CpdWAVFile::Close();
    return false;
}

bool CpdWAVFileWrite::WriteChunks()
{
    const link::WaveFormat& format = *format_;
    const size_t formatSize =
        format->wFormatTag == WAVE_FORMAT_PCM ? sizeof(PCMWAVEFORMAT) : format.Bytes().size();

    RiffAccess riff(file_, MMIO_READWRITE);
    if (!riff.BeginForm(WaveForm))
        return false;
    // For PCM the contents land at 20, 44 and 56. No content can be at 0, where the RIFF header
    // is, so 0 marks a failure.
    formatOffset_ = riff.AddChunk(FormatChunk, format.Bytes().first(formatSize)).value_or(0);
    factOffset_ = riff.AddChunk(FactChunk, BytesOf(uint32_t{0})).value_or(0);
    dataOffset_ = riff.AddChunk(DataChunk, {}).value_or(0);
    return formatOffset_ != 0 && factOffset_ != 0 && dataOffset_ != 0;
}

bool CpdWAVFileWrite::Resume(const link::WaveFormat& format)
{
    if (!ReadChunks() || !CanContinue(*format_, format))
        return false;

    const bool inOrder = formatOffset_ < factOffset_ && factOffset_ < dataOffset_;
    // The data chunk must be the last, or added audio would overwrite what follows. With audio at
    // 56 and a declared size of 975 the chunk ends at 1032, pad byte included, and a longer file
    // is refused.
    const uint64_t chunkEnd = uint64_t{dataOffset_} + declaredDataSize_ + declaredDataSize_ % 2;
    position_ = dataSize_;
    return inOrder && GetFileSize() <= std::min<uint64_t>(chunkEnd, UINT32_MAX);
}

/// Brings the RIFF chunk's size, the frame count and the data chunk's size up to date.
bool CpdWAVFileWrite::WriteSizes(uint32_t padding)
{
    // The RIFF size leaves out its own header but includes the pad byte, unlike the data size: 56
    // + 975 + 1 - 8 = 1024.
    const uint32_t riffSize = DataEnd() + padding - ChunkHeaderSize;
    return file_.Write(sizeof(FOURCC), BytesOf(riffSize)) &&
           file_.Write(factOffset_, BytesOf(CountFrames(*format_, dataSize_))) &&
           file_.Write(dataOffset_ - sizeof dataSize_, BytesOf(dataSize_));
}

} // namespace client
