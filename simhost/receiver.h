#pragma once

#include "simhost/drm_log.h"
#include "simhost/host.h"
#include "simhost/stations.h"
#include "simhost/tone.h"

#include <random>

namespace simhost {

/// The receiver behind a host. It follows the host's items and, while the power is on, reports signal level
/// and squelch; the demodulator that runs adds spectrum, audio (once the plug-in has selected it) and, for
/// DRM, status and the log at the host's path. Stop it before the plug-in is unloaded.
///
/// The standard demodulator plays an AM station's tone and otherwise hisses. The DRM demodulator plays the
/// tone of the chosen service of a DRM station and is otherwise silent.
class Receiver
{
public:
    explicit Receiver(Host& host) : host_(host) {}
    ~Receiver() { Stop(); }

    /// Delivers in real time, from a thread of its own.
    void Start();
    void Stop();

    /// Instead of the thread: delivers at once, on the caller's thread, what that much time would bring.
    void Advance(std::chrono::milliseconds time);

private:
    void Run();
    void Tick();
    void ReportLevel();
    void ReportSpectrum();
    void PlayStandard();
    void PlayDrm();
    link::DrmStatus DrmStatus();

    int64_t Frequency() const;
    const Station* StationInPassband() const;
    const Station* DrmStation() const;

    /// The station's level at this moment: it fades slowly.
    double LevelDbm(const Station& station) const;
    double Noise(double deviation);

    /// True once in each period.
    bool Every(std::chrono::milliseconds period) const { return now_ % period == period.zero(); }

    /// Counts one tick's samples. True each time they make up a block.
    bool BlockDue(int32_t sampleRate, size_t blockSize);

    Host& host_;
    std::chrono::milliseconds now_{};
    std::chrono::milliseconds owed_{};
    size_t samplesDue_ = 0;
    Tone tone_;
    DrmLog log_;
    std::minstd_rand random_;
    platform::Event stop_;
    platform::Thread thread_;
};

} // namespace simhost
