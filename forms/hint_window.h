#pragma once

#include "forms/win_control.h"

namespace forms {

/// Shows a hint below the pointer for as long as it lives. It takes neither the focus nor the mouse.
class THintWindow : public TCustomControl
{
public:
    THintWindow(std::string_view hint, TPoint pointer);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;
};

} // namespace forms
