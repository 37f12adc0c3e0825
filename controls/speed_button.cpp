/*
 * Turns mouse input, accelerator keys and group messages into the button's state. A left press
 * starts tracking, moves decide whether the button is held in, and the release toggles the latch
 * of a grouped button before it clicks. A button that latches broadcasts this through its parent,
 * and the others in its group release themselves.
 */
#include "controls/speed_button.h"

#include "forms/palette.h"
#include "forms/win_control.h"
#include "platform/clock.h"

using namespace forms;

namespace controls {

TstSpeedButton::TstSpeedButton(std::string_view caption)
    : repeatTimer_(
          speed_, [this] { Repeat(); }, false)
{
    controlStyle_.ClickEvents = false;
    SetParentColor(false);
    SetSize(23, 22);
    SetCaption(caption);
}

void TstSpeedButton::SetGroupIndex(int index)
{
    if (Assign(groupIndex_, index))
        TellGroup();
}

void TstSpeedButton::SetAllowAllUp(bool allow)
{
    if (Assign(allowAllUp_, allow))
        TellGroup();
}

void TstSpeedButton::SetDown(bool down)
{
    // A latched button without AllowAllUp refuses the call, even one to release it. With group
    // index 0 the requested state becomes false, so a button that is up sees no change.
    if ((down_ && !allowAllUp_) || !Assign(down_, down && groupIndex_ != 0))
        return;

    heldIn_ = false;
    if (down_)
    {
        Invalidate();
        TellGroup();
    }
    else
    {
        Repaint();
    }
}

void TstSpeedButton::TellGroup()
{
    if (groupIndex_ != 0 && GetParent())
        GetParent()->Broadcast(CM_BUTTONPRESSED, groupIndex_, reinterpret_cast<LPARAM>(this));
}

void TstSpeedButton::FollowGroup(const TstSpeedButton& sender)
{
    if (&sender == this || sender.groupIndex_ != groupIndex_)
        return;

    // SetDown would refuse to release a latched button without AllowAllUp, so the field is changed
    // directly. That also keeps one group message from setting off another.
    if (sender.down_)
        Restyle(*this, down_, false);
    allowAllUp_ = sender.allowAllUp_;
}

void TstSpeedButton::WndProc(TMessage& message)
{
    const Watch self(this);
    TGraphicControl::WndProc(message);
    if (!self)
        return;

    switch (message.Msg)
    {
    case WM_LBUTTONDBLCLK:
        if (down_)
            DblClick();
        break;
    case CM_BUTTONPRESSED:
        FollowGroup(*reinterpret_cast<const TstSpeedButton*>(message.LParam));
        break;
    case CM_DIALOGCHAR:
        if (IsAccelerator(static_cast<char>(message.WParam), GetCaption()) && GetEnabled() && IsShowing())
        {
            message.Result = 1;
            Click();
        }
        break;
    case CM_ENABLEDCHANGED:
        // A button disabled during a press would otherwise stay held in with its timer running.
        StopTracking();
        Repaint();
        break;
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    }
}

void TstSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const Watch self(this);
    TGraphicControl::MouseDown(button, shift, x, y);
    if (!self || button != mbLeft || !GetEnabled())
        return;

    tracking_ = true;
    Restyle(*this, heldIn_, !down_);
    // The handler may have destroyed the button or ended the tracking, for instance by disabling
    // it. The timer must not start then.
    if (!Fire(OnAutoRepeat) || !tracking_)
        return;

    pressedAt_ = platform::Uptime();
    repeatTimer_.SetInterval(std::max(speed_, 1));
    repeatTimer_.Restart();
}

void TstSpeedButton::MouseMove(TShiftState shift, int x, int y)
{
    if (tracking_)
        Restyle(*this, heldIn_, keepMouse_ || (!down_ && IsInside(x, y)));
    TGraphicControl::MouseMove(shift, x, y);
}

void TstSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    const Watch self(this);
    TGraphicControl::MouseUp(button, shift, x, y);
    // If the left button is still down, another one was released and the press goes on.
    if (!self || shift.Left || !tracking_)
        return;

    StopTracking();
    const bool inside = IsInside(x, y);
    if (groupIndex_ != 0)
    {
        if (inside)
            SetDown(!down_);
        // The handler may take a while, and should do so behind the button's new look.
        Update();
    }
    if (self && inside)
        Click();
}

bool TstSpeedButton::IsInside(int x, int y) const
{
    // The target is one pixel taller than the picture.
    return TRect{0, 0, GetWidth(), GetHeight() + 1}.Contains({x, y});
}

void TstSpeedButton::StopTracking()
{
    tracking_ = false;
    repeatTimer_.SetEnabled(false);
    Restyle(*this, heldIn_, false);
}

void TstSpeedButton::Repeat()
{
    // With a delay of 500 and a speed of 100, the ticks in the first half second do nothing.
    // Leaving the button pauses the repeats, and coming back resumes them without a new delay, as
    // pressedAt_ is kept.
    if (heldIn_ && platform::Uptime() - pressedAt_ >= std::chrono::milliseconds(delay_))
        Fire(OnAutoRepeat);
}

void RegisterSpeedButton(TPalette& palette)
{
    palette.Register<TstSpeedButton>(StPage, "TstSpeedButton");
}

} // namespace controls
