#pragma once

#include "controls/number_edit.h"

namespace controls {

/// The new value, and whether to allow it.
using TOnChanging = forms::TEvent<int32_t, bool&>;
/// The typed text, and the value to be replaced by what it means.
using TOnTranslate = forms::TEvent<const std::string&, int32_t&>;

/// A field for a 32-bit integer.
class TstIntEdit : public NumberEdit<int32_t>
{
public:
    TstIntEdit();

    /// Before a change. A refused value stays in the text until it is typed over or Escape is pressed.
    TOnChanging OnValueChanging;
    /// Reads hexadecimal text. Its result becomes the value unannounced, unless the bounds alter it.
    TOnTranslate OnTranslate;

    /// Switching takes the value through 0, with the events of both changes.
    bool GetHexadecimal() const { return hexadecimal_; }
    void SetHexadecimal(bool hexadecimal);

    void UpdateValue() override;

private:
    bool TakeValue(int32_t value) override;
    void UndefinedChanged() override;
    char FilterKey(char key) override;
    std::string TextOf(int32_t value) const;

    bool hexadecimal_ = false;
};

/// An integer field with a unit at its right end, whose mouse wheel works an up-down control.
class TmyIntEdit : public TstIntEdit
{
public:
    explicit TmyIntEdit(std::string_view unit = {});

    const std::string& GetUnit() const { return unit_; }
    void SetUnit(std::string_view unit) { Restyle(*this, unit_, std::string(unit)); }

    /// Not owned. `TmyUpDown::SetIntEdit` sets it.
    forms::TWinControl* GetUpDownControl() const { return upDownControl_.Get(); }
    void SetUpDownControl(forms::TWinControl* control) { upDownControl_ = control; }
    bool GetDontRedirectMouseWheel() const { return dontRedirectMouseWheel_; }
    void SetDontRedirectMouseWheel(bool keep) { dontRedirectMouseWheel_ = keep; }

protected:
    void WndProc(forms::TMessage& message) override;
    void PaintWindow(HDC dc) override;

private:
    int UnitWidth() const;
    void MakeRoomForUnit();

    std::string unit_;
    forms::Watch<forms::TWinControl> upDownControl_;
    bool dontRedirectMouseWheel_ = false;
};

void RegisterIntEdits(forms::TPalette& palette);

} // namespace controls
