#include "forms/buttons.h"

#include "forms/bitmap.h"

#include <algorithm>

namespace forms {
namespace {

constexpr int BoxSize = 13;
constexpr int BoxGap = 5;

/// `percent` of the way from one colour to another.
TColor Mix(TColor from, TColor to, int percent)
{
    from = ColorToRgb(from);
    to = ColorToRgb(to);
    const auto mix = [&](auto part) { return part(from) + (part(to) - part(from)) * percent / 100; };
    return Rgb(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

/// One ring of a raised or a sunken edge, in shades of `face`.
void DrawEdgeRing(TCanvas& canvas, const TRect& rect, TColor face, bool sunken)
{
    const TColor light = Mix(face, clWhite, 30);
    const TColor dark = Mix(face, clBlack, 60);
    const int right = rect.Right - 1;
    const int bottom = rect.Bottom - 1;
    canvas.Pen.Color = sunken ? dark : light;
    canvas.Polyline({{rect.Left, bottom}, {rect.Left, rect.Top}, {right, rect.Top}});
    canvas.Pen.Color = sunken ? light : dark;
    canvas.Polyline({{right, rect.Top}, {right, bottom}, {rect.Left, bottom}});
}

void DrawTick(TCanvas& canvas, const TRect& box)
{
    canvas.Pen.Color = canvas.Font.Color;
    for (int y = box.Top + 3; y < box.Top + 6; ++y)
        canvas.Polyline({{box.Left + 3, y + 2}, {box.Left + 5, y + 4}, {box.Left + 10, y - 1}});
}

} // namespace

TButtonControl::TButtonControl(std::string_view caption)
{
    StoreText(std::string(caption));
    SetTabStop(true);
    controlStyle_.ClickEvents = false; // The button reports its own.
}

void TButtonControl::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.SystemClass = "BUTTON";
    params.Style |= BS_OWNERDRAW;
}

void TButtonControl::WndProc(TMessage& message)
{
    switch (message.Msg)
    {
    case CM_COMMAND:
        if (HIWORD(message.WParam) == BN_CLICKED)
            Click();
        return;
    case CM_DIALOGCHAR:
        if (CanFocus() && IsAccelerator(static_cast<char>(message.WParam), GetText()))
        {
            const Watch self(this);
            message.Result = 1;
            SetFocus();
            if (self)
                Click();
        }
        return;
    case CM_DRAWITEM:
        return DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));
    case WM_ERASEBKGND:
        message.Result = 1;
        return;
    case WM_LBUTTONDBLCLK:
        message.Msg = WM_LBUTTONDOWN; // Two quick presses are two clicks.
        break;
    }
    TWinControl::WndProc(message);
}

void TButtonControl::DrawItem(const DRAWITEMSTRUCT& item)
{
    TBitmap picture(GetWidth(), GetHeight());
    TCanvas& canvas = picture.GetCanvas();
    canvas.FillRect(GetClientRect(), GetColor());
    canvas.Brush.Style = bsClear;
    canvas.Font = GetFont();
    if (!GetEnabled())
        canvas.Font.Color = clGray;
    Draw(canvas, {(item.itemState & ODS_SELECTED) != 0, (item.itemState & ODS_FOCUS) != 0});
    TCanvas(item.hDC).Draw(0, 0, picture);
}

TButton::TButton(std::string_view caption, TModalResult modalResult)
    : TButtonControl(caption), modalResult_(modalResult)
{
    SetSize(75, 25);
}

void TButton::Click()
{
    if (TForm* form = GetForm(); form && modalResult_ != mrNone)
        form->SetModalResult(modalResult_);
    TButtonControl::Click();
}

bool TButton::TakesKey(WPARAM key)
{
    if (key != VK_RETURN)
        return key == VK_ESCAPE && modalResult_ == mrCancel;
    const auto* focusedButton = dynamic_cast<TButton*>(GetForm()->GetActiveControl());
    return focusedButton ? focusedButton == this : IsDefault();
}

void TButton::WndProc(TMessage& message)
{
    if (message.Msg != CM_DIALOGKEY || !CanFocus() || !TakesKey(message.WParam))
        return TButtonControl::WndProc(message);

    // A field that takes its value on leaving must do so before the dialog is read.
    const Watch self(this);
    message.Result = 1;
    SetFocus();
    if (self)
        Click();
}

void TButton::Draw(TCanvas& canvas, State state)
{
    TRect rect = GetClientRect();
    if (IsDefault())
    {
        canvas.Pen.Color = clBlack;
        canvas.Rectangle(rect);
        rect = rect.Shrunk(1, 1);
    }
    canvas.FillRect(rect, Mix(GetColor(), clWhite, state.Pressed ? 0 : 8));
    DrawEdgeRing(canvas, rect, GetColor(), state.Pressed);

    const int shift = state.Pressed ? 1 : 0;
    canvas.DrawText(GetText(), rect.Moved(shift, shift),
                    DrawTextBiDiModeFlags(SingleLineFlags(taCenter, tlCenter)));
    if (state.Focused)
        canvas.DrawFocusRect(GetClientRect().Shrunk(3, 3));
}

TCheckBox::TCheckBox(std::string_view caption) : TButtonControl(caption)
{
    SetSize(97, 17);
}

void TCheckBox::SetChecked(bool checked)
{
    if (std::exchange(checked_, checked) != checked)
        Invalidate();
}

void TCheckBox::Click()
{
    SetChecked(!checked_);
    TButtonControl::Click();
}

void TCheckBox::WndProc(TMessage& message)
{
    // Windows keeps no check for a button that draws itself.
    if (message.Msg == BM_GETCHECK)
        message.Result = checked_ ? BST_CHECKED : BST_UNCHECKED;
    else if (message.Msg == BM_SETCHECK)
        SetChecked(message.WParam == BST_CHECKED);
    else
        TButtonControl::WndProc(message);
}

void TCheckBox::Draw(TCanvas& canvas, State state)
{
    const TRect box = TBounds{0, (GetHeight() - BoxSize) / 2, BoxSize, BoxSize}.ToRect();
    const bool dimmed = state.Pressed || !GetEnabled();
    const TColor inside = GreenOf(ColorToRgb(GetColor())) < 128 ? clBlack : clWhite;
    canvas.FillRect(box, Mix(GetColor(), inside, dimmed ? 30 : 100));
    DrawEdgeRing(canvas, box, GetColor(), true);
    if (checked_)
        DrawTick(canvas, box);

    const TRect caption{BoxSize + BoxGap, 0, GetWidth(), GetHeight()};
    const UINT flags = SingleLineFlags(taLeftJustify, tlCenter) | DrawTextBiDiModeFlagsReadingOnly();
    canvas.DrawText(GetText(), caption, flags);
    if (state.Focused)
    {
        const int textEnd = canvas.DrawText(GetText(), caption, flags | DT_CALCRECT).Right;
        canvas.DrawFocusRect({caption.Left - 2, 0, std::min(textEnd + 2, caption.Right), caption.Bottom});
    }
}

} // namespace forms
