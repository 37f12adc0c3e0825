#include "controls/image.h"

#include "controls/registration.h"
#include "forms/palette.h"

using namespace forms;

namespace controls {
namespace {

constexpr UINT CopyRequest = WM_USER;

} // namespace

TmyImage::TmyImage()
{
    GetCanvas().OnChange = [this] { FOnCanvasChange(); };
    paintBox_.OnPaint = [this] { CopyToScreen(paintBox_.GetCanvas().GetClipRect()); };
    paintBox_.OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
        MouseDown(button, shift, x, y);
    };
    paintBox_.OnMouseUp = [this](TMouseButton button, TShiftState shift, int x, int y) {
        MouseUp(button, shift, x, y);
    };
    paintBox_.OnMouseMove = [this](TShiftState shift, int x, int y) { MouseMove(shift, x, y); };
}

void TmyImage::SetBounds(int left, int top, int width, int height)
{
    const Watch self(this);
    TWinControl::SetBounds(left, top, width, height);
    if (!self || GetBounds().ToRect().IsEmpty())
        return;

    paintBox_.SetSize(GetWidth(), GetHeight());
    bitmap_.SetSize(GetWidth(), GetHeight());
}

void TmyImage::CreateWnd()
{
    // A request that was posted to an earlier window has gone with it.
    copyPending_ = false;
    TWinControl::CreateWnd();
}

void TmyImage::WndProc(TMessage& message)
{
    switch (message.Msg)
    {
    case WM_ERASEBKGND:
        message.Result = 1;
        break;
    case CM_MOUSEENTER:
        Fire(OnEnterOver);
        break;
    case CM_MOUSELEAVE:
        Fire(OnLeaveOver);
        break;
    case CopyRequest:
        CopyToScreen(bitmap_.GetRect());
        copyPending_ = false;
        break;
    default:
        TWinControl::WndProc(message);
    }
}

void TmyImage::FOnCanvasChange()
{
    if (!copyPending_ && redrawLocks_ <= 0 && HandleAllocated() && IsShowing())
        copyPending_ = PostMessageA(GetHandle(), CopyRequest, 0, 0);
}

void TmyImage::CopyToScreen(const TRect& area)
{
    paintBox_.GetCanvas().CopyRect(area, GetCanvas(), area);
}

void RegisterImage(TPalette& palette)
{
    palette.Register<TmyImage>(StPage, "TmyImage");
}

} // namespace controls
