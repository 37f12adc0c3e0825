#pragma once

#include "forms/color.h"
#include "platform/clock.h"
#include "platform/window_thread.h"
#include "server/logs/event_log_file.h"

namespace forms {
class TRichEdit;
}

namespace server {

/// Levels 0 to 10 are shown too, but nothing uses them. Any other is dropped.
enum class LogLevel
{
    Information = 11,
    SettingChange = 12,
    Warning = 13,
};

/// Writes a line to the plug-in's event log, which is the newest `CLoger` that exists; without one the line
/// is dropped. Any thread, as `CLoger::Log`.
void Log(std::string text, LogLevel level = LogLevel::Information);
void LogSettingChange(std::string_view text);

/// An event log: coloured lines in a pane and, if wanted, in a text file. It belongs to the thread that made
/// it, and from then on the two functions above write to it.
class CLoger
{
public:
    /// The pane must outlive the log.
    explicit CLoger(forms::TRichEdit& pane);
    CLoger(const CLoger&) = delete;
    CLoger& operator=(const CLoger&) = delete;
    ~CLoger();

    /// Any thread. On the log's own thread the line is written at once, so hold no lock there that the host's
    /// audio thread needs. Another thread only queues it, and waits for neither window nor disk.
    void Log(std::string text, LogLevel level = LogLevel::Information);
    void LogSettingChange(std::string_view text);

    /// Shows and saves a line as of the given local time.
    void WriteEntry(std::string_view text, LogLevel level, platform::TDateTime time);

    /// With `limitSize`, `fileCount` files of about 1 MiB are kept: at least 2, at most 99.
    void SetFileOptions(bool saveToFile, std::string directory, bool limitSize, int32_t fileCount);

    /// The serial number, which names the files' folder. Nothing is saved while it is empty.
    void SetReceiverName(std::string_view name);

private:
    friend void Log(std::string text, LogLevel level);

    /// True when the caller is the log's own thread, and so should write what is queued.
    bool Queue(std::string text, LogLevel level);
    void AddLine(std::string_view text, forms::TColor color, platform::TDateTime time);
    void ScrollToEnd();

    forms::TRichEdit& pane_;
    EventLogFile file_;
    std::string lastDateHeader_;
    platform::WindowThread thread_;
};

} // namespace server
