#pragma once

#include "forms/component.h"
#include "platform/message_window.h"

namespace forms {

/// A window timer: it fires from the message loop of the thread that made it.
class TTimer : public TComponent
{
public:
    explicit TTimer(int interval = 1000, TNotifyEvent onTimer = {}, bool enabled = true);

    TNotifyEvent OnTimer;

    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// In milliseconds; 0 or less never fires. A new value starts the period again.
    int GetInterval() const { return interval_; }
    void SetInterval(int interval);

    /// Enables the timer with a whole period ahead of it.
    void Restart();

    /// What the end of a period does: fires `OnTimer` if the timer is enabled.
    void Tick();

private:
    void Schedule();

    int interval_;
    bool enabled_;
    platform::MessageWindow window_;
};

} // namespace forms
