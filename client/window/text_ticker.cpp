#include "client/window/text_ticker.h"

namespace client {
namespace {

constexpr int MillisecondsPerPixel = 15;

} // namespace

TextTicker::TextTicker() : TimerScrollText(MillisecondsPerPixel, [this] { TimerScrollTextTimer(); }) {}

void TextTicker::SetTextMessage(const std::string& text)
{
    SetHint(text);
    message_ = text.empty() ? " " : text;
    GetCanvas().Font = GetFont();
    textWidth_ = GetCanvas().TextWidth(message_);
    scrollOffset_ = 0;
}

void TextTicker::TimerScrollTextTimer()
{
    if (++scrollOffset_ >= GetWidth() + textWidth_)
        scrollOffset_ = 0;
    Invalidate();
}

void TextTicker::Paint()
{
    forms::TCanvas& canvas = GetCanvas();
    canvas.FillRect(GetClientRect(), GetColor());
    canvas.Font = GetFont();
    canvas.Brush.Style = forms::bsClear;
    canvas.TextOut(GetWidth() - scrollOffset_, 0, message_);
}

} // namespace client
