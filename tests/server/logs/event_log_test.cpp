/*
 * Checks the event log's two outputs: coloured lines on a rich edit pane and text files in a
 * folder named after the receiver. Log calls go to the newest living log; those from other threads
 * wait until the pane's thread pumps messages or writes a line itself. Files are written once
 * saving is on and a receiver name is set, and a full file can be moved into numbered archives.
 * The EventLogFiles tests drive that rotation directly, without a pane.
 */
#include "platform/file.h"
#include "platform/path.h"
#include "tests/server/logs/log_pane.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

#include <regex>

namespace server {
namespace {

using namespace platform;
using namespace testing;

const TDateTime Monday = *EncodeDateTime(2007, 3, 5, 9, 4, 12);

TEST(EventLog, LinesAreColouredByLevelUnderAHeaderForEachDay)
{
    test::LogPane view;
    // Three of these ten levels get no line: 3 header lines + 7 entries + 3 header lines + 1 entry
    // make the 14 expected below.
    for (const int level : {-1, 0, 8, 9, 10, 11, 12, 13, 14, 15})
        view.log.WriteEntry(std::to_string(level), LogLevel(level), Monday);
    view.log.WriteEntry("next", LogLevel::Warning, Monday + 1);

    const auto lines = view.pane.GetLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_THAT(std::span(lines).first(4),
                ElementsAre(" ", AllOf(HasSubstr("07"), EndsWith(" - Monday")), " ", HasSubstr("9:04:12")));
    EXPECT_THAT(std::span(lines).last(4), ElementsAre(" ", EndsWith(" - Tuesday"), " ", EndsWith(" - next")));

    std::vector<forms::TColor> colors;
    for (const int line : {1, 3, 4, 5, 6, 7, 8, 9, 11})
        colors.push_back(view.pane.GetLineColor(line));
    EXPECT_THAT(colors,
                ElementsAre(0x00FF00, 0xFF0000, 0xFF0000, 0, 0, 0x00FF00, 0xFF00FF, 0x0000FF, 0x00FF00));
}

TEST(EventLog, PaneFollowsTheNewestLine)
{
    test::LogPane view;
    for (int line = 0; line < 40; ++line)
        Log("line");
    // 40 entries and their header do not fit into the pane, so a small distance shows that it has
    // scrolled to the end.
    EXPECT_THAT(view.pane.GetLineCount() - view.pane.GetFirstVisibleLine(), AllOf(Ge(5), Le(12)));
}

TEST(EventLog, LinesOfOtherThreadsAreWrittenOnTheWindowsThreadInOrder)
{
    test::LogPane view;
    Thread other;
    other.Start([] { Log("first"); });
    other.Join();
    // Nothing has been pumped yet, so the line is still waiting.
    EXPECT_THAT(view.Texts(), IsEmpty());

    // Called on the pane's own thread, this has to write the waiting line first, or the order
    // would be lost.
    LogSettingChange("second");
    EXPECT_THAT(view.Texts(), ElementsAre("first", "Server setting change: second"));

    other.Start([] { Log("third"); });
    EXPECT_TRUE(test::PumpUntil([&] { return view.Texts().size() == 3; }));
}

TEST(EventLog, LinesGoToTheNewestLogAndNeverToADestroyedOne)
{
    // No log exists yet, so this line is dropped and must not turn up in a later one.
    Log("nowhere");
    test::LogPane older;
    {
        test::LogPane newer;
        Log("to the newer");
        EXPECT_THAT(newer.Texts(), ElementsAre("to the newer"));
        Thread other;
        // This line waits for newer, which is destroyed before anything is pumped; the pump below
        // must bring it to neither log.
        other.Start([] { Log("too late"); });
    }
    test::PumpMessages();
    Log("to the older");
    EXPECT_THAT(older.Texts(), ElementsAre("to the older"));
}

TEST(EventLog, FileHoldsStampedLinesOnceSavingIsOnAndTheReceiverIsNamed)
{
    test::TempFolder folder;
    test::LogPane view;
    view.log.SetFileOptions(true, folder / "logs", false, 5);
    view.log.WriteEntry("no name yet", LogLevel::Information, Monday);
    EXPECT_FALSE(FolderExists(folder / "logs"));

    // Asterisks cannot stand in a Windows folder name, so the folder becomes DEMO.
    view.log.SetReceiverName("**DEMO**");
    // %s has to come through as plain text, and the line break is written as \r\n.
    view.log.WriteEntry("100%s\nsure", LogLevel::Information, Monday + 1);
    view.log.WriteEntry("dropped", LogLevel(14), Monday + 1);
    view.log.SetFileOptions(false, folder / "logs", false, 5);
    view.log.WriteEntry("saving is off", LogLevel::Information, Monday + 1);

    const std::string text = test::LoadText(folder / "logs\\DEMO\\Tev_Event_Log.txt");
    // The whole file has to match, so a trace of any other entry fails the test.
    const std::regex expected(R"(\r\n\(\d{4}-\d\d-\d\d [12]?\d:\d\d:\d\d\) 100%s\r\nsure\r\n)");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST(EventLog, FileStampHasNoLeadingZeroInTheHour)
{
    const std::pair<TDateTime, std::string> stamps[] = {
        {Monday, "(2007-03-05 9:04:12) "},
        {*EncodeDateTime(2010, 11, 20, 0, 0, 0), "(2010-11-20 0:00:00) "},
        {*EncodeDateTime(1999, 12, 31, 23, 59, 59), "(1999-12-31 23:59:59) "},
    };
    for (const auto& [time, stamp] : stamps)
        EXPECT_EQ(EventLogTimeStamp(time), stamp);
}

class EventLogFiles : public Test
{
protected:
    EventLogFiles() { file.SetReceiverName("SN"); }

    std::string Path(const std::string& number = "") const
    {
        return folder / ("SN\\Tev_Event_Log" + number + ".txt");
    }

    // Opens without sharing, so it works only if the log has closed the file after its write.
    void Grow(uint64_t size) const { File::Open(Path(), GENERIC_WRITE, 0, OPEN_EXISTING).Resize(size); }

    /// The first character of each file, in the order of their names: the current one, then the archives.
    std::string Marks() const
    {
        auto names = ListFiles(folder / "SN", ".txt");
        // '.' sorts before '0', so the current file comes ahead of archive 00.
        std::ranges::sort(names);
        std::string marks;
        for (const std::string& name : names)
            marks += test::LoadText(folder / ("SN\\" + name)).front();
        return marks;
    }

    void WriteFullFiles(std::string_view marks)
    {
        for (const char mark : marks)
        {
            // The write finds the file of the round before full and archives it first; growing the
            // new one to 1048576 bytes prepares the next round.
            file.WriteToFile({&mark, 1}, false);
            Grow(1048576);
        }
    }

    test::TempFolder folder;
    EventLogFile file;
};

TEST_F(EventLogFiles, FullFileBecomesTheNewestArchiveAndTheOldestIsLost)
{
    // A limit of 1 keeps the current file and one archive: b moves a into the archive, and c
    // pushes it out.
    file.SetFileOptions(true, folder.Path(), true, 1);
    file.WriteToFile("a", false);
    Grow(1048575);
    WriteFullFiles("-bc");
    EXPECT_EQ(Marks(), "cb");

    // A limit of 5 keeps five files in all, so the last archive is 03, and b is lost when g
    // arrives.
    file.SetFileOptions(true, folder.Path(), true, 5);
    WriteFullFiles("defg");
    EXPECT_EQ(Marks(), "gfedc");
    EXPECT_TRUE(FileExists(Path("03")));

    file.SetFileOptions(true, folder.Path(), false, 5);
    // Without archiving the full file stays the current one, so its first character is still g.
    WriteFullFiles("h");
    EXPECT_EQ(Marks(), "gfedc");
}

TEST_F(EventLogFiles, ViewerThatHoldsAFileCostsNoArchive)
{
    file.SetFileOptions(true, folder.Path(), true, 5);
    WriteFullFiles("abcd");
    for (const char* held : {"", "00"})
    {
        const File viewer = File::OpenToRead(Path(held));
        // A rotation that broke off halfway would leave the same marks at first, since Marks does
        // not show gaps in the numbers. Repeated, it would push the old files out.
        for (int line = 0; line < 4; ++line)
            file.WriteToFile("x", false);
        EXPECT_EQ(Marks(), "dcba");
    }
    WriteFullFiles("e");
    EXPECT_EQ(Marks(), "edcba");
}

TEST_F(EventLogFiles, FolderIsOneNameOfAtMostEightCharacters)
{
    file.SetFileOptions(true, folder.Path(), false, 5);
    // A folder called ".." would be the parent, so a name of dots alone is replaced. In a longer
    // name the dots stay and the separators become underscores.
    const std::pair<const char*, std::string> names[] = {
        {"123456789012", "12345678"}, {"..", "__"}, {"..\\a/b", ".._a_b"}};
    for (const auto& [name, expected] : names)
    {
        file.SetReceiverName(name);
        file.WriteToFile("line", false);
        EXPECT_TRUE(FileExists(folder / (expected + "\\Tev_Event_Log.txt"))) << name;
    }
}

} // namespace
} // namespace server
