/*
 * Turns mouse input into cursor, zoom and range changes: the column picks a frequency and the row
 * picks the increment. A left press inside the frame starts tuning around the frequency there, and
 * the release ends it. Dragging past a side hands over to a timer that scrolls the range. Most
 * steps return a bool, and on false the handler returns at once, without touching the control
 * again or calling the base class.
 */
#include "controls/arithmetic.h"
#include "controls/property.h"
#include "controls/tuner.h"

using namespace forms;

namespace controls {

void Tpd2DTuner::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (shift.Left && !shift.Double && !tuning_ && InnerRect().Contains({x, y}))
    {
        // A touch or a pen presses without having moved there.
        if (!MoveCursor({x, y}))
            return;
        tuning_ = true;
        // Until the press the cursor is read at the increment of the full range, so the frequency
        // to zoom in on is worked out at that scale.
        if (!ShowRangeAround(GetRangeCursorFreq(GetFullRangeIncrement())))
            return;
        DrawTuningArea();
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void Tpd2DTuner::MouseMove(TShiftState shift, int x, int y)
{
    if (InnerRect().Contains({x, y}))
    {
        // Back inside the frame, the cursor moves by itself again and the scrolling at the edge
        // has to stop.
        moveTimer_.SetEnabled(false);
        if (!MoveCursor({x, y}))
            return;
        DrawTuningArea();
        ShowPointer({x, y});
    }
    else
    {
        WMMouseLeave();
        if (tuning_ && !DragOutside({x, y}))
            return;
    }
    TCustomControl::MouseMove(shift, x, y);
}

void Tpd2DTuner::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // `shift` holds the buttons that are still down, so letting go of another button while the
    // left one is held does not end the tuning.
    if (!shift.Left && !shift.Double)
    {
        moveTimer_.SetEnabled(false);
        tuning_ = false;
        if (!ShowRangeAround(minFreq_))
            return;
        DrawTuningArea();
    }
    TCustomControl::MouseUp(button, shift, x, y);
}

bool Tpd2DTuner::ShowRangeAround(int64_t frequency)
{
    if (!CalculateRanges(frequency))
        return false;
    DrawFrequencyRange(true);
    return true;
}

bool Tpd2DTuner::MoveCursor(TPoint point)
{
    // A resize can leave the cross outside the frame, where redrawing the area would not remove it.
    if (cursor_ != TPoint{-1, -1} && !InnerRect().Contains(cursor_))
        Invalidate();
    return MoveToColumn(point.X) && MoveToRow(point.Y);
}

/// Where the cursor would pass a limit, the limit comes along with it.
bool Tpd2DTuner::MoveToColumn(int x)
{
    if (!Assign(cursor_.X, x))
        return true;
    if (!DoCursorChange())
        return false;

    const int64_t frequency = GetRangeCursorFreq(GetIncrementD());
    if (frequency < minFreq_)
        return ShowRangeAround(minFreq_);
    if (frequency > maxFreq_)
        return ShowRangeAround(maxFreq_);
    return true;
}

/// The frequency under the cursor stays there while the zoom changes.
bool Tpd2DTuner::MoveToRow(int y)
{
    // Read before the row changes, because the new row brings a new increment and with it another
    // frequency at the same column.
    const int64_t frequency = GetRangeCursorFreq(GetIncrementD());
    if (!Assign(cursor_.Y, y))
        return true;
    return DoIncrementChange() && (!tuning_ || ShowRangeAround(frequency));
}

/// Beyond either side the cursor stays at the edge, and the range scrolls the faster the further off.
bool Tpd2DTuner::DragOutside(TPoint point)
{
    const TRect inner = InnerRect();
    // With inner columns 10 to 409, a pointer at 425 gives column 409 and a scroll speed of 16. To
    // the left the speed is negative.
    const int column = std::min(std::max(point.X, inner.Left), inner.Right - 1);
    if (column == point.X)
        return true;

    const TPoint before = cursor_;
    if (inner.Contains({column, point.Y}) && !MoveToRow(point.Y))
        return false;
    // Set without `DoCursorChange`, which the timer calls on its next tick.
    cursor_.X = column;
    if (cursor_ != before)
        DrawTuningArea();

    scrollSpeed_ = point.X - column;
    moveTimer_.SetEnabled(true);
    return true;
}

void Tpd2DTuner::ShowPointer(TPoint point)
{
    SetCursor(crHandPoint);
    if (!showInfoWindow_)
        return;

    UpdateInfoWindow();
    const TPoint corner = ClientToScreen(point);
    const int height = infoWindow_.GetHeight();
    infoWindow_.SetBounds(corner.X, corner.Y - height, infoWindow_.GetWidth(), height);
    infoWindow_.SetVisible(true);
}

void Tpd2DTuner::WMMouseLeave()
{
    infoWindow_.Hide();
    SetCursor(crDefault);
}

void Tpd2DTuner::MoveTimerTimer()
{
    const double step = GetIncrementD();
    const double width = InnerSpan().Width * step;
    // Both ends move by as many columns' worth as the pointer is off the edge: 16 columns at 50 Hz
    // make 800 Hz a tick.
    rangeStart_ = Truncated<int64_t>(rangeStart_ + scrollSpeed_ * step);
    rangeEnd_ = Truncated<int64_t>(rangeEnd_ + scrollSpeed_ * step);

    if (rangeStart_ < minFreq_)
    {
        rangeStart_ = minFreq_;
        rangeEnd_ = Truncated<int64_t>(minFreq_ + width + 1);
        moveTimer_.SetEnabled(false);
    }
    if (rangeEnd_ > maxFreq_)
    {
        rangeEnd_ = maxFreq_;
        rangeStart_ = Truncated<int64_t>(maxFreq_ - width + 1);
        moveTimer_.SetEnabled(false);
    }

    // The cursor stands still, but the frequency under it has changed with the range.
    if (DoCursorChange() && DoRangeChange())
    {
        DrawFrequencyRange(true);
        DrawTuningArea();
    }
}

} // namespace controls
