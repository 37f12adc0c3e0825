#pragma once

#include "forms/canvas.h"

#include <cstdint>
#include <span>

namespace forms {

/// An off-screen picture of 32 bits a pixel. `GetCanvas().OnChange` reports drawing on it.
class TBitmap
{
public:
    TBitmap();
    TBitmap(int width, int height);

    /// Copies take the pixels, not the canvas's tools.
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);

    int GetWidth() const { return size_.Width; }
    int GetHeight() const { return size_.Height; }
    TRect GetRect() const { return {0, 0, size_.Width, size_.Height}; }
    bool IsEmpty() const { return pixels_.empty(); }

    /// Keeps the pixels that still fit; new ones take the brush colour. Negative sizes count as 0.
    /// Throws `std::bad_alloc`, and stays as it was, when the system has no room for it.
    void SetSize(int width, int height);

    TCanvas& GetCanvas() { return canvas_; }
    const TCanvas& GetCanvas() const { return canvas_; }

    /// Row `y` from the top, valid until the size changes; empty when there is no such row.
    /// A pixel is 0x00RRGGBB: see `ColorToPixel`.
    std::span<std::uint32_t> ScanLine(int y);
    std::span<const std::uint32_t> ScanLine(int y) const;

    /// The colour of the lower-left pixel.
    TColor GetTransparentColor() const;

private:
    GdiObject<HBITMAP> handle_;
    DeviceContext dc_; // Goes before the bitmap that is selected into it.
    std::span<std::uint32_t> pixels_;
    TSize size_;
    TCanvas canvas_;
};

/// A bitmap keeps red and blue the other way round from a colour.
constexpr TColor PixelToColor(std::uint32_t pixel)
{
    return Rgb(BlueOf(pixel), GreenOf(pixel), RedOf(pixel));
}
inline std::uint32_t ColorToPixel(TColor color)
{
    return PixelToColor(ColorToRgb(color));
}

} // namespace forms
