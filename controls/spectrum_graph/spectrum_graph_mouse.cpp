#include "controls/spectrum_graph/spectrum_graph.h"

using namespace forms;

namespace controls {
namespace {

/// How many pixels beside the marker the cursor may be to pick it up.
constexpr int MarkerGrip = 2;

} // namespace

void TmyFreqGraph::FOnMouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && overMarker_)
        draggingMarker_ = true;
    FOnMouseMove(shift, x, y);
}

void TmyFreqGraph::FOnMouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft)
        draggingMarker_ = false;
    FOnMouseMove(shift, x, y);
}

void TmyFreqGraph::FOnMouseMove(TShiftState shift, int x, int y)
{
    const Plot plot = ScreenPlot();
    if (x < plot.left || x >= plot.Right() || plot.view.IsEmpty())
        return;

    const int64_t frequency = plot.view.NearestPoint(plot.FrequencyAt(x - plot.left));
    const int column = plot.CanvasColumnOf(frequency);
    overMarker_ = draggingMarker_ || IsNearMarker({column, y});
    image_.SetCursor(overMarker_ ? crSizeWE : crDefault);

    if (draggingMarker_)
        DragMarker(frequency);
    if (VisiTune)
        MoveCursor(column);
    if (draggingMarker_ || VisiTune)
        DrawTopLabel(frequency);
    if (!draggingMarker_)
        Fire(OnVisiTune, frequency, shift);
}

void TmyFreqGraph::FOnLeaveImage()
{
    if (!VisiTune || !cursorX_)
        return;
    MoveCursor(std::nullopt);
    DrawTopLabel(NoCursor);
}

bool TmyFreqGraph::IsNearMarker(TPoint point) const
{
    return showMarker_ && point.Y > layout_.top && point.Y < layout_.Bottom() &&
           std::abs(ScreenPlot().CanvasColumnOf(markerFreq_) - point.X) <= MarkerGrip;
}

void TmyFreqGraph::DragMarker(int64_t frequency)
{
    // The marker may have been hidden since the drag began.
    if (showMarker_)
        DrawMarker();
    markerFreq_ = frequency;
    if (showMarker_)
        DrawMarker();
}

void TmyFreqGraph::MoveCursor(std::optional<int> x)
{
    // The old line goes only with the colour that it came in.
    if (cursorX_)
        InvertColumn(*cursorX_, drawnCursorColor_);
    cursorX_ = x;
    drawnCursorColor_ = ColorCursor;
    if (x)
        InvertColumn(*x, ColorCursor);
}

} // namespace controls
