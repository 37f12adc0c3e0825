#pragma once

#include "controls/registration.h"
#include "forms/win_control.h"

namespace controls {

/// A pale yellow pop-up just large enough for its text. It starts hidden, is placed in screen coordinates,
/// and takes neither the focus nor the mouse.
class TpdHintWindow : public forms::TCustomControl
{
public:
    TpdHintWindow();

    /// Draws a raised edge on a context of the whole window. The window's own frame is the system's.
    virtual void NCPaint(HDC dc);

protected:
    void CreateParams(forms::TCreateParams& params) override;
    void WndProc(forms::TMessage& message) override;
    void Paint() override;
};

void RegisterHintWindow(forms::TPalette& palette);

} // namespace controls
