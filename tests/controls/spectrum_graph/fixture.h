/*
 * Gives the graph's tests a form with a 600 by 300 graph and direct access to its scroll bar and
 * image, plus a printer that keeps its pages in memory. Tests feed the graph through AddLine, take
 * positions from Layout and At, and read the result from Picture. Positions from At include the
 * plot's offset in the image, which GetX leaves out.
 */
#pragma once

#include "controls/spectrum_graph/spectrum_graph.h"
#include "tests/support/control_test.h"

namespace test {

inline constexpr int64_t MHz = 1'000'000;

class SpectrumGraphTest : public ControlTest
{
protected:
    const controls::PlotLayout& Layout() const { return graph_.GetLayout(); }
    forms::TBitmap Picture() const { return image_.GetBitmap(); }

    /// Resizes the graph round a plot of this size.
    void SizePlot(int width, int height)
    {
        // The margins are taken as they are now, so the plot gets its size exactly if they do not
        // change with the graph's size.
        graph_.SetSize(graph_.GetWidth() + width - Layout().width,
                       graph_.GetHeight() + height - Layout().height);
    }

    /// The point half way up the plot at a frequency.
    forms::TPoint At(int64_t frequency) const
    {
        return {Layout().left + graph_.GetX(frequency), Layout().top + Layout().height / 2};
    }

    void AddLine(forms::TColor color, const std::vector<double>& values, bool alternative = false)
    {
        graph_.AddGraphLine("Level", "dBm", color, alternative);
        for (const double value : values)
            graph_.AddSample(graph_.GetLinesCount() - 1, value, false);
    }

    controls::TmyFreqGraph& graph_ = form_.Add<controls::TmyFreqGraph>({0, 0, 600, 300});
    // Both references come from graph_, which must therefore be declared first. The casts throw if
    // the order of the graph's child controls changes.
    controls::TmyScrollBar& scrollBar_ = dynamic_cast<controls::TmyScrollBar&>(*graph_.GetControls()[0]);
    controls::TmyImage& image_ = dynamic_cast<controls::TmyImage&>(*graph_.GetControls()[1]);
};

/// A printer whose pages are white bitmaps.
class BitmapPrinter : public forms::TPrinter
{
public:
    BitmapPrinter(int width, int height) : page_(width, height) {}

    bool starts = true;
    bool finishes = true;
    std::vector<forms::TBitmap> pages;

    bool BeginDoc(const std::string&) override { return starts; }

    void NewPage() override
    {
        // A page is stored when it is finished, not when it is begun, and the canvas is then
        // cleared for the next.
        pages.push_back(page_);
        page_.GetCanvas().FillRect(page_.GetRect(), forms::clWhite);
    }

    bool EndDoc() override
    {
        // The last page has no successor to push it out, so it is stored here, even if the job is
        // to be reported as failed.
        NewPage();
        return finishes;
    }

    forms::TCanvas& GetCanvas() override { return page_.GetCanvas(); }
    int GetPageWidth() const override { return page_.GetWidth(); }
    int GetPageHeight() const override { return page_.GetHeight(); }

private:
    forms::TBitmap page_;
};

} // namespace test
