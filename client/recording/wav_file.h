#pragma once

#include "link/wave_format.h"
#include "platform/clock.h"
#include "platform/file.h"

#include <optional>
#include <string>

namespace client {

/// What the writer and the reader of a RIFF WAVE file share. Use an object from one thread. Lengths and
/// positions are spans of days. While it is closed they, and the file's size, are 0.
class CpdWAVFile
{
public:
    CpdWAVFile() = default;
    virtual ~CpdWAVFile() = default;

    virtual bool Close();

    bool IsOpen() const { return static_cast<bool>(file_); }

    /// Null while closed.
    const link::WaveFormat* GetFormat() const { return format_ ? &*format_ : nullptr; }

    uint64_t GetFileSize() const { return file_.Size().value_or(0); }
    platform::TDateTime GetLength() const { return ToDays(dataSize_); }
    uint32_t GetDataSize() const { return dataSize_; }
    platform::TDateTime GetPosition() const { return ToDays(position_); }

    /// Moves to the start of the format's block at that time, and returns the position reached.
    platform::TDateTime SetPosition(platform::TDateTime position);

    /// Moves to a byte of the data, or to the nearer end, and returns the offset reached.
    uint32_t SeekData(int64_t offset);

protected:
    /// Finds the format and the data of the open file. Data that are cut off end at their last whole block.
    bool ReadChunks();

    platform::File file_;
    std::optional<link::WaveFormat> format_;
    uint32_t formatOffset_ = 0;
    uint32_t factOffset_ = 0; ///< 0 without a "fact" chunk.
    uint32_t dataOffset_ = 0;
    uint32_t dataSize_ = 0;
    uint32_t declaredDataSize_ = 0; ///< Larger than `dataSize_` in a file that was cut.
    uint32_t position_ = 0;

private:
    platform::TDateTime ToDays(uint32_t bytes) const;
};

class CpdWAVFileRead : public CpdWAVFile
{
public:
    /// Closes what is open. False for a file that is missing or damaged.
    bool Open(const std::string& path);

    /// The number of bytes read, which is short at the end of the data or on a read error.
    size_t Read(platform::ByteSpan target);
};

/// Records a stream. The file is valid after every write, even if the writer is never closed.
class CpdWAVFileWrite : public CpdWAVFile
{
public:
    ~CpdWAVFileWrite() override { Close(); }

    /// Closes what is open and starts a new file in place of any other of that name. A format that cannot be
    /// recorded is refused before the file is touched.
    bool Create(const std::string& path, const link::WaveFormat& format);

    /// Continues a file, or creates it when there is none. Refuses, and leaves alone, one that is in use, has
    /// another format, or does not have "fmt ", "fact" and "data" in that order with nothing after them.
    bool Append(const std::string& path, const link::WaveFormat& format);

    /// The number of bytes stored. Fewer than given means that the recording cannot go on: the disk is full,
    /// or the file has reached the 4 GiB that the format allows.
    size_t Write(platform::ByteView data);

    /// False when the file could not be completed; the writer is closed all the same.
    bool Close() override;

private:
    bool CreateAs(const std::string& path, const link::WaveFormat& format, DWORD disposition);
    bool WriteChunks();
    bool Resume(const link::WaveFormat& format);
    bool WriteSizes(uint32_t padding);
    uint32_t DataEnd() const { return dataOffset_ + dataSize_; }
};

} // namespace client
