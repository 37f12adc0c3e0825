#pragma once

#include "platform/bytes.h"
#include "platform/handle.h"

#include <optional>
#include <string>

namespace platform {

/// An open file, or none. Every read and write names its offset. After a failure `GetLastError` says why.
class File
{
public:
    File() = default;

    /// The arguments are those of `CreateFile`.
    static File Open(const std::string& path, DWORD access, DWORD share, DWORD disposition,
                     DWORD flags = FILE_ATTRIBUTE_NORMAL);

    /// Opens an existing file for reading, also while someone writes it.
    static File OpenToRead(const std::string& path);

    explicit operator bool() const { return static_cast<bool>(handle_); }
    HANDLE Get() const { return handle_.Get(); }
    void Close() { handle_.Reset(); }

    std::optional<uint64_t> Size() const;

    /// The number of bytes read, which is short only at the end of the file. Empty on a read error.
    std::optional<size_t> ReadSome(uint64_t offset, ByteSpan target) const;

    /// False unless all of `target` was filled.
    bool Read(uint64_t offset, ByteSpan target) const { return ReadSome(offset, target) == target.size(); }

    /// False unless all the bytes were written.
    bool Write(uint64_t offset, ByteView bytes);
    bool Append(ByteView bytes);

    /// Cuts the file, or extends it with zeros.
    bool Resize(uint64_t size);

private:
    Handle handle_;
};

} // namespace platform
