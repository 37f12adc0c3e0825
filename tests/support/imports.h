#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

namespace test {

/// Redirects a module's entry for a function in its table of imports.
template <class Function>
void ReplaceImport(HMODULE module, Function* current, Function* replacement)
{
    auto* const base = reinterpret_cast<std::byte*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];

    auto* const first = reinterpret_cast<Function**>(base + table.VirtualAddress);
    auto* const last = first + table.Size / sizeof *first;
    auto* const entry = std::find(first, last, current);
    ASSERT_NE(entry, last);

    DWORD protection = 0;
    ASSERT_TRUE(VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection));
    *entry = replacement;
    VirtualProtect(entry, sizeof *entry, protection, &protection);
}

} // namespace test
