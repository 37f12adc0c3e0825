#include "controls/hint_window.h"

#include "forms/palette.h"

using namespace forms;

namespace controls {
namespace {

constexpr int TextInset = 2;
/// What the border and the margins add to the text.
constexpr TSize Trim{6, 4};

} // namespace

TpdHintWindow::TpdHintWindow()
{
    MakeTopLevel();
    StoreVisible(false);
    SetColor(Rgb(255, 255, 128));
    GetCanvas().Font = HintFont();
    GetCanvas().Brush.Style = bsClear;
}

void TpdHintWindow::NCPaint(HDC dc)
{
    RECT frame{0, 0, GetWidth(), GetHeight()};
    DrawEdge(dc, &frame, BDR_RAISEDOUTER, BF_RECT);
}

void TpdHintWindow::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    params.Style = WS_POPUP | WS_BORDER;
    params.ExStyle |= WS_EX_TOOLWINDOW;
    params.ClassStyle |= CS_SAVEBITS;
}

void TpdHintWindow::WndProc(TMessage& message)
{
    if (message.Msg == WM_NCHITTEST)
    {
        message.Result = HTTRANSPARENT;
        return;
    }

    if (message.Msg == CM_TEXTCHANGED)
    {
        const TSize text = GetCanvas().TextExtent(GetText());
        SetSize(text.Width + Trim.Width, text.Height + Trim.Height);
        Invalidate();
    }
    TCustomControl::WndProc(message);
}

void TpdHintWindow::Paint()
{
    GetCanvas().DrawText(GetText(), {TextInset, TextInset, GetClientWidth(), GetClientHeight()},
                         DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DrawTextBiDiModeFlagsReadingOnly());
}

void RegisterHintWindow(TPalette& palette)
{
    palette.Register<TpdHintWindow>(PdPage, "TpdHintWindow");
}

} // namespace controls
