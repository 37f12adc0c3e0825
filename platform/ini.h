#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// An INI file, which the first write creates. Names match in any letter case.
class IniFile
{
public:
    /// `path` must be a full path: Windows looks for a bare name in its own folder.
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    std::vector<std::string> Sections() const;

    /// An empty text when the key is missing.
    std::string ReadText(const std::string& section, const char* key) const;

    /// Empty when the key is missing or does not hold a decimal integer.
    std::optional<int32_t> ReadInt(const std::string& section, const char* key) const;

    /// Line breaks become blanks, so that a text cannot add keys or sections.
    bool WriteText(const std::string& section, const char* key, std::string text);
    bool WriteInt(const std::string& section, const char* key, int32_t value);

    bool EraseSection(const std::string& section);

private:
    std::string Query(const char* section, const char* key) const;

    std::string path_;
};

} // namespace platform
