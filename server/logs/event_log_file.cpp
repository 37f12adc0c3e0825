/*
 * Appends event log lines to a text file in a folder per receiver and rotates it through numbered
 * archives. `WriteToFile` does nothing until saving is on and both the directory and the receiver
 * folder are set. It opens the file anew for each line, and first has `RotateFiles` move a full
 * one aside if sizes are limited. The file without a number is the current one; among the
 * archives, 00 is the newest.
 */
#include "server/logs/event_log_file.h"

#include "platform/clock.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"
#include "server/logs/receiver_folder.h"

namespace server {
namespace {

using namespace platform;

// The current file and at least one archive.
constexpr int32_t MinFileCount = 2;
constexpr int32_t MaxFileCount = 99;
constexpr size_t MaxFolderLength = 8;

void AppendAsText(std::string& line, std::string_view text)
{
    for (const char character : text)
    {
        // Expects bare line feeds: "a\nb" is written as "a\r\nb".
        if (character == '\n')
            line += '\r';
        line += character;
    }
}

File OpenToAppend(const std::string& path)
{
    // Creates the file if it is missing. Others may read and write it meanwhile, but not rename or
    // delete it.
    return File::Open(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS);
}

/// True when the file is there but cannot be renamed.
bool IsHeld(const std::string& path)
{
    // Renaming needs DELETE access, which Windows refuses while another handle is open that does
    // not share it. Sharing everything here means that only the other side's handle can cause a
    // refusal.
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return FileExists(path) && !File::Open(path, DELETE, shareAll, OPEN_EXISTING);
}

} // namespace

std::string EventLogTimeStamp(TDateTime time)
{
    const SYSTEMTIME fields = DecodeDateTime(time);
    // The hour has no leading zero, as in "9:05:02".
    return Format("(%d-%02d-%02d %d:%02d:%02d) ", fields.wYear, fields.wMonth, fields.wDay, fields.wHour,
                  fields.wMinute, fields.wSecond);
}

void EventLogFile::SetFileOptions(bool saveToFile, std::string directory, bool limitSize, int32_t fileCount)
{
    saveToFile_ = saveToFile;
    directory_ = std::move(directory);
    limitSize_ = limitSize;
    fileCount_ = std::clamp(fileCount, MinFileCount, MaxFileCount);
}

void EventLogFile::SetReceiverName(std::string_view name)
{
    // Only the first 8 characters count, so names that differ later share a folder.
    receiverFolder_ = ReceiverFolderName(name.substr(0, MaxFolderLength));
}

void EventLogFile::WriteToFile(std::string_view text, bool withTimeStamp) const
{
    if (!saveToFile_ || directory_.empty() || receiverFolder_.empty())
        return;

    // Checked for each line, since the folder may be cleared away while the server runs.
    CreateFolders(JoinPath(directory_, receiverFolder_));
    File file = OpenToAppend(Path());
    // Measured before the line is added, so a file can exceed the limit by its last line.
    if (limitSize_ && file.Size() >= RotationSize)
    {
        // Our own handle does not share deletion and would make `IsHeld` stop the rotation.
        file.Close();
        RotateFiles();
        file = OpenToAppend(Path());
    }

    std::string line = withTimeStamp ? EventLogTimeStamp(Now()) : "";
    AppendAsText(line, text);
    file.Append(TextBytes(line.append("\r\n")));
}

std::string EventLogFile::Path(std::string_view number) const
{
    // No number gives "Tev_Event_Log.txt", and "00" gives "Tev_Event_Log00.txt".
    return JoinPath(JoinPath(directory_, receiverFolder_), "Tev_Event_Log").append(number).append(".txt");
}

// If one file is held, nothing moves and the current file grows on until a later line finds them
// all free.
void EventLogFile::RotateFiles() const
{
    std::vector<std::string> newestFirst = {Path()};
    for (int32_t number = 0; number < fileCount_ - 1; ++number)
        newestFirst.push_back(Path(Format("%02d", number)));

    // While a viewer holds one of the files, moving the others on would lose an archive with every line.
    if (std::ranges::any_of(newestFirst, IsHeld))
        return;

    // Goes from the oldest to the newest, or each move would overwrite a file not yet moved. With
    // three files, 00 replaces 01, whose lines are lost, and then the current file becomes 00. A
    // missing archive only makes its own move fail.
    for (size_t to = newestFirst.size() - 1; to > 0; --to)
        MoveFileExA(newestFirst[to - 1].c_str(), newestFirst[to].c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

} // namespace server
