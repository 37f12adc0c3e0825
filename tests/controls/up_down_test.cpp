#include "controls/up_down.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

constexpr TPoint UpArrow{7, 4};
constexpr TPoint Bar{7, 10};
constexpr TPoint DownArrow{7, 16};

class UpDown : public ControlTest
{
protected:
    UpDown()
    {
        upDown_.SetIntEdit(&edit_);
        upDown_.SetFrequencyEdit(&frequency_);
        upDown_.OnDirection = [this](int step) { events_ += std::to_string(step) + " "; };
        upDown_.OnMiddleStart = [this] { events_ += "start "; };
        upDown_.OnMiddleEnd = [this] { events_ += "end"; };
    }

    /// Drags the bar through the given heights above the place where it was taken.
    void DragBar(std::initializer_list<int> heights)
    {
        SendMouse(upDown_, WM_MOUSEMOVE, Bar);
        Press(upDown_, Bar);
        for (const int height : heights)
            DragTo(upDown_, {Bar.X, Bar.Y - height});
        Release(upDown_, Bar);
    }

    TmyIntEdit& edit_ = form_.Add<TmyIntEdit>({10, 10, 100, 22});
    TmyUpDown& upDown_ = form_.Add<TmyUpDown>({110, 10, 15, 22});
    TmyFrequencyEdit& frequency_ = form_.Add<TmyFrequencyEdit>({10, 40, 100, 22});
    std::string events_;
};

TEST_F(UpDown, StacksTwoArrowsAndABarAndLeavesAnOddRowFree)
{
    upDown_.SetBevelWidth(0);
    upDown_.SetColor(clBlue);
    const TBitmap picture = Snapshot(upDown_);
    EXPECT_EQ(ExtentOf(picture, clBlue), (TRect{0, 0, 15, 21}));
    EXPECT_EQ(ExtentOf(picture, FormColor), (TRect{0, 21, 15, 22}));
    EXPECT_EQ(ExtentOf(picture, clLime), (TRect{3, 2, 12, 19}));

    upDown_.SetEnabled(false);
    EXPECT_EQ(ExtentOf(Snapshot(upDown_), Grey(99)), (TRect{0, 0, 15, 21}));
    ClickOn(upDown_, UpArrow);
    EXPECT_EQ(events_, "");
}

TEST_F(UpDown, ArrowsStepBothEditsAndRepeatWhileHeld)
{
    upDown_.SetStep(10);
    edit_.SetMax(25);
    ClickOn(upDown_, UpArrow);
    ClickOn(upDown_, UpArrow);
    ClickOn(upDown_, DownArrow);
    EXPECT_EQ(events_, "1 1 -1 ");
    EXPECT_EQ(edit_.GetValue(), 10);

    upDown_.SetDelay(0);
    upDown_.SetSpeed(1);
    Press(upDown_, UpArrow);
    ASSERT_TRUE(PumpUntil([&] { return frequency_.GetValue() >= 50; }));
    EXPECT_EQ(edit_.GetValue(), 25);
}

TEST_F(UpDown, EachWheelMessageIsOneStepAndKeepsTheFocus)
{
    edit_.SetExitControl(&frequency_);
    edit_.SetFocus();
    TurnWheel(edit_, 3 * WHEEL_DELTA);
    TurnWheel(edit_);
    TurnWheel(edit_, WHEEL_DELTA / 2);
    EXPECT_EQ(edit_.GetValue(), 1);
    EXPECT_TRUE(edit_.Focused());
    EXPECT_EQ(edit_.GetExitControl(), &frequency_);

    edit_.SetDontRedirectMouseWheel(true);
    TurnWheel(edit_);
    TurnWheel(frequency_, -WHEEL_DELTA);
    EXPECT_EQ(events_, "1 1 -1 -1 ");
}

TEST_F(UpDown, AnUndefinedValueLiesOneStepBeyondTheRange)
{
    edit_.SetMax(10);
    edit_.SetUndefValue(-1);
    edit_.SetDisplayUndefValueText(true);
    ClickOn(upDown_, DownArrow);
    ClickOn(upDown_, DownArrow);
    EXPECT_EQ(edit_.GetValue(), -1);

    DragBar({9, 12});
    EXPECT_EQ(edit_.GetValue(), 8);
    upDown_.SetStep(5);
    ClickOn(upDown_, UpArrow);
    EXPECT_EQ(edit_.GetValue(), 8);
}

TEST_F(UpDown, DraggingTheBarStepsOncePerPixel)
{
    upDown_.SetStep(100);
    DragBar({2, 30, 25});
    EXPECT_EQ(events_, "start 2 28 -5 end");
    EXPECT_EQ(edit_.GetValue(), 2500);
    EXPECT_EQ(frequency_.GetValue(), 2500);
}

TEST_F(UpDown, SteppingAndDraggingStopAtTheEndsOfTheType)
{
    upDown_.SetStep(INT32_MAX);
    edit_.SetValue(5);
    frequency_.SetValue(INT64_MAX - 5);
    ClickOn(upDown_, UpArrow);
    DragBar({3});
    EXPECT_EQ(edit_.GetValue(), INT32_MAX);
    EXPECT_EQ(frequency_.GetValue(), INT64_MAX);

    frequency_.SetValue(INT64_MIN + 5);
    DragBar({-3});
    ClickOn(upDown_, DownArrow);
    EXPECT_EQ(edit_.GetValue(), INT32_MIN);
    EXPECT_EQ(frequency_.GetValue(), INT64_MIN);
}

TEST_F(UpDown, PointerWrapsAtTheTopOfTheScreenWithoutAJumpInTheValue)
{
    const int lastRow = GetSystemMetrics(SM_CYSCREEN) - 1;
    SetCursorPos(700, 0);
    DragBar({40, 40 - lastRow, 43 - lastRow});

    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.y, lastRow);
    EXPECT_EQ(edit_.GetValue(), 43);

    // Off the edge again, where later drags would wrap it.
    SetCursorPos(pointer.x, lastRow - 100);
}

} // namespace
} // namespace controls
