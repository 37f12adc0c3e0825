/*
 * Holds the fixed table of stations and answers questions about it. StationNear picks a station by
 * frequency, and DrmStatusOf turns one into the status record for a chosen service, filling an
 * entry for each programme through ServiceRecord. The results of Stations and StationNear point
 * into constant data, so they stay valid and need no release.
 */
#include "simhost/stations.h"

#include "simhost/items.h"

namespace simhost {
namespace {

constexpr Programme Lighthouse[] = {{"Lighthouse AM", 600}};
constexpr Programme Harbour[] = {
    {"Harbour Radio", 440, "Varied", "Harbour Radio: concert pitch, all day and all night", 20'960},
    {"Harbour News", 660, "News", "The news on the hour, a fifth higher", 11'640},
    {"Tide Tables", 0, "Information", "", 1'200},
};
constexpr Programme Beacon[] = {{"Skerry Beacon", 1000}};
constexpr Programme Alpine[] = {
    {"Alpine Classics", 523, "Serious Classical", "Now playing: Study on a Single Note, in C", 23'480}};
constexpr Programme Meridian[] = {{"Meridian AM", 800}};
constexpr Programme Outback[] = {
    {"Outback Weather", 330, "Weather", "Dry and clear, with some fading towards the evening", 14'560},
    {"Outback Music", 880, "Country Music", "An octave above the harbour", 17'320},
};

constexpr Station OnAir[] = {
    {5'955'000, -68, false, "Ireland", "English", Lighthouse},
    {DefaultFrequency, -62, true, "Netherlands", "English", Harbour},
    {6'103'000, -84, false, "Norway", "Norwegian", Beacon},
    {7'325'000, -72, true, "Austria", "German", Alpine},
    {9'410'000, -58, false, "Portugal", "Portuguese", Meridian},
    {11'810'000, -86, true, "Australia", "English", Outback},
};

link::DrmService ServiceRecord(const Station& station, const Programme& programme)
{
    using link::DrmService;
    // Starts zeroed, so the bit rates of the kind that the service lacks stay 0.
    DrmService service{};
    // The pitch alone decides the kind. Tide Tables has pitch 0, so it is flagged as data and its
    // 1200 goes to the data bit rate.
    if (programme.pitch > 0)
    {
        service.Flags = DrmService::HasAudio | DrmService::HasText;
        service.AudioBitRate = programme.bitRate;
        service.TextBitRate = 80;
    }
    else
    {
        service.Flags = DrmService::HasData;
        service.DataBitRate = programme.bitRate;
    }
    platform::SetFieldText(service.Label, programme.label);
    platform::SetFieldText(service.Country, station.country);
    platform::SetFieldText(service.Language, station.language);
    platform::SetFieldText(service.Type, programme.type);
    return service;
}

} // namespace

const Programme& Station::Service(int number) const
{
    // Service numbers start at 1. For the three Harbour programmes 2 gives Harbour News, while 0
    // and 4 both give Harbour Radio.
    return number >= 1 && number <= std::ssize(programmes) ? programmes[number - 1] : programmes.front();
}

std::span<const Station> Stations()
{
    return OnAir;
}

const Station* StationNear(int64_t frequency, int32_t reach)
{
    const auto distance = [frequency](const Station& station) {
        // The frequency's 64 bits carry over to the difference, so a large frequency does not
        // overflow it.
        return std::abs(station.frequency - frequency);
    };
    // Never past the end, since the table is not empty. Of two stations equally near, the lower
    // frequency wins, being first.
    const Station* nearest = std::ranges::min_element(OnAir, {}, distance);
    // The reach is inclusive: 9400000 finds the station at 9410000 with a reach of 10000, but not
    // with 9999.
    return distance(*nearest) <= reach ? nearest : nullptr;
}

link::DrmStatus DrmStatusOf(const Station& station, int service, double snr)
{
    const Programme& chosen = station.Service(service);
    // A data service still gives a valid, synchronised signal, only without audio.
    link::DrmStatus status{
        .Valid = 1, .Signal = {.Sync = 1, .Data = 1, .Audio = chosen.pitch > 0}, .Snr = snr};
    platform::SetFieldText(status.Text, chosen.text);
    for (size_t index = 0; index < station.programmes.size(); ++index)
    {
        // Entry 0 holds service number 1. The index runs over all programmes, so a station must
        // not have more of them than the record has places.
        const Programme& programme = station.programmes[index];
        status.Services[index] = ServiceRecord(station, programme);
        status.Codings[index] = {.Coding = link::DrmAudioCoding::Aac, .Sbr = programme.bitRate > 15'000};
    }
    return status;
}

} // namespace simhost
