#include "simhost/app/keys.h"

#include "platform/text.h"
#include "simhost/stations.h"

#include <cmath>

namespace simhost {
namespace {

namespace notification = link::notification;

constexpr int Gap = 3;
constexpr int KeyHeight = 22;
constexpr int LabelWidth = 67;
constexpr int32_t TuningStep = 1'000;

constexpr std::pair<const char*, int32_t> Modes[] = {{"AM", mode::AM},   {"LSB", mode::LSB},
                                                     {"USB", mode::USB}, {"CW", mode::CW},
                                                     {"FMN", mode::FMN}, {"DRM", mode::DRM}};
constexpr int32_t SquelchLevelsDbm[] = {-110, -95, -80, -65, -50};

/// Lays keys out from left to right.
class Row
{
public:
    Row(std::vector<Key>& keys, POINT start, int height = KeyHeight)
        : keys_(keys), next_(start), height_(height)
    {}

    void Add(int width, std::string caption, std::function<void()> press = {}, std::function<bool()> lit = {})
    {
        keys_.push_back({{next_.x, next_.y, next_.x + width, next_.y + height_},
                         std::move(caption),
                         std::move(press),
                         std::move(lit)});
        next_.x += width + Gap;
    }

private:
    std::vector<Key>& keys_;
    POINT next_;
    int height_;
};

/// The next station above or below, round the ends of the dial.
void Seek(Host& host, bool upwards)
{
    const std::span<const Station> stations = Stations();
    const int64_t tuned = TunedFrequency(host);
    const auto below =
        std::ranges::count_if(stations, [&](const Station& s) { return s.frequency < tuned + upwards; });
    Tune(host, stations[(below + (upwards ? 0 : stations.size() - 1)) % stations.size()].frequency);
}

/// In dBm; empty while the squelch is off.
std::optional<int32_t> SquelchLevel(const Host& host)
{
    SquelchSettings settings{};
    if (host.Item(notification::SquelchSettings, platform::WritableBytesOf(settings)) &
        SquelchSettings::Enabled)
        return settings.Level + LevelZeroDbm;
    return std::nullopt;
}

void SetSquelchLevel(Host& host, std::optional<int32_t> dbm)
{
    const SquelchSettings settings{.Level = dbm.value_or(LevelZeroDbm) - LevelZeroDbm};
    host.Change(notification::SquelchSettings,
                SquelchSettings::ByLevel | (dbm ? SquelchSettings::Enabled : 0), platform::BytesOf(settings));
}

void AddTuning(std::vector<Key>& keys, Host& host)
{
    const int height = ReadoutArea.bottom - ReadoutArea.top;
    const auto on = [&host] { return host.Item(notification::Power) != 0; };
    Row(keys, {8, ReadoutArea.top}, height)
        .Add(
            62, "Power", [&host, on] { host.Change(notification::Power, !on()); }, on);

    Row row(keys, {ReadoutArea.right + 8, ReadoutArea.top}, height);
    row.Add(56, "< Station", [&host] { Seek(host, false); });
    row.Add(37, "-1", [&host] { Tune(host, TunedFrequency(host) - TuningStep); });
    row.Add(36, "+1", [&host] { Tune(host, TunedFrequency(host) + TuningStep); });
    row.Add(56, "Station >", [&host] { Seek(host, true); });
}

void AddModes(Row row, Host& host)
{
    row.Add(LabelWidth, "Mode");
    for (const auto& [name, code] : Modes)
        row.Add(
            36, name, [&host, code] { host.Change(notification::Mode, code); },
            [&host, code] { return host.Item(notification::Mode) == code; });
}

void AddSquelch(Row row, Host& host)
{
    const auto add = [&](std::string caption, std::optional<int32_t> dbm) {
        row.Add(
            36, std::move(caption), [&host, dbm] { SetSquelchLevel(host, dbm); },
            [&host, dbm] { return SquelchLevel(host) == dbm; });
    };
    row.Add(LabelWidth, "Squelch, dBm");
    add("Off", std::nullopt);
    for (const int32_t dbm : SquelchLevelsDbm)
        add(std::to_string(dbm), dbm);
}

void AddDemodulators(std::vector<Key>& keys, POINT start, Host& host)
{
    Row(keys, start).Add(145, "Demodulator");
    Row row(keys, {start.x, start.y + KeyHeight + Gap});
    const auto add = [&](const char* caption, std::string_view name) {
        row.Add(
            71, caption, [&host, name] { host.StopPlugin(name) || host.SwitchTo(name); },
            [&host, name] { return host.IsRunning(name); });
    };
    add("Standard", StandardDemodulator);
    add("DRM", DrmDemodulator);
}

} // namespace

std::vector<Key> MakeKeys(Host& host, bool receiverless)
{
    constexpr int Top = ReadoutArea.bottom + 8;
    std::vector<Key> keys;
    AddTuning(keys, host);
    AddModes(Row(keys, {8, Top}), host);
    AddSquelch(Row(keys, {8, Top + KeyHeight + Gap}), host);
    if (!receiverless)
        AddDemodulators(keys, {327, Top}, host);
    return keys;
}

int64_t TunedFrequency(const Host& host)
{
    return FrequencyOf(host.Item(notification::Frequency));
}

void Tune(Host& host, double hertz)
{
    host.Change(notification::Frequency,
                std::lround(std::clamp<double>(hertz, LowestFrequency, HighestFrequency)));
}

} // namespace simhost
