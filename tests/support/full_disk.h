#pragma once

#include <windows.h>

#include <cstdint>

namespace test {

/// While it lives, no file that the module writes with `WriteFile` can grow past `limit` bytes: a write
/// stores what fits and fails as on a full disk. One at a time.
class FullDisk
{
public:
    explicit FullDisk(uint64_t limit, HMODULE module = GetModuleHandleA(nullptr));
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    HMODULE module_;
};

} // namespace test
