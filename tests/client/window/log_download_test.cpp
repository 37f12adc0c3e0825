/*
 * Plays the server's side of a log download and checks the copy on disk, the labels and the
 * commands sent back. Announce gives the size to come, Chunk brings bytes, and an empty chunk ends
 * the download. Heard returns what the client has sent since the last look, so each expectation
 * covers the steps just above it. The timeout timer is silenced in SetUp and ticked by hand.
 */
#include "tests/client/fixture/false_server.h"

namespace test {
namespace {

using testing::ElementsAre;

class ClientLog : public ConnectedClientFixture
{
protected:
    void SetUp() override
    {
        ConnectedClientFixture::SetUp();
        Form().LogDownloadTimeoutTimer.SetInterval(0);
    }

    const client::LoggingPage& Page() const { return Form().logging; }
    const std::string& Status() const { return Page().myLabelDlStatus.GetCaption(); }

    void Announce(int32_t nothingNew, int32_t size) { server.Call(7, 1, Int(nothingNew) + Int(size)); }
    void Chunk(std::string_view bytes) { server.Call(7, 0, bytes); }

    void StartDownload()
    {
        Download(path);
        Announce(0, 8);
        Chunk("1234");
        server.Exchange();
    }

    // Opening with no sharing fails while another handle to the file is open, so success means the
    // client has let go of it.
    bool CopyIsClosed() const { return !!platform::File::Open(path, GENERIC_READ, 0, OPEN_EXISTING); }

    const std::string path = profile.documents / "copy.log";
};

TEST_F(ClientLog, ButtonSwitchesTheServersLogAndFollowsIt)
{
    Press(Page().stSpeedButtonEnableLogging);
    server.Call(5, 0, std::string(11, '\0'));
    server.Call(99, 0);
    EXPECT_THAT(server.Heard(), ElementsAre("64 1=0", "reply 1", "reply 0"));
    EXPECT_TRUE(Page().stSpeedButtonEnableLogging.GetDown());

    Press(Page().stSpeedButtonEnableLogging);
    // The press has let the button up, but the server reports its log as on, and that decides.
    server.Call(5, 0, Raw(link::TLoggingState{.DrmLogging = 1}));
    EXPECT_THAT(server.Heard(), ElementsAre("64 2=0", "reply 1"));
    EXPECT_TRUE(Page().stSpeedButtonEnableLogging.GetDown());
}

TEST_F(ClientLog, DownloadContinuesTheCopyAndThenDeletesTheOriginal)
{
    // The date straddles the 4096th byte, and the first marker has none that is valid.
    const std::string held = "Starttime (UTC) 2010-13-45 10:30:00\n" + std::string(4040, '.') +
                             "Starttime (UTC) 2010-05-12 12:00:00\nabc";
    // 36 + 4040 + 16 = 4092 bytes stand before the second date, so its first four characters
    // belong to the first 4096 bytes and the rest come after them.
    SaveText(path, held);
    Press(Page().stSpeedButtonDeleteAfterDownload);
    Download(path);
    // 40310.5 is noon on the day of the second marker, in days counted from the end of 1899, so
    // the request carries the start time found in the copy.
    EXPECT_THAT(server.Exchange(),
                ElementsAre(testing::Property(&Frame::Wire, testing::HasSubstr(Int(8) + Int(1) + Int(0))),
                            testing::Property(&Frame::Wire, testing::HasSubstr(Raw(40310.5) + Raw(24.0)))));

    // Five bytes cannot hold the two integers, so this gets reply 0 and the download goes on.
    server.Call(7, 1, "short");
    Announce(0, 4);
    Chunk("1234");
    // Reaching the announced 4 bytes does not end the download. The new total counts from its
    // beginning, so 4 + 2 bytes are 6 of 10, or 60%.
    Announce(0, 10);
    Chunk("56");
    EXPECT_THAT(server.Heard(),
                ElementsAre("reply 0", "reply 1", "64 16=0", "reply 1", "reply 1", "64 16=0", "reply 1"));
    EXPECT_EQ(Page().myLabelDlProgressBytes.GetCaption(), "6 of 10 Bytes");
    EXPECT_EQ(Page().myLabelDlPercent.GetCaption(), "60% Complete");

    Press(Page().stSpeedButtonDownload); // Would hang here if it opened the dialog again.
    Page().myIntEditLogDlSpeedLimit.SetValue(50);
    Press(Page().stSpeedButtonEnableSpeedLimit);
    // The empty chunk completes the download, and only now does 64 9, which asks for the deletion,
    // go out.
    Chunk("");
    EXPECT_THAT(server.Heard(), ElementsAre("64 8=50", "64 8=0", "64 9=0 +16", "64 16=0", "reply 1"));
    EXPECT_EQ(Status(), "Download Complete");
    EXPECT_EQ(LoadText(path), held + "123456");
    EXPECT_TRUE(CopyIsClosed());
}

TEST_F(ClientLog, AnswersWithoutDataLeaveTheCopyClosed)
{
    Download(path);
    server.Call(7, 1);
    Chunk("");
    EXPECT_THAT(server.Heard(), ElementsAre("64 8=1", "64 6=0 +16", "reply 1", "reply 1"));
    EXPECT_TRUE(CopyIsClosed());

    Download(path);
    Announce(1, 0);
    server.Exchange();
    EXPECT_EQ(Status(), "No new log data.");
    EXPECT_TRUE(CopyIsClosed());
}

TEST_F(ClientLog, DownloadThatTimedOutNeverDeletesTheOriginal)
{
    Press(Page().stSpeedButtonDeleteAfterDownload);
    StartDownload();
    Form().LogDownloadTimeoutTimer.Tick();
    EXPECT_EQ(Status(), "Error.");
    EXPECT_TRUE(CopyIsClosed());

    // Data that comes after the timeout is still answered, but it is not written, and 64 9 is not
    // sent.
    Announce(0, 12);
    Chunk("5678");
    Chunk("");
    EXPECT_THAT(server.Heard(), ElementsAre("reply 1", "reply 1", "64 16=0", "reply 1"));
    EXPECT_EQ(Status(), "Error.");
    EXPECT_EQ(LoadText(path), "1234");
}

TEST_F(ClientLog, ServerThatSendsMoreThanItsLatestTotalFailsTheDownload)
{
    Press(Page().stSpeedButtonDeleteAfterDownload);
    StartDownload();
    Announce(0, 12);
    Chunk("56789");
    Announce(0, 10);
    // 9 bytes have arrived and 2 more would make 11 of 10, so the download fails and these are not
    // written. The single byte that follows would fit, but a failed download takes no more.
    Chunk("ab");
    Chunk("c");
    Chunk("");
    EXPECT_THAT(server.Heard(),
                ElementsAre("reply 1", "64 16=0", "reply 1", "reply 1", "reply 1", "reply 1", "reply 1"));
    EXPECT_EQ(Status(), "Error.");
    EXPECT_EQ(LoadText(path), "123456789");
    EXPECT_TRUE(CopyIsClosed());
}

TEST_F(ClientLog, CopyThatCannotBeOpenedOrWrittenIsReported)
{
    Download(path);
    server.Exchange();
    // Held without sharing until the test ends, so the client can neither write this copy nor open
    // it for the second download.
    const auto taken = platform::File::Open(path, GENERIC_READ, 0, OPEN_EXISTING);
    Announce(0, 8);
    Chunk("1234");
    EXPECT_THAT(server.Heard(), ElementsAre("reply 1", "reply 1"));
    EXPECT_EQ(Status(), "File write failed.");

    Download(path);
    EXPECT_EQ(EventLog().back(), "Failed to open the target log file.");
    EXPECT_THAT(server.Heard(), testing::IsEmpty());
}

TEST_F(ClientLog, DisconnectingDuringADownloadAsksFirst)
{
    StartDownload();
    // No keeps the connection and the download going, so the same press can be answered again with
    // yes.
    for (const int button : {IDNO, IDYES})
    {
        const DialogAnswer answer("Question",
                                  "Log download in progress. Are you sure you want to disconnect?", button);
        Press(Form().top.btnConnect);
        EXPECT_EQ(Form().top.btnConnect.GetDown(), button == IDNO);
        EXPECT_EQ(Form().top.edtIP.GetEnabled(), button == IDYES);
    }
    EXPECT_EQ(Status(), "Error - Disconnected.");
    EXPECT_EQ(LoadText(path), "1234");
}

} // namespace
} // namespace test
