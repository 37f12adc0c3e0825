/*
 * Checks the graph's data and its answers to the mouse. The first group covers samples, lines,
 * range, zoom and scales through the public methods. The second sends mouse messages to the image
 * and compares the frequencies reported to OnVisiTune, collected in tuned_, with the cursor and
 * marker lines in the picture. In both, the fixture's range of 88 to 108 MHz in steps of 1 MHz
 * gives 21 points, so sample 0 belongs to 88 MHz and sample 20 to 108.
 */
#include "tests/controls/spectrum_graph/fixture.h"

#include <cmath>

namespace controls {
namespace {

using namespace forms;
using namespace test;

using SpectrumGraph = SpectrumGraphTest;
using Frequencies = std::vector<int64_t>;

TEST_F(SpectrumGraph, SamplesStayContiguousAndInsideTheLine)
{
    AddLine(clLime, {-50, -51});
    // An index past the end or a frequency outside the range appends the value, so a line has no
    // gaps: -52 becomes sample 2 and -53 sample 3. A frequency between two points belongs to the
    // lower one, so 89.999999 MHz changes sample 1.
    EXPECT_EQ(graph_.ChangeSample(0, 5, -52, false), 0);
    EXPECT_EQ(graph_.SetSample(0, 87 * MHz, -53, false), 0);
    EXPECT_EQ(graph_.SetSample(0, 89 * MHz + 999'999, -60, false), 0);
    EXPECT_EQ(graph_.GetLineLen(0), 4);
    EXPECT_EQ(graph_.GetSampleIndex(0, 1), -60);
    EXPECT_EQ(graph_.GetSampleIndex(0, 2), -52);
    EXPECT_EQ(graph_.GetSample(0, 91 * MHz), -53);
    // A sample that does not exist reads as -131, one below the main scale's lower end, which no
    // stored sample of the main scale can be.
    EXPECT_EQ(graph_.GetSample(0, 92 * MHz), -131);
    EXPECT_EQ(graph_.GetSample(0, 87 * MHz), -131);

    for (int i = 4; i <= 20; ++i)
        ASSERT_EQ(graph_.AddSample(0, -70, false), 0);
    // The line holds its 21 points now, and a further sample is refused with -2 and not stored.
    EXPECT_EQ(graph_.AddSample(0, -70, false), -2);

    EXPECT_EQ(graph_.ClearGraphLine(0), 0);
    EXPECT_EQ(graph_.GetLineLen(0), 0);
    EXPECT_EQ(graph_.GetLinesCount(), 1);
}

TEST_F(SpectrumGraph, SamplesAreClampedToTheirLinesScale)
{
    AddLine(clLime, {-200, NAN, 0});
    AddLine(clRed, {-50, 200}, true);

    EXPECT_EQ(graph_.GetSampleIndex(0, 0), -130);
    // NaN is stored as the lower end of the scale, so later arithmetic does not meet it.
    EXPECT_EQ(graph_.GetSampleIndex(0, 1), -130);
    EXPECT_EQ(graph_.GetSampleIndex(0, 2), -30);
    EXPECT_EQ(graph_.GetSampleIndex(1, 0), 0);
    EXPECT_EQ(graph_.GetSampleIndex(1, 1), 160);
    // The answer for a missing sample is -131 here too, although this line's own scale starts at
    // 0.
    EXPECT_EQ(graph_.GetSampleIndex(1, 2), -131);
}

TEST_F(SpectrumGraph, ALineThatDoesNotExistIsAnsweredAndLeftAlone)
{
    AddLine(clLime, {-50});
    for (const int line : {-1, 1})
    {
        graph_.SetLineColor(line, clRed);
        EXPECT_EQ(graph_.AddSample(line, -50, true), -1);
        EXPECT_EQ(graph_.ClearGraphLine(line), -1);
        EXPECT_FALSE(graph_.SetShowLine(line, true));
        EXPECT_FALSE(graph_.GetShowLine(line));
        EXPECT_EQ(graph_.SetLinePos(line, 7), 0);
        EXPECT_EQ(graph_.GetLineColor(line), 0u);
        EXPECT_EQ(graph_.GetLineLen(line), 0);
        EXPECT_EQ(graph_.GetSample(line, 88 * MHz), -131);
    }
}

TEST_F(SpectrumGraph, OnlyARealChangeOfRangeOrStepDeletesTheLines)
{
    AddLine(clLime, {});
    graph_.SetZoom(2);
    graph_.SetStart(88 * MHz);
    graph_.SetEnd(108 * MHz);
    graph_.SetStep(MHz);
    EXPECT_TRUE(graph_.SetRange(88 * MHz, 108 * MHz, MHz));
    // From 0 to 9 in steps of 5 there is a single whole step, and a range needs at least two.
    // Refused calls leave lines and zoom alone.
    EXPECT_FALSE(graph_.SetRange(0, 9, 5));
    EXPECT_FALSE(graph_.SetRange(10, 0, 1));
    EXPECT_FALSE(graph_.SetRange(0, 10, 0));
    EXPECT_EQ(graph_.GetLinesCount(), 1);
    EXPECT_EQ(graph_.GetZoom(), 2);

    // A line is added for each setter, so each has to delete one itself and cannot pass on the
    // work of the setter before it.
    for (const auto set : {&TmyFreqGraph::SetStart, &TmyFreqGraph::SetEnd, &TmyFreqGraph::SetStep})
    {
        AddLine(clLime, {});
        (graph_.*set)(100 * MHz);
        EXPECT_EQ(graph_.GetLinesCount(), 0);
    }

    AddLine(clLime, {});
    EXPECT_TRUE(graph_.SetRange(0, 1000, 300));
    // The end moves down to the last whole step: 1000 / 300 gives 3 steps, which end at 900.
    EXPECT_EQ(graph_.GetEnd(), 900);
    EXPECT_EQ(graph_.GetLength(), 900);
    EXPECT_EQ(graph_.GetZoom(), 1);
    EXPECT_EQ(graph_.GetLinesCount(), 0);
}

TEST_F(SpectrumGraph, ZoomIsLimitedAndKeepsTheCentreOrTheMarker)
{
    graph_.SetZoom(1000);
    // Twenty steps allow a zoom of 10, which leaves two steps in view. The centre stays at 98 MHz,
    // so the view starts at 97.
    EXPECT_EQ(graph_.GetZoom(), 10);
    EXPECT_EQ(graph_.GetLength(), 2 * MHz);
    EXPECT_EQ(graph_.GetPos(), 97 * MHz);

    graph_.SetDisplayTo(95 * MHz);
    // The view is moved to end at the given frequency: 95 less the 2 MHz shown.
    EXPECT_EQ(graph_.GetPos(), 93 * MHz);

    graph_.SetMarkerFreq(104 * MHz);
    graph_.SetMarkerZoom(true);
    EXPECT_EQ(graph_.GetPos(), 93 * MHz) << "The marker is hidden";
    graph_.SetShowMarker(true);
    graph_.SetZoom(5);
    // Zoom 5 shows 4 MHz, and with the marker at 104 in the middle the view starts at 102.
    EXPECT_EQ(graph_.GetPos(), 102 * MHz);

    graph_.SetZoom(0);
    EXPECT_EQ(graph_.GetZoom(), 1);
    EXPECT_EQ(graph_.GetPos(), 88 * MHz);

    graph_.SetRange(0, 5'000'000, 1);
    graph_.SetZoom(1);
    // The number of points in view has a limit as well, which raises the lowest zoom. With 5
    // million steps, zoom 3 shows 1.67 million, while 2 would still show 2.5 million.
    EXPECT_EQ(graph_.GetZoom(), 3);
}

TEST_F(SpectrumGraph, AScalesEndPushesTheOtherAlong)
{
    // The lower end passes the upper one at -30, which is pushed to one unit above it, so a scale
    // cannot become empty or reversed.
    graph_.SetMin(0);
    EXPECT_EQ(graph_.GetMax(), 1);
    graph_.SetAltMax(-200);
    EXPECT_EQ(graph_.GetAltMin(), -201);
}

class SpectrumGraphMouse : public SpectrumGraphTest
{
protected:
    SpectrumGraphMouse()
    {
        SizePlot(401, 200); // 20 pixels from point to point.
        graph_.SetShowGrid(false);
        graph_.OnVisiTune = [this](int64_t frequency, TShiftState) { tuned_.push_back(frequency); };
    }

    void MoveTo(TPoint point, int dx = 0) { SendMouse(image_, WM_MOUSEMOVE, {point.X + dx, point.Y}); }

    TRect ColumnAt(int64_t frequency) const
    {
        return {At(frequency).X, Layout().top, At(frequency).X + 1, Layout().Bottom()};
    }

    Frequencies tuned_;
};

TEST_F(SpectrumGraphMouse, TheCursorSnapsToTheNearestPointInsideThePlot)
{
    // Ten pixels are exactly half way to the next point and still count as 91 MHz, while 11 count
    // as 92. One pixel outside the plot on either side reports nothing. The click reports its
    // frequency twice.
    MoveTo(At(91 * MHz), 10);
    MoveTo(At(91 * MHz), 11);
    MoveTo(At(88 * MHz), -1);
    MoveTo(At(108 * MHz), 1);
    MoveTo(At(108 * MHz));
    ClickOn(image_, At(95 * MHz));

    EXPECT_EQ(tuned_, (Frequencies{91 * MHz, 92 * MHz, 108 * MHz, 95 * MHz, 95 * MHz}));
}

TEST_F(SpectrumGraphMouse, TheCursorLineFollowsAndLeavesNoTrace)
{
    graph_.ShowTopLabel = true;
    const TBitmap before = Picture();

    MoveTo(At(91 * MHz));
    MoveTo(At(95 * MHz), 3);
    EXPECT_EQ(ExtentOf(Picture(), clRed), ColumnAt(95 * MHz));

    // The colour changes while the old line is still on the picture, so its removal must not
    // depend on the colour the cursor has now.
    graph_.ColorCursor = clFuchsia;
    SendMessageA(image_.GetHandle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(SamePicture(Picture(), before));

    // Without VisiTune no cursor line is drawn, but the handler is still told the frequency.
    graph_.VisiTune = false;
    MoveTo(At(97 * MHz));
    EXPECT_TRUE(SamePicture(Picture(), before));
    EXPECT_EQ(tuned_.back(), 97 * MHz);
}

TEST_F(SpectrumGraphMouse, TheLeftButtonDragsTheMarkerWithoutTuning)
{
    graph_.SetShowMarker(true);
    graph_.SetMarkerFreq(95 * MHz);
    graph_.VisiTune = false;

    // On the top row of the plot the marker cannot be grabbed; half way up it can, and the
    // pointer's shape shows it.
    MoveTo({At(95 * MHz).X, Layout().top});
    EXPECT_EQ(image_.GetCursor(), crDefault);
    MoveTo(At(95 * MHz));
    EXPECT_EQ(image_.GetCursor(), crSizeWE);

    // The moves made so far have reported frequencies, and the check below is about the drag
    // alone.
    tuned_.clear();
    Press(image_, At(95 * MHz));
    DragTo(image_, At(101 * MHz));
    EXPECT_EQ(graph_.GetMarkerFreq(), 101 * MHz);
    EXPECT_EQ(ExtentOf(Picture(), clBlue), ColumnAt(101 * MHz));
    EXPECT_TRUE(tuned_.empty());

    Release(image_, At(101 * MHz));
    MoveTo(At(90 * MHz));
    // The first report comes with the release, at the place where the marker was dropped. After
    // that the mouse moves the cursor again and the marker stays.
    EXPECT_EQ(tuned_, (Frequencies{101 * MHz, 90 * MHz}));
    EXPECT_EQ(graph_.GetMarkerFreq(), 101 * MHz);
    EXPECT_EQ(image_.GetCursor(), crDefault);
}

TEST_F(SpectrumGraphMouse, FollowingASampleCentresItAndTunesToIt)
{
    graph_.SetZoom(5);
    graph_.VisiTune = false;
    graph_.ShowTopLabel = true;
    AddLine(clLime, std::vector(5, -130.0));

    // Five samples fill 88 to 92 MHz, so this one is at 93. Zoom 5 shows 4 MHz, and the view
    // starts at 91 to centre it.
    graph_.AddSample(0, -130, true);

    EXPECT_EQ(graph_.GetPos(), 91 * MHz);
    EXPECT_EQ(tuned_, Frequencies{93 * MHz});
    EXPECT_EQ(ExtentOf(Picture(), clRed).Left, Layout().left + 200);
    EXPECT_TRUE(InkOf(Picture(), clAqua).IsEmpty());
    // The cursor line is drawn at the sample although VisiTune is off, and the strip stays empty
    // although it is on. Both settings must come out unchanged.
    EXPECT_FALSE(graph_.VisiTune);
    EXPECT_TRUE(graph_.ShowTopLabel);
}

TEST_F(SpectrumGraphMouse, TheHandlerMayFreeTheGraph)
{
    AddLine(clLime, {});
    const Watch graph(&graph_);
    // The graph is destroyed while AddSample is still running, so nothing after the handler's
    // return may touch its members. The call still has to return 0.
    graph_.OnVisiTune = [this](int64_t, TShiftState) { graph_.Free(); };

    EXPECT_EQ(graph_.AddSample(0, -50, true), 0);
    EXPECT_FALSE(graph);
}

} // namespace
} // namespace controls
