#pragma once

#include "forms/bitmap.h"
#include "forms/win_control.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <string_view>

// Works controls as a user would, through real window messages, and reads their pictures back.
namespace test {

/// The window that gets a control's mouse messages: its own, or its parent's.
inline HWND WindowOf(forms::TControl& control)
{
    auto* window = dynamic_cast<forms::TWinControl*>(&control);
    return (window ? window : control.GetParent())->GetHandle();
}

/// A point of a control in the coordinates of `WindowOf`.
inline forms::TPoint OnWindow(forms::TControl& control, forms::TPoint point)
{
    if (dynamic_cast<forms::TWinControl*>(&control))
        return point;
    return {point.X + control.GetLeft(), point.Y + control.GetTop()};
}

inline forms::TPoint CentreOf(const forms::TControl& control)
{
    return {control.GetClientWidth() / 2, control.GetClientHeight() / 2};
}

/// Sends a mouse message for a point of the control. `keys` are the MK_ flags.
inline void SendMouse(forms::TControl& control, UINT message, forms::TPoint point, WPARAM keys = 0)
{
    const forms::TPoint at = OnWindow(control, point);
    SendMessageA(WindowOf(control), message, keys, MAKELPARAM(at.X, at.Y));
}

/// A left click. The click may destroy the control.
inline void ClickOn(forms::TControl& control, forms::TPoint point)
{
    SendMouse(control, WM_LBUTTONDOWN, point, MK_LBUTTON);
    SendMouse(control, WM_LBUTTONUP, point);
}

inline void ClickOn(forms::TControl& control)
{
    ClickOn(control, CentreOf(control));
}

/// Presses and releases a key in the focused window, and lets a bare message loop deliver it.
inline void PressKey(UINT key, forms::TShiftState held = {})
{
    const auto hold = [](forms::TShiftState shift) {
        BYTE keys[256] = {};
        keys[VK_SHIFT] = shift.Shift ? 0x80 : 0;
        keys[VK_CONTROL] = shift.Ctrl ? 0x80 : 0;
        keys[VK_MENU] = shift.Alt ? 0x80 : 0;
        SetKeyboardState(keys);
    };
    const LPARAM details = 1 | MapVirtualKeyA(key, MAPVK_VK_TO_VSC) << 16 | (held.Alt ? KF_ALTDOWN << 16 : 0);

    PumpMessages();
    ASSERT_TRUE(GetFocus()) << "No window has the focus";
    hold(held);
    PostMessageA(GetFocus(), held.Alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, details);
    PumpMessages();
    if (const HWND focus = GetFocus())
        SendMessageA(focus, WM_KEYUP, key, details);
    hold({});
}

/// Types characters into the focused window.
inline void Type(std::string_view text)
{
    for (const char character : text)
        SendMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(character), 1);
}

/// What a showing control's client area looks like, its children included, once pending painting is done.
inline forms::TBitmap Snapshot(forms::TControl& control)
{
    const HWND window = WindowOf(control);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    const forms::DeviceContext dc(GetDCEx(window, nullptr, DCX_CACHE), {forms::DcReleaser::OfWindow, window});
    const forms::TPoint corner = OnWindow(control, {});
    forms::TBitmap picture(control.GetClientWidth(), control.GetClientHeight());
    picture.GetCanvas().CopyRect(picture.GetRect(), forms::TCanvas(dc.get()),
                                 picture.GetRect().Moved(corner.X, corner.Y));
    return picture;
}

inline forms::TColor PixelOf(const forms::TBitmap& picture, int x, int y)
{
    return picture.GetCanvas().GetPixel(x, y);
}

inline int CountPixels(const forms::TBitmap& picture, forms::TColor color)
{
    int count = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (const uint32_t pixel : picture.ScanLine(y))
            count += forms::PixelToColor(pixel) == forms::ColorToRgb(color);
    return count;
}

/// The pens, brushes, fonts, bitmaps and memory contexts that this process holds. They are counted by
/// trying every handle of the table, since Wine's `GetGuiResources` always answers 0.
inline int CountGdiObjects()
{
    int count = 0;
    for (uintptr_t index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

} // namespace test
