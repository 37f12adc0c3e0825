/*
 * Queues copies of PCM blocks on a wave-out device and reports each one that comes back. `Play`
 * appends a block to `queue_` and passes its header to the driver, whose MM_WOM_DONE message to
 * `window_` makes the object take returned blocks off the front. Results of device calls are kept
 * in `lastResult_`, from which `GetErrText` makes its text. An event handler may destroy the
 * object, so code that goes on after firing events first checks a watch on `lifetime_`.
 */
#include "client/audio/wave_out.h"

#include "platform/clock.h"

#include <atomic>

namespace client {
namespace {

using namespace std::chrono_literals;

// Bounds the wait in a reset, so that a driver which keeps a block cannot hang the calling thread.
constexpr auto ReturnTimeLimit = 2s;

/// Pitch is a fixed-point number with 16 bits of fraction.
constexpr double PitchUnit = 0x10000;

/// The format is a server's or a file's word. Wine's driver ends the process at one beyond these limits.
bool IsPlausible(const WAVEFORMATEX& format)
{
    constexpr DWORD MaxSampleRate = 384'000;
    constexpr WORD MaxChannels = 8;
    return format.nSamplesPerSec > 0 && format.nSamplesPerSec <= MaxSampleRate && format.nChannels > 0 &&
           format.nChannels <= MaxChannels;
}

} // namespace

// The driver holds the addresses of the header and the audio until it returns the block. Each
// buffer has its own allocation, so the destructor can abandon one without freeing it.
struct TWaveOut::Buffer
{
    explicit Buffer(platform::ByteView block) : samples(block.begin(), block.end())
    {
        // The driver reads through this pointer, so `samples` must not be resized afterwards.
        header.lpData = reinterpret_cast<char*>(samples.data());
        header.dwBufferLength = static_cast<DWORD>(samples.size());
    }

    /// The driver sets the flag on a thread of its own.
    bool Returned() { return std::atomic_ref(header.dwFlags).load() & WHDR_DONE; }

    WAVEHDR header{};
    platform::Bytes samples;
};

TWaveOut::TWaveOut() : window_([this](UINT message, WPARAM, LPARAM) { OutWNDprc(message); })
{
    SetFormat(22050, 1, 8);
}

TWaveOut::~TWaveOut()
{
    // Cleared before `Close`, which resets the device and would otherwise run the handlers for the
    // returned blocks.
    DoneNotify = nullptr;
    DataOutEvent = nullptr;
    Close();

    // A driver that would not let go may still read these, so they must not be freed.
    for (std::unique_ptr<Buffer>& buffer : queue_)
        buffer.release();
}

void TWaveOut::SetFormat(uint32_t samplesPerSecond, int channels, int bitsPerSample)
{
    // 44100 Hz, 2 channels and 16 bits give 2 * (44100 * 16 / 8) = 176400 bytes per second and a
    // block align of 4.
    format_ = {
        .wFormatTag = WAVE_FORMAT_PCM,
        .nChannels = static_cast<WORD>(channels),
        .nSamplesPerSec = samplesPerSecond,
        .nAvgBytesPerSec = channels * (samplesPerSecond * bitsPerSample / 8),
        .nBlockAlign = static_cast<WORD>(channels * bitsPerSample / 8),
        .wBitsPerSample = static_cast<WORD>(bitsPerSample),
    };
}

bool TWaveOut::Open(bool query)
{
    const auto self = lifetime_.Watch();
    if (!Close() || self.expired())
        return false;

    // No device call is made here, so the code is recorded by hand to give `GetErrText` a reason.
    if (!IsPlausible(format_))
        return Succeeded(WAVERR_BADFORMAT);

    HWAVEOUT device = nullptr;
    const DWORD flags = CALLBACK_WINDOW | (query ? WAVE_FORMAT_QUERY : 0);
    if (!Succeeded(waveOutOpen(query ? nullptr : &device, deviceId_, &format_,
                               reinterpret_cast<DWORD_PTR>(window_.Handle()),
                               reinterpret_cast<DWORD_PTR>(this), flags)))
        return false;
    // Still null after a successful query, so the object stays closed although the result is true.
    device_ = device;
    return true;
}

bool TWaveOut::Close()
{
    if (!device_)
        return true;

    const auto self = lifetime_.Watch();
    // `waveOutClose` refuses while blocks are queued, so they are taken back first.
    Reset();
    // A handler that ran during the reset may have destroyed the object or closed the device
    // itself.
    if (self.expired() || !device_)
        return true;

    if (!Succeeded(waveOutClose(device_)))
        return false;
    device_ = nullptr;
    return true;
}

bool TWaveOut::Play(platform::ByteView block)
{
    if (!device_)
        return false;

    // The copy joins the queue before the driver sees it, and leaves it again below if either call
    // fails.
    WAVEHDR& header = queue_.emplace_back(std::make_unique<Buffer>(block))->header;
    if (Succeeded(waveOutPrepareHeader(device_, &header, sizeof header)))
    {
        if (Succeeded(waveOutWrite(device_, &header, sizeof header)))
            return true;
        // Bypasses `Succeeded`, so `lastResult_` keeps the error of the failed write.
        waveOutUnprepareHeader(device_, &header, sizeof header);
    }
    queue_.pop_back();
    return false;
}

bool TWaveOut::Pause()
{
    return Succeeded(waveOutPause(device_));
}

bool TWaveOut::Restart()
{
    return Succeeded(waveOutRestart(device_));
}

bool TWaveOut::Reset()
{
    const bool stopped = Succeeded(waveOutReset(device_));
    if (stopped)
        AwaitQueuedBuffers();
    // Also done after a failed reset, for blocks that ended by themselves. No member may be
    // touched after this, as a handler may have destroyed the object.
    ReleaseReturnedBuffers();
    return stopped;
}

std::string TWaveOut::GetErrText() const
{
    char text[1024] = "";
    waveOutGetErrorTextA(lastResult_, text, sizeof text);
    return std::string(platform::FieldText(text));
}

bool TWaveOut::SetVolume(uint16_t volume)
{
    // The low word is the left channel and the high word the right: 0x8000 becomes 0x80008000.
    return Succeeded(waveOutSetVolume(device_, MAKELONG(volume, volume)));
}

uint16_t TWaveOut::GetVolume()
{
    DWORD volume = 0;
    return Succeeded(waveOutGetVolume(device_, &volume)) ? LOWORD(volume) : 0;
}

bool TWaveOut::SetPitch(double pitch)
{
    const double fixed = pitch * PitchUnit;
    // Tested before the cast, which is undefined outside the range of a DWORD; NaN fails too. A
    // pitch of 1.5 becomes 98304, or 0x18000.
    const bool fits = fixed >= 0 && fixed <= MAXDWORD;
    return Succeeded(fits ? waveOutSetPitch(device_, static_cast<DWORD>(fixed)) : MMSYSERR_INVALPARAM);
}

double TWaveOut::GetPitch()
{
    DWORD fixed = 0;
    return Succeeded(waveOutGetPitch(device_, &fixed)) ? fixed / PitchUnit : 0;
}

void TWaveOut::SetActualDev(int id)
{
    // With two devices the ids -1, 0 and 1 are accepted.
    if (id >= WaveMapper && id < GetDevCount())
        deviceId_ = id;
}

int TWaveOut::GetDevCount()
{
    return static_cast<int>(waveOutGetNumDevs());
}

std::string TWaveOut::GetName()
{
    const WAVEOUTCAPSA capabilities = Capabilities();
    return lastResult_ == MMSYSERR_NOERROR ? std::string(platform::FieldText(capabilities.szPname)) : "0";
}

void TWaveOut::OutWNDprc(UINT message)
{
    // The header that comes with the message is not used: a reset may have freed it already.
    if (message == MM_WOM_DONE)
        ReleaseReturnedBuffers();
}

/// A block that ended just before a reset may still be on its way back on the driver's thread.
void TWaveOut::AwaitQueuedBuffers() const
{
    const auto deadline = platform::Uptime() + ReturnTimeLimit;
    // `Sleep` dispatches no messages, so no handler runs during the wait.
    while (!std::ranges::all_of(queue_, &Buffer::Returned) && platform::Uptime() < deadline)
        Sleep(1);
}

void TWaveOut::ReleaseReturnedBuffers()
{
    const auto self = lifetime_.Watch();
    // Stops at the first block still out, which keeps the events in the order of play.
    while (!self.expired() && !queue_.empty() && queue_.front()->Returned())
    {
        WAVEHDR& header = queue_.front()->header;
        // Read now, because `pop_front` frees the header.
        const auto bytes = static_cast<int32_t>(header.dwBufferLength);
        lastResult_ = waveOutUnprepareHeader(device_, &header, sizeof header);
        // Comes before the events, so that a handler finds the queue already without this block.
        queue_.pop_front();

        platform::Fire(DoneNotify);
        if (!self.expired())
            platform::Fire(DataOutEvent, bytes);
    }
}

WAVEOUTCAPSA TWaveOut::Capabilities()
{
    WAVEOUTCAPSA capabilities{};
    // The cast turns -1 into the value of WAVE_MAPPER.
    const bool read =
        Succeeded(waveOutGetDevCapsA(static_cast<UINT>(deviceId_), &capabilities, sizeof capabilities));
    return read ? capabilities : WAVEOUTCAPSA{};
}

bool TWaveOut::Succeeded(MMRESULT result)
{
    lastResult_ = result;
    return result == MMSYSERR_NOERROR;
}

} // namespace client
