/*
 * Builds a scroll bar from a track panel that carries two arrows and a thumb. The arrows, paging,
 * dragging and most range setters change a copy of the range, and ApplyRange adopts it, lays out
 * the thumb and fires OnPositionChange if it differs. Changes of size, kind or bevel go through
 * StandUp, which places the arrows before the thumb. Geometry is computed for a horizontal bar,
 * and Upright swaps the axes for a vertical one, for mouse points as well as for placement.
 */
#include "controls/scroll_bar.h"

#include "controls/arithmetic.h"
#include "forms/palette.h"

using namespace forms;

namespace controls {
namespace {

constexpr TColor FaceColor = Grey(64);
constexpr int ArrowStepsPerLength = 100;
// With the default bevel of 3 the thumb is at least 9 pixels long, however small the visible share
// is.
constexpr int ShortestThumbInBevels = 3;

} // namespace

TmyScrollBar::TmyScrollBar()
{
    track_.SetBevelStyle(bsGradientInner);
    track_.SetColor(FaceColor);
    SetUpButtons();
    ConnectEvents();
    SetSize(200, 20);
}

void TmyScrollBar::SetUpButtons()
{
    for (TstSpeedButton* button : Buttons())
        button->SetColorDown(FaceColor);
    SetColor(FaceColor);
    SetColorDisabled(Grey(32));

    for (TstSpeedButton* arrow : Arrows())
    {
        arrow->SetFontColorDown(clLime);
        arrow->SetKindPercent(90);
        arrow->SetShadowOffset(100);
        arrow->SetSpeed(10);
    }
    SetColorArrow(clLime);
    SetColorDisabledArrow(Grey(99));

    thumb_.SetShadowOffset(200);
    thumb_.SetKeepMouse(true);
}

void TmyScrollBar::ConnectEvents()
{
    // A visible length of 5000 gives steps of 50. The minimum of 1 keeps the arrows working for
    // lengths below 100, where the division gives 0.
    const auto step = [this] { return std::max<int64_t>(GetLength() / ArrowStepsPerLength, 1); };
    back_.OnAutoRepeat = [this, step] { SetDelta(-step()); };
    forward_.OnAutoRepeat = [this, step] { SetDelta(step()); };
    track_.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { Page(Upright(TPoint{x, y})); };

    thumb_.OnMouseDown = [this](TMouseButton button, TShiftState, int x, int y) {
        if (button != mbLeft)
            return;
        // While this is set, SetPosX does nothing, so a program that keeps updating the position
        // does not pull the thumb from under the pointer.
        dragging_ = true;
        grip_ = Upright(TPoint{x, y});
    };
    thumb_.OnMouseMove = [this](TShiftState shift, int x, int y) {
        // The button state is tested as well, so a move without the left button held drags nothing
        // even if dragging_ is still set.
        if (dragging_ && shift.Left)
            DragThumb(Upright(TPoint{x, y}));
    };
    thumb_.OnMouseUp = [this](TMouseButton button, TShiftState, int, int) {
        if (button == mbLeft)
            dragging_ = false;
    };
}

void TmyScrollBar::SetMin(int64_t min)
{
    ScrollRange range = range_;
    range.SetMin(min);
    ApplyRange(range);
}

void TmyScrollBar::SetMax(int64_t max)
{
    ScrollRange range = range_;
    range.SetMax(max);
    ApplyRange(range);
}

void TmyScrollBar::SetLength(int64_t length)
{
    ScrollRange range = range_;
    range.SetLength(length);
    ApplyRange(range);
}

bool TmyScrollBar::SetRange(int64_t min, int64_t max)
{
    if (max < min)
        return false;
    // This bypasses the comparison in ApplyRange, so OnPositionChange fires even when the range is
    // the one already in force.
    range_.Reset(min, max);
    SetPosition();
    return true;
}

// A position that arrives during a drag is dropped, not applied later.
void TmyScrollBar::SetPosX(int64_t position)
{
    if (!dragging_)
        SetPos(position);
}

void TmyScrollBar::SetPos(int64_t position)
{
    ScrollRange range = range_;
    range.SetPosition(position);
    ApplyRange(range);
}

void TmyScrollBar::SetDelta(int64_t delta)
{
    // Saturation stops a step near either limit of int64_t from wrapping round to the other end.
    // The range then clamps the sum to its own bounds.
    SetPos(SaturatedAdd(GetPosition(), delta));
}

void TmyScrollBar::ApplyRange(const ScrollRange& range)
{
    // A request that is clamped back to the current values ends here without an event, so a
    // handler that sets the same position again does not recurse.
    if (Assign(range_, range))
        SetPosition();
}

void TmyScrollBar::SetKind(TScrollBarKind kind)
{
    if (Assign(kind_, kind))
        StandUp();
}

void TmyScrollBar::SetBevel(int bevel)
{
    if (Assign(bevel_, bevel))
        StandUp();
}

void TmyScrollBar::SetColor(TColor color)
{
    for (TstSpeedButton* button : Buttons())
        button->SetColor(color);
}

void TmyScrollBar::SetColorDisabled(TColor color)
{
    for (TstSpeedButton* button : Buttons())
        button->SetColorDisabled(color);
}

void TmyScrollBar::SetColorArrow(TColor color)
{
    for (TstSpeedButton* arrow : Arrows())
        arrow->SetFontColor(color);
}

void TmyScrollBar::SetColorDisabledArrow(TColor color)
{
    for (TstSpeedButton* arrow : Arrows())
        arrow->SetFontColorDisabled(color);
}

void TmyScrollBar::SetShadowOffset(int offset)
{
    for (TstSpeedButton* button : Buttons())
        button->SetShadowOffset(offset);
    track_.SetShadowOffset(offset);
}

void TmyScrollBar::SetBounds(int left, int top, int width, int height)
{
    const Watch self(this);
    TWinControl::SetBounds(left, top, width, height);
    if (!self || GetWidth() == 0 || GetHeight() == 0)
        return;
    track_.SetBounds(0, 0, GetWidth(), GetHeight());
    StandUp();
}

// Swapping the axes is its own inverse, so the same function serves both directions. A vertical
// bar of 20 by 200 is worked out as 200 by 20, and its buttons are swapped back when placed.
TBounds TmyScrollBar::Upright(const TBounds& bounds) const
{
    return kind_ == sbHorizontal ? bounds : TBounds{bounds.Top, bounds.Left, bounds.Height, bounds.Width};
}

TPoint TmyScrollBar::Upright(TPoint point) const
{
    return kind_ == sbHorizontal ? point : TPoint{point.Y, point.X};
}

// The arrows are squares that fill the height inside the bevel. On a bar of 200 by 20 with bevel 3
// they measure 14, which leaves a track of 200 - 2 * (3 + 14) = 166.
int TmyScrollBar::ButtonSize() const
{
    return Upright(GetBounds()).Height - 2 * bevel_;
}

/// Between the arrows.
int TmyScrollBar::TrackLength() const
{
    return Upright(GetBounds()).Width - 2 * (bevel_ + ButtonSize());
}

/// `start` counts from the inner edge of the first arrow.
void TmyScrollBar::PlaceButton(TstSpeedButton& button, int start, int length)
{
    button.Place(Upright(TBounds{bevel_ + ButtonSize() + start, bevel_, length, ButtonSize()}));
}

/// Lays the arrows out, and then the thumb.
void TmyScrollBar::StandUp()
{
    track_.SetBevelWidth(bevel_);
    for (TstSpeedButton* button : Buttons())
        button->SetBevelWidth(bevel_);

    back_.SetKind(kind_ == sbHorizontal ? stbkLeftArrow : stbkUpArrow);
    forward_.SetKind(kind_ == sbHorizontal ? stbkRightArrow : stbkDownArrow);
    // The negative start puts this arrow ahead of the track, flush with the bevel.
    PlaceButton(back_, -ButtonSize(), ButtonSize());
    PlaceButton(forward_, TrackLength(), ButtonSize());
    SetPosition();
}

/// Lays the thumb out.
void TmyScrollBar::SetPosition()
{
    // An empty range counts as wholly visible, so ToPixel is not called where it would divide by
    // zero.
    const bool scrolls = !range_.AllVisible();
    if (scrolls)
    {
        const int start = range_.ToPixel(range_.Position(), TrackLength());
        const int end = range_.ToPixel(range_.End(), TrackLength());
        // The default range, 0 to 100 with 20 visible, puts the thumb at pixels 0 to 33 of a 166
        // pixel track.
        const int length = std::max(end - start, ShortestThumbInBevels * bevel_);
        // A thumb stretched to its minimum near the end would stick out over the arrow, so its
        // start is pulled back: 9 pixels on a track of 166 start at 157 at the latest.
        PlaceButton(thumb_, std::min(start, TrackLength() - length), length);
    }

    thumb_.SetVisible(scrolls);
    for (TstSpeedButton* arrow : Arrows())
        arrow->SetEnabled(scrolls);
    track_.Update();
    // Fired last, when the bar already shows the new state. Nothing after it touches the bar,
    // which a handler may have changed again.
    Fire(OnPositionChange);
}

void TmyScrollBar::Page(TPoint point)
{
    if (point.Y <= bevel_ || point.Y >= bevel_ + ButtonSize())
        return;

    const auto thumb = [this] { return Upright(thumb_.GetBounds()).ToRect(); };
    // SetDelta runs the OnPositionChange handler, which might destroy the bar, so this is tested
    // before the thumb is read again.
    const Watch self(this);
    if (point.X < thumb().Left)
        SetDelta(-GetLength());
    if (self && point.X > thumb().Right)
        SetDelta(GetLength());
}

/// The thumb follows the pointer, so whatever separates the pointer from the grip is still to be moved.
void TmyScrollBar::DragThumb(TPoint point)
{
    ScrollRange range = range_;
    // A short move can round to no change. The thumb then stays put and the distance from the grip
    // keeps growing: with 80 values over 133 pixels, one pixel moves by 0 and two by 1.
    range.Drag(point.X - grip_.X, TrackLength() - Upright(thumb_.GetBounds()).Width);
    ApplyRange(range);
}

void RegisterScrollBar(TPalette& palette)
{
    palette.Register<TmyScrollBar>(StPage, "TmyScrollBar");
}

} // namespace controls
