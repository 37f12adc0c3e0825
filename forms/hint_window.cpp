#include "forms/hint_window.h"

#include "forms/screen.h"

namespace forms {
namespace {

constexpr int WidestText = 400;
constexpr int PointerHeight = 20;
constexpr TSize Margin{4, 2};
constexpr UINT TextFlags = DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP;

} // namespace

THintWindow::THintWindow(std::string_view hint, TPoint pointer)
{
    MakeTopLevel();
    StoreVisible(false);
    SetText(hint);
    GetCanvas().Font = HintFont();
    GetCanvas().Brush.Color = clInfoBk;

    const TRect text = GetCanvas().DrawText(hint, {0, 0, WidestText, 0}, TextFlags | DT_CALCRECT);
    const TBounds wanted{pointer.X, pointer.Y + PointerHeight, text.Width() + 2 * Margin.Width,
                         text.Height() + 2 * Margin.Height};
    Place(MovedInto(wanted, WorkAreaAt(pointer)));
    SetVisible(true);
}

void THintWindow::CreateParams(TCreateParams& params)
{
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
}

void THintWindow::WndProc(TMessage& message)
{
    if (message.Msg == WM_NCHITTEST)
        message.Result = HTTRANSPARENT;
    else
        TCustomControl::WndProc(message);
}

void THintWindow::Paint()
{
    GetCanvas().Rectangle(GetClientRect());
    GetCanvas().DrawText(GetText(), GetClientRect().Shrunk(Margin.Width, Margin.Height), TextFlags);
}

} // namespace forms
