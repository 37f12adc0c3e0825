#pragma once

#include "platform/clock.h"

namespace link {

/// How one connection stands with its service's pings. The window's thread only.
struct LinkCheck
{
    // Copied in by the service.
    std::chrono::milliseconds interval{5000};
    int failThreshold = 3;
    bool settingsChanged = false;

    bool pingDue = false;
    bool pingWaiting = false;
    int missedPings = 0;
    std::chrono::milliseconds pingSentTime = platform::Uptime();
    std::chrono::milliseconds roundTrip{};

    void NotePingSent()
    {
        pingSentTime = platform::Uptime();
        pingWaiting = true;
        pingDue = false;
    }

    void NoteAnswer()
    {
        roundTrip = platform::Uptime() - pingSentTime;
        pingWaiting = false;
        missedPings = 0;
    }

    void Restart()
    {
        NoteAnswer();
        pingSentTime = platform::Uptime();
        roundTrip = {};
    }
};

} // namespace link
