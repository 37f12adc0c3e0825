#pragma once

#include "forms/form.h"
#include "tests/support/pictures.h"

namespace test {

/// A fixture with a borderless grey form that shows and has the focus.
class ControlTest : public testing::Test
{
protected:
    static constexpr forms::TColor FormColor = forms::Grey(128);

    ControlTest()
    {
        form_.SetBounds(20, 20, 640, 480);
        form_.SetColor(FormColor);
        form_.Show();
        PumpMessages();
    }

    forms::TForm form_{nullptr, {.BorderStyle = forms::bsNone}};
};

inline void Press(forms::TControl& control, forms::TPoint point)
{
    SendMouse(control, WM_LBUTTONDOWN, point, MK_LBUTTON);
}

inline void DragTo(forms::TControl& control, forms::TPoint point)
{
    SendMouse(control, WM_MOUSEMOVE, point, MK_LBUTTON);
}

inline void Release(forms::TControl& control, forms::TPoint point)
{
    SendMouse(control, WM_LBUTTONUP, point);
}

/// `delta` is positive away from the user.
inline void TurnWheel(forms::TWinControl& control, int delta = WHEEL_DELTA)
{
    SendMessageA(control.GetHandle(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0);
}

/// Whether any of the control's window waits to be painted.
inline bool IsInvalid(forms::TControl& control)
{
    return GetUpdateRect(WindowOf(control), nullptr, FALSE);
}

} // namespace test
