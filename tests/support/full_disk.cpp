#include "tests/support/full_disk.h"

#include "platform/handle.h"

#include <gtest/gtest.h>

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

/// Redirects a module's entry for a function in its table of imports.
void ReplaceImport(HMODULE module, WriteFunction* current, WriteFunction* replacement)
{
    auto* const base = reinterpret_cast<std::byte*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];

    auto* const first = reinterpret_cast<WriteFunction**>(base + table.VirtualAddress);
    auto* const last = first + table.Size / sizeof *first;
    auto* const entry = std::find(first, last, current);
    ASSERT_NE(entry, last);

    DWORD protection = 0;
    ASSERT_TRUE(VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection));
    *entry = replacement;
    VirtualProtect(entry, sizeof *entry, protection, &protection);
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
