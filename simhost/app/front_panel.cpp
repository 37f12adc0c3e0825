/*
 * Shows the front panel of a simulated host, with a frequency readout, keys and a status line, and
 * can hold a guest window below them. Dispatch receives the window's messages. Input changes the
 * host, through a key's action or through Enter in the readout, and both ways end in Refresh. A
 * timer also calls Refresh, which polls the host, so changes made elsewhere show up within about a
 * tenth of a second. Paint keeps no copy of the state but asks the host each time.
 */
#include "simhost/app/front_panel.h"

#include "platform/lifetime.h"
#include "platform/text.h"
#include "simhost/stations.h"

#include <commctrl.h>
#include <windowsx.h>

namespace simhost {
namespace {

using platform::Format;
namespace notification = link::notification;

constexpr COLORREF Background = RGB(0x24, 0x27, 0x2B);
constexpr COLORREF KeyFace = RGB(0x42, 0x47, 0x4E);
constexpr COLORREF KeyText = RGB(0xE6, 0xE8, 0xEA);
constexpr COLORREF LabelText = RGB(0xA4, 0xAB, 0xB3);
constexpr COLORREF Amber = RGB(0xFF, 0xB8, 0x40);
constexpr COLORREF Glass = RGB(0x0C, 0x0D, 0x0F);

constexpr UINT RefreshMilliseconds = 100;
constexpr int UnitWidth = 32;
constexpr DWORD FixedStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

} // namespace

FrontPanel::FrontPanel(Host& host, bool receiverless, POINT position)
    : host_(host), receiverless_(receiverless), keys_(MakeKeys(host, receiverless)),
      window_("Q5TevSimulatedHost", receiverless ? FixedStyle | WS_OVERLAPPEDWINDOW : FixedStyle, nullptr,
              std::bind_front(&FrontPanel::Dispatch, this))
{
    const std::string role = receiverless ? "Remote control" : "Receiver " + host.Radio().Serial();
    SetWindowTextA(Handle(), (role + " - simulated host").c_str());
    SetWindowPos(Handle(), nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The window was placed without a size above; this gives it the smallest one that holds the
    // panel.
    Shrink();
    CreateReadout();
    Refresh();
    SetTimer(Handle(), 1, RefreshMilliseconds, nullptr);
}

void FrontPanel::CreateReadout()
{
    RECT area = ReadoutArea;
    // The strip cut off at the right is where Paint writes the unit, so both places use UnitWidth.
    area.right -= UnitWidth;
    InflateRect(&area, -3, -3);
    readout_ =
        CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | ES_RIGHT, area.left, area.top,
                      area.right - area.left, area.bottom - area.top, Handle(), nullptr, nullptr, nullptr);
    SetWindowFont(readout_, readoutFont_.Get(), FALSE);
    // The subclass gets this panel as its reference data and must not be called after the panel is
    // gone.
    SetWindowSubclass(readout_, ReadoutProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

void FrontPanel::Adopt(HWND guest)
{
    RECT area{};
    // The size is measured before the guest is moved in, because from then on PlaceGuest stretches
    // it. It sets the lower bound for the panel's own size.
    GetClientRect(guest, &area);
    guest_ = guest;
    guestSize_ = {area.right, area.bottom};
    // Windows wants WS_CHILD set and WS_POPUP cleared before SetParent is called on a former
    // top-level window.
    SetWindowLongA(guest, GWL_STYLE, (GetWindowLongA(guest, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
    SetParent(guest, Handle());
    Shrink();
}

std::optional<LRESULT> FrontPanel::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        PaintBuffered(Handle(), std::bind_front(&FrontPanel::Paint, this));
        return 0;
    case WM_CTLCOLOREDIT:
    {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, Amber);
        SetBkColor(dc, Glass);
        SetDCBrushColor(dc, Glass);
        // The stock DC brush takes its colour from the call above and, as a stock object, need not
        // be deleted.
        return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    case WM_LBUTTONDOWN:
        Press({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_TIMER:
        Refresh();
        platform::Fire(OnTick);
        return 0;
    case WM_SIZE:
        // A minimized window has no useful client area, so the guest keeps its size until the
        // window is restored.
        if (wParam != SIZE_MINIMIZED)
            PlaceGuest();
        return 0;
    case WM_GETMINMAXINFO:
    {
        const SIZE smallest = SmallestSize();
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {smallest.cx, smallest.cy};
        return 0;
    }
    case WM_CLOSE:
        // Handled without the default procedure, which would destroy the window. What closing
        // means is left to OnClose.
        platform::Fire(OnClose);
        return 0;
    default:
        return std::nullopt;
    }
}

LRESULT CALLBACK FrontPanel::ReadoutProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR, DWORD_PTR self)
{
    // Enter is the only character taken here, and it is not passed on because a single-line edit
    // control would beep at it.
    if (message != WM_CHAR || wParam != VK_RETURN)
        return DefSubclassProc(window, message, wParam, lParam);
    platform::Guarded([self] { reinterpret_cast<FrontPanel*>(self)->TuneToReadout(); });
    return 0;
}

void FrontPanel::TuneToReadout()
{
    char text[32] = {};
    GetWindowTextA(readout_, text, sizeof text);
    // Text that is not a number reads as 0 and tunes nothing. An entry of 7100.5 kHz becomes
    // 7100500 Hz.
    if (const double kilohertz = std::strtod(text, nullptr); kilohertz > 0)
        Tune(host_, kilohertz * 1000);
    // No real frequency equals -1, so Refresh rewrites the text, which also restores the old value
    // after a bad entry.
    shownFrequency_ = -1;
    Refresh();
    Edit_SetSel(readout_, 0, -1);
}

void FrontPanel::Press(POINT point)
{
    for (const Key& key : keys_)
        if (PtInRect(&key.area, point))
            platform::Fire(key.press);
    Refresh();
}

void FrontPanel::Refresh()
{
    // Only a change is written, so that what the user is typing stays.
    if (const int64_t frequency = TunedFrequency(host_);
        std::exchange(shownFrequency_, frequency) != frequency)
        SetWindowTextA(readout_, Format("%.3f", frequency / 1000.0).c_str());
    const RECT panel{0, 0, PanelSize.cx, PanelSize.cy};
    // Only the panel strip is invalidated, not the area of the guest, and without erasing, since
    // Paint fills the background itself.
    InvalidateRect(Handle(), &panel, FALSE);
}

void FrontPanel::Paint(HDC dc, const RECT& area) const
{
    Fill(dc, area, Background);
    Fill(dc, ReadoutArea, Glass);
    const RECT unit{ReadoutArea.right - UnitWidth, ReadoutArea.top + 9, ReadoutArea.right,
                    ReadoutArea.bottom};
    Write(dc, unit, "kHz", font_.Get(), Amber, DT_LEFT);
    for (const Key& key : keys_)
        PaintKey(dc, key);
    Write(dc, StatusArea, ReceptionText(), font_.Get(), LabelText, DT_LEFT);
    Write(dc, StatusArea, PeerText(), font_.Get(), LabelText, DT_RIGHT);
}

void FrontPanel::PaintKey(HDC dc, const Key& key) const
{
    // A key without an action is a mere label and gets neither a face nor a lit state.
    if (!key.press)
        return Write(dc, key.area, key.caption, font_.Get(), LabelText, DT_LEFT);
    // The lit test is optional; a key without one is drawn unlit.
    const bool lit = key.lit && key.lit();
    Fill(dc, key.area, lit ? Amber : KeyFace);
    Write(dc, key.area, key.caption, font_.Get(), lit ? Glass : KeyText, DT_CENTER);
}

std::string FrontPanel::ReceptionText() const
{
    // With the power off, the station, filter and level are left out.
    if (host_.Item(notification::Power) == 0)
        return "Off";
    const Station* station = StationNear(TunedFrequency(host_), 0);
    std::string text = station ? std::string(station->Name()) + (station->drm ? " (DRM)" : "") : "No station";
    text += Format("    IF %.1f kHz %+d Hz", host_.Item(notification::IFBandwidth) / 1000.0,
                   host_.Item(notification::IFShift));
    // The level is shown only when the squelch is open and the host has a receiver.
    if (host_.Item(notification::Squelched) != 0)
        text += "    squelched";
    else if (!receiverless_)
        text += Format("    %d dBm", host_.Item(notification::SignalLevel) + LevelZeroDbm);
    return text;
}

std::string FrontPanel::PeerText() const
{
    const std::optional<link::TServerAddress> peer = host_.Peer();
    if (!peer)
        return receiverless_ ? "Not connected" : "No client";
    return (receiverless_ ? "Server " : "Client ") + std::string(platform::FieldText(peer->Address));
}

void FrontPanel::PlaceGuest() const
{
    const RECT area = window_.ClientArea();
    // The guest gets the full width and whatever height remains below the panel.
    if (guest_)
        MoveWindow(guest_, 0, PanelSize.cy, area.right, area.bottom - PanelSize.cy, TRUE);
}

void FrontPanel::Shrink() const
{
    const SIZE size = SmallestSize();
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE FrontPanel::SmallestSize() const
{
    // Starts from the client area: the wider of panel and guest, and their heights added.
    // AdjustWindowRect then adds the frame for the style that the window has now.
    RECT area{0, 0, std::max(PanelSize.cx, guestSize_.cx), PanelSize.cy + guestSize_.cy};
    AdjustWindowRect(&area, GetWindowLongA(Handle(), GWL_STYLE), FALSE);
    return {area.right - area.left, area.bottom - area.top};
}

} // namespace simhost
