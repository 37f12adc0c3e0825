#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class ServiceKind : uint8_t
{
    AudioSpy = 0,
    ReceiverControl = 1,
    Talker = 2,
    All = 3,
};

/// Allows or denies a range of IPv4 addresses, both ends included.
struct CIPFilter
{
    bool Enabled = true;
    std::string RangeStart;
    std::string RangeEnd;
    ServiceKind ServiceType = ServiceKind::All;
    std::string Description;
    bool Permit = false;
};

class CIPFilters
{
public:
    std::vector<CIPFilter> Rules;

    /// The first enabled rule that matches decides; without one the address is allowed. A malformed address,
    /// here or in a rule, matches nothing.
    bool IsAllowed(std::string_view address, ServiceKind type) const;

    /// Empty unless the text is four numbers from 0 to 255 with dots between them.
    static std::optional<uint32_t> AddressToInt(std::string_view address);

    static const char* ServiceTypeName(ServiceKind type);
};

} // namespace server
