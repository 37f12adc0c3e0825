#pragma once

#include "platform/bytes.h"
#include "platform/lifetime.h"
#include "platform/message_window.h"

#include <windows.h>
#include <mmsystem.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace client {

/// Plays PCM on a wave-out device. It belongs to the thread that made it, whose message loop runs the events.
/// An event handler may call any operation, and may destroy the object. After a failure `GetErrText` says
/// why.
class TWaveOut
{
public:
    /// The device id that lets Windows choose.
    static constexpr int WaveMapper = -1;

    /// Fired, in this order, for each block that the device gives back, whether played or reset. The block no
    /// longer counts among the buffers in the device.
    std::function<void()> DoneNotify;
    std::function<void(int32_t bytes)> DataOutEvent;

    /// Closed, with the wave mapper and 22050 Hz, mono, 8 bits.
    TWaveOut();

    /// Closes the device without firing the events.
    ~TWaveOut();

    /// Takes effect at the next `Open`.
    void SetFormat(uint32_t samplesPerSecond, int channels, int bitsPerSample);
    const WAVEFORMATEX& GetFormat() const { return format_; }

    /// Closes an open device first. With `query` it only asks whether the device takes the format.
    bool Open(bool query = false);

    /// Resets the device first. A device that refuses to close stays open.
    bool Close();

    bool GetActive() const { return device_ != nullptr; }

    /// Queues a copy of the block. Nothing is queued on failure.
    bool Play(platform::ByteView block);

    bool Pause();
    bool Restart();

    /// Stops the device. The events of all queued blocks have fired when it returns.
    bool Reset();

    /// The blocks that are queued and have not come back.
    int GetBuffersInDevice() const { return static_cast<int>(queue_.size()); }

    /// Windows' text for the result of the last device call.
    std::string GetErrText() const;

    /// Sets both channels; `GetVolume` reads the left one.
    bool SetVolume(uint16_t volume);
    uint16_t GetVolume();

    /// 1 is the natural pitch. `GetPitch` gives 0 on failure.
    bool SetPitch(double pitch);
    double GetPitch();

    /// Chooses the device for the next `Open`. An id that no device has is ignored.
    void SetActualDev(int id);
    int GetActualDev() const { return deviceId_; }
    static int GetDevCount();

    /// The chosen device's capabilities: "0" and zeros when they cannot be read.
    std::string GetName();
    uint32_t GetSupport() { return Capabilities().dwSupport; }
    int GetChanSupport() { return Capabilities().wChannels; }
    uint32_t GetFormatSupport() { return Capabilities().dwFormats; }

private:
    struct Buffer;

    void OutWNDprc(UINT message);
    void AwaitQueuedBuffers() const;
    void ReleaseReturnedBuffers();
    WAVEOUTCAPSA Capabilities();
    bool Succeeded(MMRESULT result);

    HWAVEOUT device_ = nullptr;
    WAVEFORMATEX format_{};
    int deviceId_ = WaveMapper;
    MMRESULT lastResult_ = MMSYSERR_NOERROR;
    std::deque<std::unique_ptr<Buffer>> queue_;
    platform::MessageWindow window_;
    platform::Lifetime lifetime_;
};

} // namespace client
