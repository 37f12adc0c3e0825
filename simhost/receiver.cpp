/*
 * Plays a simulated radio into the host: a thread turns elapsed time into 10 ms ticks, and each
 * tick sends whatever is due of level, spectrum, DRM status, audio and log readings. Settings are
 * read from the host when they are needed and not kept here, so a change takes effect without a
 * signal to this class. What goes out depends on the power item, the running demodulator and the
 * audio selection.
 */
#include "simhost/receiver.h"

#include "platform/clock.h"

#include <array>
#include <cmath>

namespace simhost {
namespace {

using namespace std::chrono_literals;
namespace notification = link::notification;

constexpr auto TickTime = 10ms;
constexpr auto MeterPeriod = 50ms;
constexpr auto StatusPeriod = 400ms;
constexpr auto LogPeriod = 1000ms;

/// After a longer stall, such as a suspended machine, the lost time is not made up.
constexpr std::chrono::milliseconds LongestCatchUp = 1s;

constexpr size_t StandardBlock = 512;
constexpr size_t DrmBlock = 1024;
constexpr size_t SpectrumBins = 256;
constexpr double BinWidth = double{OwnSpectrum.Span} / SpectrumBins;
constexpr int32_t DrmCaptureRange = 500;

double Power(double db)
{
    return std::pow(10, db / 10);
}

/// The share of a station's power that falls into the bin `offset` Hz from its carrier.
double ShareAt(const Station& station, double offset)
{
    // Nearly flat at a tenth of the station's power, with steep edges: at 0.47 of the channel
    // width from the carrier the share is half of that, 0.05, and a little further out close to
    // nothing.
    if (station.drm)
        return Power(-10) / (1 + std::pow(offset / (DrmChannelWidth * 0.47), 120));

    // A carrier and two sidebands 14 dB weaker, one pitch to either side. A line falls to 1/e at
    // one bin's width from its middle.
    const auto line = [offset](double at) { return std::exp(-std::pow((offset - at) / BinWidth, 2)); };
    const double pitch = station.programmes.front().pitch;
    return line(0) + Power(-14) * (line(-pitch) + line(pitch));
}

} // namespace

void Receiver::Start()
{
    // Ends the thread of an earlier start. The event may be reset only after that, or the old
    // thread could miss it and run on.
    Stop();
    stop_.Reset();
    thread_.Start([this] { Run(); });
}

void Receiver::Stop()
{
    stop_.Set();
    thread_.Join();
}

void Receiver::Run()
{
    // Paced by the clock, not by the waits, which always last a little too long.
    for (auto last = platform::Uptime(); !stop_.Wait(TickTime);)
    {
        const auto now = platform::Uptime();
        // `last` moves on even when the time is cut, so a stall of 5 s counts as 1 s, or 100
        // ticks, and the rest is dropped for good.
        Advance(std::min(now - std::exchange(last, now), LongestCatchUp));
    }
}

void Receiver::Advance(std::chrono::milliseconds time)
{
    // A call with 25 ms makes two ticks and leaves 5 ms owed to the next call.
    for (owed_ += time; owed_ >= TickTime; owed_ -= TickTime)
    {
        now_ += TickTime;
        Tick();
    }
}

void Receiver::Tick()
{
    const bool on = host_.Item(notification::Power) > 0;
    // DRM takes precedence when both demodulators run, so the two never play in the same tick.
    const bool drm = on && host_.IsRunning(DrmDemodulator);
    const bool standard = on && !drm && host_.IsRunning(StandardDemodulator);

    if (on && Every(MeterPeriod))
        ReportLevel();
    if ((standard || drm) && Every(MeterPeriod))
        ReportSpectrum();
    if (drm && Every(StatusPeriod))
        host_.DeliverDrmStatus(DrmStatus());

    if (standard && host_.AudioSelected())
        PlayStandard();
    if (drm && host_.AudioSelected())
        PlayDrm();

    if (!drm || !host_.DrmLogRunning())
        log_.EndEntry();
    else if (Every(LogPeriod))
        log_.AddReading(host_.DrmLogPath(), Frequency(), DrmStatus());
}

void Receiver::ReportLevel()
{
    const Station* station = StationInPassband();
    const double dbm = (station ? LevelDbm(*station) : NoiseFloorDbm) + Noise(0.5);
    const auto level = static_cast<int32_t>(std::lround(dbm)) - LevelZeroDbm;
    host_.Change(notification::SignalLevel, level);

    SquelchSettings settings{};
    const int32_t flags = host_.Item(notification::SquelchSettings, platform::WritableBytesOf(settings));
    const bool squelched = (flags & SquelchSettings::Enabled) && level < settings.Level;
    if (squelched != host_.Item(notification::Squelched))
        host_.Change(notification::Squelched, squelched);
}

void Receiver::ReportSpectrum()
{
    const int64_t centre = Frequency();
    std::array<double, SpectrumBins> power;
    power.fill(Power(NoiseFloorDbm));
    for (const Station& station : Stations())
    {
        // The range shown ends at half the span to either side. Stations up to a whole span away
        // still count, as their outer parts may reach into it.
        if (std::abs(station.frequency - centre) > OwnSpectrum.Span)
            continue;
        // The distance from the carrier to the middle of the first bin. For a station on the
        // centre it is -11953.125 Hz, so the carrier falls between bins 127 and 128.
        const double first = centre - station.frequency + (BinWidth - OwnSpectrum.Span) / 2;
        for (size_t bin = 0; bin < SpectrumBins; ++bin)
            power[bin] += Power(LevelDbm(station)) * ShareAt(station, first + bin * BinWidth);
    }

    std::array<uint32_t, SpectrumBins> bins;
    std::ranges::transform(power, bins.begin(), [this](double milliwatts) {
        // Without noise, -100 dBm is 40 dB above the floor and gives 4000. Lower levels stop at 0,
        // since a negative number does not fit an unsigned bin.
        const double db = 10 * std::log10(milliwatts) + Noise(1.6) - OwnSpectrum.FloorDbm;
        return static_cast<uint32_t>(std::max(db, 0.0) * OwnSpectrum.StepsPerDb);
    });
    host_.DeliverSpectrum(bins);
}

void Receiver::PlayStandard()
{
    if (!BlockDue(StandardSampleRate, StandardBlock))
        return;
    std::vector<int16_t> samples(StandardBlock);
    if (const Station* station = StationInPassband(); station && !station->drm)
        samples = tone_.Next(station->programmes.front().pitch, StandardSampleRate, StandardBlock);
    else
        std::ranges::generate(samples, [this] { return static_cast<int16_t>(Noise(1000)); });
    host_.DeliverAudio(samples);
}

void Receiver::PlayDrm()
{
    if (!BlockDue(DrmSampleRate, DrmBlock))
        return;
    const Station* station = DrmStation();
    // Without a station or a pitch, blocks of silence go out at the same pace.
    const double pitch = station ? station->Service(host_.DrmService()).pitch : 0;
    host_.DeliverDrmAudio(pitch > 0 ? tone_.Next(pitch, DrmSampleRate, DrmBlock)
                                    : std::vector<int16_t>(DrmBlock));
}

bool Receiver::BlockDue(int32_t sampleRate, size_t blockSize)
{
    // A tick brings 160 samples at 16,000 Hz, so a first block of 512 is due on the fourth, with
    // 128 left over. Both rates add less than a block per tick, so one block at a time keeps up.
    samplesDue_ += static_cast<size_t>(sampleRate * TickTime / 1s);
    if (samplesDue_ < blockSize)
        return false;
    samplesDue_ -= blockSize;
    return true;
}

link::DrmStatus Receiver::DrmStatus()
{
    const Station* station = DrmStation();
    if (!station)
        return {.Valid = 1};
    // Half the distance to the noise floor: a station 40 dB above it gives about 20 dB.
    const double snr = (LevelDbm(*station) - NoiseFloorDbm) / 2 + Noise(0.3);
    return DrmStatusOf(*station, host_.DrmService(), snr);
}

int64_t Receiver::Frequency() const
{
    return FrequencyOf(host_.Item(notification::Frequency));
}

const Station* Receiver::StationInPassband() const
{
    return StationNear(Frequency() + host_.Item(notification::IFShift),
                       host_.Item(notification::IFBandwidth) / 2);
}

const Station* Receiver::DrmStation() const
{
    const Station* station = StationNear(Frequency(), DrmCaptureRange);
    return station && station->drm ? station : nullptr;
}

double Receiver::LevelDbm(const Station& station) const
{
    // Fades by 2 dB either way in a cycle of about 12.6 s. The frequency shifts the phase, so
    // different stations fade out of step.
    return station.levelDbm + 2 * std::sin(now_ / 2.0s + station.frequency);
}

double Receiver::Noise(double deviation)
{
    return std::normal_distribution(0.0, deviation)(random_);
}

} // namespace simhost
