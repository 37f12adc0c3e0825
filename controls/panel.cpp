/*
 * Draws containers with a shaded edge and keeps their contents clear of it. Layout and painting
 * both take the edge's width from `AdjustBevel`, so they agree even when the panel is too small
 * for the full bevel. The derived panel paints its caption over the finished background and passes
 * its enabled state on to its children. Messages get their extra handling before the base class
 * sees them.
 */
#include "controls/panel.h"

#include "forms/palette.h"

#include <algorithm>

using namespace forms;

namespace controls {

TstCustomPanel::TstCustomPanel()
{
    SetSize(185, 41);
    SetUseDockManager(true);
    SetDoubleBuffered(true);
}

void TstCustomPanel::SetBevelWidth(int width)
{
    // A negative width counts as 0. The children must be realigned too, because `AdjustClientRect`
    // gives them a different area.
    if (!Assign(bevelWidth_, std::max(width, 0)))
        return;
    Invalidate();
    Realign();
}

void TstCustomPanel::SetPenWidth(int width)
{
    if (Assign(penWidth_, std::max(width, 0)) && bevelStyle_ == bsRound)
        Invalidate();
}

int TstCustomPanel::AdjustBevel() const
{
    // Half the shorter side is the limit, so that opposite edges never overlap: a bevel of 5 in a
    // client area of 185 by 8 becomes 4.
    return std::min(bevelWidth_, std::min(GetClientWidth(), GetClientHeight()) / 2);
}

bool TstCustomPanel::CanAutoSize(int& width, int& height)
{
    // While `MakeRoomToDock` places the panel, automatic sizing is refused, or it could shrink the
    // still empty panel again.
    return !docking_ && TCustomControl::CanAutoSize(width, height);
}

void TstCustomPanel::AdjustClientRect(TRect& rect)
{
    TCustomControl::AdjustClientRect(rect);
    rect = rect.Shrunk(AdjustBevel(), AdjustBevel());
}

void TstCustomPanel::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    // Without these styles Windows does not invalidate the whole window when its size changes;
    // `WndProc` does so on `WM_WINDOWPOSCHANGED`.
    params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TstCustomPanel::Paint()
{
    const TColor base = parentShadow_ ? GetParentBrushColor() : GetColor();
    if (bevelStyle_ == bsRound)
    {
        PaintOutline(base);
        return;
    }

    const int bevel = AdjustBevel();
    const Relief relief = bevelStyle_ == bsGradientInner ? Relief::Sunken : Relief::Raised;
    GetCanvas().FillRect(GetClientRect().Shrunk(bevel, bevel), GetColor());
    DrawShadedBevel(GetCanvas(), GetClientRect(), bevel, relief, base, shadowOffset_);
}

void TstCustomPanel::PaintOutline(TColor base)
{
    const int bevel = AdjustBevel();
    const int corner = 2 * bevel - 1;
    // The pen stays thinner than the bevel: with a bevel of 5, a pen width of 8 becomes 4. A thick
    // pen is centred on its line, so the outline moves in by half the width.
    const int penWidth = std::max(std::min(penWidth_, bevel - 1), 0);
    TRect outline = GetClientRect().Shrunk(penWidth / 2, penWidth / 2);
    // One pixel is given up at the right and bottom for the copy that is drawn shifted by (1, 1).
    --outline.Right;
    --outline.Bottom;

    TCanvas& canvas = GetCanvas();
    canvas.FillRect(GetClientRect(), GetParentBrushColor());
    canvas.Brush.Style = bsClear;
    // Two outlines in different shades, one pixel apart, look engraved. The unshifted one comes
    // second and lies on top.
    canvas.Pen = {GetColorShadow(base, shadowOffset_, 1, 1), penWidth};
    canvas.RoundRect(outline.Moved(1, 1), corner, corner);
    canvas.Pen.Color = GetColorShadow(base, shadowOffset_, -1, 1);
    canvas.RoundRect(outline, corner, corner);
}

void TstCustomPanel::WndProc(TMessage& message)
{
    const Watch self(this);
    switch (message.Msg)
    {
    case WM_WINDOWPOSCHANGED:
        Invalidate();
        break;
    case CM_PARENTCOLORCHANGED:
        if (parentShadow_ || bevelStyle_ == bsRound)
            Invalidate();
        break;
    case CM_DOCKCLIENT:
        // The room must be there before the base class handles the docking.
        if (GetAutoSize())
            MakeRoomToDock(reinterpret_cast<const TDockRequest*>(message.LParam)->DockRect);
        break;
    }
    if (self)
        TCustomControl::WndProc(message);
}

/// An empty panel that sizes itself has shrunk to nothing, and would leave a client no room.
void TstCustomPanel::MakeRoomToDock(const TRect& dockRect)
{
    const TAlign align = GetAlign();
    TBounds bounds = GetBounds();
    if ((align == alTop || align == alBottom) && bounds.Height == 0)
    {
        bounds.Height = dockRect.Height();
        // A bottom-aligned panel grows upwards to keep its lower edge: from top 300 and height 0,
        // a client 80 high gives top 220 and height 80. The right-aligned case below works alike.
        bounds.Top -= align == alBottom ? bounds.Height : 0;
    }
    else if ((align == alLeft || align == alRight) && bounds.Width == 0)
    {
        bounds.Width = dockRect.Width();
        bounds.Left -= align == alRight ? bounds.Width : 0;
    }

    const WatchedValue docking(*this, docking_, true);
    Place(bounds);
}

TstPanel::TstPanel(TBevelStyle style, int bevelWidth)
{
    SetBevelStyle(style);
    SetBevelWidth(bevelWidth);
}

void TstPanel::SetEnabled(bool enabled)
{
    const Watch self(this);
    TstCustomPanel::SetEnabled(enabled);
    if (!self || !enable4All_)
        return;

    for (const Watch<TControl>& child : GetControls())
    {
        // Enabling one child may run a handler that destroys another, whose watch is then null.
        if (child && child->Tag >= 0)
            child->SetEnabled(enabled);
    }
}

void TstPanel::Paint()
{
    // The base class fills the background, so the caption has to follow it.
    TstCustomPanel::Paint();

    const TRect rect = GetClientRect().Shrunk(AdjustBevel() + indent_, AdjustBevel());
    if (rect.IsEmpty())
        return;

    TCanvas& canvas = GetCanvas();
    canvas.Brush.Style = bsClear;
    canvas.Font = GetFont();
    const UINT flags = SingleLineFlags(alignment_, layout_) | (abbreviate_ ? DT_END_ELLIPSIS : 0);
    canvas.DrawText(GetCaption(), rect, DrawTextBiDiModeFlags(flags));
}

void TstPanel::WndProc(TMessage& message)
{
    if (message.Msg == CM_TEXTCHANGED)
        Invalidate();
    TstCustomPanel::WndProc(message);
}

void RegisterPanel(TPalette& palette)
{
    palette.Register<TstPanel>(StPage, "TstPanel");
}

} // namespace controls
