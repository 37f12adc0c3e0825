/*
 * Decides whether an address may use a service by going through a list of range rules in order.
 * Addresses are turned into numbers whose order is that of the addresses, so a range check takes
 * two comparisons.
 */
#include "server/services/ip_filters.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

bool Matches(const CIPFilter& rule, uint32_t address, ServiceKind type)
{
    const auto start = CIPFilters::AddressToInt(rule.RangeStart);
    const auto end = CIPFilters::AddressToInt(rule.RangeEnd);
    // Both ends have to be readable. A range whose start is above its end matches nothing.
    return rule.Enabled && start && end && *start <= address && address <= *end &&
           (rule.ServiceType == type || rule.ServiceType == ServiceKind::All);
}

} // namespace

bool CIPFilters::IsAllowed(std::string_view address, ServiceKind type) const
{
    const auto number = AddressToInt(address);
    const auto decisive = std::ranges::find_if(
        Rules, [&](const CIPFilter& rule) { return number && Matches(rule, *number, type); });
    return decisive == Rules.end() || decisive->Permit;
}

std::optional<uint32_t> CIPFilters::AddressToInt(std::string_view address)
{
    const char* next = address.data();
    const char* const end = next + address.size();
    uint32_t number = 0;
    for (int part = 0; part < 4; ++part)
    {
        if (part > 0 && (next == end || *next++ != '.'))
            return std::nullopt;
        uint8_t value = 0;
        // Reading into 8 bits makes 256 an error, as are an empty part, a sign and a leading
        // blank.
        const auto [after, error] = std::from_chars(next, end, value);
        if (error != std::errc())
            return std::nullopt;
        number = number << 8 | value;
        next = after;
    }
    // Text left over after the fourth part makes the address malformed.
    return next == end ? std::optional(number) : std::nullopt;
}

const char* CIPFilters::ServiceTypeName(ServiceKind type)
{
    switch (type)
    {
    case ServiceKind::AudioSpy:
        return "Audio Spy";
    case ServiceKind::ReceiverControl:
        return "Receiver Control";
    case ServiceKind::Talker:
        return "Talker";
    case ServiceKind::All:
        return "All Services";
    }
    return "UNKNOWN";
}

} // namespace server
