#include "forms/window_binding.h"

namespace forms {
namespace {

class PaintScope
{
public:
    explicit PaintScope(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(window_, &paint_); }

    HDC Dc() const { return paint_.hdc; }
    TRect Area() const { return TRect::From(paint_.rcPaint); }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

class SavedDc
{
public:
    explicit SavedDc(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;
    ~SavedDc() { RestoreDC(dc_, level_); }

private:
    HDC dc_;
    int level_;
};

} // namespace

void TWinControl::Invalidate()
{
    if (handle_)
        InvalidateRect(handle_, nullptr, TRUE);
}

void TWinControl::InvalidateArea(const TBounds& area)
{
    const RECT rect = area.ToRect().ToNative();
    if (handle_)
        InvalidateRect(handle_, &rect, TRUE);
}

void TWinControl::Update()
{
    if (handle_)
        UpdateWindow(handle_);
}

bool TWinControl::PaintsItself() const
{
    return handle_ && (doubleBuffered_ || !binding_->IsSystemControl());
}

void TWinControl::HandleEraseBackground(TMessage& message)
{
    if (!PaintsItself())
        return DefaultHandler(message);
    if (!doubleBuffered_)
        TCanvas(reinterpret_cast<HDC>(message.WParam)).FillRect(GetClientRect(), GetColor());
    message.Result = 1;
}

void TWinControl::HandlePaint(TMessage& message)
{
    if (!PaintsItself())
        return DefaultHandler(message);
    if (const auto given = reinterpret_cast<HDC>(message.WParam))
        return PaintAll(given);

    const PaintScope paint(handle_);
    if (!doubleBuffered_)
        return PaintAll(paint.Dc());

    const TRect area = paint.Area();
    if (area.IsEmpty())
        return;
    const DeviceContext buffer = CreatedDc(CreateCompatibleDC(paint.Dc()));
    const SelectedObject surface(
        buffer.get(), GdiObject<HBITMAP>(CreateCompatibleBitmap(paint.Dc(), area.Width(), area.Height())));
    SetViewportOrgEx(buffer.get(), -area.Left, -area.Top, nullptr);
    PaintAll(buffer.get());
    BitBlt(paint.Dc(), area.Left, area.Top, area.Width(), area.Height(), buffer.get(), area.Left, area.Top,
           SRCCOPY);
}

void TWinControl::PaintAll(HDC dc)
{
    if (doubleBuffered_)
        TCanvas(dc).FillRect(GetClientRect(), GetColor());

    const auto controls = GetControls();
    PaintWindow(dc);
    for (const auto& control : controls)
    {
        if (!control || !control->GetVisible() || dynamic_cast<TWinControl*>(control.Get()))
            continue;
        const SavedDc saved(dc);
        if (ConfineDc(dc, control->GetBounds()))
            control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
    }
}

void TWinControl::PaintWindow(HDC dc)
{
    // A system control may leave the context clipped to its text.
    const SavedDc saved(dc);
    TMessage print{WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT};
    DefaultHandler(print);
}

void TWinControl::HandleControlColor(TMessage& message)
{
    const auto dc = reinterpret_cast<HDC>(message.WParam);
    SetTextColor(dc, ColorToRgb(GetFont().Color));
    SetBkColor(dc, ColorToRgb(GetColor()));
    if (!brushHandle_)
        brushHandle_.Reset(CreateSolidBrush(ColorToRgb(GetColor())));
    message.Result = reinterpret_cast<LRESULT>(brushHandle_.Get());
}

TCustomControl::TCustomControl() : canvas_([this] { return AcquireDc(); }) {}

void TCustomControl::PaintWindow(HDC dc)
{
    const WatchedValue painting(*this, paintDc_, dc);
    Paint();
}

DeviceContext TCustomControl::AcquireDc()
{
    if (paintDc_)
        return BorrowedDc(paintDc_);
    return HandleAllocated() ? ClientDc(GetHandle()) : nullptr;
}

} // namespace forms
