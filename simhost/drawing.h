#pragma once

// The little GDI that the front panel and the spectrum display share.

#include "platform/handle.h"

#include <string_view>

namespace simhost {

inline void DeleteGdiObject(HGDIOBJ object)
{
    DeleteObject(object);
}

template <class T>
using GdiObject = platform::Owned<T, DeleteGdiObject>;

inline GdiObject<HFONT> MakeFont(int height, int weight = FW_NORMAL)
{
    return GdiObject<HFONT>(CreateFontA(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0,
                                        ANTIALIASED_QUALITY, 0, "Arial"));
}

inline void Fill(HDC dc, const RECT& area, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

/// One line, centred from top to bottom. `alignment` is `DT_LEFT`, `DT_CENTER` or `DT_RIGHT`.
inline void Write(HDC dc, RECT area, std::string_view text, HFONT font, COLORREF colour, UINT alignment)
{
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &area,
              alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

/// Answers WM_PAINT without flicker: `draw` gets an off-screen device context and the client area.
template <class Draw>
void PaintBuffered(HWND window, Draw draw)
{
    RECT area;
    GetClientRect(window, &area);
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(window, &paint);
    const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, area.right, area.bottom));
    const HDC buffer = CreateCompatibleDC(screen);
    SelectObject(buffer, bitmap.Get());
    draw(buffer, area);
    BitBlt(screen, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
    DeleteDC(buffer);
    EndPaint(window, &paint);
}

} // namespace simhost
