#pragma once

#include "link/acm_stream.h"
#include "platform/sync.h"
#include "server/audio/resampler.h"

#include <array>

namespace server {

/// Which of the host's demodulators delivers the audio, and so which service gets it.
enum class AudioMode
{
    None,
    Standard,
    Drm,
};

/// The PCM format in which a demodulator works.
link::WaveFormat BaseFormat(AudioMode mode);

/// Turns the host's audio into equal blocks of the sampling format. Any thread. Its lock is never held while
/// anything else of the server's is called, so it may be used under any other.
class AudioPath
{
public:
    using Block = std::array<std::byte, 2048>;

    AudioPath();

    AudioMode GetMode() const;

    /// These two take the demodulator, `None` for any other plug-in, and return the mode that is entered by
    /// it, if any. One that starts while another runs waits for that one to stop.
    AudioMode DemodulatorStarted(AudioMode demodulator);
    AudioMode DemodulatorStopped(AudioMode demodulator);

    /// Starts afresh. There is no audio while the mode's base format cannot be converted to this one.
    void SetSamplingFormat(const link::WaveFormat& format);

    void SetStreamingEnabled(bool enabled);

    /// Drops the host's next blocks, to give a new client time to set itself up.
    void SkipForNewClient();

    /// Takes the value and data of the host's notification. A block that is not wanted or not sound is
    /// dropped.
    void Add(int32_t value, platform::ByteView hostBlock);

    /// Fills `block` and returns the mode that it belongs to; `None` when there is no whole block yet.
    AudioMode TakeBlock(Block& block);

    /// Notes whether a client took a block. True for the first failure of a run, which is to be reported.
    bool NoteDelivery(bool succeeded);

private:
    AudioMode EnterPendingMode();
    void Gather(std::span<const int16_t> samples, int copies);

    mutable platform::CriticalSection lock_;
    AudioMode mode_ = AudioMode::None;
    AudioMode pendingMode_ = AudioMode::None;
    bool streamingEnabled_ = true;
    bool deliveryOk_ = true;
    int blocksToSkip_ = 0;

    link::WaveFormat samplingFormat_ = BaseFormat(AudioMode::Standard);
    link::CAcmStream checkStream_;
    CpsY4XEMInterpolatorFir resampler_;
    int32_t inputRate_;
    std::vector<int16_t> input_;
    platform::Bytes gathered_;
};

} // namespace server
