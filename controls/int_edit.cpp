#include "controls/int_edit.h"

#include "controls/text_size.h"
#include "forms/palette.h"
#include "platform/text.h"

#include <charconv>
#include <optional>

using namespace forms;

namespace controls {
namespace {

constexpr int MaxDigits = 9;

/// A decimal integer. Empty when the text is not one or the number does not fit.
std::optional<int32_t> ParseDecimal(std::string_view text)
{
    int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

TstIntEdit::TstIntEdit() : NumberEdit(MaxDigits) {}

void TstIntEdit::SetHexadecimal(bool hexadecimal)
{
    hexadecimal_ = hexadecimal;

    const Watch self(this);
    const int32_t value = GetValue();
    SetValue(0);
    if (self)
        SetValue(value);
}

void TstIntEdit::UpdateValue()
{
    int32_t value = GetValue();
    if (!hexadecimal_)
    {
        SetValue(ParseDecimal(GetText()).value_or(value));
    }
    else if (Fire(OnTranslate, std::string(GetText()), value))
    {
        StoreValue(value);
        SetValue(value);
    }
}

bool TstIntEdit::TakeValue(int32_t value)
{
    if (!ShowText(TextOf(value)))
        return false;
    if (value == GetValue())
        return true;

    bool allow = true;
    if (!Fire(OnValueChanging, value, allow) || !allow)
        return false;
    StoreValue(value);
    return Fire(OnValueChange);
}

void TstIntEdit::UndefinedChanged()
{
    SetValue(GetValue());
}

char TstIntEdit::FilterKey(char key)
{
    return IsIntegerKey(key) || (hexadecimal_ && key >= 'a' && key <= 'f') ? key : '\0';
}

std::string TstIntEdit::TextOf(int32_t value) const
{
    if (ShowsAsUndefined(value))
        return GetUndefValueText();
    return hexadecimal_ ? platform::Format("%X", static_cast<unsigned>(value)) : std::to_string(value);
}

TmyIntEdit::TmyIntEdit(std::string_view unit) : unit_(unit)
{
    // The edit paints over the unit's place, so the two must reach the screen together.
    SetDoubleBuffered(true);
}

void TmyIntEdit::WndProc(TMessage& message)
{
    if (message.Msg == WM_PAINT)
        MakeRoomForUnit();

    const Watch self(this);
    TstIntEdit::WndProc(message);
    if (self && message.Msg == WM_MOUSEWHEEL && !dontRedirectMouseWheel_)
        ForwardWheel(upDownControl_.Get(), message);
}

int TmyIntEdit::UnitWidth() const
{
    return ShowsAsUndefined(GetValue()) ? 0 : MeasureText(GetFont(), unit_).Width;
}

void TmyIntEdit::MakeRoomForUnit()
{
    const int width = UnitWidth();
    if (HIWORD(Send(EM_GETMARGINS)) == width)
        return;
    Send(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width));
    Invalidate();
}

void TmyIntEdit::PaintWindow(HDC dc)
{
    TstIntEdit::PaintWindow(dc);

    const int width = UnitWidth();
    if (width == 0)
        return;

    TCanvas canvas(dc);
    canvas.Brush = {GetColor()};
    canvas.Font = GetFont();
    if (!GetEnabled())
        canvas.Font.Color = clGrayText;
    canvas.TextOut(GetClientWidth() - width, GetBorderStyle() == bsSingle ? 1 : 0, unit_);
}

void RegisterIntEdits(TPalette& palette)
{
    palette.Register<TstIntEdit>(StPage, "TstIntEdit");
    palette.Register<TmyIntEdit>(StPage, "TmyIntEdit");
}

} // namespace controls
