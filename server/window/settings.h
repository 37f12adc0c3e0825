#pragma once

#include "link/wave_format.h"

#include <optional>
#include <string>

namespace server {

constexpr const char* AllInterfaces = "0.0.0.0";

/// Where the signal-strength logs go until the user chooses another place.
std::string DefaultLogFolder();

struct SignalLogSettings
{
    std::string folder = DefaultLogFolder();
    bool ageLimitOn = false;
    int32_t ageLimitDays = 1;
    bool sizeLimitOn = false;
    int32_t sizeLimitMB = 10;
};

struct AutoDisconnectSettings
{
    bool on = false;
    int32_t minutes = 10;
};

struct EventLogSettings
{
    bool save = false;
    std::string folder;
    bool sizeLimitOn = false;
    int32_t sizeLimitMB = 5;
};

/// What the registry keeps for one receiver.
struct Settings
{
    std::string address = AllInterfaces;
    int32_t port = 3300;
    std::optional<link::WaveFormat> samplingFormat;
    std::optional<link::WaveFormat> streamingFormat;
    bool streamingEnabled = true;
    bool hideApplication = true;
    bool sysTray = false;
    bool topmost = false;
    bool autoStart = false;

    /// An empty text is no password. No value means that one is stored but cannot be read: nobody may log in,
    /// and saving leaves the stored one alone.
    std::optional<std::string> password = "";

    bool logging = false;
    int32_t loggingInterval = 0;
    int32_t lockFlags = 0;
    bool drmLogging = false;
    SignalLogSettings signalLog;
    AutoDisconnectSettings autoDisconnect;
    EventLogSettings eventLog;

    /// A value that is missing, or not of its type, keeps its default.
    static Settings Load(std::string_view serialNumber);
    void Save(std::string_view serialNumber) const;

    /// Reads `autoStart` alone.
    static bool WantsAutoStart(std::string_view serialNumber);
};

} // namespace server
