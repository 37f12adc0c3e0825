/*
 * Chooses and checks the names of recordings and logs. A recording's kind depends on its extension
 * alone, never on its content. `FreeNumberedName` and `ListRecordings` consult the disk, while the
 * other functions work on their arguments only.
 */
#include "client/recording/file_names.h"

#include "platform/path.h"
#include "platform/text.h"

#include <windows.h>

namespace client {
namespace {

constexpr std::string_view WaveExtension = ".wav";
constexpr std::string_view KqrExtension = ".kqr";
constexpr int LastNumber = 999;

} // namespace

std::optional<FileKind> KindOf(std::string_view path)
{
    const std::string extension = platform::ExtensionOf(path);
    if (platform::EqualsNoCase(extension, WaveExtension))
        return FileKind::Wave;
    if (platform::EqualsNoCase(extension, KqrExtension))
        return FileKind::Kqr;
    return std::nullopt;
}

std::string CheckRecordFileName(std::string path)
{
    // "a.mp3" becomes "a.mp3.wav", while "A.KQR" stays as it is.
    if (!KindOf(path))
        path += WaveExtension;
    return path;
}

std::optional<std::string> FreeNumberedName(const std::string& path)
{
    if (!platform::FileExists(path))
        return path;

    const std::string extension = platform::ExtensionOf(path);
    // The number goes between stem and extension: when "news.wav" exists, "news001.wav" is tried
    // next.
    const std::string stem = path.substr(0, path.size() - extension.size());
    for (int number = 1; number <= LastNumber; ++number)
    {
        std::string numbered = platform::Format("%s%03d%s", stem.c_str(), number, extension.c_str());
        if (!platform::FileExists(numbered))
            return numbered;
    }
    return std::nullopt;
}

std::optional<link::TRecordRequest> ReadRecordRequest(platform::ByteView block)
{
    platform::ByteReader in(block);
    const auto request = in.Read<link::TRecordRequest>();
    // The length is tested with the extension that may be added: 255 characters grow to 259 and
    // pass, 256 grow to 260 and fail. The request itself keeps the name as it was sent.
    const std::string path = CheckRecordFileName(std::string(platform::FieldText(request.FileName)));
    return in.Ok() && path.size() < MAX_PATH ? std::optional(request) : std::nullopt;
}

std::vector<std::string> ListRecordings(const std::string& folder)
{
    std::vector<std::string> names = platform::ListFiles(folder, WaveExtension);
    std::ranges::move(platform::ListFiles(folder, KqrExtension), std::back_inserter(names));
    return names;
}

std::string DefaultLogName(std::string_view description, std::string_view address, std::string_view port)
{
    std::string name = "DRMLog-";
    // Without a description, address "host" and port "80" give "DRMLog-host_80.log".
    if (description.empty())
        name.append(address).append("_").append(port);
    else
        name.append(description);

    // With one of these in the name, the save dialog either refuses to open or points at another folder.
    const auto reserved = [](char c) {
        return std::string_view(R"(\/:*?"<>|)").find(c) != std::string_view::npos;
    };
    // Steps by whole characters, since in a double-byte code page the second byte of one can equal
    // a backslash.
    for (char* at = name.data(); *at; at = CharNextA(at))
    {
        if (reserved(*at))
            *at = '_';
    }
    return name + ".log";
}

} // namespace client
