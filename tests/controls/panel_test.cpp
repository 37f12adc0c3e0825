/*
 * Checks panels, gauges and labels by the exact colours and extents they paint, and panels also by
 * how they place, enable and dock their children. Panel and Label tests run on the plain control
 * fixture and create what they need, while gauge tests share one prepared gauge. Colours are
 * chosen so that bevel, fill and text can be told apart in a snapshot.
 */
#include "controls/gauge.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

using Panel = ControlTest;

// Lists the colours from top to bottom at one x, so a whole horizontal bevel can be compared as a
// single sequence.
std::vector<TColor> Column(TControl& control, int x)
{
    const TBitmap picture = Snapshot(control);
    std::vector<TColor> colors;
    for (int y = 0; y < picture.GetHeight(); ++y)
        colors.push_back(PixelOf(picture, x, y));
    return colors;
}

TEST_F(Panel, GradientsSinkOrRaiseIt)
{
    auto& panel = form_.Add<TstPanel>({10, 10, 40, 5}, bsGradientInner, 8);
    panel.SetColor(clBlue);
    panel.SetParentShadow(true);

    // Five rows have room for two lines of the eight.
    EXPECT_EQ(Column(panel, 20), (std::vector{Grey(110), Grey(92), clBlue, Grey(163), Grey(145)}));
    panel.SetBevelStyle(bsGradientOuter);
    // The raised style swaps the pairs: light lines above, dark ones below, each side keeping its
    // own order inwards.
    EXPECT_EQ(Column(panel, 20), (std::vector{Grey(163), Grey(145), clBlue, Grey(110), Grey(92)}));

    form_.SetColor(clBlack);
    EXPECT_EQ(Column(panel, 20).front(), Grey(35));
    panel.SetParentShadow(false);
    // Without the parent's shadow the lines derive from the panel's own blue: red and green rise
    // to 71, while the blue channel is already full and stays at 255.
    EXPECT_EQ(Column(panel, 20).front(), Rgb(71, 71, 255));
    // A negative width counts as no bevel, so all five rows show the fill.
    panel.SetBevelWidth(-3);
    EXPECT_EQ(Column(panel, 20), std::vector(5, clBlue));
}

TEST_F(Panel, RoundStyleEngravesAnOutlineIntoTheParent)
{
    auto& panel = form_.Add<TstPanel>({10, 10, 60, 12});
    panel.SetColor(clRed);
    const TBitmap picture = Snapshot(panel);

    // Two outlines, one pixel apart diagonally, give the engraved look. They are the panel's red
    // moved by 71 each way: 255 - 71 = 184 for the dark one, 0 + 71 for the light one.
    EXPECT_EQ(ExtentOf(picture, Rgb(184, 0, 0)), (TRect{0, 0, 59, 11}));
    EXPECT_EQ(ExtentOf(picture, Rgb(255, 71, 71)), (TRect{1, 1, 60, 12}));
    // The corner shows the form because the outline is rounded, and pure red appears nowhere
    // because this style does not fill the panel.
    EXPECT_EQ(PixelOf(picture, 0, 0), FormColor);
    EXPECT_EQ(CountPixels(picture, clRed), 0);
}

TEST_F(Panel, AlignedChildrenStayInsideBevelAndBorder)
{
    auto& panel = form_.Add<TstPanel>({0, 0, 100, 50});
    auto& child = panel.AddAligned<TstPanel>(alClient);
    EXPECT_EQ(child.GetBounds().ToRect(), (TRect{5, 5, 95, 45}));

    panel.SetBorderWidth(1);
    panel.SetBevelWidth(2);
    // Border 1 and bevel 2 add up to 3 on each side, and the child that is already there is
    // realigned.
    EXPECT_EQ(child.GetBounds().ToRect(), (TRect{3, 3, 97, 47}));
}

TEST_F(Panel, EnablingReachesChildrenWithoutANegativeTag)
{
    auto& panel = form_.Add<TstPanel>({0, 0, 100, 50});
    auto& label = panel.Add<TmyLabel>({});
    auto& inner = panel.Add<TstPanel>({});
    auto& grandchild = inner.Add<TmyLabel>({});
    auto& exempt = panel.Add<TmyLabel>({});
    // A positive tag does not exempt a panel, so the call passes through inner to its grandchild.
    inner.Tag = 5;
    exempt.Tag = -1;

    panel.SetEnabled(false);
    EXPECT_FALSE(label.GetEnabled());
    EXPECT_FALSE(grandchild.GetEnabled());
    EXPECT_TRUE(exempt.GetEnabled());

    // Must follow the first SetEnabled, which still has to reach the children. From here on the
    // panel changes alone, so the label stays disabled.
    panel.SetEnable4All(false);
    panel.SetEnabled(true);
    EXPECT_FALSE(label.GetEnabled());
}

TEST_F(Panel, CaptionKeepsItsIndentAndSwapsSidesForRightToLeft)
{
    auto& panel = form_.Add<TstPanel>({0, 0, 200, 60}, bsGradientInner, 4);
    panel.SetColor(clBlack);
    panel.SetFontColor(clRed);
    panel.SetAlignment(taLeftJustify);
    panel.SetLayout(tlBottom);
    panel.SetIndent(20);
    // Painting once without a caption makes sure that the later text is not lost to an earlier
    // picture.
    Snapshot(panel);
    panel.SetCaption("HH");

    const TRect ink = InkOf(Snapshot(panel), clRed);
    // The bevel of 4 and the indent of 20 put the text at 24. Right to left, the same distance
    // counts from the other side: 200 - 24 = 176.
    EXPECT_NEAR(ink.Left, 24, 1);
    EXPECT_NEAR(ink.Bottom, 54, 2);

    panel.SetBiDiMode(bdRightToLeft);
    EXPECT_NEAR(InkOf(Snapshot(panel), clRed).Right, 176, InkSlack);
}

TEST_F(Panel, AnEmptySelfSizingPanelOpensForADockedControl)
{
    auto& panel = form_.AddAligned<TstPanel>(alBottom, 0, bsGradientInner, 0);
    panel.SetAutoSize(true);
    auto& client = form_.Add<TstPanel>({0, 0, 10, 10});

    panel.Dock(client, {0, 0, 100, 30});

    EXPECT_EQ(client.GetParent(), &panel);
    // The panel starts with no height and takes the 30 of the docking rectangle, not the client's
    // own 10, which places it at 450 in the 480 high form.
    EXPECT_EQ(panel.GetBounds().ToRect(), (TRect{0, 450, 640, 480}));
}

class Gauge : public ControlTest
{
protected:
    Gauge()
    {
        gauge_.SetBevelStyle(bsGradientInner);
        gauge_.SetColor(clBlack);
        gauge_.SetFontColor(clRed);
        gauge_.SetBackColor(clBlue);
    }

    int FilledWidth() { return ExtentOf(Snapshot(gauge_), clWhite).Width(); }

    TstGauge& gauge_ = form_.Add<TstGauge>({0, 0, 110, 30});
};

TEST_F(Gauge, ShowsItsShareOfTheBarAndTheNumberAtOnce)
{
    Snapshot(gauge_);
    gauge_.SetCurrent(50);
    EXPECT_FALSE(IsInvalid(gauge_));

    const TBitmap picture = Snapshot(gauge_);
    // The bar runs from 5 to 85, so 50 fills half of its 80 pixels and ends at 45. The number has
    // the room to the right, up to 105.
    EXPECT_EQ(ExtentOf(picture, clWhite), (TRect{5, 5, 45, 25}));
    EXPECT_EQ(ExtentOf(picture, clBlue), (TRect{45, 5, 85, 25}));
    EXPECT_NEAR(InkOf(picture, clRed).Right, 105, InkSlack);
}

TEST_F(Gauge, AnyRangeHoldsTheValueAndAnEmptyOneDrawsAnEmptyBar)
{
    // This range spans 2^32 - 1, more than an int can hold, and the fill must still come out at
    // half.
    gauge_.SetMin(INT_MIN);
    gauge_.SetMax(INT_MAX);
    EXPECT_EQ(FilledWidth(), 40);

    gauge_.SetMax(150);
    gauge_.SetMin(50);
    gauge_.SetCurrent(999);
    EXPECT_EQ(FilledWidth(), 80);

    // A minimum above the maximum pushes maximum and value up to 200. The range is then empty, and
    // the fill must be 0 instead of a division by zero.
    gauge_.SetMin(200);
    EXPECT_EQ(gauge_.GetMax(), 200);
    EXPECT_EQ(gauge_.GetCurrent(), 200);
    EXPECT_EQ(FilledWidth(), 0);
    EXPECT_EQ(ExtentOf(Snapshot(gauge_), clBlue).Width(), 80);
}

using Label = ControlTest;

TEST_F(Label, DisabledTextTakesItsOwnColourAndMayBeEngraved)
{
    auto& label = form_.Add<TmyLabel>({0, 0, 100, 40}, "HE");
    label.SetFont({.Height = -30, .Color = clLime, .Bold = true});
    const TRect text = ExtentOf(Snapshot(label), clLime);
    // Without this check, two empty extents would compare equal below and the test would prove
    // nothing.
    ASSERT_FALSE(text.IsEmpty());

    label.SetDisableColor(clRed);
    label.SetBurriedColor(clBlue);
    // Both colours matter only to a disabled label, so setting them now must not ask for a
    // repaint.
    EXPECT_FALSE(IsInvalid(label));

    label.SetEnabled(false);
    EXPECT_EQ(ExtentOf(Snapshot(label), clRed), text);
    EXPECT_EQ(CountPixels(Snapshot(label), clBlue), 0);

    label.SetShowBurried(true);
    EXPECT_EQ(ExtentOf(Snapshot(label), clRed), text);
    // The engraving is a copy one pixel lower, so it sticks out just below the text.
    EXPECT_EQ(ExtentOf(Snapshot(label), clBlue).Bottom, text.Bottom + 1);
}

} // namespace
} // namespace controls
