#include "platform/path.h"

#include "platform/handle.h"
#include "platform/text.h"

#include <shlobj.h>

namespace platform {
namespace {

void CloseSearch(HANDLE search)
{
    FindClose(search);
}

/// Where the file name begins. In a double-byte code page a backslash may be half of another character.
size_t NameStart(std::string_view path)
{
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i)
    {
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i])))
            ++i;
        else if (path[i] == '\\' || path[i] == '/' || (path[i] == ':' && i == 1))
            start = i + 1;
    }
    return start;
}

} // namespace

std::string JoinPath(std::string_view folder, std::string_view name)
{
    const bool delimited = !folder.empty() && NameStart(folder) == folder.size() && folder.back() != ':';
    return std::string(folder).append(delimited ? "" : "\\").append(name);
}

std::string FolderOf(std::string_view path)
{
    return std::string(path.substr(0, NameStart(path)));
}

std::string FileNameOf(std::string_view path)
{
    return std::string(path.substr(NameStart(path)));
}

std::string ExtensionOf(std::string_view path)
{
    const std::string name = FileNameOf(path);
    return name.substr(std::min(name.rfind('.'), name.size()));
}

bool FileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolders(const std::string& path)
{
    if (path.empty() || FolderExists(path))
        return !path.empty();
    if (const size_t name = NameStart(path); name > 1)
        CreateFolders(path.substr(0, name - 1));
    return CreateDirectoryA(path.c_str(), nullptr) || FolderExists(path);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE first = FindFirstFileA(JoinPath(folder, "*").append(extension).c_str(), &found);
    if (first == INVALID_HANDLE_VALUE)
        return names;

    const Owned<HANDLE, CloseSearch> search(first);
    do
    {
        // The pattern also matches short names, so "*.wav" finds "a.wave".
        const bool isFile = !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        if (isFile && EqualsNoCase(ExtensionOf(found.cFileName), extension))
            names.emplace_back(found.cFileName);
    } while (FindNextFileA(search.Get(), &found));
    return names;
}

std::optional<std::string> DocumentsFolder()
{
    char path[MAX_PATH];
    if (SHGetFolderPathA(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path) !=
        S_OK)
        return std::nullopt;
    return path;
}

std::optional<std::string> EnvironmentVariable(const char* name)
{
    std::string value(GetEnvironmentVariableA(name, nullptr, 0), '\0');
    const DWORD length = GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 || length >= value.size())
        return std::nullopt;
    value.resize(length);
    return value;
}

} // namespace platform
