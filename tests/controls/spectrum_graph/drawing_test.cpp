/*
 * Checks how the graph divides its area and what it paints there. The first tests call the scale
 * and label helpers directly; the rest change the graph through its setters and compare its
 * layout, or the pixels of its picture, with positions worked out from text widths and the plot's
 * size. Tests that need exact coordinates first give the plot a size at which a pixel stands for a
 * round number of units. The last test feeds in extreme values and demands that the original
 * picture can be restored after each.
 */
#include "controls/text_size.h"
#include "platform/text.h"
#include "tests/controls/spectrum_graph/fixture.h"

#include <cmath>

namespace controls {
namespace {

using namespace forms;
using namespace test;

// Expected texts are written with a point, so they have to be adapted before they are compared
// with labels in the system's own notation.
std::string Localized(std::string text)
{
    std::ranges::replace(text, '.', platform::DecimalSeparator());
    return text;
}

TEST(SpectrumGraphScales, TheValueStepDoublesUntilTheLabelsFit)
{
    const ValueScale scale{-130, -30};
    // The arguments are the text's height and the plot's. On 100 rows a step of 20 sets the labels
    // 20 pixels apart, while half of it would leave 10 for text 13 high. On 200 rows 8 units make
    // 16 pixels and 4 would make 8.
    EXPECT_EQ(scale.GridStep(13, 100), 20);
    EXPECT_EQ(scale.Ticks(20), (std::vector<double>{-130, -110, -90, -70, -50, -30}));
    EXPECT_EQ(scale.GridStep(13, 200), 8);
    EXPECT_DOUBLE_EQ((ValueScale{0, 1}.GridStep(13, 100)), 0.2);
}

TEST(SpectrumGraphScales, LabelsHaveTheDigitsOfTheirStep)
{
    // Steps of 10 and more pad to two digits, and fractional steps set the number of decimals:
    // 0.25 needs two, 0.1 one. Halves round away from zero, so 0.25 reads 0.3, and a value that
    // rounds to zero loses its minus sign.
    const std::tuple<double, double, const char*> values[] = {
        {10, -130, "-130"},    {10, 0, "00"},      {20, -5, "-05"},    {0.5, 3, "3.0"},
        {0.25, -1.5, "-1.50"}, {0.1, 0.25, "0.3"}, {0.1, -0.01, "0.0"}};
    for (const auto& [step, value, text] : values)
        EXPECT_EQ(LabelFormat::ForValueStep(step).Text(value), Localized(text));

    // A step of whole megahertz needs no decimals. One hertz less already needs one, and a step of
    // 1 Hz needs six to tell neighbouring labels apart.
    const std::pair<int64_t, const char*> frequencies[] = {
        {20 * MHz, "98"}, {MHz, "98"}, {MHz - 1, "98.1"}, {1000, "98.123"}, {1, "98.123456"}};
    for (const auto& [step, text] : frequencies)
        EXPECT_EQ(LabelFormat::ForFrequencyStep(step).MegahertzText(98'123'456), Localized(text));
}

class SpectrumGraphDrawing : public SpectrumGraphTest
{
protected:
    int TextWidth(std::string_view text) const { return MeasureText(graph_.GetFont(), text).Width; }

    /// Whether the picture shows a text at a place.
    bool Shows(TPoint corner, const std::string& text, TColor color) const
    {
        // Draws the text over a copy of the picture and looks for a difference. If the same text
        // already stands there in the same font and colour, painting it again changes nothing. The
        // black brush makes the background count too, so stray ink between the letters fails the
        // check.
        TBitmap expected = Picture();
        expected.GetCanvas().Font = graph_.GetFont();
        expected.GetCanvas().Font.Color = color;
        expected.GetCanvas().Brush = {clBlack};
        expected.GetCanvas().TextOut(corner.X, corner.Y, Localized(text));
        return SamePicture(expected, Picture());
    }
};

TEST_F(SpectrumGraphDrawing, TheMarginsHoldTheLabelsAndLegends)
{
    // One line of text takes one and a half heights, 13 * 3 / 2 = 19, and a second line adds one
    // whole height.
    EXPECT_EQ(TopMargin(13, 1), 19);
    EXPECT_EQ(TopMargin(13, 2), 32);

    const int h = MeasureText(graph_.GetFont(), "0").Height;
    EXPECT_EQ(Layout().left, TextWidth("-130") + 7);
    EXPECT_EQ(Layout().Right(), 600);
    EXPECT_EQ(Layout().top, h * 3 / 2);
    EXPECT_EQ(Layout().Bottom(), 280 - h - 5);

    graph_.SetScrollBarSize(30);
    graph_.SetXlegend("MHz");
    graph_.SetYlegend("Signal level");
    graph_.SetShowYlegend(true);
    graph_.SetShowMarker(true);
    EXPECT_EQ(scrollBar_.GetBounds(), (TBounds{0, 270, 600, 30}));
    // The legend is wider than the labels of the scale, so it alone decides the left margin now.
    EXPECT_EQ(Layout().left, TextWidth("Signal level"));
    EXPECT_EQ(Layout().Right(), 600 - TextWidth("MHz"));
    EXPECT_EQ(Layout().top, h * 5 / 2);
    EXPECT_EQ(Layout().Bottom(), 270 - h - 5);
    EXPECT_TRUE(Shows({0, 0}, "Signal level", clWhite));
    EXPECT_TRUE(Shows({Layout().Right(), Layout().Bottom()}, "MHz", clWhite));

    // The first guess is 2 pixels short for a label as wide as the scale's end.
    graph_.SetShowAltScale(true);
    EXPECT_EQ(Layout().Right(), 600 - TextWidth("MHz") - (TextWidth("160") + 7 + 5));
    EXPECT_TRUE(Shows({Layout().Right() + 7, Layout().top - h / 2}, "160", clPurple));

    graph_.SetFont({.Height = -22});
    EXPECT_EQ(Layout().left, TextWidth("Signal level"));
}

TEST_F(SpectrumGraphDrawing, AWideLabelWidensTheMarginUntilTheScaleIsSet)
{
    graph_.SetMax(1);
    graph_.SetMin(0);
    const int widened = Layout().left;
    // The margin starts from the width of the scale's end, here "0", plus 7 pixels, and grows by 5
    // at a time until the widest label fits. That is why it can miss the exact width by up to 2
    // pixels.
    EXPECT_EQ((widened - TextWidth("0") - 7) % 5, 0);
    EXPECT_NEAR(widened, TextWidth(Localized("0.08")) + 7, 2);

    graph_.SetHeight(150); // The labels lose a decimal.
    // Shorter labels do not narrow the margin again, so the plot does not jump while the graph is
    // resized. Setting the scale starts the measurement afresh, even with the value it already
    // has.
    EXPECT_EQ(Layout().left, widened);
    graph_.SetMin(0);
    EXPECT_LT(Layout().left, widened);
}

TEST_F(SpectrumGraphDrawing, TheFrequencyStepGrowsUntilTheLabelsFit)
{
    // With room for an eleventh label the search goes on to 200 kHz, whose labels are wider.
    const int pitch = TextWidth("108") * 5 / 3;
    // The range is 20 MHz wide. Ten pitches hold the ten intervals of a 2 MHz step exactly; with
    // nine they no longer fit, and 4 MHz leaves five intervals.
    for (const auto& [labels, step] : {std::pair(10, 2 * MHz), {9, 4 * MHz}, {4, 10 * MHz}, {11, 5 * MHz}})
    {
        SizePlot(labels * pitch, 100);
        EXPECT_EQ(Layout().frequencyGrid.step, step) << labels;
    }

    // Samples now lie 3 MHz apart, so a grid step of 2 or 5 MHz would put ticks where there is no
    // point.
    graph_.SetRange(0, 21 * MHz, 3 * MHz);
    EXPECT_EQ(Layout().frequencyGrid.step, 3 * MHz) << "Ticks lie on points";
}

TEST_F(SpectrumGraphDrawing, AxesTicksAndLabelsLieWhereTheCoordinatesSay)
{
    SizePlot(401, 100);
    graph_.SetStep(4 * MHz);
    // 20 MHz over 400 pixels make 50 kHz a pixel, and half a pixel rounds up to 1. On the
    // alternative scale from 0 to 160 the value 40 is a quarter of the height, 25 rows above the
    // bottom.
    EXPECT_EQ(graph_.GetX(88 * MHz), 0);
    EXPECT_EQ(graph_.GetX(88 * MHz + 25'000), 1);
    EXPECT_EQ(graph_.GetX(108 * MHz), 400);
    EXPECT_EQ(graph_.GetY(-30, false), Layout().top);
    EXPECT_EQ(graph_.GetY(-130, false), Layout().Bottom());
    EXPECT_EQ(graph_.GetY(40, true), Layout().Bottom() - 25);

    const int left = Layout().left, bottom = Layout().Bottom(), h = Layout().textHeight;
    // The axes cross in the sixth column of the second row. The ticks reach 4 pixels beyond them,
    // to the left and downwards.
    EXPECT_EQ(Sketch(Snapshot(graph_), {left - 5, bottom - 1, left + 3, bottom + 6}, clWhite),
              (Rows{".....#..", ".#######", ".....#..", ".....#..", ".....#..", ".....#..", "........"}));
    EXPECT_TRUE(Shows({left - TextWidth("-90") - 7, bottom - 40 - h / 2}, "-90", clYellow));
    EXPECT_TRUE(Shows({left + 240 - TextWidth("100.0") / 2, bottom + 6}, "100.0", clYellow));
    // The label at the right end is not centred on its tick but moved left to end there, at the
    // edge of the plot.
    EXPECT_TRUE(Shows({left + 400 - TextWidth("108.0") / 2 * 2, bottom + 6}, "108.0", clYellow));

    EXPECT_GT(CountPixels(Picture(), clGreen), 0);
    graph_.SetShowGrid(false);
    EXPECT_EQ(CountPixels(Picture(), clGreen), 0);
}

TEST_F(SpectrumGraphDrawing, FewPointsMakeAPolylineThatScrollsAndHides)
{
    SizePlot(401, 100);
    graph_.SetShowGrid(false);
    graph_.SetZoom(2);
    graph_.SetPos(88 * MHz);
    AddLine(clRed, {-80, -80, -80, -80});
    graph_.DrawGrid();

    const int left = Layout().left, y = Layout().Bottom() - 50;
    // Zoom 2 shows 10 MHz, 40 pixels for each megahertz, so four points span 120 pixels. The
    // column at the left edge is not red, and neither is the line's end pixel.
    EXPECT_EQ(ExtentOf(Picture(), clRed), (TRect{left + 1, y, left + 120, y + 1}));
    scrollBar_.SetPos(90 * MHz + MHz / 2);
    // The last point, 91 MHz, is now half a megahertz from the left edge, which is 20 pixels.
    EXPECT_NEAR(ExtentOf(Picture(), clRed).Right, left + 20, 1);
    graph_.SetShowLine(0, false);
    EXPECT_EQ(CountPixels(Picture(), clRed), 0);
}

TEST_F(SpectrumGraphDrawing, TwoMillionPointsMakeOneRunAColumnAndTheRunsTouch)
{
    SizePlot(501, 128);
    graph_.SetShowGrid(false);
    graph_.SetMax(-2); // A row for each decibel.
    graph_.SetRange(0, 2'000'000, 1);
    // Each column stands for 4000 points. The level drops after index 1,002,000, which is column
    // 250.5 and rounds to 251. The peak and the dip at 990,000 and 990,001 both fall into column
    // 248.
    std::vector<double> values(1'002'001, -80);
    values.resize(2'000'001, -83);
    values[990'000] = -78;
    values[990'001] = -81;
    AddLine(clRed, values);
    graph_.DrawGrid();

    const int x = Layout().left + 246, y = graph_.GetY(-78, false);
    // Column 248 runs from -78 to -81 although just two of its points leave -80. Column 251 holds
    // points of both levels, so its run from -80 to -83 joins the two halves of the line.
    EXPECT_EQ(Sketch(Picture(), {x, y, x + 8, y + 6}, clRed),
              (Rows{"..#.....", "..#.....", "######..", "..#..#..", ".....#..", ".....###"}));
}

TEST_F(SpectrumGraphDrawing, TheStripReadsOutCursorAndMarker)
{
    AddLine(clLime, {-50, -60.25, -70});
    graph_.SetShowGrid(false);
    graph_.ShowTopLabel = true;
    graph_.SetShowMarker(true);
    graph_.SetMarkerFreq(90 * MHz);

    const int x = Layout().left + 10, second = x + (600 - x) / 2, markerRow = Layout().textHeight + 5;
    EXPECT_TRUE(InkOf(Picture(), clAqua).IsEmpty());
    EXPECT_TRUE(Shows({x, markerRow}, "Frequency=90 MHz", clBlue));
    EXPECT_TRUE(Shows({second, markerRow}, "Level=-70.0 dBm", clBlue));

    // In delta mode the marker's row shows differences from the cursor, so without a cursor it has
    // nothing to show.
    graph_.SetDeltaMode(true);
    EXPECT_EQ(InkOf(Picture(), clBlue).Top, Layout().top) << "Only the marker's line is left";

    SendMouse(image_, WM_MOUSEMOVE, At(89 * MHz));
    EXPECT_TRUE(Shows({x, 0}, "Frequency=89 MHz", clAqua));
    EXPECT_TRUE(Shows({second, 0}, "Level=-60.3 dBm", clLime));
    // The difference is cursor minus marker: 89 - 90 MHz, and -60.25 + 70 = 9.75, which rounds to
    // 9.8.
    EXPECT_TRUE(Shows({x, markerRow}, "Frequency=-1000 kHz", clBlue));
    EXPECT_TRUE(Shows({second, markerRow}, "Level=9.8 dBm", clBlue));

    // The line ends at 90 MHz, so 91 MHz has no sample yet, and 80 MHz lies outside the range. A
    // missing level also makes the difference unknown.
    for (const int64_t withoutSample : {91 * MHz, 80 * MHz})
    {
        graph_.DrawTopLabel(withoutSample);
        EXPECT_TRUE(Shows({second, 0}, "Level=?", clLime));
        EXPECT_TRUE(Shows({second, markerRow}, "Level=?", clBlue));
    }

    graph_.SetMarkerFreq(200 * MHz);
    EXPECT_EQ(graph_.GetMarkerFreq(), 108 * MHz);
}

TEST_F(SpectrumGraphDrawing, SenselessValuesAreSurvivedAndLeaveNoMark)
{
    const TBitmap fresh = Picture();
    const auto scale = [this](double min, double max) {
        graph_.SetMin(min);
        graph_.SetMax(max);
        graph_.SetAltMin(min);
        graph_.SetAltMax(max);
    };
    // Each entry runs with the strip, marker and both scales showing. The steps below do not put
    // TopLabelSpace back, so its entry stands last, where it cannot affect another.
    const std::function<void()> changes[] = {
        [&] { graph_.SetStep(0); },
        [&] { graph_.SetStep(-5); },
        [&] { graph_.SetStep(INT64_MAX); },
        [&] { graph_.SetStart(200 * MHz); },
        [&] { graph_.SetEnd(88 * MHz + 1); },
        [&] { graph_.SetRange(INT64_MIN, INT64_MAX, INT64_MAX / 2); },
        [&] { graph_.SetRange(-1, INT64_MAX, 1); },
        [&] { graph_.SetRange(INT64_MIN, INT64_MIN + 5000, 1); },
        [&] { scale(5, 5); },
        [&] { scale(NAN, NAN); },
        [&] { scale(-INFINITY, INFINITY); },
        [&] { scale(-1e308, 1e308); },
        [&] { scale(0, 1e300); },
        [&] { scale(0, 1e-320); },
        [&] { scale(1e17, 1e17 + 16); },
        [&] { SizePlot(1, 100); },
        [&] { SizePlot(300, 1); },
        [&] { graph_.SetSize(1, 1); },
        [&] { graph_.SetScrollBarSize(400); },
        [&] { graph_.TopLabelSpace = INT_MAX; },
    };
    for (const auto& change : changes)
    {
        graph_.ShowTopLabel = true;
        graph_.SetShowMarker(true);
        graph_.SetShowAltScale(true);
        AddLine(clLime, {-130, -30, -130});
        change();

        // A line of 2000 samples is longer than most of these ranges allow, so this also exercises
        // the refusal of surplus samples after the change.
        AddLine(clRed, std::vector(2000, 0.0), true);
        graph_.SetSample(0, INT64_MAX, NAN, true);
        graph_.GetSampleIndex(0, INT_MIN);
        SendMouse(image_, WM_MOUSEMOVE, {Layout().Right() - 1, Layout().top + 1});
        BitmapPrinter printer(300, 400);
        EXPECT_TRUE(graph_.Print(printer));
        graph_.SetZoom(INT_MAX);
        graph_.SetDisplayTo(INT64_MAX);

        graph_.ShowTopLabel = false;
        graph_.SetShowMarker(false);
        graph_.SetShowAltScale(false);
        // Setting the range below does not remove lines when the change left the range as it was,
        // so they are cleared here.
        graph_.ClearGraph();
        graph_.SetRange(88 * MHz, 108 * MHz, MHz);
        graph_.SetZoom(1);
        graph_.SetScrollBarSize(20);
        graph_.SetSize(600, 300);
        // This leaves the alternative scale at -130 to -30 and not at its first values, which does
        // not show because that scale is hidden again.
        scale(-130, -30);
        EXPECT_TRUE(SamePicture(Picture(), fresh)) << &change - changes;
    }
}

} // namespace
} // namespace controls
