/*
 * Keeps the settings of the graph control and decides how much work each change needs. The scroll
 * bar holds the range and the view, and its position event redraws the graph. Changes that touch
 * several of its values run inside Rearrange, which mutes that event and lays out once at the end.
 * Setters that can affect the labels' room lay out again, while those for colours only redraw.
 */
#include "controls/spectrum_graph/spectrum_graph.h"

#include "controls/arithmetic.h"
#include "controls/property.h"
#include "forms/palette.h"

using namespace forms;

namespace controls {
namespace {

// Together these bound the zoom in ApplyZoom: a range of 5,000,000 steps is zoomed at least 3
// times, and one of 20 steps at most 10 times.
constexpr int64_t MostStepsInView = 2'000'000;
constexpr int FewestStepsInView = 2;

} // namespace

TmyFreqGraph::TmyFreqGraph()
{
    // Set before the handler below is attached, so it asks for no drawing yet.
    scrollBar_.SetRange(88'000'000, 108'000'000);
    scrollBar_.OnPositionChange = [this] { FOnPosChange(); };
    image_.OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
        FOnMouseDown(button, shift, x, y);
    };
    image_.OnMouseUp = [this](TMouseButton button, TShiftState shift, int x, int y) {
        FOnMouseUp(button, shift, x, y);
    };
    image_.OnMouseMove = [this](TShiftState shift, int x, int y) { FOnMouseMove(shift, x, y); };
    image_.OnLeaveOver = [this] { FOnLeaveImage(); };
    image_.GetCanvas().Brush = {backColor_};

    SetFontColor(clYellow);
    SetDoubleBuffered(true);
    SetSize(200, 50);
}

/// Makes changes that each would have the scroll bar ask for a redraw, and then lays out and draws once.
void TmyFreqGraph::Rearrange(const std::function<void()>& change)
{
    {
        // The inner block ends the hold before GetFontSizes runs.
        const WatchedValue held(*this, rearranging_, true);
        change();
    }
    GetFontSizes();
}

void TmyFreqGraph::FOnPosChange()
{
    // Scrolling alone needs no new layout, since a layout holds for any position. While a change
    // is under way the layout still belongs to the old view, and Rearrange draws afterwards.
    if (!rearranging_)
        DrawGrid();
}

void TmyFreqGraph::SetStart(int64_t start)
{
    // Samples are stored by index, so with another start they would stand for other frequencies.
    if (start != GetStart())
        ClearGraph();
    Rearrange([&] {
        scrollBar_.SetMin(start);
        // The view's length is a fraction of the range and has to be worked out again.
        ApplyZoom(zoom_);
    });
}

void TmyFreqGraph::SetEnd(int64_t stop)
{
    if (stop != GetEnd())
        ClearGraph();
    Rearrange([&] {
        scrollBar_.SetMax(stop);
        ApplyZoom(zoom_);
    });
}

void TmyFreqGraph::SetStep(int64_t step)
{
    if (step != step_)
        ClearGraph();
    LayOutWith(step_, step);
}

bool TmyFreqGraph::SetRange(int64_t start, int64_t stop, int64_t step)
{
    if (start == GetStart() && stop == GetEnd() && step == step_)
        return true;
    // The order of the ends and the sign of the step are checked first, because the division
    // relies on both.
    if (start >= stop || step <= 0 || Distance(start, stop) / step < FewestStepsInView)
        return false;

    ClearGraph();
    step_ = step;
    zoom_ = 1;
    // From 0 to 105 with a step of 10, the end moves down to 100, so the last point lies on it.
    Rearrange([&] { scrollBar_.SetRange(start, stop - static_cast<int64_t>(Distance(start, stop) % step)); });
    return true;
}

void TmyFreqGraph::SetZoom(int zoom)
{
    Rearrange([&] { ApplyZoom(zoom); });
}

void TmyFreqGraph::ApplyZoom(int zoom)
{
    // Wider than the parameter, as the limits below come from a 64-bit count of steps.
    int64_t allowed = zoom;
    if (step_ > 0)
    {
        const int64_t steps = View().IndexOf(GetEnd());
        allowed = std::min(std::max(allowed, steps / MostStepsInView + 1), steps / FewestStepsInView);
    }
    // Turns zero and negative zooms into 1, as well as the 0 that a range of fewer than two steps
    // gives, since the next lines divide by it.
    zoom_ = std::max(Saturated<int>(allowed), 1);

    // Taken before the length changes, so that the middle of the old view stays in the middle.
    const int64_t centre = showMarker_ && markerZoom_ ? markerFreq_ : GetPos() + GetLength() / 2;
    scrollBar_.SetLength(SaturatedSubtract(GetEnd(), GetStart()) / zoom_);
    // Comes after the new length, which PositionAround reads through View.
    SetPos(View().PositionAround(centre));
}

void TmyFreqGraph::SetDisplayTo(int64_t frequency)
{
    SetPos(SaturatedSubtract(frequency, GetLength()));
}

void TmyFreqGraph::SetMin(double min)
{
    axes_.mainScale.SetLow(min);
    // LayOutPlot only ever widens this margin, so it starts from 0 again in case the new labels
    // are narrower.
    LayOutWith(extraMargins_.left, 0);
}

void TmyFreqGraph::SetMax(double max)
{
    axes_.mainScale.SetHigh(max);
    LayOutWith(extraMargins_.left, 0);
}

void TmyFreqGraph::SetAltMin(double min)
{
    axes_.altScale.SetLow(min);
    LayOutWith(extraMargins_.alt, 0);
}

void TmyFreqGraph::SetAltMax(double max)
{
    axes_.altScale.SetHigh(max);
    LayOutWith(extraMargins_.alt, 0);
}

void TmyFreqGraph::SetShowGrid(bool show)
{
    if (Assign(axes_.showGrid, show))
        DrawGrid();
}

void TmyFreqGraph::DrawWith(TColor& field, TColor color)
{
    field = color;
    DrawGrid();
}

void TmyFreqGraph::SetMarkerFreq(int64_t frequency)
{
    if (Assign(markerFreq_, frequency))
        DrawGrid();
}

void TmyFreqGraph::SetDeltaMode(bool delta)
{
    deltaMode_ = delta;
    // Only the label strip depends on this mode, so the plot is not redrawn.
    DrawTopLabel(NoCursor);
}

void TmyFreqGraph::SetMarkerZoom(bool follow)
{
    markerZoom_ = follow;
    // Turning this on moves the view to the marker at once; turning it off leaves the view where
    // it is.
    if (follow && showMarker_)
        SetPos(View().PositionAround(markerFreq_));
}

int TmyFreqGraph::GetX(int64_t frequency) const
{
    // Counts from the plot's edge and may lie outside it: negative before the view, beyond the
    // width after it.
    return Saturated<int>(ScreenPlot().ColumnOf(frequency));
}

void TmyFreqGraph::SetScrollBarSize(int height)
{
    scrollBar_.SetHeight(height);
    StandUp();
}

void TmyFreqGraph::SetBounds(int left, int top, int width, int height)
{
    const Watch self(this);
    TWinControl::SetBounds(left, top, width, height);
    // Without width or height there is nothing to lay out, so the image and the scroll bar keep
    // their bounds until the control has a size.
    if (self && GetWidth() != 0 && GetHeight() != 0)
        StandUp();
}

// Puts the scroll bar along the bottom and gives the image the rest. Resizing the bar may move the
// view, hence Rearrange.
void TmyFreqGraph::StandUp()
{
    Rearrange([&] {
        const int top = GetHeight() - GetScrollBarSize();
        scrollBar_.SetBounds(0, top, GetWidth(), GetScrollBarSize());
        image_.SetBounds(0, 0, GetWidth(), top);
    });
}

void TmyFreqGraph::WndProc(TMessage& message)
{
    // The margins and grid steps are measured in the font, so a new one needs a new layout.
    if (message.Msg == CM_FONTCHANGED)
        GetFontSizes();
    TWinControl::WndProc(message);
}

void RegisterSpectrumGraph(TPalette& palette)
{
    palette.Register<TmyFreqGraph>(StPage, "TmyFreqGraph");
}

} // namespace controls
