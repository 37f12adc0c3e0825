#include "platform/file.h"

namespace platform {
namespace {

OVERLAPPED At(uint64_t offset)
{
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

} // namespace

File File::Open(const std::string& path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    File file;
    const HANDLE handle = CreateFileA(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
    if (handle != INVALID_HANDLE_VALUE)
        file.handle_.Reset(handle);
    return file;
}

File File::OpenToRead(const std::string& path)
{
    return Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
}

std::optional<uint64_t> File::Size() const
{
    LARGE_INTEGER size;
    return GetFileSizeEx(handle_.Get(), &size) ? std::optional<uint64_t>(size.QuadPart) : std::nullopt;
}

std::optional<size_t> File::ReadSome(uint64_t offset, ByteSpan target) const
{
    OVERLAPPED position = At(offset);
    DWORD read = 0;
    if (ReadFile(handle_.Get(), target.data(), static_cast<DWORD>(target.size()), &read, &position))
        return read;
    return GetLastError() == ERROR_HANDLE_EOF ? std::optional<size_t>(0) : std::nullopt;
}

bool File::Write(uint64_t offset, ByteView bytes)
{
    OVERLAPPED position = At(offset);
    DWORD written = 0;
    return WriteFile(handle_.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, &position) &&
           written == bytes.size();
}

bool File::Append(ByteView bytes)
{
    constexpr uint64_t EndOfFile = UINT64_MAX;
    return Write(EndOfFile, bytes);
}

bool File::Resize(uint64_t size)
{
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    return SetFilePointerEx(handle_.Get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(handle_.Get());
}

} // namespace platform
