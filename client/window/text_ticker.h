#pragma once

#include "forms/graphic_control.h"
#include "forms/timer.h"

namespace client {

/// A line of text that enters at the right, leaves at the left and comes round again.
class TextTicker : public forms::TGraphicControl
{
public:
    TextTicker();

    /// Starts the text from the right edge. The hint shows all of it at once.
    void SetTextMessage(const std::string& text);

protected:
    void Paint() override;

private:
    void TimerScrollTextTimer();

    std::string message_;
    int textWidth_ = 0;
    int scrollOffset_ = 0;
    forms::TTimer TimerScrollText;
};

} // namespace client
