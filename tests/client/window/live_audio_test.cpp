/*
 * Plays streams from a false server and measures what reaches the sound device. WaveDevice puts
 * its own functions in front of four wave-out calls of the client's DLL and counts the bytes held,
 * while the real device still plays and so sets the pace. Watching starts after the stream is set
 * up, because WaveDevice looks up a DLL that must already be loaded. The tests cover a jitter
 * buffer of one second and playing without one.
 */
#include "platform/clock.h"
#include "platform/handle.h"
#include "tests/client/fixture/false_server.h"
#include "tests/client/recording/samples.h"
#include "tests/support/imports.h"

#include <map>

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// While it lives, notes what the client's DLL hands to its wave-out device, and when it pauses and restarts
/// the device. One at a time.
class WaveDevice
{
public:
    // The pointer is set before the calls are redirected, because the replacements use it at once;
    // the destructor goes the other way round.
    WaveDevice()
    {
        watching_ = this;
        Redirect(true);
    }
    ~WaveDevice()
    {
        Redirect(false);
        watching_ = nullptr;
    }

    size_t held = 0;     ///< Bytes written and not yet given back.
    size_t mostHeld = 0; ///< The largest `held` has been.
    size_t written = 0;  ///< Bytes written in all.

    /// "pause 800" when the device was paused with 800 bytes held, "restart 8000" when it went on.
    std::vector<std::string> switches;

private:
    static MMRESULT WINAPI Write(HWAVEOUT device, WAVEHDR* header, UINT size)
    {
        const MMRESULT result = realWrite_(device, header, size);
        if (result == MMSYSERR_NOERROR)
        {
            watching_->blocks_[header] = header->dwBufferLength;
            watching_->held += header->dwBufferLength;
            watching_->written += header->dwBufferLength;
            watching_->mostHeld = std::max(watching_->mostHeld, watching_->held);
        }
        return result;
    }

    static MMRESULT WINAPI Unprepare(HWAVEOUT device, WAVEHDR* header, UINT size)
    {
        // A header written before the watch began is not in the map; skipping it keeps the
        // unsigned count from wrapping below zero.
        if (const auto block = watching_->blocks_.find(header); block != watching_->blocks_.end())
        {
            watching_->held -= block->second;
            watching_->blocks_.erase(block);
        }
        return realUnprepare_(device, header, size);
    }

    static MMRESULT WINAPI Pause(HWAVEOUT device)
    {
        watching_->Switch(false);
        return realPause_(device);
    }

    static MMRESULT WINAPI Restart(HWAVEOUT device)
    {
        watching_->Switch(true);
        return realRestart_(device);
    }

    /// The output restarts a playing device at every block; only the changes count.
    void Switch(bool playing)
    {
        if (playing != playing_)
            switches.push_back((playing ? "restart " : "pause ") + std::to_string(held));
        playing_ = playing;
    }

    void Redirect(bool on) const
    {
        // ReplaceImport takes the current function and then its successor, so turning the watch
        // off swaps the two.
        ReplaceImport(client_, on ? realWrite_ : Write, on ? Write : realWrite_);
        ReplaceImport(client_, on ? realUnprepare_ : Unprepare, on ? Unprepare : realUnprepare_);
        ReplaceImport(client_, on ? realPause_ : Pause, on ? Pause : realPause_);
        ReplaceImport(client_, on ? realRestart_ : Restart, on ? Restart : realRestart_);
    }

    template <class Function>
    static Function* Real(const char* name)
    {
        // GetModuleHandleA loads nothing, and these lookups run as the statics are initialised, so
        // winmm must be in the process by then.
        return platform::FindExport<Function>(GetModuleHandleA("winmm"), name);
    }

    static inline const auto realWrite_ = Real<decltype(waveOutWrite)>("waveOutWrite");
    static inline const auto realUnprepare_ =
        Real<decltype(waveOutUnprepareHeader)>("waveOutUnprepareHeader");
    static inline const auto realPause_ = Real<decltype(waveOutPause)>("waveOutPause");
    static inline const auto realRestart_ = Real<decltype(waveOutRestart)>("waveOutRestart");
    static inline WaveDevice* watching_ = nullptr;

    const HMODULE client_ = GetModuleHandleA("Q5DRMTevClient.dll");
    std::map<const WAVEHDR*, size_t> blocks_;
    // False at the start, so a pause before the first restart is not noted.
    bool playing_ = false;
};

class ClientLiveAudio : public ConnectedClientFixture
{
protected:
    /// Each message plays for five blocks of 505 frames.
    static constexpr size_t AdpcmMessage = 1280;
    static constexpr size_t DecodedMessage = 5 * 505 * 2;
    // 2,525,000 / 8000 in whole milliseconds is 315, a little under the exact 315.625.
    static constexpr auto MessageTime = 1000ms * 5 * 505 / 8000;

    const client::AudioPage& Page() const { return Form().audio; }

    std::optional<WaveDevice> device;
};

/// One second, which is 16000 bytes of the PCM stream; the low mark is 8000 and the high mark 24000.
class ClientJitterBuffer : public ClientLiveAudio
{
protected:
    void SetUp() override
    {
        // Stored before the base SetUp, as the client loads its settings when it starts. The size
        // is in tenths of a second and the minimum in percent: 50% of 16,000 bytes is the low mark
        // of 8000.
        Settings().WriteInt("AudioBufferSize", 10);
        Settings().WriteInt("AudioBufferMin", 50);
        ClientLiveAudio::SetUp();
        Stream(link::InitPcmFormat(8000, 1, 16));
        device.emplace();
    }

    void Queue(size_t size)
    {
        SendAudio(Pattern(size));
        server.Exchange();
    }
};

TEST_F(ClientJitterBuffer, OutputWaitsUntilFullPausesAtTheLowMarkAndDropsAboveTheHighMark)
{
    EXPECT_EQ(Page().aeABSize.GetText(), "1.0 s");
    Queue(8000);
    Queue(6000);
    EXPECT_THAT(device->switches, ElementsAre());
    // 14,000 bytes were held, below the 16,000 of a full buffer. The mark of 24,000 is compared
    // before a block is added, so this one is taken whole and makes 26,000; the next is then
    // dropped.
    Queue(12'000);
    EXPECT_THAT(device->switches, ElementsAre("restart 26000")) << "the block that overfills is played";
    Queue(4000);
    EXPECT_EQ(device->written, 26'000u) << "while more than full";

    ASSERT_TRUE(PumpUntil([&] { return device->held <= 16'000; }));
    // The blocks of 8000 and 6000 bytes have been given back by now, which leaves 12,000. This
    // block makes 20,000, and once the 12,000 have played, 8000 remain: the low mark.
    Queue(8000);
    ASSERT_TRUE(PumpUntil([&] { return device->switches.size() == 2; }));
    EXPECT_EQ(device->switches.back(), "pause 8000");
    EXPECT_EQ(Page().lblBuffers.GetCaption(), "1") << "the last block waits";

    // 8000 held and 8000 new fill the buffer exactly, so the output goes on.
    Queue(8000);
    EXPECT_THAT(device->switches, ElementsAre("restart 26000", "pause 8000", "restart 16000"));
    EXPECT_EQ(device->written, 42'000u);
}

TEST_F(ClientLiveAudio, WithTheBufferOffAServerThatSendsTooFastFillsAtMostFourSeconds)
{
    Stream(ImaAdpcm());
    device.emplace();
    EXPECT_EQ(Page().aeABSize.GetText(), "Off") << "a slow stream needs a longer buffer";

    const std::string silence(AdpcmMessage, '\0');
    constexpr int Messages = 1000;
    for (int message = 0; message < Messages; ++message)
        server.Send({"A" + std::to_string(message % 99 + 1), silence});
    server.Exchange();

    EXPECT_GT(device->written, 4 * 16'000u);
    // Four seconds are 64,000 bytes. The limit may be passed by one message of 5050, so at most
    // 69,050 are held.
    EXPECT_LE(device->mostHeld, 4 * 16'000 + DecodedMessage);
    EXPECT_EQ(Page().lblABStatus.GetCaption(), "Not Used");
}

TEST_F(ClientLiveAudio, WithTheBufferOffAServerThatSendsInRealTimeIsPlayedInFull)
{
    Stream(ImaAdpcm());
    device.emplace();
    const std::string silence(AdpcmMessage, '\0');
    constexpr int Messages = 8;
    const auto start = platform::Uptime();
    for (int message = 0; message < Messages; ++message)
    {
        // Each message is due at a time counted from the start, so a late one does not delay those
        // after it.
        ASSERT_TRUE(PumpUntil([&] { return platform::Uptime() >= start + message * MessageTime; }));
        server.Send({"A1", silence});
    }
    server.Exchange();
    EXPECT_EQ(device->written, Messages * DecodedMessage);
}

} // namespace
} // namespace test
