/*
 * Shows the spectrum in a child window and turns mouse drags into changes of shift and bandwidth.
 * Dispatch receives the messages; a button press fixes what the drag will change, and DragTo
 * converts each position to a frequency and passes it to Change. Change limits the value, writes
 * it into the ScopeState shared with the owner, posts it to the parent and asks for a repaint.
 */
#include "simhost/scope/scope_window.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

namespace simhost {
namespace {

constexpr int EdgeReachPixels = 4;
constexpr int32_t DragStep = 50;
constexpr int32_t MinBandwidth = 500;

} // namespace

ScopeWindow::ScopeWindow(HWND parent, ScopeState& state)
    : parent_(parent), state_(state), window_("Q5TevSimulatedScope", WS_CHILD | WS_VISIBLE, parent,
                                              std::bind_front(&ScopeWindow::Dispatch, this))
{
    FitParent();
}

void ScopeWindow::FitParent() const
{
    RECT area{};
    GetClientRect(parent_, &area);
    MoveWindow(window_.Handle(), 0, 0, area.right, area.bottom, TRUE);
}

void ScopeWindow::Redraw() const
{
    // Without the check, a null handle would make InvalidateRect repaint every window on the
    // desktop.
    if (window_.Handle())
        InvalidateRect(window_.Handle(), nullptr, FALSE);
}

std::optional<LRESULT> ScopeWindow::Dispatch(UINT message, WPARAM, LPARAM lParam)
{
    const HWND window = window_.Handle();
    const int x = GET_X_LPARAM(lParam);
    switch (message)
    {
    case WM_PAINT:
        PaintBuffered(window, [this](HDC dc, const RECT& area) {
            DrawScope(dc, {area.right, area.bottom}, state_, font_.Get());
        });
        return 0;
    case WM_LBUTTONDOWN:
        // Decided once per drag, so the drag keeps its meaning when the pointer leaves the edge.
        // The capture keeps the moves coming from outside the window too.
        draggingEdge_ = OnEdge(x);
        SetCapture(window);
        DragTo(x);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == window)
            DragTo(x);
        else
            SetCursor(LoadCursor(nullptr, OnEdge(x) ? IDC_SIZEWE : IDC_ARROW));
        return 0;
    case WM_LBUTTONUP:
        ReleaseCapture();
        return 0;
    case WM_SETCURSOR:
        // Keeps the default handling from replacing the cursor that WM_MOUSEMOVE has set.
        return TRUE;
    default:
        return std::nullopt;
    }
}

double ScopeWindow::FrequencyAt(int x) const
{
    // At least 1, since an empty window would otherwise divide by zero.
    return state_.FrequencyAt(x, std::max<int>(window_.ClientArea().right, 1));
}

bool ScopeWindow::OnEdge(int x) const
{
    // Zero on either edge. With 20000 Hz over 400 pixels, four pixels are 200 Hz, so a 10000 Hz
    // passband is caught from 4800 to 5200 Hz off its centre.
    const double fromEdge = std::abs(FrequencyAt(x) - state_.shift) - state_.bandwidth / 2.0;
    return std::abs(fromEdge) <= FrequencyAt(EdgeReachPixels) - FrequencyAt(0);
}

void ScopeWindow::DragTo(int x)
{
    if (!state_.enabled)
        return;
    // The passband stays centred on the shift, so both edges move: a pointer 3000 Hz from the
    // centre asks for 6000 Hz.
    if (draggingEdge_)
        Change(state_.bandwidth, 2 * std::abs(FrequencyAt(x) - state_.shift), MinBandwidth,
               state_.maxBandwidth, BandwidthChanged);
    else
        Change(state_.shift, FrequencyAt(x), -state_.maxShift, state_.maxShift, ShiftChanged);
}

void ScopeWindow::Change(int32_t& setting, double wanted, int32_t lowest, int32_t highest, UINT message)
{
    const double stepped = std::round(wanted / DragStep) * DragStep;
    // The limits apply after the rounding, and the highest wins if it is below the lowest, an
    // order that std::clamp does not allow.
    const auto value = static_cast<int32_t>(std::min<double>(std::max<double>(stepped, lowest), highest));
    // Moves that end on the same step post nothing.
    if (std::exchange(setting, value) == value)
        return;
    PostMessageA(parent_, message, 0, value);
    Redraw();
}

} // namespace simhost
