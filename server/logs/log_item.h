#pragma once

#include "platform/clock.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace server {

/// One reading of the signal-strength log. A download sends these bytes as they lie.
struct tbTevLogItem
{
    platform::TDateTime Time = 0; ///< UTC. Never 0 in a stored item.
    int64_t Frequency = 0;        ///< The host's frequency value, not decoded.
    float Level = 0;              ///< In dBm.
    uint8_t Flag = 0;
    uint8_t Padding[3] = {};

    bool operator==(const tbTevLogItem&) const = default;
};
static_assert(sizeof(tbTevLogItem) == 24 && offsetof(tbTevLogItem, Frequency) == 8);
static_assert(offsetof(tbTevLogItem, Level) == 16 && offsetof(tbTevLogItem, Flag) == 20);

/// The result of a query, oldest first.
using CtbTevLogRecords = std::vector<tbTevLogItem>;

} // namespace server
