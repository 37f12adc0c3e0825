#pragma once

#include <windows.h>

namespace forms {

struct TPoint
{
    int X = 0;
    int Y = 0;

    bool operator==(const TPoint&) const = default;
};

struct TSize
{
    int Width = 0;
    int Height = 0;

    bool operator==(const TSize&) const = default;
};

/// A rectangle by its edges. Right and Bottom lie just outside it.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static TRect From(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
    RECT ToNative() const { return {Left, Top, Right, Bottom}; }

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }

    TRect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    TRect Shrunk(int dx, int dy) const { return {Left + dx, Top + dy, Right - dx, Bottom - dy}; }

    bool operator==(const TRect&) const = default;
};

/// A control's place on its parent, by corner and size.
struct TBounds
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    static TBounds From(const TRect& rect) { return {rect.Left, rect.Top, rect.Width(), rect.Height()}; }
    TRect ToRect() const { return {Left, Top, Left + Width, Top + Height}; }

    bool operator==(const TBounds&) const = default;
};

} // namespace forms
