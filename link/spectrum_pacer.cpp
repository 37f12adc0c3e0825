/*
 * Thins out spectra by time or, in single mode, by a countdown.
 */
#include "link/spectrum_pacer.h"

namespace link {

void SpectrumPacer::SetSingleMode(bool on, std::chrono::milliseconds now)
{
    single_ = on;
    countdown_ = on ? FullCountdown : 0;
    if (on)
        requested_ = now;
}

bool SpectrumPacer::Admit(std::chrono::milliseconds now)
{
    if (single_)
        return AdmitSingle(now);
    if (now - lastSent_ < Interval)
        return false;
    lastSent_ = now;
    return true;
}

// From 2, the first spectrum only lowers the countdown to 1. The next one more than 500 ms after
// the request is sent, and 0 then refuses the rest.
bool SpectrumPacer::AdmitSingle(std::chrono::milliseconds now)
{
    if (countdown_ > 1)
    {
        --countdown_;
        return false;
    }
    if (countdown_ == 0 || now - requested_ <= SettlingTime)
        return false;
    countdown_ = 0;
    return true;
}

} // namespace link
