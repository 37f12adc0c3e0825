#pragma once

#include "platform/bytes.h"
#include "platform/handle.h"

#include <optional>
#include <string>

namespace platform {

inline void CloseRegistryKey(HKEY key)
{
    RegCloseKey(key);
}

/// A key under HKEY_CURRENT_USER, or none; a leading backslash in its path means nothing.
/// A read is empty when the value is missing or of another type. Booleans are 32-bit integers.
class RegistryKey
{
public:
    /// Opens an existing key for reading.
    static RegistryKey Open(const std::string& path);

    /// Opens a key for reading and writing, creating it when missing.
    static RegistryKey Create(const std::string& path);

    explicit operator bool() const { return static_cast<bool>(key_); }

    bool Has(const char* name) const;
    std::optional<int32_t> ReadInt(const char* name) const;
    std::optional<bool> ReadBool(const char* name) const;
    std::optional<std::string> ReadText(const char* name) const;
    std::optional<Bytes> ReadBinary(const char* name) const;

    bool WriteInt(const char* name, int32_t value) { return Write(name, REG_DWORD, BytesOf(value)); }
    bool WriteBool(const char* name, bool value) { return WriteInt(name, value); }
    bool WriteText(const char* name, std::string_view text);
    bool WriteBinary(const char* name, ByteView bytes) { return Write(name, REG_BINARY, bytes); }

private:
    std::optional<Bytes> Read(const char* name, DWORD type) const;
    bool Write(const char* name, DWORD type, ByteView bytes);

    Owned<HKEY, CloseRegistryKey> key_;
};

} // namespace platform
