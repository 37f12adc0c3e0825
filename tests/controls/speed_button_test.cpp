/*
 * Drives a button on a form with simulated mouse and keyboard input, then checks both its pixels
 * and its events. The fixture gives the up, down and disabled states their own face and font
 * colours, so a snapshot shows which state was drawn. Its handlers add clicks and repeats to two
 * counters that every button of the fixture shares. Tests of repeating pump the message loop until
 * a count changes, or until a slower timer shows that enough time has passed without one.
 */
#include "controls/speed_button.h"
#include "platform/clock.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

constexpr TPoint Inside{5, 5};
constexpr TPoint Outside{100, 5};

class SpeedButton : public ControlTest
{
protected:
    TstSpeedButton& AddButton(int left)
    {
        // At 16 pixels wide, buttons placed at 10, 30 and 50 stay 4 pixels apart, so none covers
        // another.
        auto& button = form_.Add<TstSpeedButton>({left, 10, 16, 16});
        button.SetColor(Grey(128));
        button.SetColorDown(clBlue);
        button.SetColorDisabled(clTeal);
        button.SetFontColor(clLime);
        button.SetFontColorDown(clYellow);
        button.SetFontColorDisabled(clRed);
        button.OnClick = [this] { ++clicks_; };
        button.OnAutoRepeat = [this] { ++repeats_; };
        return button;
    }

    // Judges by the picture, not by GetDown(), so it also sees a press that has not latched. It
    // looks at button_ alone, whichever button was clicked last.
    bool LooksPressed() { return CountPixels(Snapshot(button_), clBlue) > 0; }

    /// Runs until a timer that is slower than the button's has fired a few times.
    static void LetRepeatsPass()
    {
        int ticks = 0;
        const TTimer timer(20, [&] { ++ticks; });
        // A fatal assertion returns only from this helper, so after a timeout the calling test
        // still runs on.
        ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    }

    int clicks_ = 0;
    int repeats_ = 0;
    TstSpeedButton& button_ = AddButton(10);
};

TEST_F(SpeedButton, BevelAndFaceFollowTheState)
{
    // Samples one column: two rows of bevel at the top, the middle of the face, and two rows of
    // bevel at the bottom.
    const auto column = [&] {
        const TBitmap picture = Snapshot(button_);
        std::vector<TColor> colors;
        for (const int y : {0, 1, 8, 14, 15})
            colors.push_back(PixelOf(picture, 8, y));
        return colors;
    };

    EXPECT_EQ(column(), (std::vector{Grey(163), Grey(145), Grey(128), Grey(110), Grey(92)}));
    Press(button_, Inside);
    EXPECT_EQ(column(), (std::vector{Grey(92), Grey(110), clBlue, Grey(133), Grey(139)}));
    // The press was never released, yet disabling brings back the raised bevel: the light greys
    // are on top again.
    button_.SetEnabled(false);
    EXPECT_EQ(column(), (std::vector{Grey(163), Grey(145), clTeal, Grey(110), Grey(92)}));

    button_.SetBorderColor(clWhite);
    button_.SetBorderWidth(1);
    // The border takes the outermost row and pushes the bevel inwards: 163 moves from row 0 to row
    // 1, and 92 from row 15 to row 14.
    EXPECT_EQ(column(), (std::vector{clWhite, Grey(163), clTeal, Grey(92), clWhite}));
}

TEST_F(SpeedButton, GlyphsAreExactToThePixel)
{
    const std::pair<TSTButtonKind, Rows> cases[] = {
        {stbkLeftArrow, {"....##.", "..####.", "######.", "######.", "..####.", "....##."}},
        {stbkRightArrow, {"##.....", "####...", "######.", "######.", "####...", "##....."}},
        {stbkUpArrow, {".......", ".......", "..##...", ".####..", "######.", "......."}},
        {stbkDownArrow, {".......", "######.", ".####..", "..##...", ".......", "......."}},
        {stbkStop, Rows(6, "######.")},
        {stbkPause, Rows(6, "##..##.")},
        {stbkFastForward, {"#..#...", "##.##..", "######.", "######.", "##.##..", "#..#..."}},
        {stbkRewind, {"...#.#.", "..####.", ".#####.", ".#####.", "..####.", "...#.#."}},
        {stbkShortLeftArrow, {"......#", ".....##", "....###", "....###", ".....##", "......#"}},
        {stbkShortRightArrow, {"#......", "##.....", "###....", "###....", "##.....", "#......"}},
    };
    button_.SetKindPercent(50);
    for (const auto& [kind, rows] : cases)
    {
        button_.SetKind(kind);
        // The window is 7 columns by 6 rows, one column wider than the 6-pixel square, because the
        // short left arrow reaches into the seventh column.
        EXPECT_EQ(Sketch(Snapshot(button_), {5, 5, 12, 11}, clLime), rows) << kind;
    }

    button_.SetKind(stbkRecord);
    EXPECT_EQ(ExtentOf(Snapshot(button_), clLime), (TRect{5, 5, 11, 11}));
    // The record sign fills the same square as the others but leaves its corner free, which tells
    // it from the stop sign.
    EXPECT_NE(PixelOf(Snapshot(button_), 5, 5), clLime);
}

TEST_F(SpeedButton, GlyphIsSizedByTheFontPlacedByAlignmentAndMovedByAPress)
{
    button_.SetWidth(40);
    button_.SetKind(stbkStop);
    // An 8-pixel glyph is centred in 40 by 16: (40 - 8) / 2 = 16 and (16 - 8) / 2 = 4.
    EXPECT_EQ(ExtentOf(Snapshot(button_), clLime), (TRect{16, 4, 24, 12}));

    button_.SetIndent(3);
    button_.SetAlignKind(taRightJustify);
    button_.SetLayout(tlTop);
    // The right edge is 40 less the 2 pixels of bevel and the indent of 3, so 35. The top lies
    // just under the bevel. A press then moves the glyph by one pixel each way.
    EXPECT_EQ(ExtentOf(Snapshot(button_), clLime), (TRect{27, 2, 35, 10}));
    Press(button_, Inside);
    EXPECT_EQ(ExtentOf(Snapshot(button_), clYellow), (TRect{28, 3, 36, 11}));

    // Even a hidden symbol keeps the caption to its left.
    Release(button_, Inside);
    button_.SetColor(clBlack);
    button_.SetCaption("H");
    button_.SetAlignment(taLeftJustify);
    button_.SetShowKind(false);
    EXPECT_NEAR(InkOf(Snapshot(button_), clLime).Right, 27, InkSlack);
}

TEST_F(SpeedButton, BitmapIsTransparentAndTurnsToASilhouetteWhenDisabled)
{
    TBitmap bitmap(4, 4);
    bitmap.GetCanvas().FillRect(bitmap.GetRect(), clFuchsia);
    // Aqua covers columns 1 to 3 of rows 0 and 1. The 4-pixel bitmap is centred at 6, so aqua
    // shows from 7 to 10 across and from 6 to 8 down.
    bitmap.GetCanvas().FillRect({1, 0, 4, 2}, clAqua);
    button_.SetBitmap(bitmap);

    EXPECT_EQ(ExtentOf(Snapshot(button_), clAqua), (TRect{7, 6, 10, 8}));
    EXPECT_EQ(CountPixels(Snapshot(button_), clFuchsia), 0);
    Press(button_, Inside);
    // A bitmap moves by two pixels when pressed, where a drawn glyph moves by one.
    EXPECT_EQ(ExtentOf(Snapshot(button_), clAqua), (TRect{9, 8, 12, 10}));
    button_.SetEnabled(false);
    EXPECT_EQ(ExtentOf(Snapshot(button_), clRed), (TRect{7, 6, 10, 8}));
}

TEST_F(SpeedButton, OnlyAReleaseInsideClicks)
{
    Press(button_, Inside);
    DragTo(button_, Outside);
    EXPECT_FALSE(LooksPressed());
    Release(button_, Outside);
    EXPECT_EQ(clicks_, 0);

    Press(button_, Inside);
    // Letting go of the right button must not end a press made with the left one.
    SendMouse(button_, WM_RBUTTONUP, Inside, MK_LBUTTON);
    EXPECT_TRUE(LooksPressed());
    // Row 16 is one past the last row of the button, and a release there still clicks.
    Release(button_, {5, 16});
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(LooksPressed());

    // With this set, the button keeps its pressed look while the pointer is outside, but a release
    // there still neither clicks nor latches.
    button_.SetKeepMouse(true);
    button_.SetGroupIndex(1);
    Press(button_, Inside);
    DragTo(button_, Outside);
    EXPECT_TRUE(LooksPressed());
    Release(button_, Outside);
    EXPECT_FALSE(LooksPressed());
    EXPECT_EQ(clicks_, 1);
}

TEST_F(SpeedButton, AGroupLatchesOneButtonAndSharesAllowAllUp)
{
    // Outside a group, with index 0, a button cannot be latched, so the call has no effect.
    button_.SetDown(true);
    EXPECT_FALSE(button_.GetDown());

    auto& other = AddButton(30);
    auto& stranger = AddButton(50);
    button_.SetGroupIndex(1);
    other.SetGroupIndex(1);
    stranger.SetGroupIndex(2);
    stranger.SetDown(true);

    ClickOn(button_);
    EXPECT_TRUE(LooksPressed());
    ClickOn(other);
    // The second click on the latched button leaves it down, because the group does not yet allow
    // all its buttons to be up.
    ClickOn(other);
    EXPECT_FALSE(LooksPressed());
    EXPECT_TRUE(other.GetDown());

    button_.SetAllowAllUp(true);
    ClickOn(other);
    EXPECT_FALSE(other.GetDown());
    EXPECT_TRUE(stranger.GetDown());
    EXPECT_FALSE(stranger.GetAllowAllUp());
    // One click on button_ and three on the other, including the one that changed nothing.
    EXPECT_EQ(clicks_, 4);
}

TEST_F(SpeedButton, DoubleClickIsReportedOnlyWhenLatched)
{
    int doubleClicks = 0;
    button_.OnDblClick = [&] { ++doubleClicks; };
    for (const int group : {0, 1})
    {
        button_.SetGroupIndex(group);
        ClickOn(button_);
        SendMouse(button_, WM_LBUTTONDBLCLK, Inside, MK_LBUTTON);
        Release(button_, Inside);
        // The group index doubles as the expected count: 0 after the ungrouped pass, 1 after the
        // grouped one, where the first click has latched the button.
        EXPECT_EQ(doubleClicks, group);
    }
    EXPECT_EQ(clicks_, 4);
}

TEST_F(SpeedButton, RepeatsAfterTheDelayAndPausesOutside)
{
    button_.SetSpeed(1);
    button_.SetDelay(150);
    const auto start = platform::Uptime();
    Press(button_, Inside);
    EXPECT_EQ(repeats_, 1);
    ASSERT_TRUE(PumpUntil([&] { return repeats_ > 1; }));
    EXPECT_GE((platform::Uptime() - start).count(), 150);

    DragTo(button_, Outside);
    // Cleared after the pointer has left, so that repeats from before do not count.
    repeats_ = 0;
    LetRepeatsPass();
    EXPECT_EQ(repeats_, 0);

    DragTo(button_, Inside);
    EXPECT_TRUE(PumpUntil([&] { return repeats_ > 1; }));
}

TEST_F(SpeedButton, NothingRepeatsOnceTheButtonIsNoLongerHeldIn)
{
    // The last ending leaves the button grouped and latched, so a case added after it would start
    // from a different state.
    const std::function<void()> endings[] = {
        [&] { Release(button_, Inside); },
        [&] { ReleaseCapture(); },
        [&] { button_.SetEnabled(false), button_.SetEnabled(true); },
        [&] { button_.SetGroupIndex(1), button_.SetDown(true); },
    };
    button_.SetSpeed(1);
    button_.SetDelay(0);
    for (const auto& end : endings)
    {
        repeats_ = 0;
        Press(button_, Inside);
        end();
        LetRepeatsPass();
        // The one repeat is the one the press itself fires, before the ending runs. The pointer
        // difference prints the index of the failing case.
        EXPECT_EQ(repeats_, 1) << &end - endings;
    }
}

TEST_F(SpeedButton, AcceleratorClicksOnlyAButtonThatCanBeClicked)
{
    button_.SetCaption("&OK");
    // Only the O is the accelerator; the x must do nothing.
    Type("xo");
    EXPECT_EQ(clicks_, 1);

    button_.SetEnabled(false);
    Type("o");
    button_.SetEnabled(true);
    button_.Hide();
    Type("o");
    EXPECT_EQ(clicks_, 1);
}

TEST_F(SpeedButton, AHandlerMayDestroyTheButton)
{
    const Watch watched(&button_);
    button_.SetSpeed(1);
    button_.SetDelay(0);
    Press(button_, Inside);
    // Set after the press, which fires a repeat at once, so that the button is destroyed from a
    // later repeat. From then on button_ dangles and only the watch may be asked.
    button_.OnAutoRepeat = [](TComponent& sender) { sender.Free(); };
    EXPECT_TRUE(PumpUntil([&] { return !watched; }));
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace controls
