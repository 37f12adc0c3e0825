/*
 * Shows coloured log lines in a pane and passes them to a file. A line from any thread is posted
 * to the log's own thread with the time of the call. That thread runs the queue at once when it is
 * itself the caller; otherwise the line waits its turn there. The free functions find the newest
 * log through a list guarded by `logsLock`, in which each log enters itself when made and from
 * which it removes itself when destroyed.
 */
#include "server/logs/event_log.h"

#include "forms/rich_edit.h"
#include "platform/bytes.h"

namespace server {
namespace {

using namespace platform;

constexpr int VisibleLastLines = 5;

/// The logs that exist, oldest first. Holding the lock keeps them from being destroyed.
CriticalSection logsLock;
// Touch only under `logsLock`; the last element is the one that the free functions write to.
std::vector<CLoger*> logs;

std::optional<forms::TColor> ColorOf(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Information:
        return forms::clLime;
    case LogLevel::SettingChange:
        return forms::clFuchsia;
    case LogLevel::Warning:
        return forms::clRed;
    }
    // Reached only by levels without a name: 0 to 8 are blue, 9 and 10 black, and the rest have no
    // colour, which makes `WriteEntry` drop the line.
    const int number = static_cast<int>(level);
    if (number < 0 || number > 10)
        return std::nullopt;
    return number <= 8 ? forms::clBlue : forms::clBlack;
}

std::string DateText(const SYSTEMTIME& time, DWORD flags, const char* pattern)
{
    char text[128] = {};
    GetDateFormatA(LOCALE_USER_DEFAULT, flags, &time, pattern, text, std::size(text));
    return std::string(FieldText(text));
}

std::string TimeText(const SYSTEMTIME& time)
{
    char text[128] = {};
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, std::size(text));
    return std::string(FieldText(text));
}

std::string SettingChangeText(std::string_view text)
{
    return std::string("Server setting change: ").append(text);
}

} // namespace

void Log(std::string text, LogLevel level)
{
    // Held while the line is queued, so that the log cannot vanish between being found and being
    // used.
    std::unique_lock lock(logsLock);
    if (logs.empty())
        return;
    CLoger& log = *logs.back();
    if (!log.Queue(std::move(text), level))
        return;

    // Only this thread could destroy that log, and other threads must not wait while it writes.
    lock.unlock();
    log.thread_.RunPosted();
}

void LogSettingChange(std::string_view text)
{
    Log(SettingChangeText(text), LogLevel::SettingChange);
}

CLoger::CLoger(forms::TRichEdit& pane) : pane_(pane)
{
    const Lock lock(logsLock);
    logs.push_back(this);
}

// Waits for a thread that is just queuing through the free `Log`, then leaves the list before any
// member goes. Afterwards an older log, if there is one, takes the lines again.
CLoger::~CLoger()
{
    const Lock lock(logsLock);
    std::erase(logs, this);
}

// Takes no lock, unlike the free function, so the caller must make sure that the log still exists.
void CLoger::Log(std::string text, LogLevel level)
{
    if (Queue(std::move(text), level))
        thread_.RunPosted();
}

void CLoger::LogSettingChange(std::string_view text)
{
    Log(SettingChangeText(text), LogLevel::SettingChange);
}

void CLoger::WriteEntry(std::string_view text, LogLevel level, TDateTime time)
{
    if (const auto color = ColorOf(level))
        AddLine(text, *color, time);
}

void CLoger::SetFileOptions(bool saveToFile, std::string directory, bool limitSize, int32_t fileCount)
{
    file_.SetFileOptions(saveToFile, std::move(directory), limitSize, fileCount);
}

void CLoger::SetReceiverName(std::string_view name)
{
    file_.SetReceiverName(name);
}

// The text moves into the task and the time is taken now, so a line that waits still shows when it
// was logged.
bool CLoger::Queue(std::string text, LogLevel level)
{
    // The log's own thread queues too, so that its lines do not overtake those of others.
    thread_.Post([this, text = std::move(text), level, time = Now()] { WriteEntry(text, level, time); });
    return thread_.IsCurrent();
}

void CLoger::AddLine(std::string_view text, forms::TColor color, TDateTime time)
{
    const SYSTEMTIME fields = DecodeDateTime(time);
    const std::string date = DateText(fields, DATE_SHORTDATE, nullptr) + " - " + DateText(fields, 0, "dddd");
    // Stores the new date and compares the old one in a single step. The stored date starts empty,
    // so the first line gets a header, as does the first line after midnight.
    if (std::exchange(lastDateHeader_, date) != date)
    {
        for (const char* line : {" ", date.c_str(), " "})
            pane_.AddLine(line, forms::clLime);
        // In the file a new day is marked only by an empty line without a time stamp.
        file_.WriteToFile("", false);
    }

    pane_.AddLine(TimeText(fields).append(" - ").append(text), color);
    file_.WriteToFile(text, true);
    pane_.SetModified(true);
    ScrollToEnd();
}

void CLoger::ScrollToEnd()
{
    pane_.ScrollLines(pane_.GetLineCount() - pane_.GetFirstVisibleLine() - VisibleLastLines);
}

} // namespace server
