#include "forms/framed_control.h"

namespace forms {

TFramedControl::TFramedControl()
{
    SetColor(clWindow);
    SetTabStop(true);
}

void TFramedControl::SetBorderStyle(TBorderStyle style)
{
    SetWindowOption(borderStyle_, style);
}

void TFramedControl::SetCtl3D(bool ctl3D)
{
    if (ctl3D == ctl3D_)
        return;
    SetWindowOption(ctl3D_, ctl3D);
    Perform(CM_CTL3DCHANGED);
}

void TFramedControl::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    if (borderStyle_ == bsNone)
        return;
    if (ctl3D_)
        params.ExStyle |= WS_EX_CLIENTEDGE;
    else
        params.Style |= WS_BORDER;
}

} // namespace forms
