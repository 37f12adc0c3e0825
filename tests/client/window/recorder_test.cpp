/*
 * Records, appends and plays files through the client and compares them with the audio that was
 * sent. SetUp gives the client a stream, so recording can begin at once. Tests then send patterns
 * whose seeds tell which blocks reached the file, and Recorded reads the audio back through the
 * client's own reader. Call 4364 tells the host how a recording goes, with 3 at its start and -1
 * at its end.
 */
#include "client/dialogs/wav_info.h"
#include "platform/path.h"
#include "tests/client/fixture/false_server.h"
#include "tests/client/recording/samples.h"
#include "tests/support/full_disk.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClientRecorder : public ConnectedClientFixture
{
protected:
    void SetUp() override
    {
        ConnectedClientFixture::SetUp();
        Stream(pcm);
        platform::CreateFolders(Recording(""));
    }

    const client::RecorderPage& Page() const { return Form().recorder; }

    platform::Bytes Recorded(std::string_view name) const
    {
        client::RecordingReader file;
        EXPECT_TRUE(file.Open(Recording(name))) << name;
        return ReadRest(file);
    }

    void AddFile(std::string_view name, const link::WaveFormat& format, size_t seconds)
    {
        client::CpdWAVFileWrite file;
        ASSERT_TRUE(file.Create(Recording(name), format));
        file.Write(platform::Bytes(seconds * format->nAvgBytesPerSec));
    }

    const link::WaveFormat pcm = link::InitPcmFormat(8000, 1, 16);
};

TEST_F(ClientRecorder, ButtonRecordsTheStreamWithoutItsPausesAndAsksBeforeOverwriting)
{
    Page().edtFileName.SetText("Test");
    Press(Page().btnRecord);
    EXPECT_EQ(host.Calls().Last(4364)->Text(), Recording("Test"));
    // Each round ends with Pause, which switches back and forth: the first block is recorded, the
    // second falls into the pause and the third is recorded again. That makes 16,000 bytes, or one
    // second, and two pauses in the log.
    for (const uint32_t seed : {1, 2, 3})
    {
        SendAudio(Pattern(8000, seed));
        server.Exchange();
        Press(Page().btnPause);
    }
    EXPECT_EQ(Page().lblPosition.GetCaption(), "(1s)");
    Press(Page().btnStop);
    EXPECT_EQ(TimesLogged("Recording Paused"), 2u);

    const DialogAnswer answer(
        "Warning", "File \"" + Recording("Test.wav") + "\" allready exists.\nDo you want to overwrite it?",
        IDNO);
    Press(Page().btnRecord);
    EXPECT_FALSE(Page().btnRecord.GetDown());
    EXPECT_THAT(host.Calls().Values(4364), ElementsAre(3, -1));
    EXPECT_EQ(Recorded("Test.wav"), Joined({Pattern(8000, 1), Pattern(8000, 3)}));
}

TEST_F(ClientRecorder, SecondRequestEndsTheFirstButAMalformedOneDoesNot)
{
    RequestRecording(Recording("Rec.kqr"));
    // Both requests are refused and the recording goes on: the first is 1000 bytes long, the
    // second 1040 bytes without a zero that could end a name.
    host.Notify(3592, 3, platform::Bytes(1000));
    host.Notify(3592, 3, platform::Bytes(1040, std::byte{'a'}));
    host.Change(2816, 20);
    host.Change(2816, 33);
    SendAudio(Pattern(2000, 1));
    EXPECT_THAT(server.Heard(), ElementsAre("52=1"));

    // Rec.kqr exists by now, so the numbered file is Rec001.kqr, although the edit field shows the
    // name as requested.
    RequestRecording(Recording("Rec.kqr"), {.Mode = link::TRecordRequest::NumberTheName});
    EXPECT_EQ(Page().edtFileName.GetText(), Recording("Rec.kqr"));
    SendAudio(Pattern(2000, 2));
    EXPECT_THAT(server.Heard(), ElementsAre("52=0", "52=1"));
    host.Notify(3592, -1);
    EXPECT_THAT(host.Calls().Values(4364), ElementsAre(3, -1, 3, -1));
    EXPECT_EQ(Recorded("Rec001.kqr"), Pattern(2000, 2));

    client::CKQRFileRead first;
    ASSERT_TRUE(first.Open(Recording("Rec.kqr")));
    const auto value = [](int32_t expected) {
        return testing::Field(&client::TRecordEvent::Value, expected);
    };
    EXPECT_THAT(first.GetEvents()[0], ElementsAre(value(20), value(33)));
    // These two items did not change during the recording, so each has a single event with the
    // value it already had.
    EXPECT_THAT(first.GetEvents()[1], ElementsAre(value(host.Item(2048))));
    EXPECT_THAT(first.GetEvents()[2], ElementsAre(value(host.Item(2304))));
    EXPECT_EQ(ReadRest(first), Pattern(2000, 1));
}

TEST_F(ClientRecorder, RequestMayPauseWithTheSquelchAndEndAtASize)
{
    host.Change(2818, 1);
    RequestRecording(Recording("Rec.wav"), {.PauseWhenSquelched = 1, .MaxSize = 3000});
    // The squelch is already on, so the recording starts paused and the first block is left out.
    EXPECT_EQ(EventLog().back(), "Recording Paused (Squelched)");
    SendAudio(Pattern(2000, 1));
    server.Exchange();

    host.Change(2818, 0);
    // The size is compared after a whole block is written: 2000 is below 3000, 4000 is not, so the
    // recording ends there and the block with seed 4 is left out.
    for (const uint32_t seed : {2, 3, 4})
        SendAudio(Pattern(2000, seed));
    server.Exchange();
    EXPECT_THAT(host.Calls().Values(4364), ElementsAre(3, -1));
    EXPECT_EQ(Recorded("Rec.wav"), Joined({Pattern(2000, 2), Pattern(2000, 3)}));
}

TEST_F(ClientRecorder, NewFormatPowerOffAndClosingEachEndTheRecording)
{
    // Closing comes last, as no recording can be requested from a closed host. Every round
    // replaces the same file.
    const std::function<void()> endings[] = {[&] { Stream(pcm); }, [&] { host.Change(256, 0); },
                                             [&] { host.Close(); }};
    for (const auto& end : endings)
    {
        RequestRecording(Recording("Rec.kqr"));
        SendAudio(Pattern(2000));
        server.Exchange();
        end();
        EXPECT_EQ(host.Calls().Values(4364).back(), -1);
        EXPECT_EQ(Recorded("Rec.kqr"), Pattern(2000));
    }
}

TEST_F(ClientRecorder, AppendRequestContinuesAFileOfEitherKind)
{
    for (const char* name : {"Rec.wav", "Rec.kqr"})
    {
        SCOPED_TRACE(name);
        // Append is 1, so mode + 1 gives the seeds 1 and 2 that are expected in this order.
        for (const int32_t mode : {0, link::TRecordRequest::Append})
        {
            RequestRecording(Recording(name), {.Mode = mode});
            SendAudio(Pattern(2000, mode + 1));
            server.Exchange();
            host.Notify(3592, -1);
        }
        EXPECT_EQ(Recorded(name), Joined({Pattern(2000, 1), Pattern(2000, 2)}));
    }
    EXPECT_THAT(host.Calls().Values(4364), ElementsAre(3, -1, 3, -1, 3, -1, 3, -1));
}

TEST_F(ClientRecorder, AppendToAFileWithBlocksLargerThanItsStreamCanNeedIsRefused)
{
    const std::string path = Recording("Rec.kqr");
    RequestRecording(path);
    SendAudio(Pattern(2000));
    server.Exchange();
    host.Notify(3592, -1);

    // Nearly all of the file is a hole, which takes no room on the disk.
    constexpr uint32_t blockSize = 0xFFFF'FFC0;
    // The sum is 4,294,967,744, just over 4 GiB; without the 64-bit cast it would wrap round to
    // 448.
    const uint64_t size = 256 + uint64_t{blockSize} + 256;
    // Puts the block size into the four bytes at offset 20. The temporary file object closes at
    // the end of the statement, before the client opens the file.
    ASSERT_TRUE(
        platform::File::Open(path, GENERIC_WRITE, 0, OPEN_EXISTING).Write(20, platform::BytesOf(blockSize)));
    ASSERT_TRUE(platform::File::Open(path, GENERIC_WRITE, 0, OPEN_EXISTING).Resize(size));
    const auto head = [&] {
        platform::Bytes bytes(4096);
        EXPECT_TRUE(platform::File::OpenToRead(path).Read(0, bytes));
        return bytes;
    };
    // The size and the first 4096 bytes are compared afterwards, to show that a refused append
    // leaves them as they were.
    const platform::Bytes before = head();

    RequestRecording(path, {.Mode = link::TRecordRequest::Append});
    SendAudio(Pattern(2000, 2));
    server.Exchange();
    EXPECT_FALSE(Page().btnRecord.GetDown());
    EXPECT_THAT(host.Calls().Values(4364), ElementsAre(3, -1));
    EXPECT_EQ(client::SizeOfFile(path), size);
    EXPECT_EQ(head(), before);
}

TEST_F(ClientRecorder, PlaylistShowsLengthsAndSelectionRestartsThePlayback)
{
    AddFile("b.wav", pcm, 95);
    AddFile("C.wav", pcm, 61);
    SaveText(Recording("a.kqr"), "damaged");
    SaveText(Recording("notes.txt"), "");
    Press(Page().btnReload);
    // Sorted without regard to case and without the text file. The damaged recording stays in the
    // list, with its length unknown.
    EXPECT_THAT(Page().FileList.GetItems(), ElementsAre("a.kqr", "b.wav", "C.wav"));
    EXPECT_EQ(Page().lblPosition.GetCaption() + Page().lblFileSize.GetCaption(), "(unknown)7 B");
    Press(Page().btnPlay);
    EXPECT_EQ(EventLog().back(), "Failed to open file for Playback!");
    EXPECT_FALSE(Page().btnPlay.GetDown());

    Press(Page().btnNextFile);
    Press(Page().btnPlay);
    EXPECT_EQ(Page().lblPosition.GetCaption(), "(00:00:00 / 00:01:35)");
    EXPECT_EQ(Page().sbFilePosition.GetMax(), 96);
    // Selecting another file while one plays stops it and starts the new one: 51=0 and then 51=1
    // below.
    Press(Page().btnNextFile);
    EXPECT_EQ(Page().lblPosition.GetCaption(), "(00:00:00 / 00:01:01)");

    Page().sbFilePosition.SetPos(61);
    EXPECT_EQ(EventLog().back(), "Stop Playback") << "after a seek to the very end";
    EXPECT_THAT(server.Heard(), ElementsAre("51=1", "51=0", "51=1", "51=0"));
}

TEST_F(ClientRecorder, PositionBarEndsAfterTheLastWholeSecondOfAWaveFile)
{
    {
        client::CpdWAVFileWrite file;
        ASSERT_TRUE(file.Create(Recording("a.wav"), pcm));
        // One frame short of 95 seconds, 1,519,998 bytes, leaves 94 whole seconds, and the bar
        // ends at 94 + 1 = 95. A full 95 seconds gives 96 in the playlist test.
        file.Write(platform::Bytes(95 * pcm->nAvgBytesPerSec - pcm->nBlockAlign));
    }
    Press(Page().btnReload);
    Press(Page().btnPlay);
    EXPECT_EQ(Page().sbFilePosition.GetMax(), 95);
}

TEST_F(ClientRecorder, InfoDescribesTheSelectedFileAndDeleteRemovesIt)
{
    AddFile("a.WAV", pcm, 3);
    Press(Page().btnReload);
    const DialogAnswer info("Audio File Info", [&](HWND window) {
        const auto& dialog = ControlOf<client::TdlgWavInfo>(window);
        // 3 x 16,000 bytes of audio and 56 bytes around them.
        EXPECT_EQ(dialog.lblSize.GetCaption(), "48056 B");
        EXPECT_EQ(dialog.lblDuration.GetCaption(), "00:00:03");
        EXPECT_EQ(dialog.lblAvg.GetCaption(), "16000");
        ClickOn(dialog.btnOk);
    });
    Press(Page().btnFileInfo);

    const DialogAnswer question("Delete Selected File",
                                "Do you want to delete the file: \"" + Recording("a.WAV") + "\"?", IDYES);
    Press(Page().btnDeleteFile);
    EXPECT_THAT(Page().FileList.GetItems(), IsEmpty());
    EXPECT_EQ(Page().lblPosition.GetCaption() + Page().lblFileSize.GetCaption(), "(00:00:00)0 B");
    EXPECT_FALSE(Page().btnFileInfo.GetEnabled() || Page().btnPlay.GetEnabled());
}

TEST_F(ClientRecorder, FailedWriteStopsTheRecordingAndSaysSo)
{
    RequestRecording(Recording("Rec.wav"));
    SendAudio(Pattern(2000));
    server.Exchange();
    {
        // The disk counts as full at the file's present size, so the next block cannot be added.
        // The limit ends with this scope, before the file is read back.
        const FullDisk full(*client::SizeOfFile(Recording("Rec.wav")),
                            GetModuleHandleA("Q5DRMTevClient.dll"));
        SendAudio(Pattern(2000));
        server.Exchange();
    }
    EXPECT_EQ(TimesLogged("Failed to write to the recording file!"), 1u);
    EXPECT_THAT(host.Calls().Values(4364), ElementsAre(3, -1));
    EXPECT_EQ(Recorded("Rec.wav"), Pattern(2000));
}

} // namespace
} // namespace test
