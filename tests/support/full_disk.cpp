#include "tests/support/full_disk.h"

#include "platform/handle.h"
#include "tests/support/imports.h"

namespace test {
namespace {

using WriteFunction = decltype(WriteFile);

WriteFunction* const realWrite =
    platform::FindExport<WriteFunction>(GetModuleHandleA("kernel32"), "WriteFile");
uint64_t sizeLimit = 0;

BOOL WINAPI LimitedWrite(HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED* position)
{
    LARGE_INTEGER fileSize;
    if (!position || !GetFileSizeEx(file, &fileSize))
        return realWrite(file, data, size, written, position);

    const uint64_t given = uint64_t{position->OffsetHigh} << 32 | position->Offset;
    const uint64_t offset = given == UINT64_MAX ? fileSize.QuadPart : given;
    if (offset + size <= sizeLimit)
        return realWrite(file, data, size, written, position);

    if (offset < sizeLimit)
        realWrite(file, data, static_cast<DWORD>(sizeLimit - offset), written, position);
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

} // namespace

FullDisk::FullDisk(uint64_t limit, HMODULE module) : module_(module)
{
    sizeLimit = limit;
    ReplaceImport(module_, realWrite, LimitedWrite);
}

FullDisk::~FullDisk()
{
    ReplaceImport(module_, LimitedWrite, realWrite);
}

} // namespace test
