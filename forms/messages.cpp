/*
 * Turns key states and packed message parameters into flags and points.
 */
#include "forms/messages.h"

namespace forms {
namespace {

bool IsDown(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

TShiftState TShiftState::OfKeyboard()
{
    return {.Shift = IsDown(VK_SHIFT), .Alt = IsDown(VK_MENU), .Ctrl = IsDown(VK_CONTROL)};
}

TShiftState TShiftState::OfMouseMessage(WPARAM keys)
{
    // The message's flags have no bit for Alt, so that key is asked for separately.
    return {.Shift = (keys & MK_SHIFT) != 0,
            .Alt = IsDown(VK_MENU),
            .Ctrl = (keys & MK_CONTROL) != 0,
            .Left = (keys & MK_LBUTTON) != 0,
            .Right = (keys & MK_RBUTTON) != 0,
            .Middle = (keys & MK_MBUTTON) != 0};
}

TPoint TMessage::Position() const
{
    // The words are signed, since a captured mouse can be left of or above the window: 0xFFFB is
    // -5, not 65531.
    return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
}

} // namespace forms
