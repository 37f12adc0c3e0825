/*
 * Keeps a bounded whole number and the text that shows it in step, whatever the signed type.
 * Losing the focus, Enter and Escape all lead to `EndTyping`, which has the derived class read the
 * text or shows the stored value again. New values pass through `SetValue`, which limits them
 * before `TakeValue` makes them the edit's own. Handlers on the way may destroy the edit, so later
 * steps first ask a `Watch` or the returned flag.
 */
#include "controls/number_edit.h"

#include <algorithm>

using namespace forms;

namespace controls {

template <std::signed_integral Number>
NumberEdit<Number>::NumberEdit(int maxLength) : TstAlignEdit("0")
{
    SetMaxLength(maxLength);
}

template <std::signed_integral Number>
void NumberEdit<Number>::SetValue(Number value)
{
    // The upper bound is applied first, so the lower one has the last word: with `Min` 10 and
    // `Max` 5, a 7 becomes 5 and then 10.
    if (HasBounds() && !ShowsAsUndefined(value))
        value = std::max(std::min(value, max_), min_);
    // `TakeValue` must stay first: false may mean that the edit is gone, and then no member may be
    // touched.
    if (TakeValue(value) && exitControl_ && Focused())
        exitControl_->SetFocus();
}

template <std::signed_integral Number>
void NumberEdit<Number>::SetMin(Number min)
{
    // The current value goes through `SetValue` again, since the new bound may exclude it.
    if (Assign(min_, min))
        SetValue(value_);
}

template <std::signed_integral Number>
void NumberEdit<Number>::SetMax(Number max)
{
    if (Assign(max_, max))
        SetValue(value_);
}

template <std::signed_integral Number>
void NumberEdit<Number>::SetUndefValue(Number value)
{
    if (Assign(undefValue_, value))
        UndefinedChanged();
}

template <std::signed_integral Number>
void NumberEdit<Number>::SetDisplayUndefValueText(bool display)
{
    if (Assign(displayUndefValueText_, display))
        UndefinedChanged();
}

template <std::signed_integral Number>
void NumberEdit<Number>::SetUndefValueText(std::string_view text)
{
    if (Assign(undefValueText_, std::string(text)) && value_ == undefValue_)
        UndefinedChanged();
}

template <std::signed_integral Number>
bool NumberEdit<Number>::IsIntegerKey(char key) const
{
    if (key == '-')
        return GetText().find('-') == std::string::npos;
    return key == '\b' || (key >= '0' && key <= '9');
}

template <std::signed_integral Number>
bool NumberEdit<Number>::ShowText(const std::string& text)
{
    const Watch self(this);
    SetText(text);
    if (!self)
        return false;
    SetSelStart(static_cast<int>(GetText().size()));
    return true;
}

template <std::signed_integral Number>
void NumberEdit<Number>::ForwardWheel(TWinControl* upDown, const TMessage& message)
{
    if (!upDown)
        return;

    // `SetValue` finds no exit control while the wheel message is handled. `SendMessageA` returns
    // only after that, so the step falls within this scope; a posted message would arrive too
    // late.
    const WatchedValue stayHere(*this, exitControl_, nullptr);
    SendMessageA(upDown->GetHandle(), message.Msg, message.WParam, message.LParam);
}

template <std::signed_integral Number>
void NumberEdit<Number>::EndTyping(bool accept)
{
    if (GetReadOnly())
        return;
    if (accept)
        UpdateValue();
    else
        SetValue(value_);
}

template <std::signed_integral Number>
void NumberEdit<Number>::WndProc(TMessage& message)
{
    const Watch self(this);
    if (message.Msg == WM_KILLFOCUS)
        EndTyping(updateOnExit_);
    if (self)
        TstAlignEdit::WndProc(message);
}

template <std::signed_integral Number>
void NumberEdit<Number>::KeyDown(WORD& key, TShiftState shift)
{
    const Watch self(this);
    if (key == VK_RETURN || key == VK_ESCAPE)
        EndTyping(key == VK_RETURN);
    if (self)
        TstAlignEdit::KeyDown(key, shift);
}

template <std::signed_integral Number>
void NumberEdit<Number>::KeyPress(char& key)
{
    if (!GetReadOnly())
        key = FilterKey(key);
    TstAlignEdit::KeyPress(key);
}

// The members are defined in this file alone, so another number type needs its own line here and
// in the header.
template class NumberEdit<int32_t>;
template class NumberEdit<int64_t>;

} // namespace controls
