#pragma once

#include "forms/color.h"
#include "forms/font.h"
#include "forms/gdi.h"
#include "forms/geometry.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

namespace forms {

class TBitmap;

enum TPenStyle
{
    psSolid = PS_SOLID,
    psDash = PS_DASH,
    psDot = PS_DOT
};
enum TPenMode
{
    pmCopy = R2_COPYPEN,
    pmMerge = R2_MERGEPEN,
    pmXor = R2_XORPEN
};
enum TBrushStyle
{
    bsSolid,
    bsClear
};
enum TCopyMode : DWORD
{
    cmSrcCopy = SRCCOPY,
    cmSrcPaint = SRCPAINT
};

enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter
};
enum TTextLayout
{
    tlTop,
    tlCenter,
    tlBottom
};

/// The DT_ flags that place one line of text in a rectangle.
UINT SingleLineFlags(TAlignment alignment, TTextLayout layout);

struct TPen
{
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

/// Fills shapes and, unless clear, the background of texts and the gaps of broken lines.
struct TBrush
{
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

/// Draws with the current pen, brush and font. It holds no GDI object between two calls and leaves
/// none selected. Without a device (a control that has no window yet) it measures and draws nothing.
class TCanvas
{
public:
    /// Draws on a context that the caller keeps alive: a printer's, a metafile's, a window's.
    explicit TCanvas(HDC dc);

    /// Asks `source` for a context for each operation. The source may give none.
    explicit TCanvas(std::function<DeviceContext()> source);

    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;

    /// Follows every drawing operation.
    std::function<void()> OnChange;

    /// A line leaves out its last point.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Polyline(std::span<const TPoint> points);
    void Polyline(std::initializer_list<TPoint> points) { Polyline(std::span(points)); }

    /// Outlined with the pen, filled with the brush.
    void Rectangle(const TRect& rect);
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
    void Ellipse(const TRect& rect);

    void FillRect(const TRect& rect);
    /// Fills with a colour and leaves the brush alone.
    void FillRect(const TRect& rect, TColor color);
    void DrawFocusRect(const TRect& rect);

    TColor GetPixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    void TextOut(int x, int y, std::string_view text);
    /// Draws with DT_ flags and returns the rectangle, which DT_CALCRECT fits to the text.
    TRect DrawText(std::string_view text, const TRect& rect, UINT flags);

    TSize TextExtent(std::string_view text) const;
    int TextWidth(std::string_view text) const { return TextExtent(text).Width; }
    int TextHeight(std::string_view text) const { return TextExtent(text).Height; }
    /// From the top of a line of text down to its baseline.
    int TextAscent() const;

    /// Both copy in `CopyMode`.
    void Draw(int x, int y, const TBitmap& bitmap);
    void CopyRect(const TRect& target, const TCanvas& source, const TRect& sourceRect);

    /// Leaves out the pixels of the bitmap's transparent colour.
    void DrawTransparent(int x, int y, const TBitmap& bitmap);

    /// The part that drawing can change now.
    TRect GetClipRect() const;

private:
    template <class Operation>
    void Change(Operation operation);
    template <class Operation>
    void ChangeWithTools(Operation operation);
    template <class Operation>
    void ChangeWithFont(Operation operation);
    DeviceContext MeasuringDc() const;

    std::function<DeviceContext()> source_;
    TPoint penPosition_;
};

} // namespace forms
