#pragma once

#include "client/audio/acm_stream.h"
#include "client/recording/kqr_layout.h"
#include "client/recording/older_kqr_values.h"
#include "platform/lifetime.h"

#include <functional>

namespace client {

/// Decodes a ".kqr" file of the older layout. Positions count PCM frames. It belongs to a window's thread; an
/// event handler may close or destroy it.
class TKQRreader
{
public:
    /// What `Open` returns.
    enum OpenResult
    {
        NoDecoder = -1, ///< Open, but `Read` yields nothing.
        NotOpened = 0,
        Opened = 1,
    };

    /// For each block that `Open` indexes, counted from 1. Setting `stop` makes it the file's last.
    std::function<void(int number, bool& stop, int blockCount)> OnBlockRead;

    /// When `Open` has indexed the blocks.
    std::function<void()> OnReadDone;

    std::function<void(uint64_t totalFrames, uint64_t position)> OnPositionChange;

    /// Closes what is open. The file must be writable. One that is cut off or damaged ends with its last
    /// whole block.
    OpenResult Open(const std::string& path);
    void Close();

    /// Opens a decoder to the PCM that comes nearest, and goes to the start. False when there is none.
    bool SetFormat(int rate, int channels, int bits);

    /// Open and close the decoder; both go to the start. Reading opens it when it has to.
    bool PrepareACM() { return SetFormat(rate_, channels_, bits_); }
    void UnPrepareACM();

    /// Decodes a block and takes its values. Its true frame count replaces the one that its header gave, so
    /// the total may change.
    bool SetBlock(int index);

    /// Shows a message when the block that should hold the position cannot be read.
    void SetPos(uint64_t position);

    /// The number of PCM bytes read, in whole frames.
    size_t Read(platform::ByteSpan target);

    /// Moves the whole recording to another time, in the file too.
    bool SetStartTime(platform::TDateTime time);
    platform::TDateTime GetStartTime() const { return StartOf(0); }

    const std::string& GetFileName() const { return fileName_; }
    const std::optional<link::WaveFormat>& GetFormat() const { return format_; }
    const TKQRFileHeader& GetHeader() const { return header_; }
    int GetBlockCount() const { return static_cast<int>(blocks_.size()); }
    uint64_t GetTotalBytes() const { return totalBytes_; }
    uint64_t GetTotalFrames() const { return totalFrames_; }
    uint64_t GetPos() const { return position_; }
    bool AtEnd() const { return atEnd_; }

    // The PCM that `Read` yields.
    int GetRate() const { return rate_; }
    int GetChannels() const { return channels_; }
    int GetBits() const { return bits_; }

    // Of the current block. A value that the file does not have is 0.
    bool Has(BlockValue value) const { return header_.EventKindMask & FlagOf(value); }
    int64_t GetFreq() const;
    int32_t GetMode() const { return values_[ModeValue]; }
    int32_t GetSS() const { return values_[SignalStrengthValue]; }
    int32_t GetSquelch() const { return values_[SquelchValue]; }
    platform::TDateTime GetBlockTime() const { return StartOf(current_); }

private:
    static constexpr int NoBlock = -1;

    bool ReadHeader();
    void IndexBlocks();
    bool OpenDecoder(const link::WaveFormat& request);
    bool Decode(int index);
    bool Locate(uint64_t position);
    platform::TDateTime StartOf(int index) const;
    size_t FrameBytes() const { return bits_ / 8 * channels_; }

    TAcmStream converter_;
    platform::File file_;
    std::string fileName_;
    TKQRFileHeader header_;
    std::optional<link::WaveFormat> format_;
    std::vector<TKQRBlockHeader> blocks_;
    uint64_t totalFrames_ = 0;
    uint64_t totalBytes_ = 0;

    bool decoderFound_ = false;
    int rate_ = 0;
    int channels_ = 0;
    int bits_ = 0;

    uint64_t position_ = 0;
    bool atEnd_ = true;
    int current_ = NoBlock;
    BlockValues values_{};
    platform::Bytes decoded_;
    size_t bytesTaken_ = 0; ///< Of `decoded_`.
    platform::Lifetime lifetime_;
};

} // namespace client
