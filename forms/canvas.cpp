#include "forms/canvas.h"

#include "forms/bitmap.h"
#include "platform/lifetime.h"

#include <vector>

namespace forms {
namespace {

GdiObject<HPEN> CreatePen(const TPen& pen)
{
    if (pen.Style == psSolid || pen.Width <= 1)
        return GdiObject<HPEN>(::CreatePen(pen.Style, pen.Width, ColorToRgb(pen.Color)));

    // A plain pen would draw a wide broken line solid.
    const LOGBRUSH ink{BS_SOLID, ColorToRgb(pen.Color)};
    return GdiObject<HPEN>(
        ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | pen.Style, pen.Width, &ink, 0, nullptr));
}

GdiObject<HBRUSH> CreateBrush(const TBrush& brush)
{
    const LOGBRUSH description{brush.Style == bsClear ? UINT{BS_NULL} : UINT{BS_SOLID},
                               ColorToRgb(brush.Color)};
    return GdiObject<HBRUSH>(CreateBrushIndirect(&description));
}

void SetBackground(HDC dc, const TBrush& brush)
{
    SetBkMode(dc, brush.Style == bsClear ? TRANSPARENT : OPAQUE);
    SetBkColor(dc, ColorToRgb(brush.Color));
}

int LengthOf(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

UINT SingleLineFlags(TAlignment alignment, TTextLayout layout)
{
    constexpr UINT horizontal[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    constexpr UINT vertical[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
    return DT_SINGLELINE | horizontal[alignment] | vertical[layout];
}

TCanvas::TCanvas(HDC dc) : source_([dc] { return BorrowedDc(dc); }) {}

TCanvas::TCanvas(std::function<DeviceContext()> source) : source_(std::move(source)) {}

template <class Operation>
void TCanvas::Change(Operation operation)
{
    if (const DeviceContext dc = source_())
        operation(dc.get());
    if (OnChange)
        platform::Fire(OnChange);
}

template <class Operation>
void TCanvas::ChangeWithTools(Operation operation)
{
    Change([&](HDC dc) {
        const SelectedObject pen(dc, CreatePen(Pen));
        const SelectedObject brush(dc, CreateBrush(Brush));
        SetBackground(dc, Brush);
        const int mode = SetROP2(dc, Pen.Mode);
        operation(dc);
        SetROP2(dc, mode);
    });
}

template <class Operation>
void TCanvas::ChangeWithFont(Operation operation)
{
    Change([&](HDC dc) {
        const SelectedObject font(dc, Font.CreateHandle());
        SetBackground(dc, Brush);
        SetTextColor(dc, ColorToRgb(Font.Color));
        operation(dc);
    });
}

DeviceContext TCanvas::MeasuringDc() const
{
    DeviceContext dc = source_();
    return dc ? std::move(dc) : ClientDc(nullptr);
}

void TCanvas::MoveTo(int x, int y)
{
    penPosition_ = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = std::exchange(penPosition_, {x, y});
    ChangeWithTools([&](HDC dc) {
        MoveToEx(dc, from.X, from.Y, nullptr);
        ::LineTo(dc, x, y);
    });
}

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    std::vector<POINT> native;
    for (const TPoint& point : points)
        native.push_back({point.X, point.Y});
    ChangeWithTools([&](HDC dc) { ::Polyline(dc, native.data(), static_cast<int>(native.size())); });
}

void TCanvas::Rectangle(const TRect& rect)
{
    ChangeWithTools([&](HDC dc) { ::Rectangle(dc, rect.Left, rect.Top, rect.Right, rect.Bottom); });
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight)
{
    ChangeWithTools([&](HDC dc) {
        ::RoundRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth, cornerHeight);
    });
}

void TCanvas::Ellipse(const TRect& rect)
{
    ChangeWithTools([&](HDC dc) { ::Ellipse(dc, rect.Left, rect.Top, rect.Right, rect.Bottom); });
}

void TCanvas::FillRect(const TRect& rect)
{
    if (Brush.Style != bsClear)
        FillRect(rect, Brush.Color);
}

void TCanvas::FillRect(const TRect& rect, TColor color)
{
    const RECT native = rect.ToNative();
    Change([&](HDC dc) { ::FillRect(dc, &native, CreateBrush({color}).Get()); });
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    const RECT native = rect.ToNative();
    Change([&](HDC dc) {
        // The dots invert the picture by these two colours.
        SetTextColor(dc, clBlack);
        SetBkColor(dc, clWhite);
        ::DrawFocusRect(dc, &native);
    });
}

TColor TCanvas::GetPixel(int x, int y) const
{
    const DeviceContext dc = source_();
    return dc ? ::GetPixel(dc.get(), x, y) : CLR_INVALID;
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    Change([&](HDC dc) { SetPixelV(dc, x, y, ColorToRgb(color)); });
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    ChangeWithFont([&](HDC dc) { ::TextOutA(dc, x, y, text.data(), LengthOf(text)); });
}

TRect TCanvas::DrawText(std::string_view text, const TRect& rect, UINT flags)
{
    const std::string terminated(text); // Windows looks at the first character even of an empty text.
    RECT native = rect.ToNative();
    const auto draw = [&](HDC dc) { ::DrawTextA(dc, terminated.c_str(), LengthOf(text), &native, flags); };
    if (flags & DT_CALCRECT)
    {
        const DeviceContext dc = MeasuringDc();
        const SelectedObject font(dc.get(), Font.CreateHandle());
        draw(dc.get());
    }
    else
    {
        ChangeWithFont(draw);
    }
    return TRect::From(native);
}

TSize TCanvas::TextExtent(std::string_view text) const
{
    const DeviceContext dc = MeasuringDc();
    const SelectedObject font(dc.get(), Font.CreateHandle());
    SIZE size{};
    GetTextExtentPoint32A(dc.get(), text.data(), LengthOf(text), &size);
    return {size.cx, size.cy};
}

int TCanvas::TextAscent() const
{
    const DeviceContext dc = MeasuringDc();
    const SelectedObject font(dc.get(), Font.CreateHandle());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc.get(), &metrics);
    return metrics.tmAscent;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    CopyRect(bitmap.GetRect().Moved(x, y), bitmap.GetCanvas(), bitmap.GetRect());
}

void TCanvas::CopyRect(const TRect& target, const TCanvas& source, const TRect& sourceRect)
{
    if (const DeviceContext from = source.source_())
        Change([&](HDC dc) {
            StretchBlt(dc, target.Left, target.Top, target.Width(), target.Height(), from.get(),
                       sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height(), CopyMode);
        });
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap& bitmap)
{
    const int width = bitmap.GetWidth();
    const int height = bitmap.GetHeight();
    if (const DeviceContext from = bitmap.GetCanvas().source_())
        Change([&](HDC dc) {
            TransparentBlt(dc, x, y, width, height, from.get(), 0, 0, width, height,
                           bitmap.GetTransparentColor());
        });
}

TRect TCanvas::GetClipRect() const
{
    RECT clip{};
    if (const DeviceContext dc = source_())
        GetClipBox(dc.get(), &clip);
    return TRect::From(clip);
}

} // namespace forms
