/*
 * Presses, drags and holds the parts of a tuning pad and checks the steps it reports, its drawing
 * and its hold on the real pointer. The pad turns the distance from its centre into a step, the
 * buttons have fixed steps, and both report at once and then repeat by timers. The fixture
 * collects the steps in order. A press on the pad also confines the pointer of the whole desktop,
 * so the fixture notes the area and the position beforehand and restores the pointer afterwards.
 */
#include "controls/tuning_pad.h"
#include "forms/screen.h"
#include "tests/support/control_test.h"

#include <climits>

using namespace forms;
using namespace test;

namespace controls {
namespace {

using Steps = std::vector<int>;

TRect Confinement()
{
    RECT area{};
    GetClipCursor(&area);
    return TRect::From(area);
}

class TuningPad : public ControlTest
{
protected:
    TuningPad()
    {
        tuner_.OnStep = [this](int step) { steps_.push_back(step); };
    }

    // Confining the real pointer moves it onto the form, where its events would disturb other tests.
    ~TuningPad() override
    {
        // The confinement has to go first, as Windows keeps a new pointer position inside the
        // confined area.
        ClipCursor(nullptr);
        SetCursorPos(pointer_.X, pointer_.Y);
    }

    // Relies on the order of the children: ruler, pad, label, then the buttons from left to right.
    // A wrong index or type throws instead of giving a wrong part.
    TmyImage& Child(int index) { return dynamic_cast<TmyImage&>(*tuner_.GetControls().at(index)); }
    TmyImage& Ruler() { return Child(0); }
    TmyImage& Pad() { return Child(1); }
    TmyImage& Label() { return Child(2); }
    TmyImage& Button(int index) { return Child(3 + index); }

    static void PressRight(TmyImage& image, int x) { SendMouse(image, WM_RBUTTONDOWN, {x, 1}, MK_RBUTTON); }
    static void ReleaseRight(TmyImage& image, int x) { SendMouse(image, WM_RBUTTONUP, {x, 1}); }

    /// Gives a timer of a millisecond several chances to fire.
    static void LetTimersRun()
    {
        int ticks = 0;
        const TTimer timer(20, [&] { ++ticks; });
        ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    }

    /// Whether the label holds this text alone, ending at `right`.
    bool LabelShows(std::string_view text, int right)
    {
        // The size must match the label, 200 by 13. An empty text leaves the bare background, so
        // it stands for a cleared label.
        TBitmap expected(200, 13);
        TCanvas& canvas = expected.GetCanvas();
        canvas.Brush.Color = Grey(64);
        canvas.Font.Color = clYellow;
        canvas.FillRect(expected.GetRect());
        canvas.TextOut(right - canvas.TextWidth(text), 0, text);
        return SamePicture(Label().GetBitmap(), expected);
    }

    TmyTuningPad& tuner_ = form_.Add<TmyTuningPad>({10, 10, 200, 100});
    Steps steps_;
    // Read while the fixture is being built, before a press can confine the pointer.
    const TRect free_ = Confinement();
    const TPoint pointer_ = PointerPosition();
};

TEST_F(TuningPad, StacksRulerPadLabelAndButtons)
{
    EXPECT_EQ(TmyTuningPad().GetBounds(), (TBounds{0, 0, 200, 100}));
    EXPECT_EQ(Ruler().GetBounds(), (TBounds{0, 0, 200, 16}));
    EXPECT_EQ(Pad().GetBounds(), (TBounds{0, 16, 200, 57}));
    EXPECT_EQ(Label().GetBounds(), (TBounds{0, 73, 200, 13}));
    EXPECT_EQ(Button(0).GetBounds(), (TBounds{4, 89, 10, 10}));
    // Fourteen buttons stand 14 pixels apart: 4 + 13 * 14 = 186.
    EXPECT_EQ(Button(13).GetBounds(), (TBounds{186, 89, 10, 10}));

    tuner_.SetFont({.Height = 20});
    // A new font alone does not move the parts; the next change of size lays them out with it.
    EXPECT_EQ(Ruler().GetHeight(), 16);
    tuner_.SetWidth(41);
    EXPECT_EQ(Ruler().GetHeight(), 25);
    // A width of 41 has no room for fourteen buttons and their gaps, so they shrink to nothing and
    // not to a negative size.
    EXPECT_EQ(Button(1).GetBounds(), (TBounds{-1, 99, 0, 0}));
}

TEST_F(TuningPad, DrawsTicksAndTakesItsColoursAtOnce)
{
    tuner_.SetPadColor(clBlue);
    tuner_.SetTicksColor(clLime);
    tuner_.SetBarsColor(clFuchsia);
    tuner_.SetColor(clWhite);
    PumpMessages();

    const TBitmap picture = Snapshot(tuner_);
    EXPECT_EQ(ExtentOf(picture, clBlue), (TRect{0, 16, 200, 73}));
    EXPECT_EQ(CountPixels(picture, clFuchsia), 14 * 10 * 10);
    EXPECT_EQ(CountPixels(Label().GetBitmap(), clWhite), 200 * 13);
    EXPECT_EQ(ExtentOf(picture, clLime).Left, 10);
    // The last two rows of the ruler, from the centre to the right. The lower row has a tick for
    // each zone; the upper one only has those at 0, 25, 45 and 77, where the step is 0, 1,000,
    // 10,000 and 50,000.
    EXPECT_EQ(Sketch(picture, {100, 14, 200, 16}, clLime),
              (Rows{"#........................#...................#...............................#.........."
                    "............",
                    "#.....#.....#......#.....#......#.....#......#.....#.....#......#.....#......#.....#...."
                    "..#........."}));
}

TEST_F(TuningPad, StepsGrowWithTheDistanceFromTheCentre)
{
    Steps onTicks;
    // The last tick is 90 pixels from the centre and there are 14 zones, so zone 1 is at 90 / 14 =
    // 6 and zone 4 at 360 / 14 = 25, both rounded down.
    for (int zone = 0; zone <= 14; ++zone)
        onTicks.push_back(tuner_.GetStep(100 + zone * 90 / 14));
    EXPECT_EQ(onTicks, (Steps{0, 1, 10, 100, 1000, 5000, 6250, 10000, 12500, 20000, 25000, 30000, 50000,
                              100000, 1000000}));

    // The nearest tick decides: 3 pixels from the centre still belong to 0, and 4 already to the
    // tick at 6. Positions beyond the last tick keep its step, even at the limits of int.
    for (const auto& [x, step] :
         {std::pair{103, 0}, {104, 1}, {96, -1}, {10, -1000000}, {INT_MIN, -1000000}, {INT_MAX, 1000000}})
        EXPECT_EQ(tuner_.GetStep(x), step) << x;
}

TEST_F(TuningPad, APressStepsAtOnceAndTheRightButtonInverts)
{
    for (int i = 0; i < TmyTuningPad::ButtonCount; ++i)
        ClickOn(Button(i));
    EXPECT_EQ(std::exchange(steps_, {}),
              (Steps{-10000, -6250, -5000, -1000, -100, -10, -1, 1, 10, 100, 1000, 5000, 6250, 10000}));

    PressRight(Button(13), 1);
    ReleaseRight(Button(13), 1);
    PressRight(Pad(), 190);
    ReleaseRight(Pad(), 190);
    ClickOn(Pad(), {106, 1});
    // The middle button gives no step, neither when pressed nor while the pointer moves.
    SendMouse(Pad(), WM_MBUTTONDOWN, {150, 1}, MK_MBUTTON);
    SendMouse(Pad(), WM_MOUSEMOVE, {160, 1});
    EXPECT_EQ(steps_, (Steps{-10000, -1000000, 1}));
}

TEST_F(TuningPad, RepeatsAfterTheDelayAtTheIntervalOfThePress)
{
    // An hour in milliseconds, so a timer set to it cannot fire during the test.
    constexpr int Never = 3600000;
    const auto stepsWhileHeld = [&](int delay, int interval, size_t awaited) {
        steps_.clear();
        tuner_.SetDelay(delay);
        tuner_.SetInterval(interval);
        Press(Button(7), {1, 1});
        // Changed during the press on purpose: the running press must keep the delay and interval
        // it began with.
        tuner_.SetDelay(1);
        tuner_.SetInterval(1);
        EXPECT_TRUE(PumpUntil([&] { return steps_.size() >= awaited; }));
        LetTimersRun();
        Release(Button(7), {1, 1});
        return steps_.size();
    };
    // First only the immediate step arrives, as the delay never ends. Next the delay ends once,
    // but the interval does not, which makes two.
    EXPECT_EQ(stepsWhileHeld(Never, 1, 1), 1u);
    EXPECT_EQ(stepsWhileHeld(1, Never, 2), 2u);

    const size_t count = stepsWhileHeld(1, 1, 4);
    LetTimersRun();
    // After the release the count must stand still, although both times are now one millisecond.
    EXPECT_EQ(steps_.size(), count);
}

TEST_F(TuningPad, DraggingChangesTheRepeatedStep)
{
    tuner_.SetDelay(1);
    Press(Pad(), {106, 1});
    DragTo(Pad(), {88, 1});
    // Timer messages alone: confining the real pointer has moved it too.
    for (const ULONGLONG end = GetTickCount64() + 30000; steps_.size() < 2 && GetTickCount64() < end;)
        if (MSG tick; PeekMessageA(&tick, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE))
            DispatchMessageA(&tick);
    // The drag itself reports nothing. The next timer step uses the new position: 88 is 12 pixels
    // left of the centre, on the tick for -10.
    EXPECT_EQ(steps_, (Steps{1, -10}));
}

TEST_F(TuningPad, HighlightsWhatIsUnderThePointer)
{
    const TBitmap& pad = Pad().GetBitmap();
    SendMouse(Pad(), WM_MOUSEMOVE, {30, 1});
    SendMouse(Pad(), WM_MOUSEMOVE, {40, 1});
    // The extent is a single column, so the line drawn at 30 has been wiped out.
    EXPECT_EQ(ExtentOf(pad, clGreen), (TRect{40, 0, 41, 57}));
    Press(Pad(), {50, 1});
    DragTo(Pad(), {60, 1});
    EXPECT_EQ(ExtentOf(pad, clRed), (TRect{60, 0, 61, 57}));
    Release(Pad(), {60, 1});
    EXPECT_EQ(ExtentOf(pad, clGreen), (TRect{60, 0, 61, 57}));
    SendMouse(Pad(), WM_MOUSELEAVE, {});
    EXPECT_EQ(CountPixels(pad, clBlack), 200 * 57);
    EXPECT_TRUE(LabelShows("", 0));

    for (const auto& [message, color] : {std::pair{WM_MOUSEMOVE, clGreen},
                                         {WM_LBUTTONDOWN, clRed},
                                         {WM_LBUTTONUP, clGreen},
                                         {WM_MOUSELEAVE, clYellow}})
    {
        SendMouse(Button(2), message, {1, 1});
        EXPECT_EQ(CountPixels(Button(2).GetBitmap(), color), 100) << message;
    }
    EXPECT_TRUE(LabelShows("", 0));
}

TEST_F(TuningPad, TheLabelFollowsThePointerInsideTheControlAndKeepsItsDigitsStill)
{
    const auto width = [](std::string_view text) { return TBitmap(1, 1).GetCanvas().TextWidth(text); };
    // Gives the right end of a text centred on x. Half the width is rounded down, so an odd width
    // ends one pixel further right.
    const auto centred = [&](std::string_view text, int x) { return x - width(text) / 2 + width(text); };

    SendMouse(Pad(), WM_MOUSEMOVE, {100, 1});
    EXPECT_TRUE(LabelShows("+0 Hz", centred("+0 Hz", 100)));
    SendMouse(Pad(), WM_MOUSEMOVE, {0, 1});
    // At the left edge the text is pushed inside the label. Its place is worked out with a plus
    // sign whatever the sign is, so the digits stay put when it changes.
    EXPECT_TRUE(LabelShows("-1000 kHz", width("+1000 kHz")));
    SendMouse(Pad(), WM_MOUSEMOVE, {199, 1});
    // The centre is held at 200 less half the width. With a width of 51 that is 175, so the text
    // starts at 150 and ends at 201, hence the remainder.
    EXPECT_TRUE(LabelShows("+1000 kHz", 200 + width("+1000 kHz") % 2));

    PressRight(Button(11), 1);
    // The button spans 158 to 168, so the label is centred on 163.
    EXPECT_TRUE(LabelShows("-5 kHz", centred("+5 kHz", 163)));
    ReleaseRight(Button(11), 1);
    EXPECT_TRUE(LabelShows("+5 kHz", centred("+5 kHz", 163)));
}

TEST_F(TuningPad, EveryEndOfAPressFreesThePointerAndStopsTheSteps)
{
    // Freeing the control has to stay the last case, since tuner_ dangles afterwards and the loop
    // would use it again.
    const std::function<void()> endings[] = {
        [&] { ReleaseRight(Pad(), 5); },
        [&] { SendMouse(Pad(), WM_MOUSELEAVE, {}); },
        [&] { tuner_.SetEnabled(false), tuner_.SetEnabled(true); },
        [&] { tuner_.Hide(), tuner_.SetVisible(true); },
        [&] {
            Press(Pad(), {5, 1}), ReleaseCapture();
        },
        [&] {
            Press(Pad(), {5, 1}), tuner_.Free();
        },
    };
    tuner_.SetDelay(1);
    for (const auto& end : endings)
    {
        SCOPED_TRACE(&end - endings);
        SendMouse(Pad(), WM_MOUSEMOVE, {5, 1});
        PressRight(Pad(), 5);
        // The pad's own 200 by 57 pixels, in screen coordinates.
        EXPECT_EQ(Confinement(), (TRect{30, 46, 230, 103}));
        end();
        EXPECT_EQ(Confinement(), free_);
        // The press has already reported steps, so only those that come after its end are looked
        // at.
        steps_.clear();
        LetTimersRun();
        EXPECT_EQ(steps_, Steps{});
    }
}

TEST_F(TuningPad, AStepHandlerMayDestroyTheControl)
{
    tuner_.OnStep = [](TComponent& sender, int) { sender.Free(); };
    // The first step comes from within the press, so the control is gone before the press has been
    // fully handled, and the pointer must still end up free.
    Press(Pad(), {5, 1});
    EXPECT_TRUE(form_.GetControls().empty());
    EXPECT_EQ(Confinement(), free_);
}

TEST_F(TuningPad, APadWithoutRoomForZonesStepsByZero)
{
    for (const TSize size : {TSize{29, 100}, {1, 1}, {0, 0}})
    {
        tuner_.SetSize(size.Width, size.Height);
        tuner_.SetPadColor(clBlue);
        ClickOn(Pad(), {3, 0});
    }
    // Each click still reports a step, one per size, but its value is 0.
    EXPECT_EQ(steps_, (Steps{0, 0, 0}));
}

} // namespace
} // namespace controls
