/*
 * Checks the arithmetic of a scroll range on its own, then a scroll bar worked by mouse in both
 * directions. Clicks and drags go to the bar's track, a child control, and results are read as
 * positions or as the thumb's place in a snapshot. Places along the bar are turned into points by
 * one helper, so each test is written once for both kinds. Several cases use the ends of the
 * 64-bit type, where plain subtraction would overflow.
 */
#include "controls/scroll_bar.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

TEST(ScrollRangeRules, EachChangePushesTheOtherValuesAside)
{
    using Values = std::array<int64_t, 4>; // Min, position, length, max.
    // All steps act on one range, so each row starts from the row before. The position may not
    // pass max less length: 90 becomes 100 - 20 = 80. A new minimum of 40 moves the position there
    // and cuts the length to the remaining 10.
    const std::tuple<void (ScrollRange::*)(int64_t), int64_t, Values> steps[] = {
        {&ScrollRange::SetPosition, 90, {0, 80, 20, 100}},
        {&ScrollRange::SetLength, 30, {0, 70, 30, 100}},
        {&ScrollRange::SetMax, 50, {0, 20, 30, 50}},
        {&ScrollRange::SetMin, 40, {40, 40, 10, 50}},
        {&ScrollRange::SetMax, 45, {40, 40, 5, 45}},
        {&ScrollRange::SetMin, 60, {60, 60, 0, 60}},
        {&ScrollRange::SetMax, INT64_MIN, {INT64_MIN, INT64_MIN, 0, INT64_MIN}},
        {&ScrollRange::SetMax, INT64_MAX, {INT64_MIN, INT64_MIN, 0, INT64_MAX}},
        {&ScrollRange::SetLength, INT64_MAX, {INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX}},
        {&ScrollRange::SetPosition, INT64_MAX, {INT64_MIN, 0, INT64_MAX, INT64_MAX}},
        {&ScrollRange::SetLength, -1, {INT64_MIN, 0, 0, INT64_MAX}},
    };
    ScrollRange range;
    for (const auto& [change, value, expected] : steps)
    {
        (range.*change)(value);
        EXPECT_EQ((Values{range.Min(), range.Position(), range.Length(), range.Max()}), expected);
    }
}

/// Runs each test on a horizontal and on a vertical bar. Places are given along the bar.
class ScrollBar : public ControlTest, public testing::WithParamInterface<TScrollBarKind>
{
protected:
    static constexpr int BackArrow = 10;
    static constexpr int ForwardArrow = 190;

    ScrollBar()
    {
        bar_.SetKind(GetParam());
        bar_.SetSize(At(200, 20).X, At(200, 20).Y);
        // Attached after kind and size are set, so layouts_ starts from 0 in each test.
        bar_.OnPositionChange = [this] { ++layouts_; };
    }

    static TPoint At(int along, int across = 10)
    {
        return GetParam() == sbHorizontal ? TPoint{along, across} : TPoint{across, along};
    }

    /// The thumb's start and length, found by the light edge that only its strong shading has.
    std::pair<int, int> Thumb()
    {
        // Without a thumb the colour is not found and the extent is empty, which gives 0 for both
        // numbers.
        const TRect rect = ExtentOf(Snapshot(bar_), GetColorShadow(Grey(64), 200, 1, 1));
        return GetParam() == sbHorizontal ? std::pair(rect.Left, rect.Width())
                                          : std::pair(rect.Top, rect.Height());
    }

    TmyScrollBar& bar_ = form_.Add<TmyScrollBar>({10, 10, 200, 20});
    // Must stay declared after bar_, since members are initialised in that order and this one
    // reads the bar's children.
    TControl& track_ = *bar_.GetControls().front();
    int layouts_ = 0;
};

INSTANTIATE_TEST_SUITE_P(BothKinds, ScrollBar, testing::Values(sbHorizontal, sbVertical));

TEST_P(ScrollBar, ThumbShowsTheVisiblePartAndNeverGetsTooSmall)
{
    // The thumb's way runs from 17 to 183, 166 pixels. A length of 20 in 100 takes 33 of them, and
    // position 50 starts at 17 + 83 = 100.
    EXPECT_EQ(Thumb(), std::pair(17, 33));
    bar_.SetPosX(50);
    EXPECT_FALSE(IsInvalid(track_));
    EXPECT_EQ(Thumb(), std::pair(100, 33));

    bar_.SetLength(0);
    bar_.SetPosX(100);
    // 101 is cut back to 100, where the bar already stands, so it adds no fourth report. The thumb
    // keeps 9 pixels even for length 0 and ends at 183.
    bar_.SetPosX(101);
    EXPECT_EQ(Thumb(), std::pair(174, 9));
    EXPECT_EQ(layouts_, 3);
}

TEST_P(ScrollBar, WithEverythingVisibleThereIsNoThumbAndTheArrowsAreDisabled)
{
    // A reversed range is refused and changes nothing, so the arrows keep their lime and no report
    // is made.
    EXPECT_FALSE(bar_.SetRange(1, 0));
    EXPECT_GT(CountPixels(Snapshot(bar_), clLime), 0);

    EXPECT_TRUE(bar_.SetRange(0, 1000));
    EXPECT_EQ(bar_.GetLength(), 1000);
    EXPECT_EQ(Thumb(), std::pair(0, 0));
    EXPECT_EQ(CountPixels(Snapshot(bar_), clLime), 0);
    EXPECT_EQ(layouts_, 1);
}

TEST_P(ScrollBar, ArrowsMoveByAHundredthAndTheTrackByAWholeLength)
{
    ClickOn(track_, At(ForwardArrow));
    // A hundredth of the length 20 would be less than one, so the step is raised to 1.
    EXPECT_EQ(bar_.GetPosition(), 1);

    bar_.SetMax(20'000);
    bar_.SetLength(5000);
    // This click lies too near the bar's long edge to count. Only the next one moves by 5000, to
    // 5001, and the arrow then takes off a hundredth of that length: 4951.
    ClickOn(track_, At(170, 3));
    ClickOn(track_, At(170));
    ClickOn(track_, At(BackArrow));
    EXPECT_EQ(bar_.GetPosition(), 4951);
    ClickOn(track_, At(20));
    EXPECT_EQ(bar_.GetPosition(), 0);

    Press(track_, At(ForwardArrow));
    // At 50 a step, reaching 150 takes a held button that repeats while messages are pumped.
    EXPECT_TRUE(PumpUntil([&] { return bar_.GetPosition() >= 150; }));
}

TEST_P(ScrollBar, ThumbFollowsThePointerAndIgnoresTheProgramMeanwhile)
{
    Press(track_, At(30));
    DragTo(track_, At(80));
    // The thumb has 166 - 33 = 133 pixels to travel for 80 positions, so 50 pixels make 30.
    // Leaving the bar sideways at 90 does not end the drag.
    EXPECT_EQ(bar_.GetPosition(), 30);
    DragTo(track_, At(80, 90));
    bar_.SetPosX(5);
    EXPECT_EQ(bar_.GetPosition(), 30);
    DragTo(track_, At(900));
    EXPECT_EQ(bar_.GetPosition(), 80);

    Release(track_, At(900));
    bar_.SetPosX(5);
    EXPECT_EQ(bar_.GetPosition(), 5);
}

TEST_P(ScrollBar, AThumbWithoutRoomToTravelStaysPut)
{
    bar_.SetMax(100'000);
    // The thumb fills all but a fraction of a pixel, so there is no travel to divide the drag by.
    bar_.SetLength(99'999);
    Press(track_, At(30));
    DragTo(track_, At(180));
    EXPECT_EQ(bar_.GetPosition(), 0);
}

TEST_P(ScrollBar, DraggingAndSteppingStopAtTheEndsOfTheType)
{
    bar_.SetRange(INT64_MIN, INT64_MAX);
    bar_.SetLength(1000);

    Press(track_, At(20));
    DragTo(track_, At(99));
    Release(track_, At(99));
    // The thumb is now just past the middle, so its distance from the minimum no longer fits a
    // signed 64-bit number.
    EXPECT_EQ(Thumb(), std::pair(101, 9));

    Press(track_, At(104));
    DragTo(track_, At(3000));
    Release(track_, At(3000));
    ClickOn(track_, At(ForwardArrow));
    // At the far end, neither the arrow nor the largest possible step may carry the position on or
    // wrap it round.
    bar_.SetDelta(INT64_MAX);
    EXPECT_EQ(bar_.GetPosition(), INT64_MAX - 1000);

    Press(track_, At(178));
    DragTo(track_, At(-3000));
    Release(track_, At(-3000));
    ClickOn(track_, At(BackArrow));
    EXPECT_EQ(bar_.GetPosition(), INT64_MIN);
}

} // namespace
} // namespace controls
