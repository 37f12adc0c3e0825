#pragma once

#include "client/audio/acm_stream.h"
#include "client/recording/kqr_layout.h"
#include "client/recording/older_kqr_values.h"

namespace client {

/// Compresses PCM into a ".kqr" file of the older layout, which is valid only once it is closed. One thread
/// at a time.
class TKQRwriter
{
public:
    /// What `SetFormat` returns.
    enum FormatResult
    {
        FormatRefused = -1,
        FormatReady = 0,
        NoEncoder = 1,
        NoDecoder = 2, ///< Ready, but the file will not play on this computer.
    };

    /// The receiver's values. A block keeps those that are current when it ends.
    int64_t CurFreq = 0;
    int32_t CurMode = 0;
    int32_t CurSS = 0;
    int32_t CurSquelch = 0;

    TKQRwriter() { SetFormat(0, 0, true); }
    ~TKQRwriter() { Close(); }

    /// Chooses a format of an entry of the converter's tag list, and with it the PCM that `Write` takes.
    /// Once audio has been written, refused for any but a tag's first format until the next `Open`.
    FormatResult SetFormat(int tagIndex, int formatIndex, bool checkDecode);
    const TAcmStream& GetConverter() const { return converter_; }

    // The setters do nothing while a file is open.
    int GetBlockSize() const { return blockSize_; }
    void SetBlockSize(int size) { blockSize_ = file_ ? blockSize_ : size; }
    bool GetHasFreq() const { return flags_ & FlagOf(FrequencyValue); }
    void SetHasFreq(bool has) { SetHas(FrequencyValue, has); }
    bool GetHasMode() const { return flags_ & FlagOf(ModeValue); }
    void SetHasMode(bool has) { SetHas(ModeValue, has); }
    bool GetHasSS() const { return flags_ & FlagOf(SignalStrengthValue); }
    void SetHasSS(bool has) { SetHas(SignalStrengthValue, has); }
    bool GetHasSquelch() const { return flags_ & FlagOf(SquelchValue); }
    void SetHasSquelch(bool has) { SetHas(SquelchValue, has); }

    /// Closes what is open and starts a new file in place of any other of that name.
    bool Open(const std::string& path);

    /// False, with none of it stored, when the PCM cannot be compressed, fits no block or cannot be written.
    bool Write(platform::ByteView pcm);

    /// False when an open file could not be completed; it is closed all the same.
    bool Close();

private:
    void SetHas(BlockValue value, bool has);
    bool StartNextBlock();
    bool MakeBlockHeader();
    bool WriteFileHeader();
    uint64_t BlockOffset() const { return header_.BlockOffset(header_.BlocksUsed); }
    uint64_t DataEnd() const { return BlockOffset() + header_.DataOffset() + block_.DataBytes; }

    TAcmStream converter_;
    int blockSize_ = 32768;
    uint32_t flags_ = 0;
    platform::File file_;
    TKQRFileHeader header_; ///< Counts the blocks before the current one, and the frames of all.
    TKQRBlockHeader block_;
    platform::TDateTime recordingStart_ = 0;
};

} // namespace client
