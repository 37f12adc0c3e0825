#pragma once

#include "simhost/app/keys.h"
#include "simhost/drawing.h"
#include "simhost/window.h"

namespace simhost {

/// The host's main window. It shows the host's state, whoever changed it, and may hold a plug-in's window.
class FrontPanel
{
public:
    FrontPanel(Host& host, bool receiverless, POINT position);

    HWND Handle() const { return window_.Handle(); }

    /// Makes the window a child that fills all below the panel. Its present size is the smallest it gets.
    void Adopt(HWND guest);

    std::function<void()> OnClose;

    /// Several times a second.
    std::function<void()> OnTick;

private:
    std::optional<LRESULT> Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ReadoutProcedure(HWND, UINT message, WPARAM, LPARAM, UINT_PTR, DWORD_PTR self);

    void CreateReadout();
    void Refresh();
    void Paint(HDC dc, const RECT& area) const;
    void PaintKey(HDC dc, const Key& key) const;
    void Press(POINT point);
    void TuneToReadout();
    void PlaceGuest() const;
    void Shrink() const;
    SIZE SmallestSize() const;
    std::string ReceptionText() const;
    std::string PeerText() const;

    Host& host_;
    bool receiverless_;
    std::vector<Key> keys_;
    GdiObject<HFONT> font_ = MakeFont(11);
    GdiObject<HFONT> readoutFont_ = MakeFont(24, FW_BOLD);
    HWND readout_ = nullptr;
    int64_t shownFrequency_ = -1;
    HWND guest_ = nullptr;
    SIZE guestSize_{};
    Window window_;
};

} // namespace simhost
