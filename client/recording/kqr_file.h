#pragma once

#include "client/recording/kqr_layout.h"
#include "link/wave_format.h"
#include "platform/file.h"
#include "platform/sync.h"

#include <bitset>
#include <optional>
#include <string>

namespace client {

/// Bit k stands for event kind k.
using EventKindSet = std::bitset<EventKindCount>;

struct TRecordingParams
{
    std::string FileName;
    link::WaveFormat Format;    ///< Of the bytes that are recorded.
    link::WaveFormat PcmFormat; ///< Of what they decode to.
    uint32_t RingSeconds = 0;   ///< Keep only this much of the newest audio; 0 keeps all.
    int BlockLengthIndex = 0;   ///< 0 to 5: blocks of 5, 10, 15, 20, 30 or 60 seconds.
    EventKindSet EventKinds;
    std::string Comment;
};

/// Notes for a new file's info area.
struct TRadioSettings
{
    int32_t InfoValue = 0;
    std::string HostName;
    int32_t Frequency = 0; ///< At the start. The file has no place for it but its first event.
};

void FreeRecordEvents(TRecordEvents& events);

/// What the writer and the reader of a ".kqr" file share. Use an object from one thread; the lock guards only
/// the events, flushing and closing. While it is closed, sizes and lengths are 0.
class CKQRFile
{
public:
    CKQRFile() = default;
    virtual ~CKQRFile() = default;

    /// False when it was not open.
    virtual bool Close();

    bool IsOpen() const { return static_cast<bool>(file_); }

    void Lock() { lock_.lock(); }
    void Unlock() { lock_.unlock(); }

    /// The stream's format; null while closed.
    const link::WaveFormat* GetFormat() const { return format_ ? &*format_ : nullptr; }

    const TKQRFileHeader& GetHeader() const { return header_; }
    const TRadioSettings& GetSettings() const { return settings_; }
    const std::string& GetComment() const { return comment_; }
    uint64_t GetFileSize() const { return file_.Size().value_or(0); }

    /// In milliseconds.
    uint64_t GetTotalLength() const { return totalLength_; }

    /// The length that a writer's blocks are meant to have; -1 while closed.
    int GetBlockSeconds() const { return IsOpen() ? blockSeconds_ : -1; }

    /// The milliseconds of audio in the writer's pending block or the reader's current one.
    int GetBlockDuration() const;

    /// Moves the events to the ends of the object's lists, and leaves `events` empty.
    void AddEvents(TRecordEvents& events);
    void ClearEvents();

    /// A writer's pending events, or the latest ones of the blocks that a reader has entered.
    const TRecordEvents& GetEvents() const { return events_; }

protected:
    /// Reads and checks the header, and makes its block numbers agree with what the file really holds.
    bool ReadHeader();

    /// Empty unless the block's data lie within the block and within the file.
    std::optional<TKQRBlockHeader> ReadBlockHeader(int32_t index) const;

    void ClearBlockHeader() { block_ = {}; }

    /// The block that is `age` blocks younger than the oldest.
    int32_t BlockByAge(int32_t age) const;

    EventKindSet Kinds() const { return header_.EventKindMask; }

    /// Where the info area begins within `TKQRFileHeader::FormatAndInfo`.
    size_t InfoOffset() const;

    platform::CriticalSection lock_;
    platform::File file_;
    uint64_t fileSize_ = 0; ///< As of the last header that was read or written.
    TKQRFileHeader header_;
    std::optional<link::WaveFormat> format_;
    TRadioSettings settings_;
    std::string comment_;
    TKQRBlockHeader block_;
    TRecordEvents events_;
    int blockSeconds_ = 0;
    uint64_t totalLength_ = 0;

private:
    bool ReadFormatAndInfo();
    bool BlockNumbersAgree() const;
    void FitBlocksToFile();
};

/// Records a stream. Only the pending block is in memory; what has been flushed plays even if the writer is
/// never closed.
class CKQRFileWrite : public CKQRFile
{
public:
    ~CKQRFileWrite() override { Close(); }

    /// Closes what is open and starts a new file in place of any other of that name. Formats that cannot be
    /// recorded are refused before the file is touched.
    bool Create(const TRecordingParams& params, const TRadioSettings& settings);

    /// Continues a file, or creates it when there is none. Refuses, and leaves alone, one that is in use or
    /// damaged, has another format, or is a ring that `params.RingSeconds` would not continue.
    bool Append(const TRecordingParams& params, const TRadioSettings& settings);

    /// Adds bytes that arrived at `stamp` and decode to `pcmBytes` to the pending block. False, with nothing
    /// stored, when they do not fit it.
    bool WriteData(platform::ByteView data, platform::TTimeStamp stamp, uint32_t pcmBytes);

    /// Writes the pending block, if it has data, with the pending events. When that fails they stay pending,
    /// and the blocks before them stay readable.
    bool FlushBlock();

    /// Flushes first. False also when that failed; the writer is closed all the same.
    bool Close() override;

private:
    bool CreateAs(const TRecordingParams& params, const TRadioSettings& settings, DWORD disposition);
    bool Resume(const TRecordingParams& params);
    bool SumUpBlocks();
    void WriteFormatAndInfo();
    /// False when there is no memory for the block; the caller closes the file then.
    bool StartWriting(const TRecordingParams& params);
    bool WriteHeader(const TKQRFileHeader& header);
    void WriteBlockHeader();
    void WriteBlockEvents();
    bool AdvanceRing(TKQRFileHeader& header, platform::TTimeStamp& start) const;

    int32_t capacity_ = 0;
    platform::TTimeStamp recordingStart_;
    platform::Bytes buffer_;
};

/// Plays a recording from its oldest block to its newest, passing over blocks that are damaged or cut off.
class CKQRFileRead : public CKQRFile
{
public:
    /// Closes what is open. False for a file that is missing, being written, damaged or without a block.
    bool Open(const std::string& path);

    /// The number of stream bytes read, which is short at the end of the recording or on a read error.
    size_t Read(platform::ByteSpan target);

    /// Moves to a time from the start, and returns when the block there began; 0 while closed. A time beyond
    /// the end leads to the start of the current block.
    platform::TDateTime Seek(uint64_t milliseconds);

    /// When the oldest block began.
    platform::TDateTime GetStartTime() const { return startTime_; }

private:
    struct IndexEntry
    {
        uint64_t startMs;
        int32_t block;
    };

    bool IndexBlocks();
    void LoadBlock(bool clear);
    void LoadEvents();
    size_t ReadBlockData(platform::ByteSpan target) const;

    std::vector<IndexEntry> index_; ///< The whole blocks, in the order of recording.
    size_t current_ = 0;
    uint32_t position_ = 0;
    platform::TDateTime startTime_ = 0;
};

} // namespace client
