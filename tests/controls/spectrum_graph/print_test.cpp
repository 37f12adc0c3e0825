/*
 * Checks the printed graph on bitmaps that stand in for paper, and the line tracing that printing
 * uses. A zoomed graph is printed as strips below one another, each showing one view of the range,
 * and the tests find them by the rows of their frequency axes. Sizes on paper follow from the
 * page's width against the graph's, so expected positions are computed from the scaled font and
 * plot height. The last two tests call PrintedTrace directly with small plots whose corners can be
 * worked out by hand.
 */
#include "controls/spectrum_graph/trace.h"
#include "controls/text_size.h"
#include "tests/controls/spectrum_graph/fixture.h"

namespace controls {
namespace {

using namespace forms;
using namespace test;

// The axes get a colour of their own, so that their pixels can be told from the lines, grid and
// labels.
constexpr TColor Ink = Rgb(0, 0, 200);

class SpectrumGraphPrint : public SpectrumGraphTest
{
protected:
    // On a page 600 wide everything is doubled, and a strip's plot is 200 high.
    SpectrumGraphPrint()
    {
        graph_.SetSize(300, 120);
        graph_.SetAxesColor(Ink);
        graph_.SetFontColor(clBlack);
    }

    static int TextHeight() { return MeasureText({.Height = -17}, "0").Height; }
    static int Top() { return TextHeight() * 3 / 2; }
    // From one axis to the next lie a plot of 200 rows and the margins between two strips.
    static int Pitch() { return 200 + 2 * (TextHeight() + 5); }

    /// The rows at which the frequency axes lie.
    static std::vector<int> Baselines(const TBitmap& page)
    {
        std::vector<int> rows;
        for (int y = 0; y < page.GetHeight(); ++y)
        {
            // The count has to exceed half the page's width of 600, which an axis does and the
            // ticks do not.
            if (std::ranges::count(page.ScanLine(y), Ink, PixelToColor) > 300)
                rows.push_back(y);
        }
        return rows;
    }
};

TEST(SpectrumGraphShade, ColoursMoveTowardsBlackOrWhite)
{
    // The change is cut to whole units: half of 255 is 127, which leaves 128 when darkening and
    // gives 127 when lightening. A flag in the top byte of the colour is dropped.
    EXPECT_EQ(ShadeColor(clRed, -0.5), Rgb(128, 0, 0));
    EXPECT_EQ(ShadeColor(clWhite, -0.5), Grey(128));
    EXPECT_EQ(ShadeColor(0x02000000 | clRed, 0.5), Rgb(255, 127, 127));
}

TEST_F(SpectrumGraphPrint, StripsCoverTheRangeAndNoneIsCutByThePagesEnd)
{
    // At zoom 4 a view shows 5 MHz, so the range needs four strips, the last from 103 to 108 MHz.
    graph_.SetZoom(4);
    graph_.SetPos(103 * MHz);
    const TBitmap lastView = Picture();
    graph_.SetPos(90 * MHz);

    BitmapPrinter printer(600, 3 * Pitch() + 205); // A fourth plot would fit, but not its margins.
    ASSERT_TRUE(graph_.Print(printer));

    const int first = Top() + 201;
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(Baselines(printer.pages[0]), (std::vector{first, first + Pitch(), first + 2 * Pitch()}));
    EXPECT_EQ(Baselines(printer.pages[1]), std::vector{first});
    // Printing steps the view through the range and leaves it at the last strip, not at the 90 MHz
    // set before.
    EXPECT_EQ(graph_.GetPos(), 103 * MHz);
    EXPECT_TRUE(SamePicture(Picture(), lastView));
}

TEST_F(SpectrumGraphPrint, LinesAreDarkerTheLastThickerAndAlternativeOnesDotted)
{
    graph_.SetShowGrid(false);
    AddLine(clRed, std::vector(21, -80.0));
    AddLine(clAqua, std::vector(21, -60.0));
    AddLine(clFuchsia, std::vector(21, 40.0), true);
    graph_.SetShowLine(1, false);
    BitmapPrinter printer(600, 400);
    ASSERT_TRUE(graph_.Print(printer));

    const TBitmap& page = printer.pages.at(0);
    const TRect solid = ExtentOf(page, clMaroon);
    // -80 is the middle of the scale, so the line lies 100 rows into the plot of 200.
    EXPECT_EQ(solid.Top, Top() + 100);
    EXPECT_EQ(solid.Height(), 1);
    EXPECT_EQ(CountPixels(page, clMaroon), solid.Width());
    EXPECT_EQ(CountPixels(page, clTeal), 0);
    EXPECT_EQ(ExtentOf(page, clPurple).Height(), 2);
    // A solid line two rows high would have twice as many pixels as the thin one is wide; fewer
    // than one and a half times show that it has gaps.
    EXPECT_LT(CountPixels(page, clPurple), solid.Width() * 3 / 2);
}

TEST_F(SpectrumGraphPrint, AWideLabelWidensThePrintedMarginAlone)
{
    graph_.SetZoom(2);
    graph_.SetMax(1);
    graph_.SetMin(0);
    const int screenMargin = Layout().left;
    BitmapPrinter printer(1200, 1100);
    ASSERT_TRUE(graph_.Print(printer));

    const TBitmap& page = printer.pages.at(0);
    // The page is four times as wide as the graph, so the font and the plot's height of 100 are
    // scaled by 4.
    const TSize label = MeasureText({.Height = -35}, "0.2");
    const int first = label.Height * 3 / 2 + 401;
    EXPECT_EQ(Baselines(page), (std::vector{first, first + 400 + 2 * (label.Height + 5)}));
    EXPECT_GT(ExtentOf(page, Ink).Left, label.Width);
    EXPECT_EQ(Layout().left, screenMargin);
}

TEST_F(SpectrumGraphPrint, AJobThatFailsIsReported)
{
    graph_.SetZoom(4);
    graph_.SetPos(90 * MHz);
    BitmapPrinter printer(600, 100);
    // The job is refused before the first strip, so the view has not moved from 90 MHz.
    printer.starts = false;
    EXPECT_FALSE(graph_.Print(printer));
    EXPECT_TRUE(printer.pages.empty());
    EXPECT_EQ(graph_.GetPos(), 90 * MHz);

    printer.starts = true;
    printer.finishes = false;
    EXPECT_FALSE(graph_.Print(printer));
    EXPECT_EQ(printer.pages.size(), 4u) << "Strips higher than the page get one each, and no empty one";
}

TEST(SpectrumGraphTrace, APrintedLineIsCutAtThePlotsEdges)
{
    const GraphAxes axes{.mainScale = {0, 128}};
    const Plot plot{{.left = 10, .width = 101, .height = 128},
                    axes,
                    {.stop = 500, .step = 100, .position = 50, .length = 200}};

    // The view from 50 to 250 covers 100 pixels, half a pixel a unit, so samples lie 50 pixels
    // apart at 35, 85 and 135. The right edge at 111 is 26 pixels past 85, and the row has moved
    // 26 of the 50 rows from 100 to 50, which gives 74.
    EXPECT_EQ(PrintedTrace(plot, {.samples = {0, 98, 28, 78, 0}}),
              (std::vector<TPoint>{{10, 80}, {35, 30}, {85, 100}, {111, 74}}));
    EXPECT_TRUE(PrintedTrace(plot, {.samples = {5}}).empty());
}

TEST(SpectrumGraphTrace, ADensePrintedLineKeepsItsPeaksInAFewCorners)
{
    const GraphAxes axes{.mainScale = {0, 128}};
    const Plot plot{{.width = 100, .height = 128}, axes, {.stop = 10'000, .step = 1, .length = 10'000}};
    TmyGraphLine line{.samples = std::vector(10'001, 64.0f)};
    // Both extremes fall into column 50, as 5010 * 99 / 10,000 = 49.6 and 5020 gives 49.7.
    // Thinning that kept one value a column would lose one of them; the limit below allows four
    // corners for each of the 100 columns.
    line.samples[5010] = 128;
    line.samples[5020] = 0;

    const std::vector<TPoint> corners = PrintedTrace(plot, line);
    EXPECT_LE(corners.size(), 400u);
    EXPECT_EQ(std::ranges::count(corners, TPoint{50, 0}), 1);
    EXPECT_EQ(std::ranges::count(corners, TPoint{50, 128}), 1);
}

} // namespace
} // namespace controls
