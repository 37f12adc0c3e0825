#include "platform/ini.h"

#include "platform/bytes.h"
#include "platform/text.h"

#include <windows.h>

namespace platform {

std::vector<std::string> IniFile::Sections() const
{
    const std::string list = Query(nullptr, nullptr);
    std::vector<std::string> names;
    for (ByteReader in(TextBytes(list)); !in.Rest().empty();)
    {
        if (const std::string_view name = in.Text(); !name.empty())
            names.emplace_back(name);
    }
    return names;
}

std::string IniFile::ReadText(const std::string& section, const char* key) const
{
    return Query(section.c_str(), key);
}

std::optional<int32_t> IniFile::ReadInt(const std::string& section, const char* key) const
{
    return ParseInt(ReadText(section, key));
}

bool IniFile::WriteText(const std::string& section, const char* key, std::string text)
{
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return WritePrivateProfileStringA(section.c_str(), key, text.c_str(), path_.c_str());
}

bool IniFile::WriteInt(const std::string& section, const char* key, int32_t value)
{
    return WriteText(section, key, std::to_string(value));
}

bool IniFile::EraseSection(const std::string& section)
{
    return WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, path_.c_str());
}

std::string IniFile::Query(const char* section, const char* key) const
{
    // Windows does not tell the length it needs; an answer that was cut ends within two bytes of the room.
    for (DWORD room = 1024;; room *= 4)
    {
        std::string text(room, '\0');
        const DWORD length = GetPrivateProfileStringA(section, key, "", text.data(), room, path_.c_str());
        if (length + 2 < room)
            return text.substr(0, length);
    }
}

} // namespace platform
