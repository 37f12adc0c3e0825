#pragma once

#include "simhost/drawing.h"
#include "simhost/scope/picture.h"
#include "simhost/window.h"

namespace simhost {

/// A child that fills the window that the library was given. Dragging an edge of the passband changes the
/// bandwidth, dragging anywhere else the shift; each change is posted to the parent, in Hz, as the `LPARAM`.
class ScopeWindow
{
public:
    static constexpr UINT ShiftChanged = WM_APP;
    static constexpr UINT BandwidthChanged = WM_APP + 1;

    ScopeWindow(HWND parent, ScopeState& state);

    void FitParent() const;
    void Redraw() const;

private:
    std::optional<LRESULT> Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    double FrequencyAt(int x) const;
    bool OnEdge(int x) const;
    void DragTo(int x);
    void Change(int32_t& setting, double wanted, int32_t lowest, int32_t highest, UINT message);

    HWND parent_;
    ScopeState& state_;
    bool draggingEdge_ = false;
    GdiObject<HFONT> font_ = MakeFont(9);
    Window window_;
};

} // namespace simhost
