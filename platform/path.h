#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The folder, a backslash unless it already ends with one, and the name.
std::string JoinPath(std::string_view folder, std::string_view name);

/// The path up to and with its last delimiter.
std::string FolderOf(std::string_view path);

/// The path after its last delimiter.
std::string FileNameOf(std::string_view path);

/// The file name from its last dot on; empty when it has none.
std::string ExtensionOf(std::string_view path);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

/// Creates the folder and those above it. True when it exists afterwards.
bool CreateFolders(const std::string& path);

/// The names of the files in a folder that end with `extension` (".wav"), in any letter case.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

/// The user's documents folder, created when missing. Empty when the shell names none.
std::optional<std::string> DocumentsFolder();

/// Empty when the variable is not set, or set to nothing.
std::optional<std::string> EnvironmentVariable(const char* name);

} // namespace platform
