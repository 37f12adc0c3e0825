/*
 * Moves a simulated pointer over a two-dimensional tuner and checks frequency, step, visible range
 * and picture. The column chooses the frequency and the row the step; holding the left button
 * narrows the range around the chosen frequency, and dragging past a side scrolls it by a timer.
 * The fixture fixes size and range so that the expected numbers are round, and records each event
 * as a letter, which lets tests check the order too. Taking the events empties the record, so
 * tests do that before the action they want to look at.
 */
#include "controls/text_size.h"
#include "controls/tuner.h"
#include "link/frequency_text.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

/// The area is 400 steps wide and 200 high, and the range 4,000,000 Hz: 10 kHz a pixel at the top row, 100 Hz
/// half-way down and 1 Hz at the bottom.
class Tuner : public ControlTest
{
protected:
    Tuner()
    {
        const TRect first = tuner_.GetTuningRect();
        // The margins depend on the size of the text, so they are measured first and kept. A
        // rectangle of 403 by 203 has a one-pixel border, which leaves columns 0 to 400 and rows 0
        // to 200.
        tuner_.SetSize(tuner_.GetWidth() + 403 - first.Width(), tuner_.GetHeight() + 203 - first.Height());
        area_ = tuner_.GetTuningRect();
        tuner_.SetMinFreq(8'000'000);
        tuner_.SetMaxFreq(11'999'999);
        tuner_.OnCursorChange = [this] { events_ += 'C'; };
        tuner_.OnIncrementChange = [this] { events_ += 'I'; };
        tuner_.OnRangeCahnge = [this] { events_ += 'R'; };
    }

    /// Counted from the first inner column and row.
    TPoint At(int column, int row) const { return {area_.Left + 1 + column, area_.Top + 1 + row}; }
    void PointAt(int column, int row) { SendMouse(tuner_, WM_MOUSEMOVE, At(column, row)); }

    using Span = std::pair<int64_t, int64_t>;
    Span Range() const { return {tuner_.GetRangeStart(), tuner_.GetRangeEnd()}; }
    std::string TakeEvents() { return std::exchange(events_, {}); }

    /// Lets the scroll timer fire once, and keeps the real pointer's messages out of it.
    void AwaitScrollStep()
    {
        MSG message{};
        // The scrolling check keeps the wait from blocking for good when no scroll was started or
        // when it has already ended.
        for (TakeEvents(); events_.empty() && tuner_.IsScrolling();)
            if (GetMessageA(&message, nullptr, WM_TIMER, WM_TIMER) > 0)
                DispatchMessageA(&message);
    }

    // Compares what piecemeal updates have left with a complete repaint, so stale or missing
    // pixels show up as a difference.
    bool LooksAsIfRepainted()
    {
        const TBitmap shown = Snapshot(tuner_);
        tuner_.Invalidate();
        return SamePicture(shown, Snapshot(tuner_));
    }

    Tpd2DTuner& tuner_ = form_.Add<Tpd2DTuner>({10, 10, 450, 230});
    TRect area_;
    std::string events_;
};

TEST_F(Tuner, ANewOneShowsTheWholeRangeAndNoCross)
{
    auto& fresh = form_.Add<Tpd2DTuner>({10, 260, 300, 150});
    const TSize four = MeasureText(fresh.GetFont(), "0000");
    const TSize five = MeasureText(fresh.GetFont(), "10000");
    // The margins leave room for half of four digits at the left, a line of text and 10 pixels at
    // the top, five digits and 10 pixels at the right, and half a line at the bottom.
    const TRect area{four.Width / 2 + 1, four.Height + 10, 290 - five.Width, 150 - five.Height / 2};
    EXPECT_EQ(fresh.GetTuningRect(), area);
    EXPECT_EQ(Span(fresh.GetRangeStart(), fresh.GetRangeEnd()), Span(9'000, 30'000'000));
    EXPECT_EQ(fresh.GetIncrement(), 0);

    fresh.SetDrawInfoInside(false);
    const TBitmap picture = Snapshot(fresh);
    EXPECT_EQ(ExtentOf(picture, clWhite), area);
    EXPECT_EQ(Sketch(picture, area.Shrunk(1, 1), clBlack),
              Rows(area.Height() - 2, std::string(area.Width() - 2, '#')));
}

TEST_F(Tuner, TheColumnPicksTheFrequencyAndTheRowTheStep)
{
    PointAt(150, 200);
    EXPECT_EQ(TakeEvents(), "CI");
    // 150 columns of 10,000 Hz above 8,000,000.
    EXPECT_EQ(tuner_.GetCursorFreq(), 9'500'000);
    EXPECT_EQ(tuner_.GetIncrement(), 1);
    PointAt(150, 100);
    EXPECT_EQ(TakeEvents(), "I");
    EXPECT_EQ(tuner_.GetIncrement(), 100);
    PointAt(400, 0);
    EXPECT_EQ(tuner_.GetIncrement(), 10'000);
    // Column 400 would give 12,000,000, so the frequency is held at the maximum.
    EXPECT_EQ(tuner_.GetCursorFreq(), 11'999'999);

    PointAt(151, 200);
    TakeEvents();
    tuner_.SetResolution(7'000);
    EXPECT_EQ(TakeEvents(), "CIR");
    EXPECT_EQ(tuner_.GetIncrement(), 7'000);
    // Column 151 stands for 9,510,000, which is rounded down to 1,358 times 7,000. The end of the
    // range is rounded the same way, but the start stays at the minimum, as 7,994,000 would lie
    // below it.
    EXPECT_EQ(tuner_.GetCursorFreq(), 9'506'000);
    EXPECT_EQ(Range(), Span(8'000'000, 11'998'000));
    tuner_.SetResolution(-3);
    EXPECT_EQ(tuner_.GetResolution(), 1);
}

TEST_F(Tuner, HoldingTheButtonZoomsAroundTheFrequencyUnderThePointer)
{
    Press(tuner_, At(150, 200));
    // At 1 Hz a column, the start is 150 below 9,500,000, which keeps that frequency under the
    // pointer. The end is 401 columns further on.
    EXPECT_EQ(Range(), Span(9'499'850, 9'500'251));
    DragTo(tuner_, At(160, 200));
    EXPECT_EQ(tuner_.GetCursorFreq(), 9'500'010);

    TakeEvents();
    DragTo(tuner_, At(160, 100));
    // Moving straight down or up changes the step and the range but not the frequency, so there is
    // no C.
    EXPECT_EQ(TakeEvents(), "IR");
    EXPECT_EQ(tuner_.GetCursorFreq(), 9'500'010);
    // The range is rebuilt around the pointer: 9,500,010 less 160 columns of 100 Hz is 9,484,010.
    EXPECT_EQ(Range(), Span(9'484'010, 9'524'110));
    EXPECT_TRUE(LooksAsIfRepainted());

    SendMouse(tuner_, WM_RBUTTONDOWN, At(160, 100), MK_LBUTTON | MK_RBUTTON);
    SendMouse(tuner_, WM_RBUTTONUP, At(160, 100), MK_LBUTTON);
    // A right click during the hold must neither end the tuning nor move the range.
    EXPECT_EQ(Range(), Span(9'484'010, 9'524'110));

    Release(tuner_, At(160, 100));
    EXPECT_EQ(Range(), Span(8'000'000, 11'999'999));
    EXPECT_TRUE(LooksAsIfRepainted());

    SendMouse(tuner_, WM_LBUTTONDBLCLK, At(160, 100), MK_LBUTTON);
    Press(tuner_, At(-1, 100));
    // Neither a double click nor a press on the border starts tuning.
    EXPECT_FALSE(tuner_.IsTuning());
}

TEST_F(Tuner, BeyondEitherSideTheRangeScrollsUpToTheLimit)
{
    Press(tuner_, At(2, 100));
    DragTo(tuner_, At(-10, 100));
    AwaitScrollStep();
    EXPECT_EQ(events_, "CR");
    // The press at 8,020,000 put the start 2 columns of 100 Hz lower, at 8,019,800. Ten columns
    // outside then move it by another 1,000 Hz per timer step.
    EXPECT_EQ(Range(), Span(8'018'800, 8'058'900));
    DragTo(tuner_, At(0, 100));
    EXPECT_FALSE(tuner_.IsScrolling());

    DragTo(tuner_, At(-300, 100));
    AwaitScrollStep();
    // 300 columns would move the start by 30,000 Hz, past the minimum, so it stops there and the
    // scrolling ends by itself.
    EXPECT_EQ(Range(), Span(8'000'000, 8'040'001));
    EXPECT_FALSE(tuner_.IsScrolling());

    Release(tuner_, At(0, 100));
    Press(tuner_, At(399, 100));
    DragTo(tuner_, At(600, 100));
    AwaitScrollStep();
    // The pointer is 200 columns past the right edge, a move of 20,000 Hz, but the end of the
    // range started at 11,990,200 and stops at the maximum.
    EXPECT_EQ(Range(), Span(11'960'000, 11'999'999));
    EXPECT_FALSE(tuner_.IsScrolling());

    DragTo(tuner_, At(-10, 200));
    // The row still chooses the step while the pointer is beyond the side.
    EXPECT_EQ(tuner_.GetIncrement(), 1);
    ReleaseCapture();
    EXPECT_FALSE(tuner_.IsTuning() || tuner_.IsScrolling());
}

TEST_F(Tuner, MarksTheScalesAndTheTunedFrequency)
{
    PointAt(20, 20);
    tuner_.SetTunedFreq(9'050'000);
    // Outside the range, so the mark stays at 9,050,000, which is column 105.
    tuner_.SetTunedFreq(12'000'000);
    const TBitmap picture = Snapshot(tuner_);
    const int x = At(105, 0).X;
    EXPECT_EQ(ExtentOf(picture, clRed), (TRect{x, area_.Top - 9, x + 1, area_.Top}));
    // The mark at 9,000,000 is 5 pixels high and the one at 9,100,000 is 2. The red line between
    // them does not count as yellow.
    EXPECT_EQ(
        Sketch(picture, {At(100, 0).X, area_.Top - 6, At(111, 0).X, area_.Top}, clYellow),
        (Rows{"...........", "#..........", "#..........", "#..........", "#.........#", "#.........#"}));
    for (const int row : {50, 100, 150, 200})
        EXPECT_EQ(PixelOf(picture, area_.Right + 5, At(0, row).Y), clYellow) << row;

    tuner_.SetResolution(900);
    EXPECT_TRUE(LooksAsIfRepainted());
}

TEST_F(Tuner, TheCrossAndTheDigitsLightUpWhileTuning)
{
    PointAt(100, 100);
    TBitmap picture = Snapshot(tuner_);
    // A cross-section of one arm, 9 pixels wide and centred on the pointer at 100, so it begins at
    // 96.
    const TColor bar[] = {clBlack,  Grey(48), Grey(64), Grey(64), clTeal,
                          Grey(64), Grey(64), Grey(48), clBlack};
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(PixelOf(picture, At(50, 0).X, At(0, 96 + i).Y), bar[i]) << i;
        EXPECT_EQ(PixelOf(picture, At(96 + i, 0).X, At(0, 70).Y), bar[i]) << i;
    }
    // Where the arms cross, their colours are combined bit by bit: the teal middle of the level
    // arm with the grey next to the middle of the upright one.
    EXPECT_EQ(PixelOf(picture, At(101, 0).X, At(0, 100).Y), clTeal | Grey(64));
    EXPECT_TRUE(CountPixels(picture, clGreen) && CountPixels(picture, clMaroon));

    Press(tuner_, At(100, 100));
    picture = Snapshot(tuner_);
    EXPECT_EQ(PixelOf(picture, At(50, 0).X, At(0, 100).Y), clRed);
    EXPECT_GT(CountPixels(picture, clLime), 0);
}

TEST_F(Tuner, TheHintFollowsThePointerAndLeavesWithIt)
{
    tuner_.SetShowInfoWindow(true);
    const HWND active = GetActiveWindow();
    PointAt(150, 60);

    const std::string text = link::FormatFrequency(9'500'000);
    // The hint is found by its title, which is the frequency it shows.
    const HWND hint = FindWindowA(nullptr, text.c_str());
    const TPoint pointer = tuner_.ClientToScreen(At(150, 60));
    const TSize size = MeasureText(HintFont(), text);
    RECT place{};
    GetWindowRect(hint, &place);
    EXPECT_EQ(TRect::From(place),
              (TRect{pointer.X, pointer.Y - size.Height - 4, pointer.X + size.Width + 6, pointer.Y}));
    EXPECT_TRUE(IsWindowVisible(hint));
    // Showing the hint must not take the activation away from the window that has it.
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_EQ(tuner_.GetCursor(), crHandPoint);

    PointAt(-1, 60);
    EXPECT_FALSE(IsWindowVisible(hint));
    PointAt(150, 60);
    SendMessageA(tuner_.GetHandle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(hint));
    EXPECT_EQ(tuner_.GetCursor(), crDefault);
}

TEST_F(Tuner, AHandlerMayDestroyIt)
{
    const Watch tuner(&tuner_);
    Press(tuner_, At(100, 100));
    tuner_.OnIncrementChange = [this] { tuner_.Free(); };
    TakeEvents();
    // Row 50 changes the step from 100 to 1,000, and column -5 lies where scrolling would begin.
    // Once the handler has freed the tuner, no further event may follow.
    DragTo(tuner_, At(-5, 50));
    EXPECT_FALSE(tuner);
    EXPECT_EQ(events_, "");
}

TEST_F(Tuner, SurvivesSenselessRangesAndSizes)
{
    const auto work = [&] {
        Press(tuner_, At(0, 0));
        for (const int32_t resolution : {INT32_MAX, 1})
            tuner_.SetResolution(resolution);
        DragTo(tuner_, At(1, 200));
        DragTo(tuner_, At(-30'000, 0));
        AwaitScrollStep();
        Release(tuner_, At(0, 0));
        tuner_.Repaint();
        return tuner_.GetFullRangeIncrement();
    };

    // An empty range, a reversed one, one at the top of 64 bits, one around zero, and one whose
    // width does not fit into a signed 64-bit number.
    const Span ranges[] = {{5, 5}, {9, 1}, {INT64_MAX - 9, INT64_MAX}, {-50, 50}, {INT64_MIN, INT64_MAX}};
    for (const auto& [min, max] : ranges)
    {
        tuner_.SetMinFreq(min);
        tuner_.SetMaxFreq(max);
        EXPECT_EQ(work() > 0, max > min) << min;
    }

    const TSize borders{tuner_.GetWidth() - 403, tuner_.GetHeight() - 203};
    for (const int size : {4, 3, 1, -100})
    {
        tuner_.SetSize(borders.Width + size, borders.Height + size);
        // Less the border, a width of 4 leaves two columns and so one step between them, while 3
        // leaves a single column and no step at all.
        EXPECT_EQ(work() > 0, size >= 4) << size;
    }
}

} // namespace
} // namespace controls
