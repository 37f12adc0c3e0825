/*
 * Feeds samples to a graph control and checks the maximum and mean it reports and the picture it
 * draws. Samples fill a fixed number of slots, which start at zero, and the oldest makes way for
 * the newest. The fixture cuts the strip of values out of a snapshot and draws the expected strip
 * itself, so that texts can be compared pixel by pixel. Other tests turn the texts or the grid
 * off, or rely on colours, to look at one part of the drawing alone.
 */
#include "controls/text_size.h"
#include "controls/traffic_graph.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

class TrafficGraph : public ControlTest
{
protected:
    std::pair<int32_t, int32_t> MaximumAndAverage() const
    {
        return {graph_.GetMaximum(), graph_.GetAverage()};
    }

    /// The strip below the plot, as the graph draws it.
    TBitmap ValueStrip()
    {
        const TBitmap picture = Snapshot(graph_);
        const int height = MeasureText({}, "Max=").Height;
        TBitmap strip(picture.GetWidth(), height);
        strip.GetCanvas().CopyRect(
            strip.GetRect(), picture.GetCanvas(),
            {0, picture.GetHeight() - height, picture.GetWidth(), picture.GetHeight()});
        return strip;
    }

    /// The mean and the maximum as they should show: each in its own colour and half, cut short when too
    /// long.
    static TBitmap ValueTexts(const TRect& strip, const std::string& average, const std::string& maximum)
    {
        // Only the size of the passed rectangle matters. The texts are drawn from the origin, as
        // the strip cut out by ValueStrip() starts there too.
        TBitmap texts(strip.Width(), strip.Height());
        TCanvas& canvas = texts.GetCanvas();
        canvas.FillRect(texts.GetRect(), clBlack);
        canvas.Brush = {clBlack};
        // Rounds down: a width of 201 starts the maximum at column 100, and a width of 81 at
        // column 40.
        const int half = strip.Width() / 2;
        const UINT flags = SingleLineFlags(taLeftJustify, tlTop) | DT_END_ELLIPSIS;
        canvas.Font = {.Color = clAqua};
        canvas.DrawText(average, {0, 0, half, strip.Height()}, flags);
        canvas.Font = {.Color = clRed};
        canvas.DrawText(maximum, {half, 0, strip.Width(), strip.Height()}, flags);
        return texts;
    }

    TpdXYGraph& graph_ = form_.Add<TpdXYGraph>({10, 10, 201, 101}, "Incoming");
};

TEST_F(TrafficGraph, KeepsTheNewestSamples)
{
    for (int32_t sample = 25; sample > 0; --sample)
        graph_.Add(sample);
    // Of 25 samples the 20 slots keep 20 down to 1. Their sum is 210, and the mean of 10.5 is cut
    // to 10.
    EXPECT_EQ(MaximumAndAverage(), std::pair(20, 10));

    graph_.SetNumSamples(4);
    // Four slots are too few, so the request is ignored and the old number stays.
    EXPECT_EQ(graph_.GetNumSamples(), 20);
    graph_.SetNumSamples(10);
    EXPECT_EQ(MaximumAndAverage(), std::pair(10, 5));

    // The zeros come in as the newest, so the 10 is the next to go.
    graph_.SetNumSamples(25);
    graph_.Add(0);
    // What remains is 9 down to 1, a sum of 45 over 25 slots: 1.8, cut to 1.
    EXPECT_EQ(MaximumAndAverage(), std::pair(9, 1));
}

TEST_F(TrafficGraph, MeanAndMaximumShowBelowThePlot)
{
    graph_.SetNumSamples(5);
    // Every slot gets a sample, because one left at zero would pull the yellow line down into the
    // strip. The sum is 46, so the mean of 9.2 shows as 9.
    for (const int32_t sample : {6, 10, 10, 10, 10})
        graph_.Add(sample);
    TBitmap strip = ValueStrip();
    EXPECT_FALSE(InkOf(strip, clAqua).IsEmpty());
    EXPECT_TRUE(SamePicture(strip, ValueTexts(strip.GetRect(), "Avr=9", "Max=10")));

    graph_.SetSize(81, 101);
    for (int i = 0; i < 5; ++i)
        graph_.Add(INT32_MAX);
    strip = ValueStrip();
    EXPECT_TRUE(SamePicture(strip, ValueTexts(strip.GetRect(), "Avr=2147483647", "Max=2147483647")));
    // Half of 81 is 40, so the shortened mean must end before the maximum begins.
    EXPECT_LT(InkOf(strip, clAqua).Right, 40);
}

TEST_F(TrafficGraph, MeanOfAFastLinkDoesNotOverflow)
{
    for (int i = 0; i < 20; ++i)
        graph_.Add(INT32_MAX);
    // Twenty such samples add up to 42,949,672,940, far beyond 32 bits, so the sum needs a wider
    // type than the samples.
    EXPECT_EQ(graph_.GetAverage(), INT32_MAX);
}

TEST_F(TrafficGraph, LinesAreScaledToTheLargestSampleAndShowAtOnce)
{
    graph_.SetShowText(false);
    graph_.SetShowGrid(false);
    graph_.SetNumSamples(5);
    for (const int32_t sample : {500, 500, 1000, 250, 250})
        graph_.Add(sample);
    // Adding a sample repaints at once and leaves nothing waiting for a paint message.
    EXPECT_FALSE(IsInvalid(graph_));

    const TBitmap picture = Snapshot(graph_);
    // Five samples leave four gaps of 50 pixels, with the oldest at the left. The largest, 1000,
    // is at row 0, so 500 falls on row 50 and 250 on row 75.
    for (const auto [x, y] : {TPoint{0, 50}, {50, 50}, {100, 0}, {150, 75}, {200, 75}})
        EXPECT_EQ(PixelOf(picture, x, y), clYellow) << x;
    // The mean is 500, also row 50. The yellow line covers columns 0 to 50 of that row, so aqua
    // first shows at 51.
    EXPECT_EQ(ExtentOf(picture, clAqua), (TRect{51, 50, 201, 51}));

    graph_.Add(INT32_MIN);
    // Even the lowest possible sample gives a line that reaches the last row, 100.
    EXPECT_EQ(ExtentOf(Snapshot(graph_), clYellow).Bottom, 101);
}

TEST_F(TrafficGraph, GridFillsThePlotBetweenTheTexts)
{
    const int text = MeasureText({}, "Max=0").Height;
    graph_.SetGridHSpacing(4);
    // Neither 0 nor -1 is a usable spacing, so the 4 and the 2 set before stay in force.
    graph_.SetGridHSpacing(0);
    graph_.SetGridVSpacing(2);
    graph_.SetGridVSpacing(-1);

    const TBitmap picture = Snapshot(graph_);
    const TRect plot{0, text, 201, 101 - text};
    EXPECT_EQ(ExtentOf(picture, clTeal), plot);
    // Four spaces across need 5 upright lines, and two spaces down need 3 level ones. The 5
    // crossings on each level line are counted once.
    EXPECT_EQ(CountPixels(picture, clTeal), 5 * plot.Height() + 3 * (plot.Width() - 5));
    // With no samples yet, the line of zeros runs one row below the grid.
    EXPECT_EQ(ExtentOf(picture, clYellow), (TRect{0, plot.Bottom, 201, plot.Bottom + 1}));
    EXPECT_LE(InkOf(picture, clLime).Bottom, plot.Top);
    EXPECT_NEAR(InkOf(picture, clRed).Left, 100, 1);
}

TEST_F(TrafficGraph, DisabledItHasOnlyOneColour)
{
    graph_.Add(100);
    graph_.SetDisabledColor(clBlue);
    graph_.SetEnabled(false);

    const TBitmap picture = Snapshot(graph_);
    EXPECT_GT(CountPixels(picture, clBlue), 1000);
    // Black and blue have no red or green in them, so a pixel in one of the usual colours would be
    // found here.
    EXPECT_EQ(ExtentOf(picture, [](TColor pixel) { return RedOf(pixel) + GreenOf(pixel) > 0; }), TRect{});
}

} // namespace
} // namespace controls
