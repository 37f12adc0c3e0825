#pragma once

#include "platform/bytes.h"
#include "tests/support/ui.h"

#include <algorithm>
#include <string>
#include <vector>

// Turns snapshots into something that a test can compare and a person can read.
namespace test {

using Rows = std::vector<std::string>;

/// A part of a picture as rows of text: '#' where it has the colour, '.' elsewhere.
inline Rows Sketch(const forms::TBitmap& picture, const forms::TRect& area, forms::TColor color)
{
    Rows rows;
    for (int y = area.Top; y < area.Bottom; ++y)
    {
        std::string& row = rows.emplace_back();
        for (int x = area.Left; x < area.Right; ++x)
            row += PixelOf(picture, x, y) == forms::ColorToRgb(color) ? '#' : '.';
    }
    return rows;
}

/// The smallest rectangle round the pixels for whose colour `matches` is true; all zeros without any.
template <std::predicate<forms::TColor> Predicate>
forms::TRect ExtentOf(const forms::TBitmap& picture, Predicate matches)
{
    RECT extent{};
    for (int y = 0; y < picture.GetHeight(); ++y)
    {
        const auto row = picture.ScanLine(y);
        for (int x = 0; x < picture.GetWidth(); ++x)
        {
            if (const RECT pixel{x, y, x + 1, y + 1}; matches(forms::PixelToColor(row[x])))
                UnionRect(&extent, &extent, &pixel);
        }
    }
    return forms::TRect::From(extent);
}

inline forms::TRect ExtentOf(const forms::TBitmap& picture, forms::TColor color)
{
    return ExtentOf(picture, [rgb = forms::ColorToRgb(color)](forms::TColor pixel) { return pixel == rgb; });
}

/// The extent of a text in a pure colour on black, whose smoothed edges have only a tinge of it.
inline forms::TRect InkOf(const forms::TBitmap& picture, forms::TColor color)
{
    const auto tinge = [](forms::TColor rgb) {
        const int red = forms::RedOf(rgb), green = forms::GreenOf(rgb), blue = forms::BlueOf(rgb);
        const int grey = std::min({red, green, blue});
        return std::tuple(red > grey, green > grey, blue > grey);
    };
    return ExtentOf(picture, [&](forms::TColor pixel) { return tinge(pixel) == tinge(color); });
}

/// How far a short text's ink may end from where the text does, by side bearings and hinting.
constexpr int InkSlack = 4;

inline bool SamePicture(const forms::TBitmap& a, const forms::TBitmap& b)
{
    bool same = a.GetRect() == b.GetRect();
    for (int y = 0; same && y < a.GetHeight(); ++y)
        same = std::ranges::equal(a.ScanLine(y), b.ScanLine(y), {}, forms::PixelToColor, forms::PixelToColor);
    return same;
}

/// The contents of a ".bmp" file.
inline platform::Bytes BitmapFile(const forms::TBitmap& picture)
{
    constexpr DWORD HeaderSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const DWORD pixelSize = picture.GetWidth() * picture.GetHeight() * sizeof(uint32_t);
    const BITMAPFILEHEADER file{
        .bfType = 'B' | 'M' << 8, .bfSize = HeaderSize + pixelSize, .bfOffBits = HeaderSize};
    const BITMAPINFOHEADER info{sizeof info, picture.GetWidth(), picture.GetHeight(), 1, 32, BI_RGB};

    platform::Bytes bytes;
    const auto append = [&](platform::ByteView part) { bytes.insert(bytes.end(), part.begin(), part.end()); };
    append(std::as_bytes(std::span(&file, 1)));
    append(std::as_bytes(std::span(&info, 1)));
    for (int y = picture.GetHeight() - 1; y >= 0; --y)
        append(std::as_bytes(picture.ScanLine(y)));
    return bytes;
}

} // namespace test

namespace forms {

inline void PrintTo(const TRect& rect, std::ostream* out)
{
    *out << '(' << rect.Left << ", " << rect.Top << ")-(" << rect.Right << ", " << rect.Bottom << ')';
}

} // namespace forms
