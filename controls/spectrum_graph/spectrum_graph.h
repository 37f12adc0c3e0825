#pragma once

#include "controls/image.h"
#include "controls/scroll_bar.h"
#include "controls/spectrum_graph/graph_line.h"
#include "controls/spectrum_graph/layout.h"
#include "forms/printer.h"

namespace controls {

/// Lines of values over a range of frequencies in hertz, with zoom, a scroll bar, a tuning cursor and a
/// marker that the mouse drags. Point i of each line belongs to `Start` + i * `Step`. No value of a property
/// is refused; what cannot be drawn with it is left out.
class TmyFreqGraph : public forms::TWinControl
{
public:
    // What storing a sample answers.
    static constexpr int Done = 0;
    static constexpr int NoSuchLine = -1;
    static constexpr int LineIsFull = -2;

    /// In place of a cursor frequency.
    static constexpr int64_t NoCursor = -1;

    /// The bytes of a saved file that belong to the caller.
    static constexpr size_t CallerBlockSize = 32;

    TmyFreqGraph();

    /// The frequency of the point nearest to the pointer, on every move, press and release over the plot
    /// except while the marker is being dragged.
    forms::TEvent<int64_t, forms::TShiftState> OnVisiTune;

    // These show at the next redraw.
    bool VisiTune = true; ///< Whether a cursor line follows the pointer.
    bool ShowTopLabel = false;
    int TopLabelSpace = 10;
    std::string FreqLabel = "Frequency";
    forms::TColor ColorFreq = forms::clAqua;
    forms::TColor ColorCursor = forms::clRed;

    // The range and the view

    /// A new start, stop or step deletes all lines.
    int64_t GetStart() const { return scrollBar_.GetMin(); }
    void SetStart(int64_t start);
    int64_t GetEnd() const { return scrollBar_.GetMax(); }
    void SetEnd(int64_t stop);
    int64_t GetStep() const { return step_; }
    void SetStep(int64_t step);
    /// Shows the whole of a new range, with `stop` moved down to a point. False, with nothing changed, for
    /// one of fewer than two steps.
    bool SetRange(int64_t start, int64_t stop, int64_t step);

    /// The view is this fraction of the range, but two steps at least and about two million at most.
    int GetZoom() const { return zoom_; }
    void SetZoom(int zoom);
    int64_t GetLength() const { return scrollBar_.GetLength(); }

    /// Where the view begins, or ends. Both give way to a user who holds the scroll bar's thumb.
    int64_t GetPos() const { return scrollBar_.GetPosition(); }
    void SetPos(int64_t position) { scrollBar_.SetPosX(position); }
    void SetDisplayTo(int64_t frequency);

    // The scales. An end that passes the other pushes it along.

    double GetMin() const { return axes_.mainScale.low; }
    void SetMin(double min);
    double GetMax() const { return axes_.mainScale.high; }
    void SetMax(double max);
    double GetAltMin() const { return axes_.altScale.low; }
    void SetAltMin(double min);
    double GetAltMax() const { return axes_.altScale.high; }
    void SetAltMax(double max);

    // The look

    bool GetShowAltScale() const { return axes_.showAltScale; }
    void SetShowAltScale(bool show) { LayOutWith(axes_.showAltScale, show); }
    const std::string& GetXlegend() const { return axes_.legendX; }
    void SetXlegend(std::string_view legend) { LayOutWith(axes_.legendX, legend); }
    const std::string& GetYlegend() const { return axes_.legendY; }
    void SetYlegend(std::string_view legend) { LayOutWith(axes_.legendY, legend); }
    bool GetShowYlegend() const { return axes_.showLegendY; }
    void SetShowYlegend(bool show) { LayOutWith(axes_.showLegendY, show); }
    bool GetShowGrid() const { return axes_.showGrid; }
    void SetShowGrid(bool show);

    forms::TColor GetBackColor() const { return backColor_; }
    void SetBackColor(forms::TColor color) { DrawWith(backColor_, color); }
    forms::TColor GetGridColor() const { return axes_.gridColor; }
    void SetGridColor(forms::TColor color) { DrawWith(axes_.gridColor, color); }
    forms::TColor GetAxesColor() const { return axes_.color; }
    void SetAxesColor(forms::TColor color) { DrawWith(axes_.color, color); }
    forms::TColor GetAltColor() const { return axes_.altColor; }
    void SetAltColor(forms::TColor color) { DrawWith(axes_.altColor, color); }

    int GetScrollBarSize() const { return scrollBar_.GetHeight(); }
    void SetScrollBarSize(int height);
    int GetSBbevelWidth() const { return scrollBar_.GetBevel(); }
    void SetSBbevelWidth(int bevel) { scrollBar_.SetBevel(bevel); }
    forms::TColor GetScrollBarColor() const { return scrollBar_.GetBackColor(); }
    void SetScrollBarColor(forms::TColor color) { scrollBar_.SetBackColor(color); }
    forms::TColor GetScrollBarBtnColor() const { return scrollBar_.GetColor(); }
    void SetScrollBarBtnColor(forms::TColor color) { scrollBar_.SetColor(color); }
    forms::TColor GetScrollBarColorArrow() const { return scrollBar_.GetColorArrow(); }
    void SetScrollBarColorArrow(forms::TColor color) { scrollBar_.SetColorArrow(color); }
    forms::TColor GetScrollBarColorDisabled() const { return scrollBar_.GetColorDisabled(); }
    void SetScrollBarColorDisabled(forms::TColor color) { scrollBar_.SetColorDisabled(color); }
    forms::TColor GetScrollBarColorArrowDisabled() const { return scrollBar_.GetColorDisabledArrow(); }
    void SetScrollBarColorArrowDisabled(forms::TColor color) { scrollBar_.SetColorDisabledArrow(color); }

    void SetBounds(int left, int top, int width, int height) override;

    // The marker

    bool GetShowMarker() const { return showMarker_; }
    void SetShowMarker(bool show) { LayOutWith(showMarker_, show); }
    /// Drawing brings it into the range.
    int64_t GetMarkerFreq() const { return markerFreq_; }
    void SetMarkerFreq(int64_t frequency);
    forms::TColor GetMarkerColor() const { return markerColor_; }
    void SetMarkerColor(forms::TColor color) { DrawWith(markerColor_, color); }
    /// Whether the marker's row of the label strip shows the cursor's values less the marker's.
    bool GetDeltaMode() const { return deltaMode_; }
    void SetDeltaMode(bool delta);
    /// Whether zooming keeps a marker that shows in the middle of the view.
    bool GetMarkerZoom() const { return markerZoom_; }
    void SetMarkerZoom(bool follow);

    // The lines. For a line that does not exist these change nothing and answer 0 or false, unless noted.

    /// Appends an empty line, with its texts cut to `TmyGraphLine::LongestText`. Answers `Done`.
    int AddGraphLine(std::string_view name, std::string_view unit, forms::TColor color, bool alternative);
    int GetLinesCount() const { return static_cast<int>(lines_.size()); }
    void ClearGraph();
    /// Drops a line's samples. Answers `Done` or `NoSuchLine`.
    int ClearGraphLine(int line);
    int GetLineLen(int line) const;
    bool GetShowLine(int line) const;
    bool SetShowLine(int line, bool show);
    forms::TColor GetLineColor(int line) const;
    void SetLineColor(int line, forms::TColor color);
    /// A number of the caller's, which is saved with the line.
    int GetLinePos(int line) const;
    int SetLinePos(int line, int position);

    /// Stores a value, clamped to the line's scale. An index that is negative or would leave a gap appends.
    /// Only `follow` redraws: it brings the view and the cursor to the point, which fires `OnVisiTune`.
    int ChangeSample(int line, int index, double value, bool follow);
    int AddSample(int line, double value, bool follow) { return ChangeSample(line, -1, value, follow); }
    int SetSample(int line, int64_t frequency, double value, bool follow);
    /// `Min` - 1 where there is no sample.
    double GetSample(int line, int64_t frequency) const;
    double GetSampleIndex(int line, int index) const { return GetSample(line, GetFreq(index)); }

    // Coordinates

    int64_t GetFreq(int index) const { return View().FrequencyOf(index); }
    /// Counts from the plot's left edge.
    int GetX(int64_t frequency) const;
    /// Counts from the control's top edge.
    int GetY(double value, bool alternative) const { return ScreenPlot().RowOf(value, alternative); }
    const PlotLayout& GetLayout() const { return layout_; }

    // Drawing

    /// Lays the plot out and draws everything.
    void GetFontSizes();
    /// Draws everything, and leaves no cursor.
    void DrawGrid();
    /// Adds the lines and the marker to what is there.
    void DrawGraph();
    /// A second call takes the marker away again.
    void DrawMarker();
    void DrawTopLabel(int64_t cursorFrequency);
    void ClearTopLabel();

    // Files and paper

    /// Saves the range and the lines. A file that cannot be completed is deleted.
    bool SaveToFile(const std::string& path, std::span<const std::byte, CallerBlockSize> callerBlock) const;
    /// Takes the file's range and adds its lines, hidden. A failure leaves the graph as it was, though
    /// `callerBlock` is filled as soon as the file's header has been accepted.
    bool LoadFromFile(const std::string& path, std::span<std::byte, CallerBlockSize> callerBlock);

    /// Prints the whole range in strips as wide as the view, which stays at the last of them. Axes and labels
    /// keep their colours. False when the job could not be started or finished.
    bool Print(forms::TPrinter& printer);
    /// The same on the default printer.
    bool Print();

protected:
    void WndProc(forms::TMessage& message) override;

private:
    template <class T, class Value>
    void LayOutWith(T& field, Value value)
    {
        field = value;
        GetFontSizes();
    }

    void DrawWith(forms::TColor& field, forms::TColor color);

    // spectrum_graph.cpp
    FrequencyView View() const { return {GetStart(), GetEnd(), step_, GetPos(), GetLength()}; }
    Plot ScreenPlot() const { return {layout_, axes_, View()}; }
    void Rearrange(const std::function<void()>& change);
    void ApplyZoom(int zoom);
    void StandUp();
    void FOnPosChange();

    // spectrum_graph_lines.cpp
    bool HasLine(int line) const { return line >= 0 && line < GetLinesCount(); }
    void Follow(int64_t frequency);

    // spectrum_graph_mouse.cpp
    void FOnMouseDown(forms::TMouseButton button, forms::TShiftState shift, int x, int y);
    void FOnMouseUp(forms::TMouseButton button, forms::TShiftState shift, int x, int y);
    void FOnMouseMove(forms::TShiftState shift, int x, int y);
    void FOnLeaveImage();
    bool IsNearMarker(forms::TPoint point) const;
    void DragMarker(int64_t frequency);
    void MoveCursor(std::optional<int> x);

    // spectrum_graph_paint.cpp
    void InvertColumn(int x, forms::TColor color);
    std::string MarkerReading(const TmyGraphLine& line, int64_t cursorIndex) const;

    // spectrum_graph_print.cpp
    PlotLayout GetPrintSizes(forms::TPrinter& printer, double scale) const;
    void PrintStrips(forms::TPrinter& printer);
    void PrintDrawGraph(forms::TPrinter& printer, const Plot& strip) const;

    TmyScrollBar& scrollBar_ = Add<TmyScrollBar>({0, 0, 200, 20}); ///< Holds the range and the view.
    TmyImage& image_ = Add<TmyImage>({});
    forms::TBitmap graphBitmap_; ///< The lines on black, before they join the grid.

    std::vector<TmyGraphLine> lines_;
    int64_t step_ = 1'000'000;
    int zoom_ = 1;
    GraphAxes axes_;
    forms::TColor backColor_ = forms::clBlack;

    PlotLayout layout_;
    ExtraMargins extraMargins_;
    bool rearranging_ = false; ///< The layout does not suit the view just now.

    int64_t markerFreq_ = 0;
    forms::TColor markerColor_ = forms::clBlue;
    bool showMarker_ = false;
    bool deltaMode_ = false;
    bool markerZoom_ = false;
    bool overMarker_ = false;
    bool draggingMarker_ = false;
    std::optional<int> cursorX_; ///< Where the cursor line is drawn now.
    forms::TColor drawnCursorColor_ = forms::clBlack;
};

/// Moves a colour towards white by a positive `factor` of the way, or towards black by a negative one.
forms::TColor ShadeColor(forms::TColor color, double factor);

void RegisterSpectrumGraph(forms::TPalette& palette);

} // namespace controls
