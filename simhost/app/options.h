#pragma once

#include "simhost/host.h"

namespace simhost {

constexpr const char* Usage = R"(usage: simhost [OPTION]... PLUGIN.dll

  --receiverless          no receiver: the plug-in's window goes below the front panel
  --serial TEXT           the receiver's serial number
  --listen ADDRESS:PORT   tell the plug-in, once it has started, to listen there
  --connect ADDRESS:PORT  tell the plug-in to connect there
  --at X,Y                where the front panel goes
  --while FILE            close the plug-in and end when the file no longer exists

Prints "started", "connected ADDRESS:PORT" and "disconnected" as they happen.
)";

struct Endpoint
{
    std::string address;
    uint16_t port = 0;
};

struct Options
{
    std::string plugin;
    bool receiverless = false;
    std::string serial{DefaultSerial};
    std::optional<Endpoint> listen;
    std::optional<Endpoint> connect;
    POINT position{40, 40};
    std::string whileFile;
};

/// Throws `std::invalid_argument` at what it cannot read.
Options ReadOptions(std::span<char* const> arguments);

} // namespace simhost
