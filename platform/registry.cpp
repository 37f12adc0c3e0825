#include "platform/registry.h"

namespace platform {
namespace {

const char* Relative(const std::string& path)
{
    return path.c_str() + (path.starts_with('\\') ? 1 : 0);
}

} // namespace

RegistryKey RegistryKey::Open(const std::string& path)
{
    RegistryKey opened;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, Relative(path), 0, KEY_READ, &key) == ERROR_SUCCESS)
        opened.key_.Reset(key);
    return opened;
}

RegistryKey RegistryKey::Create(const std::string& path)
{
    RegistryKey created;
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, Relative(path), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                        nullptr) == ERROR_SUCCESS)
        created.key_.Reset(key);
    return created;
}

bool RegistryKey::Has(const char* name) const
{
    return RegQueryValueExA(key_.Get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::optional<int32_t> RegistryKey::ReadInt(const char* name) const
{
    const auto bytes = Read(name, REG_DWORD);
    if (!bytes || bytes->size() != sizeof(int32_t))
        return std::nullopt;
    return ByteReader(*bytes).Int32();
}

std::optional<bool> RegistryKey::ReadBool(const char* name) const
{
    const auto value = ReadInt(name);
    return value ? std::optional(*value != 0) : std::nullopt;
}

std::optional<std::string> RegistryKey::ReadText(const char* name) const
{
    auto bytes = Read(name, REG_SZ);
    if (!bytes)
        bytes = Read(name, REG_EXPAND_SZ);
    return bytes ? std::optional(std::string(FieldText(*bytes))) : std::nullopt;
}

std::optional<Bytes> RegistryKey::ReadBinary(const char* name) const
{
    return Read(name, REG_BINARY);
}

bool RegistryKey::WriteText(const char* name, std::string_view text)
{
    return Write(name, REG_SZ, ByteWriter().Text(text).View());
}

std::optional<Bytes> RegistryKey::Read(const char* name, DWORD type) const
{
    DWORD found = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExA(key_.Get(), name, nullptr, &found, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;

    Bytes bytes(size);
    auto* const data = reinterpret_cast<BYTE*>(bytes.data());
    if (RegQueryValueExA(key_.Get(), name, nullptr, &found, data, &size) != ERROR_SUCCESS || found != type)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool RegistryKey::Write(const char* name, DWORD type, ByteView bytes)
{
    return RegSetValueExA(key_.Get(), name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                          static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

} // namespace platform
