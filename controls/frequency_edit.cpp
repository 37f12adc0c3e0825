#include "controls/frequency_edit.h"

#include "forms/palette.h"
#include "platform/text.h"

#include <algorithm>

using namespace forms;

namespace controls {
namespace {

constexpr int MaxCharacters = 12;

std::optional<TFrequencyUnit> UnitOfKey(char key)
{
    constexpr std::string_view Keys = "HhKkMmGg";
    const size_t index = Keys.find(key);
    return index == Keys.npos ? std::nullopt : std::optional(static_cast<TFrequencyUnit>(index / 2));
}

} // namespace

TstFrequencyEdit::TstFrequencyEdit() : NumberEdit(MaxCharacters)
{
    SetDoubleBuffered(true);
}

void TstFrequencyEdit::SetShowUnit(TFrequencyUnit unit)
{
    if (Assign(showUnit_, unit))
        RebuildText();
}

void TstFrequencyEdit::SetHzLimit(int64_t limit)
{
    if (Assign(hzLimit_, std::max<int64_t>(limit, 1)))
        RebuildText();
}

void TstFrequencyEdit::SetFixedPoint(TFixedPoint resolution)
{
    if (Assign(fixedPoint_, resolution))
        RebuildText();
}

void TstFrequencyEdit::SetSmallFixedPoint(TFixedPoint resolution)
{
    if (Assign(smallFixedPoint_, resolution))
        InvalidateDisplay();
}

void TstFrequencyEdit::SetSmallColor(TColor color)
{
    if (Assign(smallColor_, color))
        InvalidateDisplay();
}

void TstFrequencyEdit::SetSmallFontSizePercent(int percent)
{
    if (Assign(smallFontSizePercent_, std::clamp(percent, 0, 100)))
        InvalidateDisplay();
}

void TstFrequencyEdit::InvalidateDisplay()
{
    if (!Focused())
        Invalidate();
}

int64_t TstFrequencyEdit::TypedValue() const
{
    return ParseFrequency(GetText(), unit_).value_or(GetValue());
}

void TstFrequencyEdit::UpdateValue()
{
    SetValue(TypedValue());
}

bool TstFrequencyEdit::TakeValue(int64_t value)
{
    const bool changed = value != GetValue();
    StoreValue(value);
    return RebuildText() && (!changed || Fire(OnValueChange));
}

void TstFrequencyEdit::UndefinedChanged()
{
    RebuildText();
}

TFrequencyUnit TstFrequencyEdit::ChosenUnit() const
{
    return showUnit_ == fuUndef ? ChooseFrequencyUnit(GetValue(), hzLimit_) : showUnit_;
}

/// False when a handler destroyed the edit.
bool TstFrequencyEdit::RebuildText()
{
    const bool undefined = ShowsAsUndefined(GetValue());
    unit_ = undefined ? fuUndef : ChosenUnit();
    Invalidate();
    return ShowText(undefined ? GetUndefValueText() : FrequencyEditText(GetValue(), unit_, fixedPoint_));
}

char TstFrequencyEdit::FilterKey(char key)
{
    if (const std::optional<TFrequencyUnit> unit = UnitOfKey(key))
    {
        SetUnit(*unit);
        return '\0';
    }

    const char separator = platform::DecimalSeparator();
    if (key == '.' || key == ',' || key == separator)
        return GetText().find(separator) == std::string::npos ? separator : '\0';
    return IsIntegerKey(key) ? key : '\0';
}

void TstFrequencyEdit::Change()
{
    const Watch self(this);
    NumberEdit::Change();

    // A number that has outgrown the range must be meant in a finer unit.
    if (self && HasBounds() && unit_ != fuHz && unit_ != fuUndef && TypedValue() > GetMax())
        SetUnit(static_cast<TFrequencyUnit>(unit_ - 1));
}

void TstFrequencyEdit::CreateParams(TCreateParams& params)
{
    // Only a multi-line edit can be told where to put its text.
    NumberEdit::CreateParams(params);
    params.Style = (params.Style | ES_MULTILINE) & ~ES_AUTOVSCROLL;
}

void TstFrequencyEdit::CreateWnd()
{
    NumberEdit::CreateWnd();
    AdjustEditRect();
}

void TstFrequencyEdit::WndProc(TMessage& message)
{
    const Watch self(this);
    NumberEdit::WndProc(message);
    if (!self)
        return;

    switch (message.Msg)
    {
    case WM_SETFOCUS:
        SetEditRect();
        if (GetAutoSelect())
            SelectAll();
        else
            SetSelStart(static_cast<int>(GetText().size()));
        break;
    case WM_KILLFOCUS:
        SetEditRect();
        break;
    case WM_SIZE:
    case CM_FONTCHANGED:
    case CM_CTL3DCHANGED:
        AdjustEditRect();
        break;
    }
}

void TmyFrequencyEdit::WndProc(TMessage& message)
{
    const Watch self(this);
    TstFrequencyEdit::WndProc(message);
    if (self && message.Msg == WM_MOUSEWHEEL)
        ForwardWheel(upDownControl_.Get(), message);
}

void RegisterFrequencyEdits(TPalette& palette)
{
    palette.Register<TstFrequencyEdit>(StPage, "TstFrequencyEdit");
    palette.Register<TmyFrequencyEdit>(StPage, "TmyFrequencyEdit");
}

} // namespace controls
