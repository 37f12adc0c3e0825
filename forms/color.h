#pragma once

#include <windows.h>

#include <cstdint>

namespace forms {

/// 0x00BBGGRR, or a system colour, marked by the high bit.
using TColor = std::uint32_t;

constexpr TColor Rgb(int red, int green, int blue)
{
    return static_cast<TColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr TColor Grey(int level)
{
    return Rgb(level, level, level);
}

constexpr int RedOf(TColor rgb)
{
    return static_cast<int>(rgb & 0xFF);
}
constexpr int GreenOf(TColor rgb)
{
    return static_cast<int>(rgb >> 8 & 0xFF);
}
constexpr int BlueOf(TColor rgb)
{
    return static_cast<int>(rgb >> 16 & 0xFF);
}

inline constexpr TColor SystemColorFlag = 0x80000000;

/// The plain value of a colour; a system colour is looked up as it is now.
inline TColor ColorToRgb(TColor color)
{
    return color & SystemColorFlag ? GetSysColor(RedOf(color)) : color & 0xFFFFFF;
}

inline constexpr TColor clBlack = Grey(0);
inline constexpr TColor clGray = Grey(128);
inline constexpr TColor clSilver = Grey(192);
inline constexpr TColor clWhite = Grey(255);
inline constexpr TColor clMaroon = Rgb(128, 0, 0);
inline constexpr TColor clGreen = Rgb(0, 128, 0);
inline constexpr TColor clPurple = Rgb(128, 0, 128);
inline constexpr TColor clTeal = Rgb(0, 128, 128);
inline constexpr TColor clRed = Rgb(255, 0, 0);
inline constexpr TColor clLime = Rgb(0, 255, 0);
inline constexpr TColor clBlue = Rgb(0, 0, 255);
inline constexpr TColor clYellow = Rgb(255, 255, 0);
inline constexpr TColor clFuchsia = Rgb(255, 0, 255);
inline constexpr TColor clAqua = Rgb(0, 255, 255);

inline constexpr TColor clWindow = SystemColorFlag | COLOR_WINDOW;
inline constexpr TColor clWindowText = SystemColorFlag | COLOR_WINDOWTEXT;
inline constexpr TColor clBtnFace = SystemColorFlag | COLOR_BTNFACE;
inline constexpr TColor clGrayText = SystemColorFlag | COLOR_GRAYTEXT;
inline constexpr TColor clHighlight = SystemColorFlag | COLOR_HIGHLIGHT;
inline constexpr TColor clHighlightText = SystemColorFlag | COLOR_HIGHLIGHTTEXT;
inline constexpr TColor cl3DLight = SystemColorFlag | COLOR_3DLIGHT;
inline constexpr TColor clInfoText = SystemColorFlag | COLOR_INFOTEXT;
inline constexpr TColor clInfoBk = SystemColorFlag | COLOR_INFOBK;

} // namespace forms
