#include "forms/bitmap.h"

#include <algorithm>
#include <new>

namespace forms {
namespace {

template <class Pixel>
std::span<Pixel> RowOf(std::span<Pixel> pixels, TSize size, int y)
{
    if (y < 0 || y >= size.Height)
        return {};
    GdiFlush();
    const auto width = static_cast<size_t>(size.Width);
    return pixels.subspan(static_cast<size_t>(y) * width, width);
}

} // namespace

TBitmap::TBitmap() : canvas_([this] { return BorrowedDc(dc_.get()); }) {}

TBitmap::TBitmap(int width, int height) : TBitmap()
{
    SetSize(width, height);
}

TBitmap::TBitmap(const TBitmap& other) : TBitmap()
{
    *this = other;
}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this != &other)
    {
        SetSize(other.GetWidth(), other.GetHeight());
        GdiFlush();
        std::ranges::copy(other.pixels_, pixels_.begin());
    }
    return *this;
}

void TBitmap::SetSize(int width, int height)
{
    const TSize size{std::max(width, 0), std::max(height, 0)};
    if (size == size_)
        return;

    GdiObject<HBITMAP> handle;
    DeviceContext dc;
    std::span<std::uint32_t> pixels;
    if (size.Width > 0 && size.Height > 0)
    {
        const BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), size.Width, -size.Height, 1, 32, BI_RGB}};
        void* bits = nullptr;
        handle.Reset(CreateDIBSection(nullptr, &topDown, DIB_RGB_COLORS, &bits, nullptr, 0));
        dc = CreatedDc(CreateCompatibleDC(nullptr));
        if (!handle || !dc)
            throw std::bad_alloc();
        SelectObject(dc.get(), handle.Get());

        pixels = {static_cast<std::uint32_t*>(bits), static_cast<size_t>(size.Width) * size.Height};
        std::ranges::fill(pixels, ColorToPixel(canvas_.Brush.Color));
        if (dc_)
            BitBlt(dc.get(), 0, 0, size_.Width, size_.Height, dc_.get(), 0, 0, SRCCOPY);
    }
    dc_ = std::move(dc);
    handle_ = std::move(handle);
    pixels_ = pixels;
    size_ = size;
}

std::span<std::uint32_t> TBitmap::ScanLine(int y)
{
    return RowOf(pixels_, size_, y);
}

std::span<const std::uint32_t> TBitmap::ScanLine(int y) const
{
    return RowOf<const std::uint32_t>(pixels_, size_, y);
}

TColor TBitmap::GetTransparentColor() const
{
    return IsEmpty() ? clBlack : PixelToColor(ScanLine(size_.Height - 1).front());
}

} // namespace forms
