/*
 * Host blocks go in through `Add`, are resampled and laid out as the sampling format wants, and
 * wait as bytes in `gathered_` until `TakeBlock` can cut a whole block from them. The starts and
 * stops of the demodulators decide how a host block is read and which mode a finished block is
 * given. The private methods count on their caller to hold `lock_`.
 */
#include "server/audio/audio_path.h"

#include "link/host_interface.h"

#include <utility>

namespace server {
namespace {

using platform::Lock;

constexpr int32_t StandardRate = 16'000;
constexpr int32_t DrmRate = 48'000;
constexpr size_t StandardBlockLength = 512;
constexpr size_t DrmBlockLength = 1024;

// Counted in calls of `Add` while streaming is on and no mode is pending, audio or not. With 512
// samples at 16,000 Hz in each, 75 last 2.4 seconds.
constexpr int NewClientSkip = 75;

/// The size of a block's samples; 0 when its head makes no sense.
size_t SampleBytes(const link::THostAudioBlock& head)
{
    // 16-bit mono with 512 frames gives 1 * 2 * 512 = 1024. A product past 32 bits counts as
    // unsound instead of wrapping to a small size.
    int32_t bytes = 0;
    const bool sound = head.SampleRate > 0 && head.BitsPerSample > 0 && head.Channels > 0 &&
                       head.Frames > 0 &&
                       !__builtin_mul_overflow(head.Channels, head.BitsPerSample / 8, &bytes) &&
                       !__builtin_mul_overflow(bytes, head.Frames, &bytes);
    return sound ? bytes : 0;
}

/// The samples that follow a block's head, or that the pointer there leads to. Empty when they are not there.
platform::ByteView FindSamples(AudioMode mode, size_t size, platform::ByteView body)
{
    // Here the samples lie in the block itself, and a length that disagrees with the head rejects
    // it. In the other mode the block holds their address instead.
    if (mode == AudioMode::Standard)
        return body.size() == size + link::RecordSlack ? body.first(size) : platform::ByteView();

    const auto address = platform::ByteReader(body).Read<uintptr_t>();
    return address ? platform::ByteView(reinterpret_cast<const std::byte*>(address), size)
                   : platform::ByteView();
}

uint8_t ConvertTo8Bit(int16_t sample)
{
    // 8-bit PCM is unsigned with silence at 128: -32768 becomes 0, 0 becomes 128 and 32767 becomes
    // 255.
    return static_cast<uint8_t>((sample >> 8) + 128);
}

} // namespace

link::WaveFormat BaseFormat(AudioMode mode)
{
    return link::InitPcmFormat(mode == AudioMode::Standard ? StandardRate : DrmRate, 1, 16);
}

AudioPath::AudioPath() : inputRate_(StandardRate)
{
    checkStream_.SetSourceFormat(samplingFormat_);
    SetSamplingFormat(BaseFormat(AudioMode::Standard));
}

AudioMode AudioPath::GetMode() const
{
    const Lock lock(lock_);
    return mode_;
}

AudioMode AudioPath::DemodulatorStarted(AudioMode demodulator)
{
    const Lock lock(lock_);
    // A start of the running demodulator also cancels a waiting switch. With Standard running, a
    // start of Drm only sets `pendingMode_`; the stop of Standard then enters it.
    if (demodulator != AudioMode::None)
        pendingMode_ = demodulator == mode_ ? AudioMode::None : demodulator;
    return EnterPendingMode();
}

AudioMode AudioPath::DemodulatorStopped(AudioMode demodulator)
{
    const Lock lock(lock_);
    if (demodulator == mode_)
        mode_ = AudioMode::None;
    else if (demodulator == pendingMode_)
        pendingMode_ = AudioMode::None;
    return EnterPendingMode();
}

// Never while the other demodulator still runs: its samples would be read as a pointer, or the reverse.
AudioMode AudioPath::EnterPendingMode()
{
    if (mode_ != AudioMode::None || pendingMode_ == AudioMode::None)
        return AudioMode::None;

    mode_ = std::exchange(pendingMode_, AudioMode::None);
    checkStream_.SetSourceFormat(BaseFormat(mode_));
    // Bytes left from the old mode would otherwise go out as the new one's, since `TakeBlock`
    // reports the current mode.
    gathered_.clear();
    return mode_;
}

void AudioPath::SetSamplingFormat(const link::WaveFormat& format)
{
    const Lock lock(lock_);
    samplingFormat_ = format;
    checkStream_.SetDestinationFormat(format);
    // Only whether it opens matters: `Add` drops audio while it is closed, and never converts
    // through it.
    checkStream_.Open();
    gathered_.clear();
    deliveryOk_ = true;
    resampler_.Init(inputRate_, format->nSamplesPerSec,
                    mode_ == AudioMode::Standard ? StandardBlockLength : DrmBlockLength);
}

void AudioPath::SetStreamingEnabled(bool enabled)
{
    const Lock lock(lock_);
    streamingEnabled_ = enabled;
}

void AudioPath::SkipForNewClient()
{
    const Lock lock(lock_);
    blocksToSkip_ = NewClientSkip;
}

void AudioPath::Add(int32_t value, platform::ByteView hostBlock)
{
    const Lock lock(lock_);
    if (!streamingEnabled_ || pendingMode_ != AudioMode::None)
        return;
    if (blocksToSkip_ > 0)
    {
        --blocksToSkip_;
        return;
    }
    if (value != link::AudioPoint || mode_ == AudioMode::None || !checkStream_.IsOpen())
        return;

    platform::ByteReader in(hostBlock);
    const auto head = in.Read<link::THostAudioBlock>();
    const platform::ByteView samples = FindSamples(mode_, SampleBytes(head), in.Rest());
    if (samples.size() < sizeof(int16_t))
        return;

    // The host promises no alignment.
    input_.resize(samples.size() / sizeof(int16_t));
    std::memcpy(input_.data(), samples.data(), input_.size() * sizeof(int16_t));

    // `Init` silences the filter's history, so it runs only when the rate changes; consecutive
    // blocks of one length otherwise join up.
    if (std::exchange(inputRate_, head.SampleRate) != head.SampleRate)
        resampler_.Init(inputRate_, samplingFormat_->nSamplesPerSec, input_.size());

    // Mono goes to every channel of the sampling format; a stereo format would otherwise double the pitch.
    Gather(resampler_.Run(input_), head.Channels == 1 ? samplingFormat_->nChannels : 1);
}

void AudioPath::Gather(std::span<const int16_t> samples, int copies)
{
    const bool narrow = samplingFormat_->wBitsPerSample == 8;
    for (const int16_t& sample : samples)
    {
        const uint8_t narrowSample = ConvertTo8Bit(sample);
        const platform::ByteView bytes = narrow ? platform::BytesOf(narrowSample) : platform::BytesOf(sample);
        for (int copy = 0; copy < copies; ++copy)
            std::ranges::copy(bytes, std::back_inserter(gathered_));
    }
}

AudioMode AudioPath::TakeBlock(Block& block)
{
    const Lock lock(lock_);
    if (gathered_.size() < block.size())
        return AudioMode::None;

    std::copy_n(gathered_.begin(), block.size(), block.begin());
    gathered_.erase(gathered_.begin(), gathered_.begin() + block.size());
    return mode_;
}

bool AudioPath::NoteDelivery(bool succeeded)
{
    const Lock lock(lock_);
    // Deliveries that go well, fail, fail, go well and fail return false, true, false, false and
    // true.
    return std::exchange(deliveryOk_, succeeded) && !succeeded;
}

} // namespace server
