#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// `printf` into a text. Fractions are written with a point, whatever the user's settings.
[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);

/// The user's decimal separator.
char DecimalSeparator();

/// The shortest text of at most `digits` significant digits, with the user's decimal separator.
std::string FormatGeneral(double value, int digits);

/// A whole number with the user's thousands separator.
std::string FormatThousands(uint64_t value);

/// A decimal integer with an optional minus sign and nothing else. Empty when it is not one or does not fit.
std::optional<int32_t> ParseInt(std::string_view text);

/// Compares as Windows compares file names: by the ANSI code page, without regard to letter case.
bool EqualsNoCase(std::string_view a, std::string_view b);

} // namespace platform
