#pragma once

#include "forms/geometry.h"
#include "platform/handle.h"

#include <windows.h>

#include <memory>
#include <type_traits>

namespace forms {

inline void DeleteGdiObject(HGDIOBJ object)
{
    DeleteObject(object);
}

/// Owns a pen, brush, font or bitmap: `GdiObject<HFONT>`.
template <class Handle>
using GdiObject = platform::Owned<Handle, DeleteGdiObject>;

inline void DeleteIcon(HICON icon)
{
    DestroyIcon(icon);
}

using Icon = platform::Owned<HICON, DeleteIcon>;

/// Owns a GDI object and keeps it selected into a device context for a scope.
class SelectedObject
{
public:
    template <class Handle>
    SelectedObject(HDC dc, GdiObject<Handle> object)
        : dc_(dc), object_(object.Release()), previous_(SelectObject(dc, object_.Get()))
    {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    GdiObject<HGDIOBJ> object_;
    HGDIOBJ previous_;
};

/// Gives a device context back when done: to its window, or for deletion if it is our own.
struct DcReleaser
{
    enum Kind
    {
        Borrowed,
        OfWindow,
        Created
    };

    Kind kind = Borrowed;
    HWND window = nullptr;

    void operator()(HDC dc) const
    {
        if (kind == OfWindow)
            ReleaseDC(window, dc);
        else if (kind == Created)
            DeleteDC(dc);
    }
};

using DeviceContext = std::unique_ptr<std::remove_pointer_t<HDC>, DcReleaser>;

inline DeviceContext BorrowedDc(HDC dc)
{
    return {dc, {}};
}
inline DeviceContext CreatedDc(HDC dc)
{
    return {dc, {DcReleaser::Created}};
}

/// The client area of a window; of the screen, for null.
inline DeviceContext ClientDc(HWND window)
{
    return {GetDC(window), {DcReleaser::OfWindow, window}};
}

/// A whole window, its frame included.
inline DeviceContext FrameDc(HWND window)
{
    return {GetWindowDC(window), {DcReleaser::OfWindow, window}};
}

/// Moves a context's origin to the corner of `bounds` and clips to them. False when nothing is left.
inline bool ConfineDc(HDC dc, const TBounds& bounds)
{
    OffsetViewportOrgEx(dc, bounds.Left, bounds.Top, nullptr);
    const RECT rect{0, 0, bounds.Width, bounds.Height};
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    return RectVisible(dc, &rect);
}

} // namespace forms
