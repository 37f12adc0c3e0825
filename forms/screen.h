#pragma once

#include "forms/geometry.h"

#include <algorithm>

namespace forms {

inline TPoint PointerPosition()
{
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

/// The part that windows may use of the monitor nearest to a point.
inline TRect WorkAreaAt(TPoint point)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoA(MonitorFromPoint({point.X, point.Y}, MONITOR_DEFAULTTONEAREST), &monitor);
    return TRect::From(monitor.rcWork);
}

/// Bounds moved as little as brings them inside an area; its top left corner counts most.
inline TBounds MovedInto(TBounds bounds, const TRect& area)
{
    bounds.Left = std::max(std::min(bounds.Left, area.Right - bounds.Width), area.Left);
    bounds.Top = std::max(std::min(bounds.Top, area.Bottom - bounds.Height), area.Top);
    return bounds;
}

} // namespace forms
