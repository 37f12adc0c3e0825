#include "forms/graphic_control.h"

#include "forms/win_control.h"

namespace forms {

TGraphicControl::TGraphicControl() : canvas_([this] { return AcquireDc(); }) {}

void TGraphicControl::WndProc(TMessage& message)
{
    if (message.Msg != WM_PAINT)
        return TControl::WndProc(message);

    const WatchedValue painting(*this, paintDc_, reinterpret_cast<HDC>(message.WParam));
    Paint();
}

DeviceContext TGraphicControl::AcquireDc() const
{
    if (paintDc_)
        return BorrowedDc(paintDc_);
    if (!IsShowing() || !GetParent()->HandleAllocated())
        return nullptr;

    DeviceContext dc = ClientDc(GetParent()->GetHandle());
    ConfineDc(dc.get(), GetBounds());
    return dc;
}

void TPaintBox::Paint()
{
    GetCanvas().Font = GetFont();
    GetCanvas().Brush = {GetColor()};
    Fire(OnPaint);
}

} // namespace forms
