#pragma once

// What is on the air.

#include "link/drm_records.h"

namespace simhost {

struct Programme
{
    std::string_view label;
    double pitch = 0; ///< Of its tone, in Hz; 0 for a data service.
    std::string_view type;
    std::string_view text;
    double bitRate = 0;
};

struct Station
{
    int32_t frequency;
    double levelDbm;
    bool drm;
    std::string_view country;
    std::string_view language;
    std::span<const Programme> programmes; ///< An AM station has one.

    std::string_view Name() const { return programmes.front().label; }

    /// The programme with that service number, or the first when there is none.
    const Programme& Service(int number) const;
};

constexpr double NoiseFloorDbm = -120;
constexpr int32_t DrmChannelWidth = 10'000;

/// By rising frequency. The one at `DefaultFrequency` is a DRM station whose first service plays 440 Hz.
std::span<const Station> Stations();

/// The nearest station within `reach` Hz, or null.
const Station* StationNear(int64_t frequency, int32_t reach);

/// What the DRM demodulator reports while it decodes that service.
link::DrmStatus DrmStatusOf(const Station& station, int service, double snr);

} // namespace simhost
