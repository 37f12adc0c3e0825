/*
 * Writes numbers as text, reads them back and compares texts. The user's separators are fetched
 * from Windows at each call and put into text that is first written without them.
 */
#include "platform/text.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace platform {
namespace {

std::string LocaleText(LCTYPE item)
{
    // Stays empty when Windows gives nothing: the decimal separator is then a point, and thousands
    // run together.
    char text[8] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text, sizeof text);
    return text;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    CharLowerBuffA(lowered.data(), static_cast<DWORD>(lowered.size()));
    return lowered;
}

} // namespace

std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    va_end(arguments);

    // The measuring pass used the arguments up, so they are started again. The extra byte is for
    // the terminator, which lands on the string's own.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);

    return text;
}

char DecimalSeparator()
{
    const std::string separator = LocaleText(LOCALE_SDECIMAL);
    return separator.empty() ? '.' : separator.front();
}

std::string FormatGeneral(double value, int digits)
{
    std::string text = Format("%.*G", digits, value);
    std::ranges::replace(text, '.', DecimalSeparator());
    return text;
}

std::string FormatThousands(uint64_t value)
{
    const std::string separator = LocaleText(LOCALE_STHOUSAND);
    std::string text = std::to_string(value);
    // From the right, so that an insertion does not shift the places still to come: 1234567 gets
    // its separators at 4, then at 1.
    for (size_t group = text.size(); group > 3; group -= 3)
        text.insert(group - 3, separator);
    return text;
}

std::optional<int32_t> ParseInt(std::string_view text)
{
    int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return Lowered(a) == Lowered(b);
}

} // namespace platform
