#pragma once

#include "controls/edit.h"

#include <concepts>
#include <cstdint>

namespace controls {

/// What the integer and the frequency edit share: a bounded value that Enter takes from the text and Escape
/// puts back, and one value that may show as a word.
template <std::signed_integral Number>
class NumberEdit : public TstAlignEdit
{
public:
    forms::TNotifyEvent OnValueChange;

    /// Setting the value, even the same one, shows it afresh and sends the focus on to `ExitControl`.
    Number GetValue() const { return value_; }
    void SetValue(Number value);

    /// There are no bounds while both are 0. `Min` wins over a `Max` below it.
    Number GetMin() const { return min_; }
    void SetMin(Number min);
    Number GetMax() const { return max_; }
    void SetMax(Number max);

    /// With `DisplayUndefValueText`, `UndefValue` is exempt from the bounds and shows as `UndefValueText`.
    Number GetUndefValue() const { return undefValue_; }
    void SetUndefValue(Number value);
    bool GetDisplayUndefValueText() const { return displayUndefValueText_; }
    void SetDisplayUndefValueText(bool display);
    const std::string& GetUndefValueText() const { return undefValueText_; }
    void SetUndefValueText(std::string_view text);

    /// Whether leaving the field acts as Enter, as it does at first, or as Escape.
    bool GetUpdateOnExit() const { return updateOnExit_; }
    void SetUpdateOnExit(bool update) { updateOnExit_ = update; }

    /// Not owned; may be null.
    forms::TWinControl* GetExitControl() const { return exitControl_.Get(); }
    void SetExitControl(forms::TWinControl* control) { exitControl_ = control; }

    /// Takes the typed text as the value. A text that is no number, or one beyond the type, leaves the value
    /// as it is.
    virtual void UpdateValue() = 0;

protected:
    explicit NumberEdit(int maxLength);

    /// Makes a value that has passed the bounds the edit's own. False when it was refused, or a handler
    /// destroyed the edit.
    virtual bool TakeValue(Number value) = 0;
    /// One of the three settings for the undefined value has changed.
    virtual void UndefinedChanged() = 0;
    /// The character that a typed one stands for; 0 drops it.
    virtual char FilterKey(char key) = 0;

    void StoreValue(Number value) { value_ = value; }
    bool HasBounds() const { return min_ != 0 || max_ != 0; }
    bool ShowsAsUndefined(Number value) const { return displayUndefValueText_ && value == undefValue_; }
    /// Backspace, a digit, or a first minus sign.
    bool IsIntegerKey(char key) const;
    /// Shows a text with the caret at its end. False when a handler destroyed the edit.
    bool ShowText(const std::string& text);
    /// Lets an up-down control, if there is one, step the value without the focus moving on.
    void ForwardWheel(forms::TWinControl* upDown, const forms::TMessage& message);

    void WndProc(forms::TMessage& message) override;
    void KeyDown(WORD& key, forms::TShiftState shift) override;
    void KeyPress(char& key) override;

private:
    void EndTyping(bool accept);

    Number value_ = 0;
    Number min_ = 0;
    Number max_ = 0;
    Number undefValue_ = 0;
    bool displayUndefValueText_ = false;
    std::string undefValueText_;
    bool updateOnExit_ = true;
    forms::Watch<forms::TWinControl> exitControl_;
};

extern template class NumberEdit<int32_t>;
extern template class NumberEdit<int64_t>;

} // namespace controls
