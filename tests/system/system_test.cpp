/*
 * Runs a real client and a real server against each other over loopback and checks what reaches
 * the client's form, the two hosts' call lists and the files written. Tests press the form's own
 * controls or change a value at one host, then wait for a condition or for both ends to settle
 * before they check. Sound is judged by pitch: each station or service has its own tone, so a
 * measured frequency tells which one was recorded or played. The last test records the sound
 * device itself.
 */
#include "tests/system/system_fixture.h"

#include <mmsystem.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
namespace item = link::notification;

/// In Hz, from the rising zero crossings between the first and the last.
double PitchOf(platform::ByteView pcm, uint32_t rate)
{
    // A rise counts only after a sample below -2000 is followed by one above 2000, so noise around
    // zero adds no crossings. Samples in between leave `low` as it was.
    constexpr int16_t Threshold = 2000;
    std::vector<size_t> rises;
    platform::ByteReader in(pcm);
    bool low = false;
    for (size_t index = 0; index < pcm.size() / 2; ++index)
    {
        const auto sample = in.Read<int16_t>();
        if (low && sample > Threshold)
            rises.push_back(index);
        low = sample < -Threshold || (low && sample <= Threshold);
    }
    // The count of periods is one less than that of rises: 101 rises over 10,000 samples at 48,000
    // Hz give 48,000 * 100 / 10,000 = 480 Hz. Too few rises give 0, which matches no expected
    // pitch and also keeps the divisor from being zero. Indexes count single samples, so the sound
    // must be mono.
    return rises.size() < 100
               ? 0
               : rate * (rises.size() - 1.0) / static_cast<double>(rises.back() - rises.front());
}

/// Of the second that begins at `position`.
double PitchInFile(const std::string& path, std::chrono::seconds position)
{
    client::Player player;
    // A file that cannot be opened or decoded gives 0, so the caller's pitch check fails.
    if (!player.Open(path) || !player.ChoosePcmFormat() || !player.OpenDecoder())
        return 0;
    player.Seek(position);
    return PitchOf(player.NextBlock(), player.PcmFormat()->nSamplesPerSec);
}

class System : public SystemFixture
{
protected:
    void Record(std::string_view name)
    {
        Form().recorder.edtFileName.SetText(name);
        Press(Form().recorder.btnRecord);
    }

    bool RecordUntil(std::string_view elapsed)
    {
        return ReceiveUntil([&] { return Form().recorder.lblPosition.GetCaption() == elapsed; });
    }

    // `index` counts tabs from 0, while the server counts services from 1: tab 1 selects service
    // 2. On return the server has dealt with the choice.
    void ChooseService(int index)
    {
        auto& tabs = Form().drm.pdPageControlDRMStatus;
        const forms::TRect tab = tabs.GetTabRect(*tabs.GetPages()[index]);
        ClickOn(tabs, {tab.Left + 5, tab.Top + 5});
        Settle();
    }
};

TEST_F(System, WrongPasswordThenTheRightOneThroughTheDialog)
{
    // Must precede the start, when the server reads its settings.
    ServerSettings().WriteText("Password", "secret");
    StartServer();
    Start();
    host.ConnectTo("127.0.0.1", port);
    // The two differ only in case, so the first is refused only if the comparison heeds case.
    for (const char* password : {"Secret", "secret"})
    {
        const DialogAnswer answer = EnterPassword(password);
        ASSERT_TRUE(PumpUntil([&] { return answer.Seen(); })) << testing::PrintToString(EventLog());
    }
    ASSERT_TRUE(PumpUntil([&] { return host.Peer().has_value(); })) << testing::PrintToString(EventLog());
    EXPECT_EQ(TimesLogged("Invalid Password"), 2u);
    EXPECT_EQ(TimesLogged("Password Accepted"), 1u);
}

TEST_F(System, TuningTravelsBothWaysWithoutAnEcho)
{
    StartConnected();
    // Drops the calls made while connecting, so that the lists below hold only this test's tuning.
    host.Calls().Clear();
    serverHost.Calls().Clear();

    host.Change(item::Frequency, 7'325'000);
    Settle();
    OnServerThread([&] { serverHost.Change(item::Frequency, 9'410'000); });
    Settle();
    host.Change(item::Frequency, 11'810'000);
    Settle();
    // An echo would add 9'410'000 here, or one of the client's own frequencies to the list below.
    // The third change shows that the client still sends after the server has tuned it.
    EXPECT_THAT(serverHost.Calls().Values(link::command::SetFrequency), ElementsAre(7'325'000, 11'810'000));
    EXPECT_THAT(host.Calls().Values(link::command::SetFrequency), ElementsAre(9'410'000));
}

TEST_F(System, DrmStatusShowsAndATabChoosesTheService)
{
    StartConnected();
    const client::DrmPage& page = Form().drm;
    ASSERT_TRUE(ReceiveUntil([&] { return page.views[1].tab->GetCaption() == "Service 2"; }));
    EXPECT_EQ(page.views[0].values[0]->GetCaption(), "Harbour Radio ( Audio, Text )");
    EXPECT_EQ(page.views[0].values[4]->GetCaption(), "AAC SBR mono 21.0 kbps");
    EXPECT_EQ(page.views[3].tab->GetCaption(), "N/A");
    EXPECT_EQ(page.DRMSyncLed.GetColor(), 0x0DF297u);

    // Leaves the first tab, so that the index of 0 after disconnecting shows a real reset.
    ChooseService(1);
    EXPECT_EQ(serverHost.DrmService(), 2);
    const client::TextTicker& ticker = Form().top.PaintBoxTextMessage;
    EXPECT_TRUE(ReceiveUntil([&] { return ticker.GetHint() == "The news on the hour, a fifth higher"; }));

    Press(Form().top.btnConnect);
    EXPECT_EQ(ticker.GetHint(), "Not connected to DRM Tev Server");
    EXPECT_EQ(page.views[0].values[0]->GetCaption(), " ( Service unavailable )");
    EXPECT_EQ(page.pdPageControlDRMStatus.GetActivePageIndex(), 0);
}

TEST_F(System, RecordsBothKindsOfFileAndPlaysThemFromAnyPoint)
{
    StartConnected();
    const client::RecorderPage& page = Form().recorder;
    for (const char* name : {"a.wav", "b.kqr"})
    {
        SCOPED_TRACE(name);
        Form().pcMain.SetActivePageIndex(0);
        ChooseService(0);
        Record(name);
        ASSERT_TRUE(RecordUntil("(3s)"));
        Form().pcMain.SetActivePageIndex(0);
        ChooseService(1);
        ASSERT_TRUE(RecordUntil("(7s)"));
        Press(page.btnStop);
        // The service changed at about 3 s, so the seconds from 1 to 2 and from 5 to 6 lie clear
        // of the change on either side.
        EXPECT_NEAR(PitchInFile(Recording(name), 1s), 440, 2);
        EXPECT_NEAR(PitchInFile(Recording(name), 5s), 660, 2);

        Press(page.btnPlay);
        // Paused, so that playback does not move the position on before the caption is read.
        Press(page.btnPause);
        page.sbFilePosition.SetPos(6);
        EXPECT_EQ(page.lblPosition.GetCaption(), "(00:00:06 / 00:00:07)");
        Press(page.btnStop);
    }
}

TEST_F(System, ServerThatVanishesLeavesAPlayableRecording)
{
    StartConnected();
    Record("cut.kqr");
    ASSERT_TRUE(RecordUntil("(2s)"));
    StopServer();
    AwaitDisconnected();

    // Stop is not pressed in this test, so the closing -1 comes from the lost connection.
    EXPECT_THAT(host.Calls().Values(link::command::SetRecording), ElementsAre(3, -1));
    EXPECT_NEAR(PitchInFile(Recording("cut.kqr"), 1s), 440, 2);
    Press(Form().recorder.btnPlay);
    EXPECT_EQ(EventLog().back(), "Playback Started");
}

TEST_F(System, InterruptedLogDownloadResumesIntoAnEqualFile)
{
    std::string log;
    for (const char* time : {"2020-01-31 23:00:00", "2020-02-01 01:30:00", "2020-02-01 04:00:00"})
    {
        log += std::string(">>>>\r\nStarttime (UTC)  ") + time + "\r\n";
        for (int line = 0; line < 900; ++line)
            log += std::to_string(line) + ", " + time + "\r\n";
        log += "<<<<\r\n";
    }
    // Three blocks of 23,340 bytes make 70,020 in all, enough for the first download to be caught
    // halfway.
    SaveText(drmLog, log);
    const std::string copy = profile.documents / "copy.log";
    StartConnected();

    // At the 1 kB/s of a new user the whole would take more than a minute.
    Download(copy);
    ASSERT_TRUE(PumpUntil([&] { return client::SizeOfFile(copy) > 0u; }));
    {
        // Must exist before the press, which brings up the question.
        const DialogAnswer answer("Question",
                                  "Log download in progress. Are you sure you want to disconnect?", IDYES);
        Press(Form().top.btnConnect);
    }
    EXPECT_LT(client::SizeOfFile(copy), log.size());
    // The server has to let go of the old connection before the client makes a new one.
    ASSERT_TRUE(PumpUntil([&] { return !serverHost.Peer(); }));

    ConnectTo(port);
    Press(Form().logging.stSpeedButtonEnableSpeedLimit);
    Download(copy);
    ASSERT_TRUE(AwaitDownloadStatus("Download Complete")) << testing::PrintToString(EventLog());
    // Equality shows that nothing is lost or repeated where the second download takes over.
    // Compared as a bool, a mismatch does not print both texts.
    EXPECT_TRUE(LoadText(copy) == log);

    Download(copy);
    EXPECT_TRUE(AwaitDownloadStatus("No new log data.")) << testing::PrintToString(EventLog());
}

class SystemRealTimeSound : public System
{
protected:
    /// The pitch of the next half second that the speakers play.
    static double Listen()
    {
        const link::WaveFormat format = link::InitPcmFormat(48'000, 1, 16);
        // Half of 96,000 bytes a second is 24,000 samples, or about 261 rises at 523 Hz. Tones
        // below about 200 Hz would fall short of the 100 rises that `PitchOf` needs.
        platform::Bytes heard(format->nAvgBytesPerSec / 2);
        WAVEHDR header{reinterpret_cast<char*>(heard.data()), static_cast<DWORD>(heard.size())};
        HWAVEIN input = nullptr;
        // Opens the default input device, which must carry what the speakers play.
        if (waveInOpen(&input, WAVE_MAPPER, format.Get(), 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            throw std::runtime_error("The speakers cannot be recorded");

        waveInPrepareHeader(input, &header, sizeof header);
        waveInAddBuffer(input, &header, sizeof header);
        waveInStart(input);
        // The sound system sets the flag from outside this thread, hence the atomic read. Pumping
        // keeps the client's messages flowing meanwhile.
        EXPECT_TRUE(PumpUntil([&] { return std::atomic_ref(header.dwFlags).load() & WHDR_DONE; }));
        // Hands back a buffer that is still queued if the wait ran out; unpreparing it would fail
        // otherwise. `heard` and `header` must outlive this.
        waveInReset(input);
        waveInUnprepareHeader(input, &header, sizeof header);
        waveInClose(input);
        return PitchOf(heard, format->nSamplesPerSec);
    }

    static bool Hear(double pitch)
    {
        // Each try records a new half second, so sound left over from the previous source only
        // delays success.
        return PumpUntil([&] { return std::abs(Listen() - pitch) < 3; });
    }
};

TEST_F(SystemRealTimeSound, SpeakersPlayTheStationThenARecordingThenTheStationAgain)
{
    StartConnected();
    const client::RecorderPage& page = Form().recorder;
    Record("harbour.kqr");
    ASSERT_TRUE(RecordUntil("(9s)"));
    Press(page.btnStop);

    // The new frequency carries a 523 Hz tone, which tells the live station from the 440 Hz
    // recording.
    host.Change(item::Frequency, 7'325'000);
    receiver.Start();
    EXPECT_TRUE(Hear(523));

    Press(page.btnPlay);
    EXPECT_TRUE(Hear(440));
    // Near the end of the 9 s recording, so that playback soon runs out and releases the button by
    // itself.
    page.sbFilePosition.SetPos(8);
    ASSERT_TRUE(PumpUntil([&] { return !page.btnPlay.GetDown(); }));
    EXPECT_TRUE(Hear(523));
}

} // namespace
} // namespace test
