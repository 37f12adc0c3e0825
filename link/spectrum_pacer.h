#pragma once

#include <chrono>

namespace link {

/// Decides which of the host's spectra a client gets: four a second at most, or, for a scanner,
/// a single one after each request or retune.
class SpectrumPacer
{
public:
    void SetSingleMode(bool on, std::chrono::milliseconds now);
    bool IsSingleMode() const { return single_; }

    void NoteRetune() { countdown_ = FullCountdown; }

    /// Whether to send the spectrum that has just arrived.
    bool Admit(std::chrono::milliseconds now);

private:
    static constexpr std::chrono::milliseconds Interval{250};
    static constexpr std::chrono::milliseconds SettlingTime{500};

    // The first spectrum after a change may still show what came before it, so the second is sent.
    static constexpr int FullCountdown = 2;

    bool AdmitSingle(std::chrono::milliseconds now);

    bool single_ = false;
    int countdown_ = 0;
    std::chrono::milliseconds requested_{};
    std::chrono::milliseconds lastSent_{};
};

} // namespace link
