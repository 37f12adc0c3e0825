#include "platform/module.h"

#include "platform/bytes.h"

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace platform {
namespace {

std::atomic<int> moduleUses = 0;

} // namespace

HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

Library PinThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const char*>(ThisModule()),
                       &module);
    return Library(module);
}

ModuleUse::ModuleUse()
{
    ++moduleUses;
}

ModuleUse::~ModuleUse()
{
    --moduleUses;
}

void StayLoadedIfInUse()
{
    if (moduleUses > 0)
        PinThisModule().Release();
}

std::string ModulePath(HMODULE module)
{
    char path[MAX_PATH];
    return std::string(path, GetModuleFileNameA(module, path, MAX_PATH));
}

Version ModuleVersion(HMODULE module)
{
    const std::string path = ModulePath(module);
    Bytes block(GetFileVersionInfoSizeA(path.c_str(), nullptr));
    void* root = nullptr;
    UINT size = 0;
    if (block.empty() ||
        !GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) ||
        !VerQueryValueA(block.data(), "\\", &root, &size))
        return {};

    const auto info = ByteReader(BlockOf(root, static_cast<int32_t>(size))).Read<VS_FIXEDFILEINFO>();
    return {HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS), HIWORD(info.dwFileVersionLS)};
}

} // namespace platform
