/*
 * Steps up to two linked edits from three sources: the arrow buttons, the mouse wheel and a bar
 * that is dragged up or down. Each source fires `OnDirection` first and then changes the edits
 * through `MoveValue`, which decides what happens at their bounds. Handlers may destroy this
 * control or an edit along the way, so a false result from `Fire` ends the work, and watches are
 * tested before members are used again.
 */
#include "controls/up_down.h"

#include "controls/arithmetic.h"
#include "forms/palette.h"

using namespace forms;

namespace controls {
namespace {

constexpr int BarHeight = 3;

/// The bounds that a change may run into.
enum class Toward
{
    Max,
    Min,
    Either
};

/// An edit cuts a value back to its bounds, which would take it off an undefined value that lies beyond
/// them. So where there is one, a change that goes too far is not made at all.
template <class Number>
void MoveValue(NumberEdit<Number>* edit, int64_t change, Toward toward)
{
    if (!edit)
        return;

    // Both steps saturate, so a large change stops at the limit of the type instead of wrapping
    // round.
    const auto value = Saturated<Number>(SaturatedAdd(edit->GetValue(), change));
    // Only the bound ahead counts, so a step back from beyond the other one is let through.
    const bool tooFar = (toward != Toward::Min && value > edit->GetMax()) ||
                        (toward != Toward::Max && value < edit->GetMin());
    // With a maximum of 100, a step of 5 from 98 ends at 100 in a plain edit, but stays at 98
    // where there is an undefined value. If that value is 101, a step of 1 from 100 may still
    // reach it.
    if (!edit->GetDisplayUndefValueText() || !tooFar || value == edit->GetUndefValue())
        edit->SetValue(value);
}

} // namespace

TmyUpDown::TmyUpDown()
{
    up_.SetKind(stbkUpArrow);
    up_.SetKindPercent(100);
    up_.OnAutoRepeat = [this] { FNotification(true); };
    down_.SetKind(stbkDownArrow);
    down_.SetKindPercent(100);
    down_.OnAutoRepeat = [this] { FNotification(false); };

    bar_.SetCursor(crVSplit);
    bar_.OnMouseMove = [this](TShiftState shift, int, int y) { DragBar(shift.Left, y); };
    bar_.OnMouseUp = [this](TMouseButton, TShiftState, int, int) {
        // Cleared before the event, whose handler may destroy the control.
        dragging_ = false;
        Fire(OnMiddleEnd);
    };

    SetColor(Grey(99));
    SetColorDisabled(Grey(99));
    SetFontColor(clLime);
    SetFontColorDisabled(clGray);
    SetBevelWidth(3);
    SetDoubleBuffered(true);
    SetSize(17, 23);
}

void TmyUpDown::SetIntEdit(TmyIntEdit* edit)
{
    intEdit_ = edit;
    if (edit)
        edit->SetUpDownControl(this);
}

void TmyUpDown::SetFrequencyEdit(TmyFrequencyEdit* edit)
{
    frequencyEdit_ = edit;
    if (edit)
        edit->SetUpDownControl(this);
}

void TmyUpDown::SetSpeed(int milliseconds)
{
    up_.SetSpeed(milliseconds);
    down_.SetSpeed(milliseconds);
}

void TmyUpDown::SetDelay(int milliseconds)
{
    delay_ = milliseconds;
    up_.SetDelay(milliseconds);
    down_.SetDelay(milliseconds);
}

void TmyUpDown::SetColor(TColor color)
{
    for (TstSpeedButton* button : Buttons())
    {
        button->SetColor(color);
        button->SetColorDown(color);
    }
}

void TmyUpDown::SetColorDisabled(TColor color)
{
    for (TstSpeedButton* button : Buttons())
        button->SetColorDisabled(color);
}

void TmyUpDown::SetFontColor(TColor color)
{
    for (TstSpeedButton* button : Buttons())
    {
        button->SetFontColor(color);
        button->SetFontColorDown(color);
    }
}

void TmyUpDown::SetFontColorDisabled(TColor color)
{
    for (TstSpeedButton* button : Buttons())
        button->SetFontColorDisabled(color);
}

void TmyUpDown::SetShadowOffset(int offset)
{
    for (TstSpeedButton* button : Buttons())
        button->SetShadowOffset(offset);
}

void TmyUpDown::SetBevelWidth(int width)
{
    for (TstSpeedButton* button : Buttons())
        button->SetBevelWidth(width);
}

void TmyUpDown::SetEnabled(bool enabled)
{
    for (TstSpeedButton* button : Buttons())
        button->SetEnabled(enabled);
    TWinControl::SetEnabled(enabled);
}

void TmyUpDown::WMSize()
{
    // At the default height of 23 both arrows get 10 rows. An even height leaves one row free at
    // the bottom.
    const int arrowHeight = (GetHeight() - BarHeight) / 2;
    up_.SetBounds(0, 0, GetWidth(), arrowHeight);
    bar_.SetBounds(0, arrowHeight, GetWidth(), BarHeight);
    down_.SetBounds(0, arrowHeight + BarHeight, GetWidth(), arrowHeight);
}

void TmyUpDown::WndProc(TMessage& message)
{
    if (message.Msg == WM_SIZE)
        WMSize();

    const Watch self(this);
    TWinControl::WndProc(message);
    // However far the wheel has turned, one message makes one step.
    if (self && message.Msg == WM_MOUSEWHEEL)
        FNotification(GET_WHEEL_DELTA_WPARAM(message.WParam) >= WHEEL_DELTA);
}

/// One step.
void TmyUpDown::FNotification(bool up)
{
    // Arrows and wheel report just the direction, while a drag reports the number of rows.
    if (!Fire(OnDirection, up ? 1 : -1))
        return;

    // Copies, because the first edit's handler may destroy this control.
    const Watch intEdit = intEdit_;
    const Watch frequencyEdit = frequencyEdit_;
    const int64_t step = step_;
    if (up)
    {
        MoveValue(frequencyEdit.Get(), step, Toward::Max);
        MoveValue(intEdit.Get(), step, Toward::Max);
    }
    else
    {
        MoveValue(intEdit.Get(), -step, Toward::Min);
        MoveValue(frequencyEdit.Get(), -step, Toward::Min);
    }
}

void TmyUpDown::DragBar(bool held, int y)
{
    // Remembered even when no button is held, so that a drag has a row to start from. Without an
    // earlier row there is no movement to work out yet.
    const std::optional<int> from = std::exchange(lastY_, y);
    if (!from || !held)
        return;

    // The flag makes `OnMiddleStart` fire once in a drag, at its first movement and not at the
    // press.
    if (!std::exchange(dragging_, true) && !Fire(OnMiddleStart))
        return;
    // Upwards is positive: from row 10 to row 7 is 3, which with a step of 5 adds 15.
    const int movement = *from - y;
    if (!Fire(OnDirection, movement))
        return;

    const Watch self(this);
    const int64_t change = int64_t{movement} * step_;
    MoveValue(frequencyEdit_.Get(), change, Toward::Either);
    if (self)
        MoveValue(intEdit_.Get(), change, Toward::Either);
    if (self)
        WrapCursor(movement);
}

/// Brings a pointer that has reached the top or the bottom of the screen in again at the other edge.
void TmyUpDown::WrapCursor(int movement)
{
    const int lastRow = GetSystemMetrics(SM_CYSCREEN) - 1;
    POINT cursor{};
    // The edge must lie in the direction of the movement. A pointer just brought in at the bottom
    // while moving up is therefore not sent back.
    if (movement == 0 || !GetCursorPos(&cursor) || cursor.y != (movement > 0 ? 0 : lastRow))
        return;

    // Forgotten before the jump, which would otherwise count as a drag over the whole height of
    // the screen.
    lastY_.reset();
    // On a screen of 1080 rows, row 0 becomes 1079 and row 1079 becomes 0.
    SetCursorPos(cursor.x, lastRow - cursor.y);
}

void RegisterUpDown(TPalette& palette)
{
    palette.Register<TmyUpDown>(StPage, "TmyUpDown");
}

} // namespace controls
