#pragma once

#include "link/drm_records.h"

#include <array>
#include <optional>
#include <string>

namespace client {

/// One service of a DRM broadcast, in the words that the window shows.
struct ServiceInfo
{
    static constexpr const char* NotAvailable = "Not available";

    bool present = false;
    double bitRate = 0; ///< In bits per second.
    std::string name = " ( Service unavailable )";
    std::string country = NotAvailable;
    std::string language = NotAvailable;
    std::string type = NotAvailable;
    std::string encoding = NotAvailable;
};

/// What the server has said about the broadcast so far. It sends only what has changed.
struct BroadcastStatus
{
    bool sync = false;
    bool data = false;
    bool audio = false;
    int32_t snr = 0; ///< In dB.
    std::array<ServiceInfo, link::DrmServiceCount> services;

    std::string SnrText() const;
};

/// Takes the whole items of a `TDrmInfoPacket` into `status`, and returns its text message if it has one.
std::optional<std::string> ParseDRMStatus(platform::ByteView packet, BroadcastStatus& status);

/// The `TDemodMessage` that makes the server's demodulator decode the service at `index`.
platform::Bytes BuildServiceChoice(std::string_view sender, int index);

} // namespace client
